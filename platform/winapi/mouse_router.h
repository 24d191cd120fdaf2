#pragma once

#include <cstdint>
#include <optional>

#include "platform/backend/backend.h"
#include "platform/winapi/window_record.h"

namespace dw {

class WindowSystem;

// Turns the backend's mouse events into window messages: hit-testing through WM_NCHITTEST,
// client or non-client messages, the capture, double clicks, WM_SETCURSOR and WM_MOUSELEAVE.
class MouseRouter {
public:
    struct Hit {
        HWND hwnd = nullptr;
        int code = HTNOWHERE;
    };

    explicit MouseRouter(WindowSystem& system) : system_(system) {}

    void Handle(const InputEvent& event);
    // The deepest shown window under a screen point that does not answer HTTRANSPARENT, and
    // its answer; a disabled window answers HTERROR for itself and its children.
    Hit HitTest(TPoint screen);
    TPoint CursorPos() const { return cursor_; }
    // The pointer was put at a point by the program, before the backend reports it there.
    void Warped(TPoint screen) { cursor_ = screen; }
    void Forget(const WindowRecord& window);
    // What lies under a pointer that stands still may have changed: a capture ended, or a
    // window moved, was shown or hidden. As Windows does, the loop then makes a mouse move of
    // its own at the pointer, so enter and leave follow.
    void WindowsChanged() { recheck_ = true; }
    // Makes that move when one is due; true when it did.
    bool Recheck();

private:
    struct Click {
        HWND hwnd;
        MouseButton button;
        bool client;
        uint64_t time;
        TPoint pos;
    };

    bool Probe(HWND hwnd, TPoint screen, Hit& hit);
    void Move(TPoint screen);
    void Button(MouseButton button, bool down, TPoint screen);
    void SetHover(HWND hwnd);
    void ActivateUnder(HWND hwnd);
    bool IsDoubleClick(HWND hwnd, MouseButton button, bool client, TPoint screen);

    WindowSystem& system_;
    TPoint cursor_;
    HWND hover_ = nullptr;
    bool recheck_ = false;
    bool inside_ = false; // the pointer is over the main window, as far as the events tell
    std::optional<Click> last_click_;
};

} // namespace dw

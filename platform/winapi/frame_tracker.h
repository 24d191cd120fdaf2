#pragma once

#include "platform/system/geometry.h"
#include "platform/winapi/window_record.h"

namespace dw {

class WindowSystem;

// A drag that DefWindowProcA starts on a press in the frame: moving by the caption, sizing by
// a border, or holding a caption button. While it runs it takes the mouse input; positions
// are on the screen, so the window moving under the pointer does not disturb it.
class FrameTracker {
public:
    explicit FrameTracker(WindowSystem& system) : system_(system) {}

    bool Active() const { return kind_ != Kind::None; }
    // Starts for HTCAPTION, the sizing borders and the three caption buttons; other codes,
    // and moving or sizing a maximised window, start nothing.
    void Start(HWND hwnd, int hit, TPoint screen);
    void Motion(TPoint screen);
    // Ends the drag; a caption button released under the pointer sends its WM_SYSCOMMAND.
    void Release(TPoint screen);
    void Cancel();
    // The caption button of `hwnd` to draw pressed, or 0.
    int PressedButton(HWND hwnd) const;
    void Forget(const WindowRecord& window);

private:
    enum class Kind { None, Move, Size, Button };
    void SetPressed(bool pressed);

    WindowSystem& system_;
    Kind kind_ = Kind::None;
    HWND hwnd_ = nullptr;
    int hit_ = 0;
    TPoint start_;
    TRect start_rect_;
    bool pressed_ = false;
};

} // namespace dw

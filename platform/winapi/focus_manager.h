#pragma once

#include "platform/winapi/window_record.h"

namespace dw {

class WindowSystem;

// The keyboard focus, the active top-level window and the mouse capture, with the messages
// that go with their changes.
class FocusManager {
public:
    explicit FocusManager(WindowSystem& system) : system_(system) {}

    HWND Focus() const { return focus_; }
    HWND Active() const { return active_; }
    HWND Capture() const { return capture_; }

    // nullptr removes the focus. A hidden or disabled window cannot take it; then the focus
    // stays and nullptr is returned.
    HWND SetFocus(HWND hwnd);
    HWND SetCapture(HWND hwnd);
    bool ReleaseCapture();
    // Makes a top-level window the active one: WM_NCACTIVATE and WM_ACTIVATE to the one that
    // loses and the one that gains.
    HWND Activate(HWND hwnd);
    // The application lost the activation: the focus is remembered in the window it was in.
    void Deactivate();
    // The focus that was remembered when `window` was deactivated, if it can still take it.
    HWND TakeSavedFocus(WindowRecord& window);

    // A window is going away: references to it and its children are dropped silently.
    void Forget(const WindowRecord& window);
    // A window was hidden or disabled: a focus inside it moves out.
    void LeaveWindow(const WindowRecord& window, bool to_parent);

private:
    bool Inside(HWND hwnd, const WindowRecord& window) const;

    WindowSystem& system_;
    HWND focus_ = nullptr;
    HWND active_ = nullptr;
    HWND capture_ = nullptr;
};

} // namespace dw

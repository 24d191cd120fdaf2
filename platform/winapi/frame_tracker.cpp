#include "platform/winapi/frame_tracker.h"

#include <algorithm>

#include "platform/winapi/frame_layout.h"
#include "platform/winapi/system_metrics.h"
#include "platform/winapi/window_system.h"

namespace dw {
namespace {

bool IsSizingCode(int hit) {
    return hit >= HTLEFT && hit <= HTBOTTOMRIGHT;
}

WPARAM ButtonCommand(int hit, const WindowRecord& w) {
    if (hit == HTCLOSE)
        return SC_CLOSE;
    if (hit == HTMINBUTTON)
        return SC_MINIMIZE;
    return (w.style & WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE;
}

} // namespace

void FrameTracker::Start(HWND hwnd, int hit, TPoint screen) {
    WindowRecord* w = system_.Find(hwnd);
    if (w == nullptr || Active())
        return;
    const FrameLayout layout(w->style, w->ex_style, w->rect.Width(), w->rect.Height());
    if (hit == HTCAPTION && !layout.Maximized())
        kind_ = Kind::Move;
    else if (IsSizingCode(hit) && layout.Sizeable())
        kind_ = Kind::Size;
    else if (hit == HTCLOSE || (hit == HTMAXBUTTON && layout.MaximizeEnabled()) ||
             (hit == HTMINBUTTON && layout.MinimizeEnabled()))
        kind_ = Kind::Button;
    else
        return;
    hwnd_ = hwnd;
    hit_ = hit;
    start_ = screen;
    start_rect_ = w->rect;
    if (kind_ == Kind::Button)
        SetPressed(true);
    else
        SendMessageA(hwnd, WM_ENTERSIZEMOVE, 0, 0);
    system_.SyncBackendCapture();
}

void FrameTracker::Motion(TPoint screen) {
    WindowRecord* w = system_.Find(hwnd_);
    if (w == nullptr) {
        Cancel();
        return;
    }
    const int dx = screen.x - start_.x, dy = screen.y - start_.y;
    if (kind_ == Kind::Move) {
        SetWindowPos(hwnd_, nullptr, start_rect_.Left + dx, start_rect_.Top + dy, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    } else if (kind_ == Kind::Size) {
        TRect r = start_rect_;
        const int min_w = metrics::kMinTrackWidth, min_h = metrics::kMinTrackHeight;
        if (hit_ == HTLEFT || hit_ == HTTOPLEFT || hit_ == HTBOTTOMLEFT)
            r.Left = std::min(r.Left + dx, r.Right - min_w);
        if (hit_ == HTRIGHT || hit_ == HTTOPRIGHT || hit_ == HTBOTTOMRIGHT)
            r.Right = std::max(r.Right + dx, r.Left + min_w);
        if (hit_ == HTTOP || hit_ == HTTOPLEFT || hit_ == HTTOPRIGHT)
            r.Top = std::min(r.Top + dy, r.Bottom - min_h);
        if (hit_ == HTBOTTOM || hit_ == HTBOTTOMLEFT || hit_ == HTBOTTOMRIGHT)
            r.Bottom = std::max(r.Bottom + dy, r.Top + min_h);
        SetWindowPos(hwnd_, nullptr, r.Left, r.Top, r.Width(), r.Height(),
                     SWP_NOZORDER | SWP_NOACTIVATE);
    } else if (kind_ == Kind::Button) {
        const LRESULT hit = SendMessageA(hwnd_, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
        SetPressed(hit == hit_);
    }
}

void FrameTracker::Release(TPoint screen) {
    // The release point counts as the last motion: a drag ends where the button came up,
    // even when no motion event reported that point.
    if (kind_ != Kind::None)
        Motion(screen);
    const Kind kind = kind_;
    const HWND hwnd = hwnd_;
    const bool pressed = pressed_;
    SetPressed(false);
    kind_ = Kind::None;
    hwnd_ = nullptr;
    system_.SyncBackendCapture();
    WindowRecord* w = system_.Find(hwnd);
    if (w == nullptr)
        return;
    if (kind == Kind::Button) {
        if (pressed)
            SendMessageA(hwnd, WM_SYSCOMMAND, ButtonCommand(hit_, *w),
                         MAKELPARAM(screen.x, screen.y));
    } else {
        SendMessageA(hwnd, WM_EXITSIZEMOVE, 0, 0);
    }
}

void FrameTracker::Cancel() {
    SetPressed(false);
    kind_ = Kind::None;
    hwnd_ = nullptr;
    system_.SyncBackendCapture();
}

int FrameTracker::PressedButton(HWND hwnd) const {
    return kind_ == Kind::Button && pressed_ && hwnd == hwnd_ ? hit_ : 0;
}

void FrameTracker::Forget(const WindowRecord& window) {
    const WindowRecord* w = system_.Find(hwnd_);
    if (w != nullptr && WindowTree::Within(*w, window)) {
        pressed_ = false;
        kind_ = Kind::None;
        hwnd_ = nullptr;
    }
}

void FrameTracker::SetPressed(bool pressed) {
    if (pressed_ == pressed)
        return;
    pressed_ = pressed;
    if (WindowRecord* w = system_.Find(hwnd_))
        system_.painter().InvalidateFrame(*w);
}

} // namespace dw

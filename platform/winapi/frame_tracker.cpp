/*
 * Runs one frame drag at a time, from the mouse or the keyboard. Start or StartKeyboard records
 * the window, the hit code and a starting point and rectangle; Motion and Key turn input into an
 * offset, and Apply places the window from the starting rectangle, so clamping does not add up
 * over many motions. Release, End, Cancel and Forget return to the idle state. Messages sent on
 * the way can destroy the window, so it is kept as a handle and looked up again.
 */
#include "platform/winapi/frame_tracker.h"

#include <algorithm>
#include <cstdlib>

#include "platform/winapi/frame_layout.h"
#include "platform/winapi/system_metrics.h"
#include "platform/winapi/virtual_keys.h"
#include "platform/winapi/window_system.h"

namespace dw {
namespace {

// The eight sizing codes are consecutive, from HTLEFT to HTBOTTOMRIGHT.
bool IsSizingCode(int hit) {
    return hit >= HTLEFT && hit <= HTBOTTOMRIGHT;
}

// A corner code counts for both of its edges, and 0, meaning no edge picked yet, counts for none.
bool HasLeft(int hit) {
    return hit == HTLEFT || hit == HTTOPLEFT || hit == HTBOTTOMLEFT;
}
bool HasRight(int hit) {
    return hit == HTRIGHT || hit == HTTOPRIGHT || hit == HTBOTTOMRIGHT;
}
bool HasTop(int hit) {
    return hit == HTTOP || hit == HTTOPLEFT || hit == HTTOPRIGHT;
}
bool HasBottom(int hit) {
    return hit == HTBOTTOM || hit == HTBOTTOMLEFT || hit == HTBOTTOMRIGHT;
}

// The sizing code of a set of edges: 0 to 2 of them, one of each axis.
int EdgesCode(bool left, bool right, bool top, bool bottom) {
    if (top)
        return left ? HTTOPLEFT : right ? HTTOPRIGHT : HTTOP;
    if (bottom)
        return left ? HTBOTTOMLEFT : right ? HTBOTTOMRIGHT : HTBOTTOM;
    return left ? HTLEFT : right ? HTRIGHT : 0;
}

// Expects one of the three button codes; whatever is not close or minimise is taken as the
// maximise button, which restores a maximised window.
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
    // The fields are set before SetPressed, which finds the frame to redraw through hwnd_. Only
    // differences between screen points are used later, so start_rect_ can stay in the coordinates
    // SetWindowPos takes.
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
    // A keyboard sizing with no edge yet takes it from the first real movement. A report of the
    // starting point itself has no direction and is ignored.
    if (kind_ == Kind::Size && hit_ == 0) {
        if (dx == 0 && dy == 0)
            return;
        PickEdgeToward(dx, dy);
    }
    if (kind_ == Kind::Move || kind_ == Kind::Size) {
        Apply(dx, dy);
    } else if (kind_ == Kind::Button) {
        // The window is asked through its own WM_NCHITTEST, so a procedure that answers it
        // differently is respected. Leaving the button lifts it, and coming back presses it again.
        const LRESULT hit = SendMessageA(hwnd_, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
        SetPressed(hit == hit_);
    }
}

void FrameTracker::Apply(int dx, int dy) {
    if (kind_ == Kind::Move) {
        SetWindowPos(hwnd_, nullptr, start_rect_.Left + dx, start_rect_.Top + dy, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    TRect r = start_rect_;
    const int min_w = metrics::kMinTrackWidth, min_h = metrics::kMinTrackHeight;
    // The dragged edge stops at the minimum size while the opposite one stays put. If min_w were
    // 100, a window from 100 to 300 with its left edge dragged 150 to the right would stop at 200,
    // not 250.
    if (HasLeft(hit_))
        r.Left = std::min(r.Left + dx, r.Right - min_w);
    if (HasRight(hit_))
        r.Right = std::max(r.Right + dx, r.Left + min_w);
    if (HasTop(hit_))
        r.Top = std::min(r.Top + dy, r.Bottom - min_h);
    if (HasBottom(hit_))
        r.Bottom = std::max(r.Bottom + dy, r.Top + min_h);
    SetWindowPos(hwnd_, nullptr, r.Left, r.Top, r.Width(), r.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void FrameTracker::StartKeyboard(HWND hwnd, WPARAM command) {
    WindowRecord* w = system_.Find(hwnd);
    if (w == nullptr || Active() || (w->style & (WS_MAXIMIZE | WS_MINIMIZE)))
        return;
    const FrameLayout layout(w->style, w->ex_style, w->rect.Width(), w->rect.Height());
    if (command == SC_SIZE && !layout.Sizeable())
        return;
    kind_ = command == SC_SIZE ? Kind::Size : Kind::Move;
    keyboard_ = true;
    hwnd_ = hwnd;
    hit_ = 0;
    // Kept apart from start_rect_, which moves on with each arrow key, so that Escape can go back
    // to the very beginning.
    origin_rect_ = w->rect;
    SendMessageA(hwnd, WM_ENTERSIZEMOVE, 0, 0);
    system_.SyncBackendCapture();
    PlacePointer();
}

void FrameTracker::PlacePointer() {
    const WindowRecord* w = system_.Find(hwnd_);
    if (w == nullptr)
        return;
    const TRect r = w->rect;
    const TPoint o = WindowTree::ScreenOrigin(*w);
    TPoint at{o.x + r.Width() / 2, o.y + r.Height() / 2};
    if (kind_ == Kind::Move) {
        const TRect bar =
            FrameLayout(w->style, w->ex_style, r.Width(), r.Height()).CaptionBar().Offset(o.x, o.y);
        at = {(bar.Left + bar.Right) / 2, (bar.Top + bar.Bottom) / 2};
    } else {
        // Only the axis with a picked edge leaves the middle. Right and bottom are exclusive,
        // hence the -1: a window at 100 with width 200 has its last column at 299.
        if (HasLeft(hit_) || HasRight(hit_))
            at.x = HasLeft(hit_) ? o.x : o.x + r.Width() - 1;
        if (HasTop(hit_) || HasBottom(hit_))
            at.y = HasTop(hit_) ? o.y : o.y + r.Height() - 1;
    }
    // The new starting point is stored before the pointer moves, so a motion event caused by
    // SetCursorPos gives an offset of zero and the window does not jump.
    start_ = at;
    start_rect_ = r;
    SetCursorPos(at.x, at.y);
}

// Adds an edge on an axis that has none and keeps the other axis: with HTLEFT picked, VK_UP gives
// HTTOPLEFT.
void FrameTracker::PickEdge(int vk) {
    bool left = HasLeft(hit_), right = HasRight(hit_), top = HasTop(hit_), bottom = HasBottom(hit_);
    if (!left && !right && (vk == VK_LEFT || vk == VK_RIGHT)) {
        left = vk == VK_LEFT;
        right = vk == VK_RIGHT;
    } else if (!top && !bottom && (vk == VK_UP || vk == VK_DOWN)) {
        top = vk == VK_UP;
        bottom = vk == VK_DOWN;
    }
    hit_ = EdgesCode(left, right, top, bottom);
}

// The longer distance decides and a tie goes to the horizontal: (-3, 2) picks HTLEFT.
void FrameTracker::PickEdgeToward(int dx, int dy) {
    if (std::abs(dx) >= std::abs(dy))
        hit_ = dx < 0 ? HTLEFT : HTRIGHT;
    else
        hit_ = dy < 0 ? HTTOP : HTBOTTOM;
}

void FrameTracker::Key(int vk, bool ctrl) {
    WindowRecord* w = system_.Find(hwnd_);
    // A key that arrives during a mouse drag cancels it and leaves the window where it is.
    if (w == nullptr || !keyboard_) {
        Cancel();
        return;
    }
    switch (vk) {
    case VK_RETURN:
        End();
        return;
    case VK_ESCAPE: {
        const TRect r = origin_rect_;
        SetWindowPos(hwnd_, nullptr, r.Left, r.Top, r.Width(), r.Height(),
                     SWP_NOZORDER | SWP_NOACTIVATE);
        End();
        return;
    }
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
        break;
    default:
        return;
    }
    const bool horizontal = vk == VK_LEFT || vk == VK_RIGHT;
    if (kind_ == Kind::Size) {
        const bool picked =
            horizontal ? HasLeft(hit_) || HasRight(hit_) : HasTop(hit_) || HasBottom(hit_);
        if (!picked) {
            // The first arrow of an axis picks that axis's edge and sizes nothing yet.
            PickEdge(vk);
            PlacePointer();
            return;
        }
    }
    const int step = ctrl ? 1 : 8;
    const int dx = vk == VK_LEFT ? -step : vk == VK_RIGHT ? step : 0;
    const int dy = vk == VK_UP ? -step : vk == VK_DOWN ? step : 0;
    // Each key goes on from where the window is, and the pointer goes along with it.
    start_rect_ = w->rect;
    // PlacePointer follows Apply so that the next step or mouse motion starts from the rectangle
    // actually reached, after any clamping.
    Apply(dx, dy);
    PlacePointer();
}

void FrameTracker::End() {
    // The handle is copied and the state cleared before WM_EXITSIZEMOVE, so a handler already sees
    // the drag as over and may start another.
    const HWND hwnd = hwnd_;
    kind_ = Kind::None;
    keyboard_ = false;
    hwnd_ = nullptr;
    system_.SyncBackendCapture();
    if (system_.Find(hwnd) != nullptr)
        SendMessageA(hwnd, WM_EXITSIZEMOVE, 0, 0);
}

void FrameTracker::Release(TPoint screen) {
    // The release point counts as the last motion: a drag ends where the button came up,
    // even when no motion event reported that point.
    if (kind_ != Kind::None)
        Motion(screen);
    const Kind kind = kind_;
    const HWND hwnd = hwnd_;
    const bool pressed = pressed_;
    // Must come before hwnd_ is cleared, or the button's frame would not be found and redrawn. The
    // state is then reset before any message goes out, since WM_SYSCOMMAND may destroy the window.
    SetPressed(false);
    kind_ = Kind::None;
    keyboard_ = false;
    hwnd_ = nullptr;
    system_.SyncBackendCapture();
    WindowRecord* w = system_.Find(hwnd);
    if (w == nullptr)
        return;
    if (kind == Kind::Button) {
        // A button let go after the pointer has left it sends nothing. hit_ is not cleared with
        // the other fields, so it still names the button.
        if (pressed)
            SendMessageA(hwnd, WM_SYSCOMMAND, ButtonCommand(hit_, *w),
                         MAKELPARAM(screen.x, screen.y));
    } else {
        SendMessageA(hwnd, WM_EXITSIZEMOVE, 0, 0);
    }
}

// Stops without WM_EXITSIZEMOVE or WM_SYSCOMMAND and does not move the window back.
void FrameTracker::Cancel() {
    SetPressed(false);
    kind_ = Kind::None;
    keyboard_ = false;
    hwnd_ = nullptr;
    system_.SyncBackendCapture();
}

int FrameTracker::PressedButton(HWND hwnd) const {
    return kind_ == Kind::Button && pressed_ && hwnd == hwnd_ ? hit_ : 0;
}

void FrameTracker::Forget(const WindowRecord& window) {
    const WindowRecord* w = system_.Find(hwnd_);
    // Also applies when the dragged window is a descendant of the one going away. pressed_ is
    // cleared directly, because SetPressed would ask for a repaint of a disappearing frame.
    if (w != nullptr && WindowTree::Within(*w, window)) {
        pressed_ = false;
        kind_ = Kind::None;
        keyboard_ = false;
        hwnd_ = nullptr;
    }
}

void FrameTracker::SetPressed(bool pressed) {
    // Motion calls this for each pointer report, so the frame is redrawn only when the state
    // changes.
    if (pressed_ == pressed)
        return;
    pressed_ = pressed;
    if (WindowRecord* w = system_.Find(hwnd_))
        system_.paint_scheduler().InvalidateFrame(*w);
}

} // namespace dw

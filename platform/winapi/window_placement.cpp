/*
 * Moves, sizes, shows, minimises, maximises and enables windows. Changes of a rectangle go through
 * SetPos, which completes the request, lets the window edit it in WM_WINDOWPOSCHANGING, stores the
 * result, updates the backend's window, repaints and reports with WM_WINDOWPOSCHANGED. A
 * PlacementChange carries the state before and after between those steps. Minimising sets only a
 * style bit and the backend's state, and leaves the rectangle alone. A window procedure may
 * destroy the window during a message, so code that still needs the record looks it up again after
 * sending.
 */
#include "platform/winapi/window_placement.h"

#include <algorithm>

#include "platform/winapi/system_metrics.h"
#include "platform/winapi/window_system.h"

namespace dw {
namespace {

// The bounding box of what `a` keeps once `b` is taken from it.
TRect Subtract(const TRect& a, const TRect& b) {
    const TRect x = a.Intersect(b);
    if (x.IsEmpty())
        return a;
    if (x == a)
        return {};
    // `b` spans the whole width, so a strip above or below may remain. Taking {0, 30, 100, 130}
    // from {0, 0, 100, 100} leaves {0, 0, 100, 30}.
    if (b.Left <= a.Left && b.Right >= a.Right) {
        if (b.Top <= a.Top)
            return {a.Left, b.Bottom, a.Right, a.Bottom};
        if (b.Bottom >= a.Bottom)
            return {a.Left, a.Top, a.Right, b.Top};
    }
    // The same for the full height: taking {20, 0, 120, 100} from {0, 0, 100, 100} leaves {0, 0,
    // 20, 100}.
    if (b.Top <= a.Top && b.Bottom >= a.Bottom) {
        if (b.Left <= a.Left)
            return {b.Right, a.Top, a.Right, a.Bottom};
        if (b.Right >= a.Right)
            return {a.Left, a.Top, b.Left, a.Bottom};
    }
    // `b` took a corner, a notch or a band from the middle. The bounding box of what is left is
    // still all of `a`, so a diagonal move repaints the whole old rectangle.
    return a;
}

TPoint TopLeft(const TRect& r) {
    return {r.Left, r.Top};
}

// Commands not listed count as activating, SW_SHOW and SW_MAXIMIZE among them. Show adds its own
// conditions: the window must be top-level and enabled.
bool ActivatingCommand(int command) {
    return command != SW_SHOWNA && command != SW_SHOWNOACTIVATE && command != SW_MINIMIZE &&
           command != SW_SHOWMINNOACTIVE && command != SW_SHOWMINIMIZED && command != SW_HIDE;
}

} // namespace

void WindowPlacement::RecalcClient(HWND hwnd) {
    WindowRecord* w = WindowSystem::Lookup(hwnd);
    if (w == nullptr)
        return;
    TRect r = w->rect;
    // The rectangle goes out as the window's and comes back as the client area's, both in the
    // parent's coordinates.
    SendMessageA(hwnd, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&r));
    if ((w = WindowSystem::Lookup(hwnd)) == nullptr)
        return;
    // Stored relative to the window's corner, so a plain move leaves it valid. A window at (100,
    // 50) that answers {104, 73, 496, 346} gets the client {4, 23, 396, 296}.
    TRect c = r.Offset(-w->rect.Left, -w->rect.Top);
    // A frame larger than the window would turn the rectangle inside out; it becomes an empty one
    // at its left and top edges.
    c.Right = std::max(c.Right, c.Left);
    c.Bottom = std::max(c.Bottom, c.Top);
    w->client = c;
}

// NativeOf answers for a child with the window of its root. The parent test keeps a child from
// moving, hiding or minimising the whole top-level window.
WindowId WindowPlacement::OwnNative(HWND hwnd) {
    const WindowSystem* system = WindowSystem::Get();
    const WindowRecord* w = WindowSystem::Lookup(hwnd);
    return w != nullptr && w->parent == nullptr ? system->NativeOf(hwnd) : kNoWindow;
}

TSize WindowPlacement::MaxTrackSize() {
    const WindowSystem* system = WindowSystem::Get();
    const TRect work = system != nullptr ? system->backend().WorkArea() : TRect{};
    // With a frame of 4 the slack is 12, so a work area of 1920 by 1040 allows 1932 by 1052.
    const int slack = 2 * metrics::kFrame + 4;
    // Without a known work area, a size no screen exceeds.
    if (work.IsEmpty())
        return {8192 + slack, 8192 + slack};
    return {work.Width() + slack, work.Height() + slack};
}

// A negative size becomes 0, so the result is at worst empty and not inverted.
TRect WindowPlacement::Limit(int x, int y, int cx, int cy) {
    return Bounds(ClampCoordinate(x), ClampCoordinate(y), std::clamp(cx, 0, kMostCoordinate),
                  std::clamp(cy, 0, kMostCoordinate));
}

namespace {

// What one SetWindowPos did to a window: the inputs of its repaints and of the message after.
struct PlacementChange {
    TRect old_rect;
    TRect new_rect;
    TRect old_client;
    // These two come from WindowTree::ShownDeep, while `shown` and `hidden` tell that the window's
    // own WS_VISIBLE bit changed. ApplyChange fills in all but `is_shown`, which SetPos sets
    // afterwards.
    bool was_shown = false;
    bool is_shown = false;
    bool moved = false;
    bool sized = false;
    bool restacked = false;
    bool shown = false;
    bool hidden = false;
    bool client_moved = false;
    bool client_sized = false;
};

// The place and size asked for, with the kept ones filled in and a top-level window held to
// the maximum tracking size.
void CompleteRequest(const WindowRecord& w, WINDOWPOS& pos) {
    // ApplyChange reads the numbers and not these two flags. Without the kept values, a mere show,
    // which passes zeros, would move the window to the origin and shrink it to nothing.
    if (pos.flags & SWP_NOMOVE) {
        pos.x = w.rect.Left;
        pos.y = w.rect.Top;
    }
    if (pos.flags & SWP_NOSIZE) {
        pos.cx = w.rect.Width();
        pos.cy = w.rect.Height();
    }
    if (!(w.style & WS_CHILD)) {
        const TSize most = WindowPlacement::MaxTrackSize();
        pos.cx = std::min(pos.cx, most.cx);
        pos.cy = std::min(pos.cy, most.cy);
    }
}

// Stores the new rectangle, stacking and visibility. Returns the window's record again, or
// null when WM_NCCALCSIZE destroyed it. The stacking is the caller's `insert_after`, whatever
// WM_WINDOWPOSCHANGING wrote.
WindowRecord* ApplyChange(WindowSystem& system, HWND hwnd, WindowRecord* w, HWND insert_after,
                          const WINDOWPOS& pos, PlacementChange& change) {
    // These are the flags as WM_WINDOWPOSCHANGING left them, so a handler can still stop a show or
    // a change of stacking.
    const UINT flags = pos.flags;
    change.new_rect = WindowPlacement::Limit(pos.x, pos.y, pos.cx, pos.cy);
    change.old_rect = w->rect;
    change.old_client = w->client;
    // Taken before the visible bit changes below; afterwards the earlier state could not be told.
    change.was_shown = WindowTree::ShownDeep(*w);
    change.moved = TopLeft(change.new_rect) != TopLeft(change.old_rect);
    change.sized = change.new_rect.Width() != change.old_rect.Width() ||
                   change.new_rect.Height() != change.old_rect.Height();
    change.restacked = !(flags & SWP_NOZORDER) && system.tree().Reorder(*w, insert_after);
    // Both are worked out before either bit is written, so at most one of them is true even when a
    // request carries both flags. Showing a visible window counts as no change.
    change.shown = (flags & SWP_SHOWWINDOW) && !w->Visible();
    change.hidden = (flags & SWP_HIDEWINDOW) && w->Visible();
    if (change.shown)
        w->style |= WS_VISIBLE;
    if (change.hidden)
        w->style &= ~WS_VISIBLE;
    // Stored before RecalcClient, which sends this rectangle and measures the client area from its
    // corner.
    w->rect = change.new_rect;
    if (change.sized || (flags & SWP_FRAMECHANGED)) {
        WindowPlacement::RecalcClient(hwnd);
        if ((w = WindowSystem::Lookup(hwnd)) == nullptr)
            return nullptr;
    }
    // Both client rectangles are relative to the window's corner, so a plain move sets neither
    // flag. A new frame of the same outer size can set both.
    change.client_moved = TopLeft(w->client) != TopLeft(change.old_client);
    change.client_sized = w->client.Width() != change.old_client.Width() ||
                          w->client.Height() != change.old_client.Height();
    return w;
}

// The desktop's window follows its top-level window's place, size and visibility.
void SyncNative(WindowSystem& system, HWND hwnd, WindowId native, const PlacementChange& change) {
    // A change that began as a Moved or Resized event is not sent back, since the desktop's window
    // is already there. The raster below still has to follow the new size.
    if ((change.moved || change.sized) && !system.ApplyingBackendChange())
        system.backend().SetWindowBounds(native, change.new_rect);
    if (change.sized)
        system.paint_scheduler().ResizeRaster(hwnd, change.new_rect.Width(),
                                              change.new_rect.Height());
    if (change.shown) {
        system.backend().ShowWindow(native, true);
        // Shown on top, with what it owns still above it; a window alone is on top anyway.
        if (system.Natives().size() > 1)
            system.Raise(hwnd);
    }
    if (change.hidden)
        system.backend().ShowWindow(native, false);
}

// Repaints what the change uncovered in the parent and what it changed of the window.
void InvalidateChange(PaintScheduler& scheduler, WindowRecord& w, UINT flags,
                      const PlacementChange& change) {
    if (change.was_shown && w.parent != nullptr &&
        (change.moved || change.sized || change.hidden)) {
        // The window's rectangle is in its parent's client coordinates, so it can be invalidated
        // in the parent as it is. Hiding uncovers all of the old place.
        const TRect uncovered =
            change.is_shown ? Subtract(change.old_rect, change.new_rect) : change.old_rect;
        scheduler.Invalidate(*w.parent, &uncovered, true);
    }
    if (!change.is_shown)
        return;
    // A top-level window has a surface of its own and keeps its picture when it moves. A child has
    // none, so a move means painting it again at the new place.
    const bool relocated = w.parent != nullptr ? change.moved || change.sized : change.sized;
    if (relocated || change.shown || change.restacked || !change.was_shown) {
        scheduler.InvalidateWhole(w);
    } else if (flags & SWP_FRAMECHANGED) {
        // The frame alone is repainted when the client area kept its place and size, as after a
        // style change that leaves the borders as wide as before.
        scheduler.InvalidateFrame(w);
        if (change.client_moved || change.client_sized)
            scheduler.Invalidate(w, nullptr, true);
    }
}

// WM_WINDOWPOSCHANGED carries the rectangle the window got, and says "no move" or "no size"
// for what stayed, its client area included.
void SendChanged(HWND hwnd, WINDOWPOS pos, const PlacementChange& change) {
    // The two flags are rebuilt from what happened and not from what was asked. A move asked for
    // to the place the window already has is reported with SWP_NOMOVE.
    UINT done = pos.flags & ~(SWP_NOMOVE | SWP_NOSIZE);
    if (!change.moved && !change.client_moved)
        done |= SWP_NOMOVE;
    if (!change.sized && !change.client_sized)
        done |= SWP_NOSIZE;
    pos.x = change.new_rect.Left;
    pos.y = change.new_rect.Top;
    pos.cx = change.new_rect.Width();
    pos.cy = change.new_rect.Height();
    pos.flags = done;
    SendMessageA(hwnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
}

} // namespace

// FALSE means there was no such window, or WM_WINDOWPOSCHANGING destroyed it before anything was
// stored. The order of the steps matters: the record is filled in first, then the backend, the
// mouse and the painting learn of it, and the window hears last.
BOOL WindowPlacement::SetPos(HWND hwnd, HWND insert_after, int x, int y, int cx, int cy,
                             UINT flags) {
    WindowSystem* system = WindowSystem::Get();
    WindowRecord* w = WindowSystem::Lookup(hwnd);
    if (w == nullptr)
        return FALSE;
    WINDOWPOS pos{hwnd, insert_after, x, y, cx, cy, flags};
    CompleteRequest(*w, pos);
    // The caller's flags decide whether the message is sent. From here on `pos.flags` counts,
    // which the handler may have changed.
    if (!(flags & SWP_NOSENDCHANGING)) {
        SendMessageA(hwnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
        if ((w = WindowSystem::Lookup(hwnd)) == nullptr)
            return FALSE;
    }
    PlacementChange change;
    // The window is gone, but the new place had been stored, so the call still counts as done.
    if ((w = ApplyChange(*system, hwnd, w, insert_after, pos, change)) == nullptr)
        return TRUE;
    if (const WindowId native = WindowPlacement::OwnNative(hwnd); native != kNoWindow)
        SyncNative(*system, hwnd, native, change);
    change.is_shown = WindowTree::ShownDeep(*w);
    // What lies under the cursor may differ now. A window that was out of sight before and after
    // cannot have changed that.
    if ((change.was_shown || change.is_shown) &&
        (change.moved || change.sized || change.restacked || change.was_shown != change.is_shown))
        system->mouse().WindowsChanged();
    if (!(pos.flags & SWP_NOREDRAW))
        InvalidateChange(system->paint_scheduler(), *w, pos.flags, change);
    // Last, because the handler may destroy the window; the record is not used after this.
    SendChanged(hwnd, pos, change);
    return TRUE;
}

void WindowPlacement::ShowHidden(HWND hwnd) {
    WindowRecord* w = WindowSystem::Lookup(hwnd);
    if (w == nullptr || w->Visible())
        return;
    SendMessageA(hwnd, WM_SHOWWINDOW, TRUE, 0);
    WindowSystem* system = WindowSystem::Get();
    if ((w = WindowSystem::Lookup(hwnd)) == nullptr)
        return;
    // The backend's window is made on the first show. It has to exist before SetPos, whose
    // SyncNative makes it visible; BindWindow does nothing when there is one already.
    if (w->parent == nullptr)
        system->BindWindow(*w);
    SetPos(hwnd, nullptr, 0, 0, 0, 0,
           SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Returns whether the window was visible before, not whether the call worked.
BOOL WindowPlacement::Show(HWND hwnd, int command) {
    WindowRecord* w = WindowSystem::Lookup(hwnd);
    if (w == nullptr)
        return FALSE;
    const BOOL was_visible = w->Visible() ? TRUE : FALSE;
    WindowSystem* system = WindowSystem::Get();
    if (command == SW_HIDE) {
        if (!was_visible)
            return FALSE;
        SendMessageA(hwnd, WM_SHOWWINDOW, FALSE, 0);
        SetPos(hwnd, nullptr, 0, 0, 0, 0,
               SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        // The focus leaves only once the window is hidden, and only if it outlived the messages.
        if ((w = WindowSystem::Lookup(hwnd)) != nullptr)
            system->focus().LeaveWindow(*w, true);
        return was_visible;
    }
    // Shown before the state changes, so that Minimize, Maximize and Restore find a backend window
    // to pass the state to.
    ShowHidden(hwnd);
    switch (command) {
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
        Minimize(hwnd);
        break;
    case SW_MAXIMIZE:
        Maximize(hwnd);
        break;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
    case SW_SHOWDEFAULT:
        Restore(hwnd);
        break;
    // SW_SHOW, SW_SHOWNA and SW_SHOWNOACTIVATE keep the state the window has: a minimised window
    // stays minimised.
    default:
        break;
    }
    w = WindowSystem::Lookup(hwnd);
    if (w != nullptr && w->parent == nullptr && ActivatingCommand(command) && w->Enabled())
        system->focus().Activate(hwnd);
    return was_visible;
}

void WindowPlacement::Minimize(HWND hwnd) {
    WindowRecord* w = WindowSystem::Lookup(hwnd);
    if (w == nullptr || (w->style & WS_MINIMIZE))
        return;
    // WS_MAXIMIZE stays as it is, which is how Restore knows to go back to the maximised state.
    // The bit is set before the backend is told, so the event that comes back finds the window
    // minimised already.
    w->style |= WS_MINIMIZE;
    WindowSystem* system = WindowSystem::Get();
    if (const WindowId native = OwnNative(hwnd); native != kNoWindow)
        system->backend().SetWindowState(native, WindowState::Minimized);
    SendMessageA(hwnd, WM_SIZE, SIZE_MINIMIZED, MAKELPARAM(w->client.Width(), w->client.Height()));
    if (WindowSystem::Lookup(hwnd) != nullptr)
        ShowOwned(hwnd, false);
}

// The windows a top-level window owns go out of sight while it is minimised, and come back
// with it.
void WindowPlacement::ShowOwned(HWND owner, bool show) {
    // Collected first, because Show runs window procedures that may create, destroy or restack
    // windows and so change the list being walked.
    std::vector<HWND> owned;
    // Going down takes the visible windows; coming back takes only the marked ones. An owned
    // window hidden before its owner was minimised therefore stays hidden.
    for (const WindowRecord* t : WindowSystem::Get()->tree().TopLevels())
        if (t->owner == owner && (show ? t->hidden_with_owner : t->Visible()))
            owned.push_back(t->handle);
    for (HWND h : owned) {
        WindowRecord* t = WindowSystem::Lookup(h);
        if (t == nullptr)
            continue;
        t->hidden_with_owner = !show;
        Show(h, show ? SW_SHOWNA : SW_HIDE);
    }
}

void WindowPlacement::Maximize(HWND hwnd) {
    WindowRecord* w = WindowSystem::Lookup(hwnd);
    // A window that is both maximised and minimised goes on, to come back up maximised.
    if (w == nullptr || ((w->style & WS_MAXIMIZE) && !(w->style & WS_MINIMIZE)))
        return;
    // Saved only from the normal state. Otherwise the maximised rectangle would overwrite the
    // place that Restore returns to.
    if (!(w->style & WS_MAXIMIZE))
        w->restore_rect = w->rect;
    w->style = (w->style | WS_MAXIMIZE) & ~WS_MINIMIZE;
    WindowSystem* system = WindowSystem::Get();
    TRect target;
    if (w->parent != nullptr) {
        // A child fills its parent's client area, in whose coordinates its rectangle is kept, so
        // it starts at (0, 0).
        target = Bounds(0, 0, w->parent->client.Width(), w->parent->client.Height());
    } else {
        target = system->backend().WorkArea();
        if (const WindowId native = OwnNative(hwnd); native != kNoWindow)
            system->backend().SetWindowState(native, WindowState::Maximized);
    }
    // SWP_FRAMECHANGED has the client area worked out again even when the size happens to stay the
    // same.
    SetPos(hwnd, nullptr, target.Left, target.Top, target.Width(), target.Height(),
           SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void WindowPlacement::Restore(HWND hwnd) {
    WindowRecord* w = WindowSystem::Lookup(hwnd);
    if (w == nullptr)
        return;
    WindowSystem* system = WindowSystem::Get();
    const WindowId native = OwnNative(hwnd);
    const bool main = native != kNoWindow;
    // Restoring undoes one state at a time. A window minimised while maximised becomes maximised
    // again, and a second call brings it to its normal place. The rectangle did not change while
    // it was minimised, so WM_SIZE is sent without a SetPos.
    if (w->style & WS_MINIMIZE) {
        w->style &= ~WS_MINIMIZE;
        const bool maximized = (w->style & WS_MAXIMIZE) != 0;
        if (main)
            system->backend().SetWindowState(native, maximized ? WindowState::Maximized
                                                               : WindowState::Normal);
        SendMessageA(hwnd, WM_SIZE, maximized ? SIZE_MAXIMIZED : SIZE_RESTORED,
                     MAKELPARAM(w->client.Width(), w->client.Height()));
        if (WindowSystem::Lookup(hwnd) != nullptr)
            ShowOwned(hwnd, true);
        return;
    }
    if (!(w->style & WS_MAXIMIZE))
        return;
    w->style &= ~WS_MAXIMIZE;
    if (main)
        system->backend().SetWindowState(native, WindowState::Normal);
    const TRect r = w->restore_rect;
    SetPos(hwnd, nullptr, r.Left, r.Top, r.Width(), r.Height(),
           SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

// Returns whether the window was disabled before, as EnableWindow does. A call that changes
// nothing sends no WM_ENABLE.
BOOL WindowPlacement::Enable(HWND hwnd, bool enable) {
    WindowRecord* w = WindowSystem::Lookup(hwnd);
    if (w == nullptr)
        return FALSE;
    const BOOL was_disabled = w->Enabled() ? FALSE : TRUE;
    if (w->Enabled() == enable)
        return was_disabled;
    if (enable)
        w->style &= ~WS_DISABLED;
    else
        w->style |= WS_DISABLED;
    WindowSystem* system = WindowSystem::Get();
    if (!enable) {
        system->focus().LeaveWindow(*w, false);
        const WindowRecord* capture = system->Find(system->focus().Capture());
        // The capture may be held by a child, which must not go on getting the mouse when the
        // window around it is disabled. The record is looked up again because LeaveWindow came in
        // between.
        if (capture != nullptr && (w = WindowSystem::Lookup(hwnd)) != nullptr &&
            WindowTree::Within(*capture, *w))
            system->focus().ReleaseCapture();
    }
    if (WindowSystem::Lookup(hwnd) != nullptr)
        SendMessageA(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return was_disabled;
}

LONG WindowPlacement::SetStyle(HWND hwnd, int index, LONG value) {
    WindowRecord* w = WindowSystem::Lookup(hwnd);
    if (w == nullptr)
        return 0;
    // Every index other than GWL_STYLE is taken as the extended style.
    DWORD& field = index == GWL_STYLE ? w->style : w->ex_style;
    // A copy, because SetPos below may run a procedure that destroys the record `field` refers to.
    const DWORD old = field;
    const auto next = static_cast<DWORD>(value);
    if (old == next)
        return static_cast<LONG>(old);
    field = next;
    // The visible and disabled bits are stored as they are, without a redraw, as on Windows.
    const DWORD quiet = index == GWL_STYLE ? WS_VISIBLE | WS_DISABLED : 0;
    // The exclusive or leaves the bits that changed. WS_VISIBLE alone is masked away and nothing
    // follows; WS_VISIBLE together with WS_THICKFRAME leaves the latter, and the frame is worked
    // out again.
    if ((old ^ next) & ~quiet)
        SetPos(hwnd, nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    return static_cast<LONG>(old);
}

} // namespace dw

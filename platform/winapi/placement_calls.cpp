/*
 * Changes go through WindowPlacement, while the queries read the WindowRecord that Lookup finds
 * and answer FALSE for an unknown handle. A record's client rectangle is relative to the window's
 * corner, so screen positions add it to WindowTree::ScreenOrigin. The three point-mapping calls
 * share ClientOrigin for this.
 */
#include "platform/winapi/window_placement.h"
#include "platform/winapi/window_system.h"

// The Windows calls about where windows are, whether they show, and their coordinates.
using dw::WindowRecord;
using dw::WindowSystem;
using dw::WindowTree;

// The show and hide flags are kept from SetPos and acted on afterwards, so a window is placed
// before it appears. Showing wins if both are set, and the result is that of SetPos alone.
BOOL SetWindowPos(HWND hwnd, HWND insert_after, int x, int y, int cx, int cy, UINT flags) {
    BOOL result = dw::WindowPlacement::SetPos(hwnd, insert_after, x, y, cx, cy,
                                              flags & ~(SWP_SHOWWINDOW | SWP_HIDEWINDOW));
    if (flags & SWP_SHOWWINDOW)
        dw::WindowPlacement::Show(hwnd, (flags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
    else if (flags & SWP_HIDEWINDOW)
        dw::WindowPlacement::Show(hwnd, SW_HIDE);
    return result;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
    // SWP_NOZORDER makes the null insert_after meaningless, so the window keeps its place among
    // its siblings.
    return dw::WindowPlacement::SetPos(hwnd, nullptr, x, y, width, height,
                                       SWP_NOZORDER | SWP_NOACTIVATE |
                                           (repaint ? UINT{0} : UINT{SWP_NOREDRAW}));
}

BOOL BringWindowToTop(HWND hwnd) {
    return dw::WindowPlacement::SetPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

BOOL ShowWindow(HWND hwnd, int command) {
    // A window the program hides or shows itself is no longer one its minimised owner took
    // out of sight: it stays as the program left it when the owner comes back.
    if (WindowRecord* w = WindowSystem::Lookup(hwnd))
        w->hidden_with_owner = false;
    return dw::WindowPlacement::Show(hwnd, command);
}

BOOL IsWindowVisible(HWND hwnd) {
    const WindowRecord* w = WindowSystem::Lookup(hwnd);
    return w != nullptr && WindowTree::ShownDeep(*w) ? TRUE : FALSE;
}

BOOL IsIconic(HWND hwnd) {
    const WindowRecord* w = WindowSystem::Lookup(hwnd);
    return w != nullptr && (w->style & WS_MINIMIZE) ? TRUE : FALSE;
}

BOOL IsZoomed(HWND hwnd) {
    const WindowRecord* w = WindowSystem::Lookup(hwnd);
    return w != nullptr && (w->style & WS_MAXIMIZE) ? TRUE : FALSE;
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
    return dw::WindowPlacement::Enable(hwnd, enable != FALSE);
}

BOOL IsWindowEnabled(HWND hwnd) {
    const WindowRecord* w = WindowSystem::Lookup(hwnd);
    return w != nullptr && w->Enabled() ? TRUE : FALSE;
}

BOOL GetClientRect(HWND hwnd, RECT* rect) {
    const WindowRecord* w = WindowSystem::Lookup(hwnd);
    if (w == nullptr || rect == nullptr)
        return FALSE;
    *rect = Bounds(0, 0, w->client.Width(), w->client.Height());
    return TRUE;
}

BOOL GetWindowRect(HWND hwnd, RECT* rect) {
    const WindowRecord* w = WindowSystem::Lookup(hwnd);
    if (w == nullptr || rect == nullptr)
        return FALSE;
    // Only the size comes from the record's rectangle; the position is worked out through the
    // tree.
    const TPoint o = WindowTree::ScreenOrigin(*w);
    *rect = Bounds(o.x, o.y, w->rect.Width(), w->rect.Height());
    return TRUE;
}

namespace {

// The screen position of a window's client origin; (0, 0) stands for the screen itself.
bool ClientOrigin(HWND hwnd, TPoint& origin) {
    if (hwnd == nullptr) {
        origin = {};
        // The screen has an origin only while a window system exists; otherwise the mapping fails.
        return WindowSystem::Get() != nullptr;
    }
    const WindowRecord* w = WindowSystem::Lookup(hwnd);
    if (w == nullptr)
        return false;
    const TPoint o = WindowTree::ScreenOrigin(*w);
    // A window at (100, 50) on the screen with its client at (4, 24) gives (104, 74).
    origin = {o.x + w->client.Left, o.y + w->client.Top};
    return true;
}

} // namespace

BOOL ClientToScreen(HWND hwnd, POINT* point) {
    TPoint o;
    // A null window is refused here, although ClientOrigin would take it as the screen;
    // MapWindowPoints relies on that.
    if (hwnd == nullptr || point == nullptr || !ClientOrigin(hwnd, o))
        return FALSE;
    point->x += o.x;
    point->y += o.y;
    return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* point) {
    TPoint o;
    if (hwnd == nullptr || point == nullptr || !ClientOrigin(hwnd, o))
        return FALSE;
    point->x -= o.x;
    point->y -= o.y;
    return TRUE;
}

int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count) {
    TPoint a, b;
    if (!ClientOrigin(from, a) || !ClientOrigin(to, b))
        return 0;
    // From an origin of (104, 74) to one of (20, 10) the shift is (84, 64), so the point (1, 2)
    // becomes (85, 66).
    const int dx = a.x - b.x, dy = a.y - b.y;
    // Null points move nothing, but the shift is still returned.
    for (UINT i = 0; points != nullptr && i < count; ++i) {
        points[i].x += dx;
        points[i].y += dy;
    }
    // The low word holds dx and the high word dy, each cut to 16 bits: (84, 64) gives 0x00400054.
    // Equal origins give 0, the same value as a failure.
    return MAKELPARAM(dx, dy);
}

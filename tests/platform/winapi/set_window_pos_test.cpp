/*
 * Checks what SetWindowPos leaves behind on children of the fixture's main window. The first test
 * runs a table of requests against one child, bringing it home and clearing its paint state before
 * each, then compares the WM_WINDOWPOSCHANGED contents and the update rectangles of parent and
 * child. The second lets a WM_WINDOWPOSCHANGING handler rewrite the request and looks at the
 * resulting place, size and stacking.
 */
#include <gtest/gtest.h>

#include "window_fixture.h"

namespace dw::test {
namespace {

using SetWindowPosTest = WindowFixture;

constexpr UINT kQuiet = SWP_NOZORDER | SWP_NOACTIVATE;

// What one SetWindowPos of a child left behind: the message after it, and the repaints it
// asked of the parent and of the child.
struct Outcome {
    // A set bit means that part did not change, whether or not the caller passed it: asking for
    // the place and size the child already has must set both, and a move with a resize leaves 0.
    UINT changed_flags = 0; // SWP_NOMOVE and SWP_NOSIZE of WM_WINDOWPOSCHANGED
    TRect changed_rect;
    bool parent_dirty = false;
    TRect parent_update;
    bool child_dirty = false;
    TRect child_update;
};

// Each case starts from the child at (10, 10) sized 50 x 50 in the main window, shown, with
// nothing waiting to be painted.
TEST_F(SetWindowPosTest, MessagesAndRepaintsOfAChildsMovesSizesAndVisibility) {
    struct Case {
        const char* name;
        int x, y, cx, cy;
        UINT flags;
        Outcome want;
    };
    const TRect kHome = Bounds(10, 10, 50, 50);
    // Bounds takes a place and a size, the braced rectangles take four edges. Moving x from 10 to
    // 30 bares the old columns 10..30, hence {10, 10, 30, 60}; moving by 10 both ways bares an L
    // shape, whose bounding box is the whole old place. Cutting the height from 50 to 20 bares
    // rows 30..60. The child's own update is in its client coordinates, so it starts at 0, 0.
    const Case cases[] = {
        {"nothing changes",
         10,
         10,
         50,
         50,
         kQuiet,
         {SWP_NOMOVE | SWP_NOSIZE, kHome, false, {}, false, {}}},
        {"a move uncovers the old place and repaints the child",
         30,
         10,
         50,
         50,
         kQuiet,
         {SWP_NOSIZE, Bounds(30, 10, 50, 50), true, {10, 10, 30, 60}, true, {0, 0, 50, 50}}},
        {"a move inside the old place uncovers its whole box",
         20,
         20,
         50,
         50,
         kQuiet,
         {SWP_NOSIZE, Bounds(20, 20, 50, 50), true, kHome, true, {0, 0, 50, 50}}},
        {"a shrink uncovers the strip it gave up",
         10,
         10,
         50,
         20,
         kQuiet,
         {SWP_NOMOVE, Bounds(10, 10, 50, 20), true, {10, 30, 60, 60}, true, {0, 0, 50, 20}}},
        {"SWP_NOMOVE and SWP_NOSIZE keep place and size",
         90,
         90,
         5,
         5,
         kQuiet | SWP_NOMOVE | SWP_NOSIZE,
         {SWP_NOMOVE | SWP_NOSIZE, kHome, false, {}, false, {}}},
        {"SWP_NOREDRAW asks no repaint",
         30,
         30,
         20,
         20,
         kQuiet | SWP_NOREDRAW,
         {0, Bounds(30, 30, 20, 20), false, {}, false, {}}},
        {"hiding uncovers the whole old place",
         0,
         0,
         0,
         0,
         kQuiet | SWP_NOMOVE | SWP_NOSIZE | SWP_HIDEWINDOW,
         {SWP_NOMOVE | SWP_NOSIZE, kHome, true, kHome, false, {}}},
        {"a frame change repaints the frame of a window that stays",
         0,
         0,
         0,
         0,
         kQuiet | SWP_NOMOVE | SWP_NOSIZE | SWP_FRAMECHANGED,
         {SWP_NOMOVE | SWP_NOSIZE, kHome, false, {}, false, {}}},
    };
    const HWND main = Main();
    const HWND child = Child("child", main, kHome);
    Outcome got;
    On("child", WM_WINDOWPOSCHANGED, [&got](HWND hwnd, WPARAM wparam, LPARAM lparam) -> LRESULT {
        const auto* pos = reinterpret_cast<const WINDOWPOS*>(lparam);
        got.changed_flags = pos->flags & (SWP_NOMOVE | SWP_NOSIZE);
        got.changed_rect = Bounds(pos->x, pos->y, pos->cx, pos->cy);
        return DefWindowProcA(hwnd, WM_WINDOWPOSCHANGED, wparam, lparam);
    });
    for (const Case& c : cases) {
        // SWP_SHOWWINDOW brings the child back after the case that hides it.
        SetWindowPos(child, nullptr, kHome.Left, kHome.Top, kHome.Width(), kHome.Height(),
                     kQuiet | SWP_SHOWWINDOW);
        // Pending paints are handled first and what remains is validated, so that an update found
        // later comes from the case's own call.
        robot.Pump();
        ValidateRect(main, nullptr);
        ValidateRect(child, nullptr);
        // The trip home sent WM_WINDOWPOSCHANGED to the handler too, so the record is cleared only
        // after it.
        got = Outcome{};
        SetWindowPos(child, nullptr, c.x, c.y, c.cx, c.cy, c.flags);
        RECT r{};
        // Read before any pump, which would paint the windows and empty their update regions.
        got.parent_dirty = GetUpdateRect(main, &r, FALSE) != FALSE;
        got.parent_update = got.parent_dirty ? r : TRect{};
        r = {};
        got.child_dirty = GetUpdateRect(child, &r, FALSE) != FALSE;
        got.child_update = got.child_dirty ? r : TRect{};
        EXPECT_EQ(got.changed_flags, c.want.changed_flags) << c.name;
        EXPECT_EQ(got.changed_rect, c.want.changed_rect) << c.name;
        EXPECT_EQ(got.parent_dirty, c.want.parent_dirty) << c.name;
        EXPECT_EQ(got.parent_update, c.want.parent_update) << c.name;
        EXPECT_EQ(got.child_dirty, c.want.child_dirty) << c.name;
        EXPECT_EQ(got.child_update, c.want.child_update) << c.name;
    }
}

// The stacking follows the caller's insert-after window, not one that WM_WINDOWPOSCHANGING
// writes into the request; place and size follow what it writes.
TEST_F(SetWindowPosTest, WindowPosChangingRewritesPlaceAndSizeButNotTheStacking) {
    const HWND main = Main();
    const HWND low = Child("low", main, Bounds(10, 10, 40, 40));
    const HWND high = Child("high", main, Bounds(20, 20, 40, 40));
    On("low", WM_WINDOWPOSCHANGING, [high](HWND, WPARAM, LPARAM lparam) -> LRESULT {
        auto* pos = reinterpret_cast<WINDOWPOS*>(lparam);
        pos->x = 5;
        pos->cy = 15;
        pos->hwndInsertAfter = high;
        return 0;
    });
    // Of place and size the handler changes x and cy, so (30, 30, 40, 40) becomes (5, 30, 40, 15).
    SetWindowPos(low, HWND_TOP, 30, 30, 40, 40, SWP_NOACTIVATE);
    RECT r;
    GetWindowRect(low, &r);
    RECT parent;
    GetWindowRect(main, &parent);
    EXPECT_EQ(r.Offset(-parent.Left - kClientX, -parent.Top - kClientY), Bounds(5, 30, 40, 15));
    // GW_CHILD gives the topmost child; had the handler's insert-after window counted, low would
    // be beneath high.
    EXPECT_EQ(GetWindow(main, GW_CHILD), low) << "low went to the top as the caller asked";
}

} // namespace
} // namespace dw::test

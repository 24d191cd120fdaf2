#include <climits>

#include <gtest/gtest.h>

#include "window_fixture.h"

namespace dw::test {
namespace {

using PlacementLimits = WindowFixture;

// Whatever a caller asks, a window's edges stay where adding a size or an offset to them
// cannot overflow.
TEST_F(PlacementLimits, ExtremePlacesAndSizesAreHeldToTheSixteenBitRange) {
    const HWND main = Main();
    const HWND child = Child("child", main, Bounds(10, 10, 50, 50));
    struct Case {
        const char* name;
        int x, y, cx, cy;
        TRect want;
    };
    const Case cases[] = {
        {"most negative place", INT_MIN, INT_MIN, 10, 10, Bounds(-32768, -32768, 10, 10)},
        {"far place and largest size", INT_MAX - 647, 0, INT_MAX, INT_MAX,
         Bounds(32767, 0, 32767, 32767)},
        {"negative size", 5, 5, INT_MIN, -1, Bounds(5, 5, 0, 0)},
        {"ordinary", -20, 30000, 400, 300, Bounds(-20, 30000, 400, 300)},
    };
    for (const Case& c : cases) {
        SetWindowPos(child, nullptr, c.x, c.y, c.cx, c.cy, SWP_NOZORDER | SWP_NOACTIVATE);
        RECT r;
        GetWindowRect(child, &r);
        RECT parent;
        GetWindowRect(main, &parent);
        const TRect origin = Bounds(parent.Left + kClientX, parent.Top + kClientY, 0, 0);
        EXPECT_EQ(r.Offset(-origin.Left, -origin.Top), c.want) << c.name;
    }
    // A top-level window made at the most negative place can still work out its client area
    // when its frame changes.
    const HWND top = Top("far", WS_OVERLAPPEDWINDOW, Bounds(INT_MIN, INT_MIN, 100, 100));
    SetWindowLongA(top, GWL_STYLE, WS_POPUP);
    RECT r;
    GetWindowRect(top, &r);
    EXPECT_EQ(r, Bounds(-32768, -32768, 100, 100)) << "made at the most negative place";
    RECT client;
    GetClientRect(top, &client);
    EXPECT_EQ(client, Bounds(0, 0, 100, 100)) << "a frameless window is all client";
}

} // namespace
} // namespace dw::test

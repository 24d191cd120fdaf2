/*
 * Checks how focus, activation and painting behave, mostly by the order of the messages that the
 * fixture logs and by the pixels that result. Focus tests move the focus by call or by backend
 * event and compare the trace. Painting tests invalidate areas, pump the queue once, and look at
 * which windows were painted, in what order, and how much was presented. ClearLog before a step
 * keeps the messages of the setup out of its trace.
 */
#include <gtest/gtest.h>

#include "window_fixture.h"

namespace dw::test {
namespace {

using Focus = WindowFixture;
using Painting = WindowFixture;

// Colours as robot.Pixel gives them, with red in the high byte.
constexpr uint32_t kRed = 0xFF0000, kBlue = 0x0000FF, kGreen = 0x00FF00;

TEST_F(Focus, SetFocusKillsThenSets) {
    const HWND main = Main();
    const HWND a = Child("a", main, Bounds(0, 0, 10, 10));
    const HWND b = Child("b", main, Bounds(20, 0, 10, 10));
    EXPECT_EQ(GetActiveWindow(), main) << "shown: active";
    SetFocus(a);
    // SetFocus(a) has logged messages of its own, which would otherwise lead the trace.
    ClearLog();
    EXPECT_EQ(SetFocus(b), a) << "returns the previous focus";
    EXPECT_EQ(GetFocus(), b);
    EXPECT_EQ(Trace({WM_KILLFOCUS, WM_SETFOCUS}),
              (std::vector<std::string>{"a:WM_KILLFOCUS", "b:WM_SETFOCUS"}));
    // Each of the two messages names the other window: the one losing the focus learns who gets
    // it, and the one getting it who had it.
    EXPECT_EQ(Of("a", WM_KILLFOCUS)[0].wparam, reinterpret_cast<WPARAM>(b)) << "kill names b";
    EXPECT_EQ(Of("b", WM_SETFOCUS)[0].wparam, reinterpret_cast<WPARAM>(a)) << "set names a";

    ClearLog();
    SetFocus(b);
    EXPECT_TRUE(Trace({WM_KILLFOCUS, WM_SETFOCUS}).empty()) << "the same window again";

    // A window that loses the focus and moves it elsewhere wins.
    On("b", WM_KILLFOCUS, [main](HWND, WPARAM, LPARAM) -> LRESULT {
        SetFocus(main);
        return 0;
    });
    // The handler's SetFocus runs inside the one below. When it returns, the outer call must
    // notice that the focus has moved on and not send a its WM_SETFOCUS.
    ClearLog();
    SetFocus(a);
    EXPECT_EQ(GetFocus(), main) << "redirected by b's WM_KILLFOCUS";
    EXPECT_TRUE(Of("a", WM_SETFOCUS).empty()) << "a never had it";

    // It is the parent that is hidden. The child was not hidden itself, but it cannot be seen
    // either.
    ShowWindow(main, SW_HIDE);
    EXPECT_EQ(SetFocus(a), nullptr) << "a hidden window takes no focus";
}

TEST_F(Focus, ActivationFromTheBackend) {
    const HWND main = Main();
    const HWND a = Child("a", main, Bounds(0, 0, 10, 10));
    SetFocus(a);
    ClearLog();
    InputEvent e;
    e.type = InputEvent::Type::Deactivate;
    robot.backend().Push(e);
    robot.Pump();
    EXPECT_EQ(
        Trace({WM_NCACTIVATE, WM_ACTIVATE, WM_KILLFOCUS, WM_SETFOCUS}),
        (std::vector<std::string>{"main:WM_NCACTIVATE", "main:WM_ACTIVATE", "a:WM_KILLFOCUS"}))
        << "deactivation";
    // The title bar is told first, then the window, and the focus goes last. No WM_SETFOCUS
    // follows, as no window of the program gets it.
    EXPECT_EQ(Of("main", WM_NCACTIVATE)[0].wparam, WPARAM{FALSE});
    EXPECT_EQ(LOWORD(Of("main", WM_ACTIVATE)[0].wparam), WA_INACTIVE);
    EXPECT_EQ(GetFocus(), nullptr);
    EXPECT_EQ(GetActiveWindow(), nullptr);

    ClearLog();
    e.type = InputEvent::Type::Activate;
    robot.backend().Push(e);
    robot.Pump();
    EXPECT_EQ(Trace({WM_NCACTIVATE, WM_ACTIVATE, WM_KILLFOCUS, WM_SETFOCUS}),
              (std::vector<std::string>{"main:WM_NCACTIVATE", "main:WM_ACTIVATE", "a:WM_SETFOCUS"}))
        << "activation gives the focus back to a";
    EXPECT_EQ(Of("main", WM_NCACTIVATE)[0].wparam, WPARAM{TRUE});
    EXPECT_EQ(LOWORD(Of("main", WM_ACTIVATE)[0].wparam), WA_ACTIVE);
    // The focus was null in between, so the window that had it must have been remembered across
    // the deactivation.
    EXPECT_EQ(GetFocus(), a);
}

TEST_F(Painting, InvalidateRectUnionsAndBeginPaintValidates) {
    const HWND main = Main();
    // The update rectangles that the first and the second BeginPaint of each WM_PAINT report.
    std::vector<TRect> painted;
    std::vector<TRect> second;
    On("main", WM_PAINT, [&](HWND h, WPARAM, LPARAM) -> LRESULT {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        painted.push_back(ps.rcPaint);
        // Far larger than the update, so that what limits the fill is the clipping of the device
        // context alone.
        RECT all{0, 0, 1000, 1000};
        FillRect(dc, &all, clRed);
        EndPaint(h, &ps);
        RECT left;
        EXPECT_FALSE(GetUpdateRect(h, &left, FALSE)) << "validated by BeginPaint";
        PAINTSTRUCT again;
        // With nothing left to update this context clips everything away. The red pixels checked
        // below would be blue if the second fill had any effect.
        HDC dc2 = BeginPaint(h, &again);
        second.push_back(again.rcPaint);
        FillRect(dc2, &all, clBlue);
        EndPaint(h, &again);
        return 0;
    });
    // The union takes the outermost sides: left 10, top 10, right 50 and bottom 35. It also covers
    // ground that neither rectangle does.
    const RECT r1{10, 10, 20, 20}, r2{40, 30, 50, 35};
    InvalidateRect(main, &r1, FALSE);
    InvalidateRect(main, &r2, FALSE);
    RECT update;
    EXPECT_TRUE(GetUpdateRect(main, &update, FALSE));
    EXPECT_EQ(update, (TRect{10, 10, 50, 35})) << "the union";
    const int presents = robot.backend().PresentCount();
    robot.Pump();
    ASSERT_EQ(painted.size(), 1u) << "one WM_PAINT";
    EXPECT_EQ(painted[0], (TRect{10, 10, 50, 35}));
    EXPECT_TRUE(second[0].IsEmpty()) << "the second BeginPaint has nothing to paint";
    EXPECT_EQ(robot.Pixel(kClientX + 10, kClientY + 10), kRed) << "inside the update";
    // Right and bottom are exclusive: an update ending at 50 and 35 has its last pixel at 49 and
    // 34.
    EXPECT_EQ(robot.Pixel(kClientX + 49, kClientY + 34), kRed) << "its last pixel";
    EXPECT_NE(robot.Pixel(kClientX + 50, kClientY + 34), kRed) << "clipped right";
    EXPECT_NE(robot.Pixel(kClientX + 9, kClientY + 10), kRed) << "clipped left";
    EXPECT_EQ(robot.backend().PresentCount(), presents + 1) << "one present";
    ASSERT_EQ(robot.backend().Presented().size(), 1u);
    // What is presented counts from the window's corner, the update from the client area's, hence
    // the offset.
    EXPECT_EQ(robot.backend().Presented()[0], (TRect{10, 10, 50, 35}.Offset(kClientX, kClientY)))
        << "only the dirty part";

    ClearLog();
    painted.clear();
    InvalidateRect(main, &r1, FALSE);
    ValidateRect(main, nullptr);
    robot.Pump();
    EXPECT_TRUE(painted.empty()) << "ValidateRect cancels the paint";
    EXPECT_EQ(robot.backend().PresentCount(), presents + 1) << "and the present";
}

// Low covers 10 to 70 both ways and high 40 to 100, so they share 40 to 70. High was created later
// and lies above.
TEST_F(Painting, ChildrenAndHigherSiblingsStayOnTop) {
    Fill("main", clWhite);
    const HWND main = Top("main");
    const HWND low = Child("low", main, Bounds(10, 10, 60, 60));
    const HWND high = Child("high", main, Bounds(40, 40, 60, 60));
    const HWND inner = Child("inner", low, Bounds(5, 5, 10, 10));
    Fill("low", clRed);
    Fill("high", clBlue);
    Fill("inner", clLime);
    ClearLog();
    robot.Pump();
    EXPECT_EQ(Trace({WM_PAINT}), (std::vector<std::string>{"main:WM_PAINT", "low:WM_PAINT",
                                                           "inner:WM_PAINT", "high:WM_PAINT"}))
        << "bottom to top, parents first";
    struct Case {
        const char* name;
        HWND hwnd;
        int x, y;
        uint32_t rgb;
    };
    // Each point tells one layer from another. High's (1, 1) is (41, 41) in the parent, inside the
    // overlap; low's (1, 1) lies outside inner, which starts at 5; and (200, 150) is clear of the
    // children.
    const Case cases[] = {
        {"low", low, 1, 1, kRed},
        {"inner", inner, 1, 1, kGreen},
        {"high over low", high, 1, 1, kBlue},
        {"main", main, 200, 150, 0xFFFFFF},
    };
    const auto check = [&](const char* when) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(when) + ": " + c.name);
            const TPoint p = At(c.hwnd, c.x, c.y);
            EXPECT_EQ(robot.Pixel(p.x, p.y), c.rgb);
        }
    };
    check("first paint");

    // Repainting the lower window repaints what lies above it, in the same pass.
    ClearLog();
    // Low's paint covers inner and the overlap with high, so both must follow it. The parent lies
    // below and is not painted again.
    InvalidateRect(low, nullptr, TRUE);
    const int presents = robot.backend().PresentCount();
    robot.Pump();
    EXPECT_EQ(Trace({WM_PAINT}),
              (std::vector<std::string>{"low:WM_PAINT", "inner:WM_PAINT", "high:WM_PAINT"}));
    EXPECT_EQ(robot.backend().PresentCount(), presents + 1) << "one present";
    check("after the low window repainted");

    // Moving a child repaints what it uncovers.
    ClearLog();
    MoveWindow(high, 150, 40, 60, 60, TRUE);
    robot.Pump();
    // (60, 60) was in the overlap, so low shows there now. High starts at (150, 40) and (151, 41)
    // is just inside it.
    EXPECT_EQ(robot.Pixel(At(main, 60, 60).x, At(main, 60, 60).y), kRed) << "uncovered: low";
    EXPECT_EQ(robot.Pixel(At(main, 151, 41).x, At(main, 151, 41).y), kBlue) << "moved";
}

TEST_F(Painting, HiddenWindowsAndTheBackground) {
    Fill("main", clWhite);
    const HWND main = Top("main");
    const HWND a = Child("a", main, Bounds(10, 10, 40, 40));
    Fill("a", clRed);
    robot.Pump();
    const TPoint p = At(a, 5, 5);
    EXPECT_EQ(robot.Pixel(p.x, p.y), kRed);

    ClearLog();
    ShowWindow(a, SW_HIDE);
    robot.Pump();
    EXPECT_EQ(robot.Pixel(p.x, p.y), 0xFFFFFFu) << "hiding uncovers the parent";
    // The update of a hidden window must not lead to a WM_PAINT, as its fill would cover the
    // parent again.
    InvalidateRect(a, nullptr, TRUE);
    robot.Pump();
    EXPECT_TRUE(Of("a", WM_PAINT).empty()) << "a hidden window is not painted";
    ShowWindow(a, SW_SHOW);
    robot.Pump();
    EXPECT_EQ(robot.Pixel(p.x, p.y), kRed) << "shown again";

    // WM_ERASEBKGND comes with BeginPaint only when the invalidation asked for it.
    struct Case {
        BOOL erase;
        size_t erases;
    };
    for (const Case c : {Case{FALSE, 0}, Case{TRUE, 1}}) {
        SCOPED_TRACE(c.erase ? "erase" : "no erase");
        ClearLog();
        InvalidateRect(a, nullptr, c.erase);
        robot.Pump();
        EXPECT_EQ(Of("a", WM_ERASEBKGND).size(), c.erases);
    }
}

// An update is one rectangle, so a part can be taken off it just when the rest is still a
// rectangle. The right strip covers the full height from x 60 on, which leaves 0 to 60. A hole in
// the middle would leave a ring, so the update stays whole and some valid pixels are painted
// twice.
TEST_F(Painting, ValidateRectShrinksTheUpdateOnlyAcrossAWholeSide) {
    const HWND main = Main();
    struct Case {
        const char* name;
        TRect validate;
        TRect left;
    };
    const Case cases[] = {
        {"the top strip", {0, 0, 100, 20}, {0, 20, 100, 50}},
        {"the right strip", {60, -5, 200, 80}, {0, 0, 60, 50}},
        {"a hole in the middle", {10, 10, 20, 20}, {0, 0, 100, 50}},
        {"all of it", {-1, -1, 101, 51}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RECT all{0, 0, 100, 50};
        InvalidateRect(main, &all, FALSE);
        ValidateRect(main, &c.validate);
        RECT update;
        GetUpdateRect(main, &update, FALSE);
        EXPECT_EQ(update, c.left);
        // Clears what is left, since the next case's InvalidateRect would be joined with it.
        ValidateRect(main, nullptr);
    }
}

TEST_F(Painting, BringingALowerSiblingToTheTopRepaintsItAbove) {
    Fill("main", clWhite);
    const HWND main = Top("main");
    const HWND low = Child("low", main, Bounds(10, 10, 60, 60));
    const HWND high = Child("high", main, Bounds(40, 40, 60, 60));
    Fill("low", clRed);
    Fill("high", clBlue);
    robot.Pump();
    // Low reaches from 10 to 70 and high from 40 to 100, so (50, 50) is in both and shows
    // whichever is above.
    const TPoint overlap = At(main, 50, 50);
    EXPECT_EQ(robot.Pixel(overlap.x, overlap.y), kBlue) << "created later: higher";
    EXPECT_EQ(GetWindow(main, GW_CHILD), high) << "the topmost child first";
    BringWindowToTop(low);
    robot.Pump();
    EXPECT_EQ(robot.Pixel(overlap.x, overlap.y), kRed) << "brought to the top";
    EXPECT_EQ(GetWindow(main, GW_CHILD), low);
    // GW_HWNDNEXT goes downwards, so high is now directly below low.
    EXPECT_EQ(GetWindow(low, GW_HWNDNEXT), high);
}

TEST_F(Painting, TheFrameIsPaintedBeforeTheClient) {
    Top("main");
    Fill("main", clWhite);
    robot.Pump();
    EXPECT_EQ(Trace({WM_NCPAINT, WM_PAINT}),
              (std::vector<std::string>{"main:WM_NCPAINT", "main:WM_PAINT"}));
}

} // namespace
} // namespace dw::test

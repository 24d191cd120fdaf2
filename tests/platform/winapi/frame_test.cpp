/*
 * Checks the frame the program draws and runs itself: caption, borders, buttons and what the mouse
 * does on them, with the sizes and colours of classic Windows. The robot's points count from the
 * window's corner, while events pushed to the backend by hand carry screen positions. Changes run
 * both ways: a drag or a button must reach the backend's window, and a change reported by the
 * backend must reach the program's. Many tests therefore compare the window, the backend and the
 * picture.
 */
#include <gtest/gtest.h>

#include "platform/graphics/color.h"
#include "platform/winapi/virtual_keys.h"
#include "window_fixture.h"

namespace dw::test {
namespace {

using Frame = WindowFixture;

constexpr uint32_t kNavy = 0x000080, kGrey = 0x808080, kSilver = 0xC0C0C0;

TEST_F(Frame, ClassicCaptionAndBorder) {
    const HWND main = Main();
    EXPECT_EQ(GetSystemMetrics(SM_CYCAPTION), 19);
    EXPECT_EQ(GetSystemMetrics(SM_CXFRAME), 4);
    RECT client;
    GetClientRect(main, &client);
    // The frame takes 4 px on each side, so 8 from the width; the height loses those 8 and the
    // caption's 19.
    EXPECT_EQ(client, (TRect{0, 0, kMainW - 8, kMainH - 8 - 19})) << "4 px frame, 19 px caption";
    POINT origin{0, 0};
    ClientToScreen(main, &origin);
    EXPECT_EQ(origin, (TPoint{kMainX + kClientX, kMainY + kClientY}));

    struct Case {
        const char* name;
        int x, y;
        uint32_t rgb;
    };
    // The caption fills the rows 4 to 22, below the 4 px frame. Row 22 is the line under it, so
    // (4, 10) is its left end.
    const Case active[] = {
        {"caption's left end, active", 4, 10, kNavy},
        {"line under the caption", 100, 22, kSilver},
        {"frame face", 2, 100, kSilver},
        {"outer edge: highlight, top-left", 1, 1, 0xFFFFFF},
        {"outer edge: black, bottom-right", kMainW - 1, kMainH - 1, 0x000000},
    };
    for (const Case& c : active) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(robot.Pixel(c.x, c.y), c.rgb);
    }
    InputEvent e;
    e.type = InputEvent::Type::Deactivate;
    robot.backend().Push(e);
    robot.Pump();
    EXPECT_EQ(robot.Pixel(4, 10), kGrey) << "inactive caption";
    e.type = InputEvent::Type::Activate;
    robot.backend().Push(e);
    robot.Pump();
    EXPECT_EQ(robot.Pixel(4, 10), kNavy) << "active again";

    // The caption buttons: raised faces at the right end.
    const int close_left = kMainW - 4 - 2 - 16;
    EXPECT_EQ(robot.Pixel(close_left, 6), 0xFFFFFF) << "close button's highlight edge";
    EXPECT_EQ(robot.Pixel(close_left + 2, 8), kSilver) << "close button's face";
}

TEST_F(Frame, CaptionDragMovesTheWindow) {
    const HWND main = Main();
    robot.Move({100, 10});
    robot.Press({100, 10});
    EXPECT_EQ(Of("main", WM_NCLBUTTONDOWN).size(), 1u);
    EXPECT_EQ(Of("main", WM_NCLBUTTONDOWN)[0].wparam, WPARAM{HTCAPTION});
    EXPECT_TRUE(robot.backend().Captured()) << "the drag holds the mouse";
    // While dragging the robot's points stay relative to where the window now is.
    InputEvent e;
    e.type = InputEvent::Type::MouseMove;
    // The grabbed point is (100, 10) in the window, so the pointer has gone 30 to the right and 20
    // down, and the window must do the same.
    e.screen_x = kMainX + 100 + 30;
    e.screen_y = kMainY + 10 + 20;
    robot.backend().Push(e);
    robot.Pump();
    RECT r;
    GetWindowRect(main, &r);
    EXPECT_EQ(r, Bounds(kMainX + 30, kMainY + 20, kMainW, kMainH)) << "followed the motion";
    EXPECT_EQ(robot.backend().WindowBounds(), r) << "the backend's window too";
    // The release lies further on than the last move, with no move event in between. The window
    // must still end there, and the distance of 50 and 25 is counted from the press, not from the
    // last move.
    e.type = InputEvent::Type::MouseUp;
    e.screen_x = kMainX + 100 + 50;
    e.screen_y = kMainY + 10 + 25;
    robot.backend().Push(e);
    robot.Pump();
    GetWindowRect(main, &r);
    EXPECT_EQ(r, Bounds(kMainX + 50, kMainY + 25, kMainW, kMainH)) << "up to the release point";
    EXPECT_EQ(robot.backend().WindowBounds(), r);
    EXPECT_FALSE(robot.backend().Captured()) << "released";
}

TEST_F(Frame, DoubleClickOnTheCaptionMaximisesAndRestores) {
    const HWND main = Main();
    robot.backend().SetWorkArea({0, 0, 800, 600});
    robot.DoubleClick({100, 10});
    EXPECT_TRUE(IsZoomed(main)) << "maximised";
    RECT r;
    GetWindowRect(main, &r);
    EXPECT_EQ(r, (TRect{0, 0, 800, 600})) << "fills the work area";
    EXPECT_EQ(robot.backend().State(), WindowState::Maximized);
    EXPECT_EQ(robot.Snapshot().Width(), 800) << "the picture follows";
    // The point is on the top edge, which would size a normal window. HTLEFT to HTBOTTOMRIGHT is
    // the run of codes for the four sides and the four corners.
    const LRESULT top = SendMessageA(main, WM_NCHITTEST, 0, MAKELPARAM(400, 2));
    EXPECT_FALSE(top >= HTLEFT && top <= HTBOTTOMRIGHT) << "a maximised window does not size";
    // The robot counts from the window's corner, which is now at (0, 0), so the same point is on
    // the caption again.
    robot.DoubleClick({100, 10});
    EXPECT_FALSE(IsZoomed(main)) << "restored";
    GetWindowRect(main, &r);
    EXPECT_EQ(r, Bounds(kMainX, kMainY, kMainW, kMainH));
    EXPECT_EQ(robot.backend().State(), WindowState::Normal);
}

// Whatever went before, two presses close in time and place make a double click: a drag by
// the caption, small or large, then the pointer out of the window and back.
TEST_F(Frame, ADoubleClickOnTheCaptionAfterADragAndALeave) {
    // The window moves along with the pointer, so the drag's press and the double click fall on
    // the same point of the window. The first press after the drag must not be taken for the
    // second half of a double click.
    for (const int by : {2, 40}) {
        const HWND main = Main();
        robot.backend().SetWorkArea({0, 0, 800, 600});
        robot.Move({100, 10});
        robot.Press({100, 10});
        InputEvent e;
        e.type = InputEvent::Type::MouseUp;
        e.screen_x = kMainX + 100 + by;
        e.screen_y = kMainY + 10 + by;
        robot.backend().Push(e);
        robot.Pump();
        RECT r;
        GetWindowRect(main, &r);
        ASSERT_EQ(r, Bounds(kMainX + by, kMainY + by, kMainW, kMainH)) << by << ": dragged";
        robot.Move({-50, -50});
        // A fresh event, so the leave does not carry the release's position.
        e = InputEvent{};
        e.type = InputEvent::Type::MouseLeave;
        robot.backend().Push(e);
        robot.Pump();
        // Drops the drag's own WM_NCLBUTTONDOWN. If one of the new presses were paired with it,
        // the trace below would begin with a double click.
        ClearLog();
        robot.DoubleClick({100, 10});
        EXPECT_EQ(Trace({WM_NCLBUTTONDOWN, WM_NCLBUTTONDBLCLK}),
                  (std::vector<std::string>{"main:WM_NCLBUTTONDOWN", "main:WM_NCLBUTTONDBLCLK"}))
            << by << ": the double click's own two presses";
        EXPECT_TRUE(IsZoomed(main)) << by << ": maximised";
        DestroyWindow(main);
        // Lets the double-click time run out before the next round presses at the same point.
        robot.Advance(1000);
    }
}

TEST_F(Frame, BordersSizeDownToTheMinimumTrackSize) {
    const HWND main = Main();
    struct Case {
        const char* name;
        TPoint grab; // window coordinates
        int dx, dy;
        TRect result;
    };
    // The side opposite the grabbed one stays put. Dragging the left border 20 to the right moves
    // the left side by 20 and takes 20 off the width. Pulled too far, a side stops at the least
    // size, 112 wide or 27 high, the latter being two 4 px frames and the 19 px caption. The top
    // border then ends 27 above the unmoved bottom.
    const Case cases[] = {
        {"right border wider",
         {kMainW - 2, 100},
         40,
         0,
         Bounds(kMainX, kMainY, kMainW + 40, kMainH)},
        {"bottom border taller",
         {150, kMainH - 2},
         0,
         30,
         Bounds(kMainX, kMainY, kMainW, kMainH + 30)},
        {"left border narrower", {1, 100}, 20, 0, Bounds(kMainX + 20, kMainY, kMainW - 20, kMainH)},
        {"right border to the minimum",
         {kMainW - 2, 100},
         -1000,
         0,
         Bounds(kMainX, kMainY, 112, kMainH)},
        {"top border to the minimum",
         {150, 1},
         0,
         1000,
         Bounds(kMainX, kMainY + kMainH - 27, kMainW, 27)},
        {"corner",
         {kMainW - 1, kMainH - 1},
         10,
         10,
         Bounds(kMainX, kMainY, kMainW + 10, kMainH + 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same bounds, whatever the one before has left.
        SetWindowPos(main, nullptr, kMainX, kMainY, kMainW, kMainH, SWP_NOZORDER);
        robot.Click({0, 0}); // an empty click apart, so no double click
        robot.Advance(1000);
        robot.Move(c.grab);
        robot.Press(c.grab);
        InputEvent e;
        e.type = InputEvent::Type::MouseUp;
        e.screen_x = kMainX + c.grab.x + c.dx;
        e.screen_y = kMainY + c.grab.y + c.dy;
        // No move event comes before the release, so the whole sizing has to be done from the
        // release point.
        robot.backend().Push(e);
        robot.Pump();
        RECT r;
        GetWindowRect(main, &r);
        EXPECT_EQ(r, c.result);
        EXPECT_EQ(robot.backend().WindowBounds(), c.result) << "backend";
        EXPECT_EQ(robot.Snapshot().Width(), c.result.Width()) << "picture";
    }
}

TEST_F(Frame, CloseButtonAndAltF4Close) {
    // Three ways to ask for the same thing. Each has to go through WM_CLOSE, which gives the
    // window its chance to refuse, before WM_DESTROY.
    struct Case {
        const char* name;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"close button",
         [this] {
             robot.Click({kMainW - 12, 10});
         }},
        {"Alt+F4", [this] { robot.Key(VK_F4, kModAlt); }},
        {"backend close",
         [this] {
             InputEvent e;
             e.type = InputEvent::Type::Close;
             robot.backend().Push(e);
             robot.Pump();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HWND main = Main();
        c.act();
        EXPECT_EQ(Trace({WM_CLOSE, WM_DESTROY}),
                  (std::vector<std::string>{"main:WM_CLOSE", "main:WM_DESTROY"}));
        EXPECT_FALSE(IsWindow(main)) << "DefWindowProc destroyed it";
        EXPECT_FALSE(robot.backend().HasWindow()) << "the backend's window is gone";
    }

    // A window that refuses WM_CLOSE stays.
    On("main", WM_CLOSE, [](HWND, WPARAM, LPARAM) -> LRESULT { return 0; });
    // The handler above returns without calling DefWindowProc, and it is that call which would
    // destroy the window.
    const HWND main = Main();
    robot.Key(VK_F4, kModAlt);
    EXPECT_TRUE(IsWindow(main)) << "refused";
    // Pressing the close button and leaving it before the release does nothing.
    robot.Move({kMainW - 12, 10});
    robot.Press({kMainW - 12, 10});
    // The release is on the caption, away from the button. A button acts on the release over it,
    // not on the press.
    robot.Release({100, 10});
    EXPECT_TRUE(Of("main", WM_CLOSE).size() == 1u) << "only the Alt+F4 close";
}

TEST_F(Frame, CaptionButtons) {
    // The steps are a button's width of 16, with 2 px more between close and maximise. Counted
    // from the right edge the three points are at 12, 30 and 46, each inside its button.
    const int close_x = kMainW - 12, max_x = close_x - 18, min_x = max_x - 16;
    struct Case {
        const char* name;
        int x;
        int hit;
        WindowState state;
    };
    const Case cases[] = {
        {"maximise", max_x, HTMAXBUTTON, WindowState::Maximized},
        {"minimise", min_x, HTMINBUTTON, WindowState::Minimized},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HWND main = Main();
        // WM_NCHITTEST takes a screen position, so the window's own is added here, but not for the
        // robot.
        EXPECT_EQ(SendMessageA(main, WM_NCHITTEST, 0, MAKELPARAM(kMainX + c.x, kMainY + 10)),
                  c.hit);
        // A point near the button's top left corner, read before the press to have the raised look
        // for comparison.
        const uint32_t up = robot.Pixel(c.x - 6, 7);
        robot.Move({c.x, 10});
        robot.Press({c.x, 10});
        EXPECT_NE(robot.Pixel(c.x - 6, 7), up) << "drawn pressed while held";
        robot.Move({c.x, 60});
        EXPECT_EQ(robot.Pixel(c.x - 6, 7), up) << "drawn up when the pointer leaves";
        // Leaving the button has not ended the press: coming back and releasing over it still
        // works.
        robot.Move({c.x, 10});
        robot.Release({c.x, 10});
        EXPECT_EQ(robot.backend().State(), c.state);
        DestroyWindow(main);
    }
}

TEST_F(Frame, StateChangesFromTheWindowManagerAreFollowed) {
    const HWND main = Main();
    // Reports a change of state as the desktop would when the user makes it outside the program.
    const auto push = [&](InputEvent::Type type) {
        InputEvent e;
        e.type = type;
        robot.backend().Push(e);
        robot.Pump();
    };
    push(InputEvent::Type::Minimized);
    EXPECT_TRUE(IsIconic(main)) << "minimised from outside";
    EXPECT_EQ(robot.backend().State(), WindowState::Minimized);
    // The desktop also reports changes it has already told of or that the program has made. Such a
    // repeat must leave the state as it is.
    push(InputEvent::Type::Minimized);
    EXPECT_TRUE(IsIconic(main)) << "the echo changes nothing";
    push(InputEvent::Type::Restored);
    EXPECT_FALSE(IsIconic(main)) << "restored from outside";
    EXPECT_EQ(robot.backend().State(), WindowState::Normal);

    // This time the program maximises the window and the desktop undoes it, so the earlier bounds
    // must have been kept by the program.
    ShowWindow(main, SW_MAXIMIZE);
    robot.Pump();
    ASSERT_TRUE(IsZoomed(main));
    push(InputEvent::Type::Restored);
    EXPECT_FALSE(IsZoomed(main)) << "un-maximised from outside";
    RECT r;
    GetWindowRect(main, &r);
    EXPECT_EQ(r.Width(), kMainW) << "back to the size it had";
}

TEST_F(Frame, MovesAndSizesFromTheBackend) {
    const HWND main = Main();
    InputEvent e;
    e.type = InputEvent::Type::Moved;
    e.x = 300;
    e.y = 200;
    robot.backend().Push(e);
    robot.Pump();
    RECT r;
    GetWindowRect(main, &r);
    EXPECT_EQ(r, Bounds(300, 200, kMainW, kMainH)) << "moved";
    ASSERT_EQ(Of("main", WM_MOVE).size(), 1u);
    // The event gives the corner of the window, whereas WM_MOVE gives that of the client area,
    // further in by the frame and the caption.
    EXPECT_EQ(Client(Of("main", WM_MOVE)[0].lparam), (TPoint{300 + kClientX, 200 + kClientY}));

    ClearLog();
    e.type = InputEvent::Type::Resized;
    e.width = 400;
    e.height = 300;
    robot.backend().Push(e);
    robot.Pump();
    GetWindowRect(main, &r);
    EXPECT_EQ(r, Bounds(300, 200, 400, 300)) << "sized";
    ASSERT_EQ(Of("main", WM_SIZE).size(), 1u);
    // WM_SIZE gives the client area: 400 less 8 is 392, and 300 less 8 and 19 is 273.
    EXPECT_EQ(Client(Of("main", WM_SIZE)[0].lparam), (TPoint{392, 273}));
    EXPECT_EQ(robot.Snapshot().Width(), 400) << "the picture";
    EXPECT_EQ(robot.Pixel(4, 10), kNavy) << "the frame repainted at the new size";
    EXPECT_EQ(Trace({WM_NCPAINT}).size(), 1u);

    ClearLog();
    const int presents = robot.backend().PresentCount();
    // Expose means that the desktop has lost what it showed. The picture is still held, so it is
    // presented again as a whole, and no window has to paint.
    e.type = InputEvent::Type::Expose;
    robot.backend().Push(e);
    robot.Pump();
    EXPECT_EQ(robot.backend().PresentCount(), presents + 1) << "presented again";
    EXPECT_EQ(robot.backend().Presented(), std::vector<TRect>{Bounds(0, 0, 400, 300)});
    EXPECT_TRUE(Trace({WM_PAINT, WM_NCPAINT}).empty()) << "without painting";
}

} // namespace
} // namespace dw::test

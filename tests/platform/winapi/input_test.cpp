/*
 * Feeds synthetic mouse and keyboard input through the robot and checks which window gets which
 * message, with what coordinates, keys and characters. The usual path is robot to backend event to
 * message loop to window procedure, and the fixture logs what arrives under the window's name.
 * Tests build their windows, clear the log so that set-up messages don't count, act, and then read
 * the log with Of or Trace. Handlers installed with On replace a window's answer to one message.
 */
#include <gtest/gtest.h>

#include "platform/winapi/virtual_keys.h"
#include "window_fixture.h"

namespace dw::test {
namespace {

using Input = WindowFixture;

TEST_F(Input, HitTestOfTheFrame) {
    const HWND main = Main();
    struct Case {
        const char* name;
        int x, y; // window coordinates
        int code;
    };
    // Borders take precedence over what they enclose, and where two borders meet the corner code
    // wins: (1,1) is in both the left and the top border and must give HTTOPLEFT. kMainW - 1 is
    // the last column still inside the window.
    const Case cases[] = {
        {"client", 100, 100, HTCLIENT},
        {"client's first pixel", kClientX, kClientY, HTCLIENT},
        {"caption", 100, 10, HTCAPTION},
        {"left border", 1, 100, HTLEFT},
        {"right border", kMainW - 1, 100, HTRIGHT},
        {"top border", 100, 1, HTTOP},
        {"bottom border", 100, kMainH - 2, HTBOTTOM},
        {"top-left corner", 1, 1, HTTOPLEFT},
        {"bottom-right corner", kMainW - 1, kMainH - 1, HTBOTTOMRIGHT},
        {"close button", kMainW - 12, 10, HTCLOSE},
        {"system menu icon", 8, 10, HTSYSMENU},
        {"outside", kMainW + 5, 10, HTNOWHERE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // WM_NCHITTEST carries screen coordinates, so the window's own position is added to each
        // window-relative point.
        const LRESULT code =
            SendMessageA(main, WM_NCHITTEST, 0, MAKELPARAM(kMainX + c.x, kMainY + c.y));
        EXPECT_EQ(code, c.code);
    }
}

TEST_F(Input, MouseMessagesGoToTheChildUnderThePointerInItsCoordinates) {
    const HWND main = Main();
    const HWND a = Child("a", main, Bounds(10, 10, 100, 80));
    const HWND b = Child("b", a, Bounds(20, 20, 30, 30));
    robot.Pump();
    ClearLog();
    struct Case {
        const char* name;
        HWND over;
        int x, y;
        const char* window;
    };
    // Window b covers 20 to 49 in a's coordinates both ways, so (60,5) in a misses it. Window a
    // ends at (110,90) in main's client area, so (200,150) reaches main itself.
    const Case cases[] = {
        {"grandchild", b, 5, 6, "b"},
        {"child beside the grandchild", a, 60, 5, "a"},
        {"main", main, 200, 150, "main"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearLog();
        const TPoint p = At(c.over, c.x, c.y);
        // The pointer is somewhere else before each click, so the click brings exactly one move
        // with it, which the count below relies on.
        robot.Click(p);
        const auto moves = Of(c.window, WM_MOUSEMOVE);
        const auto downs = Of(c.window, WM_LBUTTONDOWN);
        const auto ups = Of(c.window, WM_LBUTTONUP);
        ASSERT_EQ(moves.size(), 1u);
        ASSERT_EQ(downs.size(), 1u);
        ASSERT_EQ(ups.size(), 1u);
        EXPECT_EQ(Client(moves[0].lparam), (TPoint{c.x, c.y})) << "move";
        EXPECT_EQ(Client(downs[0].lparam), (TPoint{c.x, c.y})) << "down";
        EXPECT_EQ(downs[0].wparam & MK_LBUTTON, WPARAM{MK_LBUTTON}) << "the button is down";
        EXPECT_EQ(ups[0].wparam & MK_LBUTTON, 0u) << "and up";
        // Of looks at one window, but Trace covers all of them, so this catches a press that was
        // also passed up to a parent.
        EXPECT_EQ(Trace({WM_LBUTTONDOWN}).size(), 1u) << "no one else got it";
    }

    ClearLog();
    robot.RightClick(At(b, 3, 4));
    ASSERT_EQ(Of("b", WM_RBUTTONDOWN).size(), 1u) << "right button";
    EXPECT_EQ(Client(Of("b", WM_RBUTTONDOWN)[0].lparam), (TPoint{3, 4}));
    EXPECT_EQ(Of("b", WM_RBUTTONUP).size(), 1u);
}

TEST_F(Input, DoubleClickWithinTimeAndDistance) {
    const HWND main = Main();
    struct Case {
        const char* name;
        uint64_t wait;
        int dx, dy;
        bool dbl;
    };
    // Both limits are inclusive: 500 ms and 4 pixels still pair two presses, 501 ms and 5 pixels
    // do not. The distance counts on each axis and in both directions.
    const Case cases[] = {
        {"at once", 0, 0, 0, true},      {"at 500 ms", 500, 0, 0, true},
        {"at 501 ms", 501, 0, 0, false}, {"4 px right", 100, 4, 0, true},
        {"4 px up", 100, 0, -4, true},   {"5 px right", 100, 5, 0, false},
        {"5 px down", 100, 0, 5, false},
    };
    const TPoint p{150, 100};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        robot.Click(p);
        // The first click is dropped from the log, so the counts below belong to the second press
        // alone.
        ClearLog();
        robot.backend().Advance(c.wait);
        const TPoint q{p.x + c.dx, p.y + c.dy};
        robot.Press(q);
        robot.Release(q);
        // A double click replaces the second WM_LBUTTONDOWN rather than adding to it, so exactly
        // one of the two messages is expected.
        EXPECT_EQ(Of("main", WM_LBUTTONDBLCLK).size(), c.dbl ? 1u : 0u);
        EXPECT_EQ(Of("main", WM_LBUTTONDOWN).size(), c.dbl ? 0u : 1u);
    }
    // The third press is a first press again.
    robot.DoubleClick(p);
    ClearLog();
    // Time and place would still fit a pair here, but the double click has used up both earlier
    // presses.
    robot.Press(p);
    robot.Release(p);
    EXPECT_EQ(Of("main", WM_LBUTTONDOWN).size(), 1u) << "the press after a double click";
    (void)main;
}

TEST_F(Input, CaptureKeepsTheMouseAndReportsItsLoss) {
    const HWND main = Main();
    const HWND a = Child("a", main, Bounds(10, 10, 50, 50));
    const HWND b = Child("b", main, Bounds(100, 10, 50, 50));
    robot.Pump();
    // The capture begins and ends inside a's own handlers, as a dragging control would do it. The
    // test therefore also covers a capture change in the middle of dispatching a button message.
    On("a", WM_LBUTTONDOWN, [](HWND h, WPARAM, LPARAM) -> LRESULT {
        SetCapture(h);
        return 0;
    });
    On("a", WM_LBUTTONUP, [](HWND, WPARAM, LPARAM) -> LRESULT {
        ReleaseCapture();
        return 0;
    });
    ClearLog();
    robot.Move(At(a, 5, 5));
    robot.Press(At(a, 5, 5));
    EXPECT_EQ(GetCapture(), a);
    EXPECT_TRUE(robot.backend().Captured()) << "the backend captures too";
    robot.Move(At(b, 10, 10));
    robot.Move({kMainW + 50, kMainH + 50});
    EXPECT_TRUE(Of("b", WM_MOUSEMOVE).empty()) << "b sees nothing while a has the capture";
    const auto moves = Of("a", WM_MOUSEMOVE);
    // One move over a, one over b and one outside. The press adds none, because the pointer was
    // already at that point.
    ASSERT_EQ(moves.size(), 3u);
    // Point (10,10) in b is (110,20) in main's client area; less a's origin of (10,10) that leaves
    // (100,10).
    EXPECT_EQ(Client(moves[1].lparam), (TPoint{100, 10})) << "over b, in a's coordinates";
    // The robot's point is relative to the main window's corner. Window a begins 14 right and 33
    // down from there: its own offset of 10 plus 4 and 23 for the frame. A change to a's bounds or
    // to the frame sizes must be carried over to these numbers.
    EXPECT_EQ(Client(moves[2].lparam), (TPoint{kMainW + 50 - 14, kMainH + 50 - 33}))
        << "outside the window";
    // The release is outside every window and reaches a only through the capture. Its handler then
    // gives the capture up, which is why WM_CAPTURECHANGED follows once.
    robot.Release({kMainW + 50, kMainH + 50});
    EXPECT_EQ(Of("a", WM_LBUTTONUP).size(), 1u) << "the release goes to a";
    EXPECT_EQ(Of("a", WM_CAPTURECHANGED).size(), 1u) << "ReleaseCapture tells a";
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_FALSE(robot.backend().Captured());

    ClearLog();
    SetCapture(a);
    SetCapture(b);
    ASSERT_EQ(Of("a", WM_CAPTURECHANGED).size(), 1u) << "taken by b";
    // When another window takes the capture, lparam names the new owner, so a can tell who took
    // it.
    EXPECT_EQ(Of("a", WM_CAPTURECHANGED)[0].lparam, reinterpret_cast<LPARAM>(b));
    ReleaseCapture();
}

TEST_F(Input, SetCursorGoesToTheWindowUnderThePointer) {
    const HWND main = Main();
    const HWND a = Child("a", main, Bounds(10, 10, 50, 50));
    robot.Pump();
    // Returning TRUE ends the processing of WM_SETCURSOR; otherwise the default handling would go
    // on and could choose another cursor.
    On("a", WM_SETCURSOR, [](HWND, WPARAM, LPARAM) -> LRESULT {
        SetCursor(LoadCursorA(nullptr, IDC_IBEAM));
        return TRUE;
    });
    struct Case {
        const char* name;
        TPoint p;
        CursorShape shape;
    };
    // The order matters for the second case: the pointer arrives with the I-beam set by a, so the
    // arrow shows that leaving a changes the cursor back. On the frame the shape follows the
    // hit-test code, and the caption keeps the arrow.
    const Case cases[] = {
        {"over a", At(a, 5, 5), CursorShape::IBeam},
        {"main's client", {200, 150}, CursorShape::Arrow},
        {"right border", {kMainW - 2, 100}, CursorShape::SizeWE},
        {"bottom border", {150, kMainH - 2}, CursorShape::SizeNS},
        {"corner", {kMainW - 1, kMainH - 1}, CursorShape::SizeNWSE},
        {"caption", {150, 10}, CursorShape::Arrow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearLog();
        robot.Move(c.p);
        EXPECT_EQ(robot.backend().Cursor(), c.shape);
    }
    ClearLog();
    robot.Move(At(a, 6, 6));
    const auto sets = Of("a", WM_SETCURSOR);
    ASSERT_EQ(sets.size(), 1u);
    // wparam is the window under the pointer; the low word of lparam is the hit-test code and the
    // high word the mouse message that caused the request.
    EXPECT_EQ(sets[0].wparam, reinterpret_cast<WPARAM>(a));
    EXPECT_EQ(LOWORD(sets[0].lparam), HTCLIENT);
    EXPECT_EQ(HIWORD(sets[0].lparam), WM_MOUSEMOVE);

    // Without a handler of its own a child lets its parent decide first.
    ClearLog();
    // The pointer is parked on main, away from the place where b is about to appear, so that the
    // later move really enters b.
    robot.Move(At(main, 200, 150));
    robot.Move(At(main, 201, 150));
    const HWND b = Child("b", main, Bounds(100, 10, 50, 50));
    robot.Pump();
    ClearLog();
    robot.Move(At(b, 5, 5));
    // The child is asked first, and its default handling passes the message to the parent, hence
    // the order b, main.
    EXPECT_EQ(Trace({WM_SETCURSOR}),
              (std::vector<std::string>{"b:WM_SETCURSOR", "main:WM_SETCURSOR"}));
}

TEST_F(Input, KeysGoToTheFocusWindow) {
    const HWND main = Main();
    const HWND a = Child("a", main, Bounds(10, 10, 50, 50));
    SetFocus(a);
    ClearLog();
    robot.Key(VK_LEFT);
    ASSERT_EQ(Of("a", WM_KEYDOWN).size(), 1u);
    EXPECT_EQ(Of("a", WM_KEYDOWN)[0].wparam, WPARAM{VK_LEFT});
    ASSERT_EQ(Of("a", WM_KEYUP).size(), 1u);
    EXPECT_EQ(Of("a", WM_KEYUP)[0].wparam, WPARAM{VK_LEFT});
    EXPECT_TRUE(Of("a", WM_CHAR).empty()) << "an arrow types nothing";
    EXPECT_TRUE(Of("main", WM_KEYDOWN).empty()) << "not to the parent";

    struct Case {
        const char* name;
        std::function<void()> act;
        UINT msg;
        std::vector<WPARAM> chars;
    };
    // Text as an input method sends it, in the backend's UTF-8.
    const auto composed = [&](const std::string& utf8) {
        robot.KeyDown(VK_PACKET);
        InputEvent e;
        e.type = InputEvent::Type::Text;
        e.text = utf8;
        robot.backend().Push(e);
        robot.Pump();
        robot.KeyUp(VK_PACKET);
    };
    // Ctrl with a letter gives the letter's code minus 64: 'A' is 65 and gives 1, 'V' is 86 and
    // gives 22. Composed text is converted to Windows-1252, where the euro sign of the UTF-8 case
    // is 0x80, and what that code page lacks is dropped while its neighbours still arrive.
    const Case cases[] = {
        {"text", [&] { robot.Type("aZ5 -"); }, WM_CHAR, {'a', 'Z', '5', ' ', '-'}},
        {"8-bit text", [&] { robot.Type("\xE9\xA3"); }, WM_CHAR, {0xE9, 0xA3}},
        {"UTF-8", [&] { composed("\xC3\xA9\xE2\x82\xAC"); }, WM_CHAR, {0xE9, 0x80}},
        {"beyond Windows-1252, not typed",
         [&] {
             // The literal is split because a hex escape takes in every hex digit after it:
             // written in one piece, the b and the c would become part of the preceding escapes.
             composed("a\xD0\x96"
                      "b\xE2\x88\x92"
                      "c");
         },
         WM_CHAR,
         {'a', 'b', 'c'}},
        {"Backspace", [&] { robot.Key(VK_BACK); }, WM_CHAR, {8}},
        {"Enter", [&] { robot.Key(VK_RETURN); }, WM_CHAR, {13}},
        {"Escape", [&] { robot.Key(VK_ESCAPE); }, WM_CHAR, {27}},
        {"Tab", [&] { robot.Key(VK_TAB); }, WM_CHAR, {9}},
        {"Ctrl+A", [&] { robot.Key('A', kModCtrl); }, WM_CHAR, {1}},
        {"Ctrl+C", [&] { robot.Key('C', kModCtrl); }, WM_CHAR, {3}},
        {"Ctrl+V", [&] { robot.Key('V', kModCtrl); }, WM_CHAR, {22}},
        {"Ctrl+Z", [&] { robot.Key('Z', kModCtrl); }, WM_CHAR, {26}},
        {"Alt+X", [&] { robot.Key('X', kModAlt); }, WM_SYSCHAR, {'x'}},
        {"Shift+Alt+X", [&] { robot.Key('X', kModAlt | kModShift); }, WM_SYSCHAR, {'X'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearLog();
        c.act();
        std::vector<WPARAM> got;
        // Both character messages are collected, so one of the wrong kind fails the check instead
        // of going unnoticed.
        for (const Logged& l : log_)
            if (l.msg == WM_CHAR || l.msg == WM_SYSCHAR) {
                EXPECT_EQ(l.msg, c.msg) << MessageName(l.msg);
                EXPECT_EQ(l.window, "a");
                got.push_back(l.wparam);
            }
        EXPECT_EQ(got, c.chars);
    }

    // Alt+letter: a system key, and the text that a keyboard sends after it is dropped.
    ClearLog();
    // Built from single events to mimic a keyboard that sends text along with Alt+F. The key alone
    // already yields WM_SYSCHAR, so passing the text on as well would type the letter twice.
    robot.KeyDown(VK_MENU, kModAlt);
    robot.KeyDown('F', kModAlt);
    InputEvent text;
    text.type = InputEvent::Type::Text;
    text.text = "f";
    text.mods = kModAlt;
    robot.backend().Push(text);
    robot.Pump();
    robot.KeyUp('F', kModAlt);
    // Alt is no longer among the modifiers when its own release arrives, yet the release still has
    // to come as WM_SYSKEYUP.
    robot.KeyUp(VK_MENU, 0);
    EXPECT_EQ(Trace({WM_KEYDOWN, WM_SYSKEYDOWN, WM_CHAR, WM_SYSCHAR, WM_SYSKEYUP, WM_KEYUP}),
              (std::vector<std::string>{"a:WM_SYSKEYDOWN", "a:WM_SYSKEYDOWN", "a:WM_SYSCHAR",
                                        "a:WM_SYSKEYUP", "a:WM_SYSKEYUP"}));
    // Entry 0 is the Alt key itself and entry 1 is F; the assertion protects the indexing below.
    ASSERT_GE(Of("a", WM_SYSKEYDOWN).size(), 2u);
    EXPECT_EQ(Of("a", WM_SYSKEYDOWN)[1].wparam, WPARAM{'F'});
    EXPECT_NE(Of("a", WM_SYSKEYDOWN)[1].lparam & KF_ALTDOWN_BIT, 0) << "the Alt bit";
}

TEST_F(Input, DisabledWindowsAndLeaving) {
    const HWND main = Main();
    const HWND a = Child("a", main, Bounds(10, 10, 50, 50));
    const HWND inner = Child("inner", a, Bounds(5, 5, 20, 20));
    robot.Pump();
    robot.Move(At(inner, 2, 2));
    ClearLog();
    robot.Move(At(main, 200, 150));
    EXPECT_EQ(Of("inner", WM_MOUSELEAVE).size(), 1u) << "left inner";

    // Only a is disabled. Its child inner keeps its own enabled state, but a disabled ancestor is
    // enough to shut it out.
    EnableWindow(a, FALSE);
    EXPECT_FALSE(IsWindowEnabled(a));
    ClearLog();
    robot.Click(At(inner, 2, 2));
    EXPECT_TRUE(Of("a", WM_LBUTTONDOWN).empty()) << "a disabled window gets no click";
    EXPECT_TRUE(Of("inner", WM_LBUTTONDOWN).empty()) << "nor do its children";
    EXPECT_TRUE(Of("main", WM_LBUTTONDOWN).empty()) << "nor the parent";
    EXPECT_EQ(SetFocus(inner), nullptr) << "nor the focus";
    EnableWindow(a, TRUE);
    ClearLog();
    robot.Click(At(inner, 2, 2));
    EXPECT_EQ(Of("inner", WM_LBUTTONDOWN).size(), 1u) << "enabled again";
}

TEST_F(Input, APreTranslateHookThatTakesAKeyDropsItsText) {
    const HWND main = Main();
    SetFocus(main);
    // The hook sees a message before it is dispatched, and answering true consumes it. Here it
    // takes only the key press of Q, so the test shows that the character belonging to that key
    // disappears too.
    robot.system().SetPreTranslateHook(
        [](MSG& m) { return m.message == WM_KEYDOWN && m.wParam == 'Q'; });
    robot.Type("qw");
    std::vector<WPARAM> chars;
    for (const Logged& l : Of("main", WM_CHAR))
        chars.push_back(l.wparam);
    EXPECT_EQ(chars, std::vector<WPARAM>{'w'}) << "q was taken with its key";
    EXPECT_EQ(Of("main", WM_KEYDOWN).size(), 1u) << "only W's key reached the window";
    robot.system().SetPreTranslateHook(nullptr);
}

} // namespace
} // namespace dw::test

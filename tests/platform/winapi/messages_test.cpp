/*
 * Checks window messaging through the Win32 calls: how sent, posted and input messages are
 * ordered, what happens when windows are destroyed at awkward moments, and how window longs and
 * subclassed procedures behave. Handlers are attached with On under a window's name, and messages
 * are logged, to be read back as "name:message" strings from Trace or as records from Of. Input
 * goes through the robot or its backend, and posted messages are handled once the robot pumps the
 * loop. ClearLog separates the phases of a test, so an expectation after it sees only later
 * messages.
 */
#include <gtest/gtest.h>

#include "window_fixture.h"

namespace dw::test {
namespace {

using Messages = WindowFixture;

TEST_F(Messages, SendIsSynchronousAndPostWaitsForTheLoop) {
    const HWND main = Main();
    // The answer depends on both parameters, so 2 + 40 = 42 shows that each arrived and that the
    // result travelled back.
    On("main", WM_USER, [](HWND, WPARAM w, LPARAM l) -> LRESULT { return w + l; });
    EXPECT_EQ(SendMessageA(main, WM_USER, 2, 40), 42) << "the procedure's answer comes back";
    EXPECT_EQ(Trace({WM_USER}).size(), 1u) << "sent: handled before SendMessageA returned";

    ClearLog();
    EXPECT_TRUE(PostMessageA(main, WM_USER + 1, 7, 8));
    EXPECT_TRUE(Of("main", WM_USER + 1).empty()) << "posted: not handled yet";
    robot.Pump();
    ASSERT_EQ(Of("main", WM_USER + 1).size(), 1u) << "posted: handled by the loop";
    EXPECT_EQ(Of("main", WM_USER + 1)[0].wparam, 7u);
    EXPECT_EQ(Of("main", WM_USER + 1)[0].lparam, 8);

    // SendMessageA gives 0 for a handle without a window, which a handler could also answer;
    // PostMessageA reports the failure as FALSE.
    EXPECT_EQ(SendMessageA(reinterpret_cast<HWND>(0x1234), WM_USER, 0, 0), 0) << "no window";
    EXPECT_FALSE(PostMessageA(reinterpret_cast<HWND>(0x1234), WM_USER, 0, 0)) << "no window";
}

TEST_F(Messages, PostedMessagesGoBeforeInputAndKeepTheirOrder) {
    const HWND main = Main();
    PostMessageA(main, WM_USER, 1, 0);
    PostMessageA(main, WM_USER + 1, 2, 0);
    InputEvent e;
    e.type = InputEvent::Type::MouseDown;
    e.x = 50;
    e.y = 50;
    robot.backend().Push(e);
    e.type = InputEvent::Type::MouseUp;
    robot.backend().Push(e);
    robot.Pump();
    EXPECT_EQ(Trace({WM_USER, WM_USER + 1, WM_LBUTTONDOWN, WM_LBUTTONUP}),
              (std::vector<std::string>{"main:WM_USER", "main:WM_USER+1", "main:WM_LBUTTONDOWN",
                                        "main:WM_LBUTTONUP"}));

    // A message posted by an input handler goes before the next input.
    ClearLog();
    // Press and release are both queued before the loop runs, so WM_USER, posted during the press,
    // can land between them only if posted messages are taken ahead of waiting input.
    On("main", WM_LBUTTONDOWN, [](HWND h, WPARAM, LPARAM) -> LRESULT {
        PostMessageA(h, WM_USER, 0, 0);
        return 0;
    });
    // The event still carries x = 50 and y = 50, so elapsed time alone keeps this press from
    // pairing with the previous one.
    robot.backend().Advance(1000); // no double click
    e.type = InputEvent::Type::MouseDown;
    robot.backend().Push(e);
    e.type = InputEvent::Type::MouseUp;
    robot.backend().Push(e);
    robot.Pump();
    EXPECT_EQ(
        Trace({WM_USER, WM_LBUTTONDOWN, WM_LBUTTONUP}),
        (std::vector<std::string>{"main:WM_LBUTTONDOWN", "main:WM_USER", "main:WM_LBUTTONUP"}));
}

TEST_F(Messages, CreationAndDestructionOrder) {
    const HWND main = Top("main", WS_OVERLAPPEDWINDOW);
    EXPECT_EQ(Trace({WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE}),
              (std::vector<std::string>{"main:WM_NCCREATE", "main:WM_CREATE", "main:WM_SIZE",
                                        "main:WM_MOVE"}))
        << "creation";
    // The tree is main with children a and b, and a1 inside a. Two levels plus a sibling are
    // needed to tell a walk by subtree from a walk level by level: a1 gets WM_DESTROY before b
    // does.
    const HWND a = Child("a", main, Bounds(0, 0, 50, 50));
    Child("a1", a, Bounds(0, 0, 10, 10));
    Child("b", main, Bounds(60, 0, 50, 50));
    ClearLog();
    EXPECT_TRUE(DestroyWindow(main));
    EXPECT_EQ(Trace({WM_DESTROY, WM_NCDESTROY}),
              (std::vector<std::string>{"main:WM_DESTROY", "a:WM_DESTROY", "a1:WM_DESTROY",
                                        "b:WM_DESTROY", "a1:WM_NCDESTROY", "a:WM_NCDESTROY",
                                        "b:WM_NCDESTROY", "main:WM_NCDESTROY"}))
        << "WM_DESTROY parents first, WM_NCDESTROY children first";
    EXPECT_FALSE(IsWindow(main));
    EXPECT_FALSE(IsWindow(a));
    EXPECT_FALSE(DestroyWindow(main)) << "a second time";

    ClearLog();
    // The handler is registered by name before the window exists, since WM_CREATE arrives while
    // Top is still running.
    On("bad", WM_CREATE, [](HWND, WPARAM, LPARAM) -> LRESULT { return -1; });
    EXPECT_EQ(Top("bad", WS_OVERLAPPEDWINDOW), nullptr) << "WM_CREATE answering -1 fails";
    EXPECT_EQ(Trace({WM_DESTROY, WM_NCDESTROY}).size(), 2u) << "and the record is destroyed";
}

TEST_F(Messages, DestroyingAWindowFromItsOwnHandler) {
    const HWND main = Main();
    const HWND child = Child("child", main, Bounds(10, 10, 50, 50));
    // The child is destroyed as part of its parent's tree while its own handler is still on the
    // stack, so the click has to finish without either window.
    On("child", WM_LBUTTONDOWN, [](HWND h, WPARAM, LPARAM) -> LRESULT {
        DestroyWindow(GetParent(h));
        return 0;
    });
    robot.Click(At(child, 5, 5));
    EXPECT_FALSE(IsWindow(child)) << "the child";
    EXPECT_FALSE(IsWindow(main)) << "and its parent, destroyed by the child's handler";
    EXPECT_TRUE(robot.MessageBoxes().empty()) << "no error";

    // A window that destroys itself while it paints, and one that does it on WM_DESTROY.
    const HWND again = Top("again");
    On("again", WM_PAINT, [](HWND h, WPARAM, LPARAM) -> LRESULT {
        DestroyWindow(h);
        return 0;
    });
    robot.Pump();
    EXPECT_FALSE(IsWindow(again)) << "destroyed in WM_PAINT";
    const HWND third = Top("third");
    // The inner call must fail rather than start over: a second destruction would send WM_DESTROY
    // again and recurse. The outer call still succeeds.
    On("third", WM_DESTROY, [](HWND h, WPARAM, LPARAM) -> LRESULT {
        EXPECT_FALSE(DestroyWindow(h)) << "destroying it again from WM_DESTROY";
        return 0;
    });
    EXPECT_TRUE(DestroyWindow(third));
    EXPECT_FALSE(IsWindow(third));
}

// Each case destroys the main window from inside one of its handlers, then the loop and the
// robot go on; under the sanitizer build any use of a freed record shows.
TEST_F(Messages, DestroyedInsideItsOwnHandlers) {
    struct Case {
        const char* name;
        UINT msg;
        // Runs once the window has focus and the handler is installed; it has to make msg reach
        // the window, or the IsWindow check after it fails.
        std::function<void(HWND)> before; // what sets the stage
    };
    const Case cases[] = {
        {"WM_LBUTTONDOWN", WM_LBUTTONDOWN,
         [this](HWND) {
             robot.Click({150, 100});
         }},
        {"WM_MOUSEMOVE with the capture", WM_MOUSEMOVE,
         [this](HWND h) {
             // The move goes 20 past the window's width, so the capture is what brings it to this
             // window.
             SetCapture(h);
             robot.Move({kMainW + 20, 5});
         }},
        {"WM_SETCURSOR", WM_SETCURSOR,
         [this](HWND) {
             robot.Move({150, 100});
         }},
        {"WM_NCLBUTTONDOWN on the caption", WM_NCLBUTTONDOWN,
         [this](HWND) {
             robot.Click({100, 10});
         }},
        {"WM_ENTERSIZEMOVE", WM_ENTERSIZEMOVE,
         [this](HWND) {
             robot.Move({100, 10});
             // Pressing on the caption and moving by 20 in both directions starts the drag; the
             // release then arrives when the window is already gone.
             robot.Press({100, 10});
             robot.Move({120, 30});
             robot.Release({120, 30});
         }},
        {"WM_KEYDOWN", WM_KEYDOWN, [this](HWND) { robot.Type("a"); }},
        {"WM_CHAR", WM_CHAR, [this](HWND) { robot.Type("ab"); }},
        {"WM_KILLFOCUS", WM_KILLFOCUS,
         [this](HWND) {
             InputEvent e;
             e.type = InputEvent::Type::Deactivate;
             robot.backend().Push(e);
             robot.Pump();
         }},
        {"WM_TIMER", WM_TIMER,
         [this](HWND h) {
             // Advancing by 30 passes the 10 ms period, so the timer is due at least once.
             SetTimer(h, 1, 10, nullptr);
             robot.Advance(30);
         }},
        {"WM_PAINT between BeginPaint and EndPaint", WM_PAINT,
         [this](HWND h) {
             InvalidateRect(h, nullptr, TRUE);
             robot.Pump();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HWND main = Main();
        // Focus comes before the handler: the keyboard cases need a focused window, and
        // WM_KILLFOCUS needs a focus to lose.
        SetFocus(main);
        On("main", c.msg, [](HWND h, WPARAM, LPARAM) -> LRESULT {
            PAINTSTRUCT ps;
            // The device context is obtained before the window is destroyed and used after it, so
            // FillRect and EndPaint run against a window that no longer exists. The same body
            // serves every case, so BeginPaint is also called outside WM_PAINT.
            HDC dc = BeginPaint(h, &ps);
            DestroyWindow(h);
            RECT all{0, 0, 1000, 1000};
            FillRect(dc, &all, clRed);
            EndPaint(h, &ps);
            return 0;
        });
        c.before(main);
        EXPECT_FALSE(IsWindow(main));
        EXPECT_FALSE(robot.backend().HasWindow());
        EXPECT_TRUE(robot.MessageBoxes().empty()) << "no error";
        // Mouse, keyboard and clock go on with no main window, which would expose a leftover
        // target, focus or timer.
        robot.Click({150, 100});
        robot.Type("x");
        robot.Advance(100);
        // Handlers belong to the name, so the next round's "main" would inherit this one. A
        // leftover WM_SETCURSOR handler, for example, could destroy the window on the first move
        // of the drag case.
        On("main", c.msg, nullptr);
    }
}

TEST_F(Messages, WindowLongs) {
    const HWND main = Main();
    const HWND child = Child("child", main, Bounds(10, 10, 50, 50));
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(child, GWL_STYLE)), DWORD{WS_CHILD | WS_VISIBLE});
    EXPECT_EQ(GetWindowLongA(child, GWL_EXSTYLE), 0);

    struct Case {
        const char* name;
        int index;
        LONG value;
    };
    // The values stay set after each row, and the client size checked below relies on the borders
    // from the first two.
    const Case cases[] = {
        {"ex style", GWL_EXSTYLE, static_cast<LONG>(WS_EX_CLIENTEDGE)},
        {"style", GWL_STYLE, static_cast<LONG>(WS_CHILD | WS_VISIBLE | WS_BORDER)},
        {"user data", GWLP_USERDATA, 0x12345678},
        {"id", GWL_ID, 77},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LONG old = GetWindowLongA(child, c.index);
        EXPECT_EQ(SetWindowLongA(child, c.index, c.value), old) << "returns the old value";
        EXPECT_EQ(GetWindowLongA(child, c.index), c.value) << "stores the new one";
    }
    RECT client;
    GetClientRect(child, &client);
    // The child is 50 wide and high, and each side loses 2 + 1 = 3, leaving 50 - 6 = 44.
    EXPECT_EQ(client, (TRect{0, 0, 44, 44})) << "client edge 2 + border 1 on each side";

    // This value needs 47 bits, more than a 32-bit LONG holds, hence the Ptr variants.
    LONG_PTR big = 0x7FFF12345678;
    SetWindowLongPtrA(child, GWLP_USERDATA, big);
    EXPECT_EQ(GetWindowLongPtrA(child, GWLP_USERDATA), big) << "a pointer fits";
}

// Answers WM_USER itself without calling the procedure it replaces, so neither the subclass nor
// the On handler has a part in the 100. It is a plain function because its address must fit in a
// LONG_PTR.
LRESULT PlainProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
    if (msg == WM_USER)
        return 100;
    return DefWindowProcA(hwnd, msg, wparam, lparam);
}

TEST_F(Messages, SubclassingSeesMessagesAndCallsThePrevious) {
    const HWND main = Main();
    std::vector<std::string> seen;
    WNDPROC previous;
    // The lambda holds previous by reference, so it sees the value assigned after the lambda was
    // built. It calls the earlier procedure first and then adjusts the answer: the handler gives
    // 41, "after 41" is recorded, and the sender gets 42.
    previous = SetWindowProc(main, [&](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        const LRESULT r = CallWindowProcA(previous, h, m, w, l);
        if (m == WM_USER)
            seen.push_back("after " + std::to_string(r));
        return m == WM_USER ? r + 1 : r;
    });
    On("main", WM_USER, [](HWND, WPARAM, LPARAM) -> LRESULT { return 41; });
    EXPECT_EQ(SendMessageA(main, WM_USER, 0, 0), 42) << "the subclass changes the outcome";
    EXPECT_EQ(seen, std::vector<std::string>{"after 41"}) << "after the window handled it";
    EXPECT_EQ(Of("main", WM_USER).size(), 1u) << "the window saw it once";

    // The same through GWLP_WNDPROC with a plain function.
    const LONG_PTR old =
        SetWindowLongPtrA(main, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&PlainProc));
    EXPECT_EQ(SendMessageA(main, WM_USER, 0, 0), 100) << "the plain procedure answers";
    EXPECT_EQ(GetWindowLongPtrA(main, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&PlainProc))
        << "and reads back";
    EXPECT_NE(old, 0) << "the previous procedure as a value";
    // The saved value stands for the subclassing lambda, not just the window's first procedure:
    // the answer is 42 again, where the handler alone would give 41.
    SetWindowLongPtrA(main, GWLP_WNDPROC, old);
    EXPECT_EQ(SendMessageA(main, WM_USER, 0, 0), 42) << "restoring the previous value";
}

} // namespace
} // namespace dw::test

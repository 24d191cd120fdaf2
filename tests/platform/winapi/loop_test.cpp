/*
 * Checks timers, the caret's blinking and the message loop on a virtual clock that the tests move
 * themselves. Handlers put on the window through On record what reaches it; Advance lets the due
 * timers fire, and Pump runs the loop until nothing is waiting. The loop cases then give it
 * endless work, throwing handlers and a close, to see that it gives up, carries on or ends.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/system/exception.h"
#include "window_fixture.h"

namespace dw::test {
namespace {

using Timers = WindowFixture;
using Caret = WindowFixture;
using Loop = WindowFixture;

TEST_F(Timers, TicksFallDueAtTheirVirtualTimes) {
    const HWND main = Main();
    std::vector<uint64_t> ticks;
    On("main", WM_TIMER, [&](HWND, WPARAM id, LPARAM) -> LRESULT {
        // One number holds both the time and the timer, time * 10 + id, which works as the ids
        // here are below 10.
        ticks.push_back(robot.backend().Now() * 10 + id);
        return 0;
    });
    const uint64_t t0 = robot.backend().Now();
    EXPECT_EQ(SetTimer(main, 1, 100, nullptr), 1u);
    EXPECT_EQ(SetTimer(main, 2, 250, nullptr), 2u);
    robot.Advance(99);
    EXPECT_TRUE(ticks.empty()) << "not before 100 ms";
    robot.Advance(1);
    EXPECT_EQ(ticks, (std::vector<uint64_t>{(t0 + 100) * 10 + 1})) << "at 100 ms";
    ticks.clear();
    // The clock goes from t0 + 100 to t0 + 500. Timer 1 falls due at 200, 300, 400 and 500 and
    // timer 2 at 250 and 500; where both are due at 500, timer 1 is expected first.
    robot.Advance(400);
    EXPECT_EQ(ticks, (std::vector<uint64_t>{(t0 + 200) * 10 + 1, (t0 + 250) * 10 + 2,
                                            (t0 + 300) * 10 + 1, (t0 + 400) * 10 + 1,
                                            (t0 + 500) * 10 + 1, (t0 + 500) * 10 + 2}))
        << "each at its own period";
    ticks.clear();
    EXPECT_TRUE(KillTimer(main, 1));
    EXPECT_FALSE(KillTimer(main, 1)) << "killed twice";
    // From t0 + 500 to t0 + 750: timer 2 has its third tick at 750, and timer 1, had it lived,
    // would have ticked at 600 and 700.
    robot.Advance(250);
    EXPECT_EQ(ticks, (std::vector<uint64_t>{(t0 + 750) * 10 + 2})) << "only timer 2 is left";

    // Setting a timer again restarts it with the new period.
    ticks.clear();
    // Set at t0 + 750, the timer now ticks at 780 and 810. The old period of 250 would give no
    // tick within these 60 ms.
    SetTimer(main, 2, 30, nullptr);
    robot.Advance(60);
    EXPECT_EQ(ticks.size(), 2u) << "the new period";

    // A timer's window going away takes the timer with it.
    ticks.clear();
    DestroyWindow(main);
    robot.Advance(1000);
    EXPECT_TRUE(ticks.empty());
}

TEST_F(Timers, ATimerProcAndATimerWithoutWindow) {
    const HWND main = Main();
    // A round start makes time % 1000 the milliseconds since the start, so the proc's times read
    // 50 and 100.
    robot.backend().SetNow(1000000);
    std::vector<std::string> calls;
    SetTimer(main, 5, 50, [&](HWND h, UINT msg, UINT_PTR id, DWORD time) {
        calls.push_back(std::string(h == main ? "main" : "?") + " " + MessageName(msg) + " " +
                        std::to_string(id) + " " + std::to_string(time % 1000));
    });
    const UINT_PTR free = SetTimer(nullptr, 0, 70, [&](HWND h, UINT, UINT_PTR, DWORD) {
        calls.emplace_back(h == nullptr ? "free" : "?");
    });
    EXPECT_NE(free, 0u) << "a window-less timer gets an id";
    robot.Advance(100);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"main WM_TIMER 5 50", "free", "main WM_TIMER 5 100"}));
    EXPECT_TRUE(Of("main", WM_TIMER).empty()) << "the proc takes the tick, not the window";
    calls.clear();
    // The free timer ticked at 70 and would be due next at 140. Replacing it at 100 with a period
    // of 10 makes it due at 110, and the id returned is the one passed in.
    EXPECT_EQ(SetTimer(nullptr, free, 10,
                       [&](HWND, UINT, UINT_PTR, DWORD) { calls.emplace_back("again"); }),
              free)
        << "naming an existing window-less timer replaces it";
    KillTimer(main, 5);
    robot.Advance(10);
    EXPECT_EQ(calls, std::vector<std::string>{"again"}) << "one timer, the new period";
    EXPECT_TRUE(KillTimer(nullptr, free));
}

TEST_F(Timers, TickCountIsAnUnsigned32BitClockThatWraps) {
    const HWND main = Main();
    // Thirty milliseconds before the 32-bit clock wraps. The tick after 25 comes at 2^32 - 5,
    // which is FFFFFFFB, and the one after 50 comes 20 past the wrap; unsigned subtraction still
    // gives 50 for the whole span.
    robot.backend().SetNow((uint64_t{1} << 32) - 30);
    EXPECT_EQ(GetTickCount(), 0xFFFFFFE2u);
    std::vector<DWORD> ticks;
    On("main", WM_TIMER, [&](HWND, WPARAM, LPARAM) -> LRESULT {
        ticks.push_back(GetTickCount());
        return 0;
    });
    SetTimer(main, 1, 25, nullptr);
    robot.Advance(50);
    EXPECT_EQ(ticks, (std::vector<DWORD>{0xFFFFFFFBu, 20u})) << "across the wrap";
    EXPECT_EQ(GetTickCount() - 0xFFFFFFE2u, 50u) << "differences stay right";
}

TEST_F(Caret, BlinksEvery530Milliseconds) {
    const HWND main = Main();
    Fill("main", clWhite);
    InvalidateRect(main, nullptr, TRUE);
    robot.Pump();
    ASSERT_TRUE(CreateCaret(main, 2, 10));
    SetCaretPos(20, 30);
    robot.Pump();
    const int x = kClientX + 20, y = kClientY + 30;
    EXPECT_EQ(robot.Pixel(x, y), 0xFFFFFFu) << "created hidden";
    ShowCaret(main);
    robot.Pump();
    POINT pos;
    GetCaretPos(&pos);
    EXPECT_EQ(pos, (TPoint{20, 30}));
    struct Case {
        uint64_t advance;
        bool on;
    };
    // The advances add up from the moment the caret is shown: on at 0 and 529, off at 530 and
    // 1059, on again at 1060.
    const Case cases[] = {{0, true}, {529, true}, {1, false}, {529, false}, {1, true}};
    int step = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("step " + std::to_string(step++));
        robot.Advance(c.advance);
        EXPECT_EQ(robot.Pixel(x, y), c.on ? 0u : 0xFFFFFFu) << "the caret's first pixel";
        EXPECT_EQ(robot.Pixel(x + 1, y + 9), c.on ? 0u : 0xFFFFFFu) << "its last";
        EXPECT_EQ(robot.Pixel(x + 2, y), 0xFFFFFFu) << "beside it";
    }
    HideCaret(main);
    robot.Advance(2000);
    EXPECT_EQ(robot.Pixel(x, y), 0xFFFFFFu) << "hidden";
    ShowCaret(main);
    SetCaretPos(40, 30);
    robot.Pump();
    EXPECT_EQ(robot.Pixel(kClientX + 40, y), 0u) << "shown again at the new place";
    EXPECT_EQ(robot.Pixel(x, y), 0xFFFFFFu) << "the old place is clean";
    DestroyCaret();
    robot.Pump();
    EXPECT_EQ(robot.Pixel(kClientX + 40, y), 0xFFFFFFu) << "destroyed";
}

TEST_F(Loop, PumpUntilIdleEndsAndNeverEndingWorkThrows) {
    struct Case {
        const char* name;
        UINT msg;
        std::function<void(HWND)> start;
    };
    const Case cases[] = {
        {"a handler that keeps posting", WM_USER, [](HWND h) { PostMessageA(h, WM_USER, 0, 0); }},
        {"a paint that keeps invalidating", WM_PAINT,
         [](HWND h) { InvalidateRect(h, nullptr, FALSE); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HWND main = Main();
        EXPECT_FALSE(robot.system().PumpOnce(false)) << "idle at first";
        // The one handler serves both cases. BeginPaint and EndPaint mark the window as painted,
        // and the start that follows makes new work, so the loop finds no idle moment.
        On("main", c.msg, [&c](HWND h, WPARAM, LPARAM) -> LRESULT {
            PAINTSTRUCT ps;
            BeginPaint(h, &ps);
            EndPaint(h, &ps);
            c.start(h);
            return 0;
        });
        c.start(main);
        EXPECT_THROW(robot.system().PumpUntilIdle(), std::runtime_error);
        // The handler has to go first, or this Pump would not run dry either.
        On("main", c.msg, nullptr);
        robot.Pump();
        DestroyWindow(main);
    }
}

TEST_F(Loop, AnExceptionFromAHandlerIsShownAndTheLoopGoesOn) {
    const HWND main = Main();
    struct Case {
        const char* name;
        std::function<void()> raise;
        std::vector<std::string> boxes; // caption, text
    };
    const Case cases[] = {
        {"Exception", [] { throw Exception("Bad value"); }, {"Error", "Bad value"}},
        {"std::exception", [] { throw std::runtime_error("broken"); }, {"Error", "broken"}},
        {"EAbort", [] { throw EAbort("quiet"); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The robot's list of boxes keeps growing over the cases, so the ones already there are
        // skipped when this case's are gathered.
        const size_t before = robot.MessageBoxes().size();
        On("main", WM_LBUTTONDOWN, [&](HWND, WPARAM, LPARAM) -> LRESULT {
            c.raise();
            return 0;
        });
        On("main", WM_USER, [&](HWND, WPARAM, LPARAM) -> LRESULT {
            c.raise();
            return 0;
        });
        ClearLog();
        robot.Click({150, 100});
        PostMessageA(main, WM_USER, 0, 0);
        PostMessageA(main, WM_USER + 1, 0, 0);
        robot.Pump();
        const auto& boxes = robot.MessageBoxes();
        std::vector<std::string> got;
        for (size_t i = before; i < boxes.size(); ++i) {
            got.push_back(boxes[i].caption);
            got.push_back(boxes[i].text);
        }
        // The handler throws once for the click and once for the posted message, so the expected
        // boxes appear twice; for EAbort twice nothing is still nothing.
        std::vector<std::string> want = c.boxes;
        want.insert(want.end(), c.boxes.begin(), c.boxes.end());
        EXPECT_EQ(got, want) << "one box for the click, one for the posted message";
        EXPECT_EQ(Of("main", WM_LBUTTONUP).size(), 1u) << "the release still came";
        EXPECT_EQ(Of("main", WM_USER + 1).size(), 1u) << "the next posted message too";
    }
}

TEST_F(Loop, CloseEventEndsTheWindowAndAQuitEndsRun) {
    const HWND main = Main();
    // The quit posted here is what lets Run return, with 3 as its code.
    On("main", WM_DESTROY, [](HWND, WPARAM, LPARAM) -> LRESULT {
        PostQuitMessage(3);
        return 0;
    });
    InputEvent e;
    e.type = InputEvent::Type::Close;
    robot.backend().Push(e);
    robot.system().Run();
    EXPECT_FALSE(IsWindow(main));
    EXPECT_TRUE(robot.system().QuitPosted());
    EXPECT_EQ(robot.system().QuitCode(), 3);
    EXPECT_EQ(Trace({WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY}),
              (std::vector<std::string>{"main:WM_SYSCOMMAND", "main:WM_CLOSE", "main:WM_DESTROY"}));
}

} // namespace
} // namespace dw::test

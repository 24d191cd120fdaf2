/*
 * Checks how long ShellExecuteA waits for the opener and what the window does meanwhile. The
 * fixture's press handler calls it and records the code, the virtual time it took and an event; a
 * test sets how long the opener runs and whether it succeeds, queues a click and reads those
 * records. Settings and timed input go in before QueueClick, because the whole wait happens inside
 * its pump.
 */
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/winapi/shell_execute.h"
#include "platform/winapi/virtual_keys.h"
#include "window_fixture.h"

namespace dw::test {
namespace {

// A click on the main window opens an address, as a link does; the opener runs on the
// headless backend's virtual clock, which runs while the program waits.
class ShellExecute : public WindowFixture {
protected:
    void SetUp() override {
        main_ = Main();
        robot.backend().SetClockFollowsWaits(true);
        On("main", WM_LBUTTONDOWN, [this](HWND h, WPARAM, LPARAM) -> LRESULT {
            const uint64_t start = robot.backend().Now();
            const auto result = reinterpret_cast<intptr_t>(
                ShellExecuteA(h, "open", "www.example.org", nullptr, nullptr, SW_SHOW));
            // Recorded after the call returns, so an empty results_ means that the first wait is
            // not over yet.
            results_.push_back({result, robot.backend().Now() - start});
            events_.emplace_back("opened");
            return 0;
        });
    }

    InputEvent Mouse(InputEvent::Type type) const {
        InputEvent e;
        e.type = type;
        // The client point (10, 10) is (14, 33) in window coordinates, inside the client area, so
        // the press arrives as WM_LBUTTONDOWN; the screen position adds the window's corner.
        e.x = kClientX + 10;
        e.y = kClientY + 10;
        const TRect window = robot.backend().WindowBounds();
        e.screen_x = window.Left + e.x;
        e.screen_y = window.Top + e.y;
        return e;
    }
    // A click whose release is already queued while the press is handled.
    void QueueClick() {
        robot.Move({kClientX + 10, kClientY + 10});
        robot.backend().Push(Mouse(InputEvent::Type::MouseDown));
        robot.backend().Push(Mouse(InputEvent::Type::MouseUp));
        robot.Pump();
    }

    struct Result {
        // ShellExecuteA's return value read as a number: above 32 is success.
        intptr_t code;
        uint64_t waited;
    };
    HWND main_ = nullptr;
    std::vector<Result> results_;
    std::vector<std::string> events_;
};

TEST_F(ShellExecute, TheVerdictComesWhenTheOpenerEndsOrAfterItsFirstSecond) {
    const struct {
        const char* name;
        // No value means that the opener never ends.
        std::optional<uint64_t> runs_for;
        bool succeeds;
        bool opened;
        uint64_t waited;
    } cases[] = {
        {"ends at once", 0, true, true, 0},
        {"fails at once", 0, false, false, 0},
        {"fails within the first second", 300, false, false, 300},
        {"succeeds within the first second", 300, true, true, 300},
        {"fails after the first second", 3000, false, true, 1000},
        {"runs for ever", std::nullopt, true, true, 1000},
    };
    for (const auto& c : cases) {
        results_.clear();
        robot.backend().SetOpenerRunsFor(c.runs_for);
        robot.backend().SetOpenResult(c.succeeds);
        robot.Advance(5000); // apart from the last click
        QueueClick();
        ASSERT_EQ(results_.size(), 1u) << c.name;
        // An opener still running after 1000 ms counts as opened, so the one that would fail at
        // 3000 ms still gives a code above 32.
        EXPECT_EQ(results_[0].code > 32, c.opened) << c.name;
        // The wait asks after the opener every 10 ms.
        EXPECT_GE(results_[0].waited, c.waited) << c.name;
        // An end that falls just after one check is seen at the next, up to 10 ms late.
        EXPECT_LE(results_[0].waited, c.waited + 10) << c.name;
    }
}

TEST_F(ShellExecute, WhileTheVerdictIsAwaitedTimersRunAndPaintsHappenButInputWaits) {
    // Keeps the wait going for its full second, long enough for the input at 200 to 750 ms to fall
    // inside it.
    robot.backend().SetOpenerRunsFor(std::nullopt);
    const uint64_t t0 = robot.backend().Now();
    int ticks_in_wait = 0;
    int presents_at_first_tick = -1;
    On("main", WM_TIMER, [&](HWND h, WPARAM, LPARAM) -> LRESULT {
        if (results_.empty()) {
            ++ticks_in_wait;
            // The count is taken before this tick's InvalidateRect, so the paint it causes is
            // counted too.
            if (presents_at_first_tick < 0)
                presents_at_first_tick = robot.backend().PresentCount();
        }
        InvalidateRect(h, nullptr, TRUE);
        return 0;
    });
    Fill("main", clWhite);
    for (const UINT msg : {WM_LBUTTONUP, WM_KEYDOWN, WM_CHAR})
        On("main", msg, [this, msg](HWND, WPARAM wparam, LPARAM) -> LRESULT {
            // For WM_KEYDOWN wparam is the key code, 65 for A; for WM_CHAR it is the character, 97
            // for a.
            events_.push_back(MessageName(msg) +
                              (msg == WM_LBUTTONUP ? "" : " " + std::to_string(wparam)));
            return 0;
        });
    // A 25 ms period gives about 40 ticks in 1000 ms; the checks ask for 35 to leave room.
    SetTimer(main_, 1, 25, nullptr);
    SetFocus(main_);
    // Typed and clicked while the opener runs: a key, then a second click on the same place,
    // more than a double click's time after the first.
    InputEvent key;
    key.type = InputEvent::Type::KeyDown;
    key.key = Key::A;
    robot.backend().PushAt(t0 + 200, key);
    InputEvent text;
    text.type = InputEvent::Type::Text;
    text.text = "a";
    robot.backend().PushAt(t0 + 200, text);
    robot.backend().PushAt(t0 + 700, Mouse(InputEvent::Type::MouseDown));
    robot.backend().PushAt(t0 + 750, Mouse(InputEvent::Type::MouseUp));
    QueueClick();

    EXPECT_GE(ticks_in_wait, 35) << "the timer kept ticking through the second";
    EXPECT_GE(robot.backend().PresentCount() - presents_at_first_tick, 35)
        << "and what it invalidated was painted and shown";
    // The first release was queued with its press, ahead of the timed input, so it comes out
    // first.
    EXPECT_EQ(events_, (std::vector<std::string>{"opened", "WM_LBUTTONUP", "WM_KEYDOWN 65",
                                                 "WM_CHAR 97", "opened", "WM_LBUTTONUP"}))
        << "the input of the wait comes after the verdict, in order";
    ASSERT_EQ(results_.size(), 2u);
    EXPECT_GT(results_[1].code, 32) << "the held click shares the verdict";
    EXPECT_EQ(results_[1].waited, 0u) << "without a wait of its own";
    EXPECT_EQ(robot.backend().Opened(), std::vector<std::string>{"http://www.example.org"})
        << "one opener for the wait";

    // A click after the wait starts an opener of its own.
    robot.Advance(1000);
    QueueClick();
    EXPECT_EQ(robot.backend().Opened().size(), 2u) << "a new click, a new opener";
}

} // namespace
} // namespace dw::test

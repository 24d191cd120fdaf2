/*
 * Checks when a timer ticks, what restarts its period and what stops it, on the robot's virtual
 * clock. Time passes only as far as a test advances it, so tick counts are exact and no test has
 * to wait. A timer runs when it is enabled, has an interval other than 0 and has a handler.
 */
#include <gtest/gtest.h>

#include "tests/platform/stdctrls/std_form.h"

namespace {

TEST(Timer, TicksOnTheVirtualClock) {
    struct Case {
        const char* name;
        uint32_t interval;
        bool enabled;
        bool handler;
        uint64_t advance;
        int ticks;
    };
    // The expected count is the time divided by the interval, rounded down: 350 / 100 gives 3 and
    // 2500 / 1000 gives 2. A tick due exactly at the end of the advance counts.
    const Case cases[] = {
        {"100 ms for 350 ms", 100, true, true, 350, 3},
        {"exactly on the period", 100, true, true, 300, 3},
        {"default 1000 ms", 1000, true, true, 2500, 2},
        {"disabled", 100, false, true, 1000, 0},
        {"interval 0", 0, true, true, 1000, 0},
        {"no OnTimer", 100, true, false, 1000, 0},
    };
    for (const Case& c : cases) {
        dw::Robot robot;
        TTimer timer(nullptr);
        // The defaults are checked on the new timer, before the case overwrites them.
        EXPECT_EQ(timer.Interval(), 1000u) << c.name;
        EXPECT_TRUE(timer.Enabled()) << c.name;
        int ticks = 0;
        timer.SetInterval(c.interval);
        timer.SetEnabled(c.enabled);
        if (c.handler)
            timer.OnTimer = [&](TObject* sender) {
                EXPECT_EQ(sender, &timer) << c.name;
                ++ticks;
            };
        // Ticks can stand in for running because each case that should run is advanced by at least
        // one full period.
        EXPECT_EQ(timer.Running(), c.ticks > 0) << c.name;
        robot.Advance(c.advance);
        EXPECT_EQ(ticks, c.ticks) << c.name;
    }
}

TEST(Timer, ChangingIntervalOrEnabledRestartsThePeriod) {
    struct Case {
        const char* name;
        void (*change)(TTimer&);
        uint64_t next_tick; // after the change, made 80 ms into a 100 ms period
    };
    // Setting the interval it already has leaves the period alone, so only 100 - 80 = 20 ms
    // remain. Assigning the handler again does restart it, even though the handler is the same.
    const Case cases[] = {
        {"shorter interval", [](TTimer& t) { t.SetInterval(60); }, 60},
        {"longer interval", [](TTimer& t) { t.SetInterval(150); }, 150},
        {"off and on",
         [](TTimer& t) {
             t.SetEnabled(false);
             t.SetEnabled(true);
         },
         100},
        {"same interval: no restart", [](TTimer& t) { t.SetInterval(100); }, 20},
        {"handler assigned again", [](TTimer& t) { t.OnTimer = t.OnTimer; }, 100},
    };
    for (const Case& c : cases) {
        dw::Robot robot;
        TTimer timer(nullptr);
        int ticks = 0;
        timer.SetInterval(100);
        timer.OnTimer = [&](TObject*) { ++ticks; };
        robot.Advance(80);
        c.change(timer);
        // Stops one millisecond short, so that the next step pins the tick to the exact moment.
        robot.Advance(c.next_tick - 1);
        EXPECT_EQ(ticks, 0) << c.name << ": not yet";
        robot.Advance(1);
        EXPECT_EQ(ticks, 1) << c.name << ": now";
    }
}

TEST(Timer, StopsWhenDisabledFromItsHandlerOrFreed) {
    dw::Robot robot;
    TTimer timer(nullptr);
    int ticks = 0;
    timer.SetInterval(10);
    timer.OnTimer = [&](TObject*) {
        ++ticks;
        timer.SetEnabled(false);
    };
    // Enough time for ten ticks at 10 ms, had the handler not switched the timer off in the first.
    robot.Advance(100);
    EXPECT_EQ(ticks, 1) << "disabled by its own handler";

    auto* freed = new TTimer(nullptr);
    int freed_ticks = 0;
    freed->SetInterval(10);
    freed->OnTimer = [&](TObject*) { ++freed_ticks; };
    // One tick falls at 10 ms; the next would be due at 20, after the timer is deleted at 15.
    robot.Advance(15);
    delete freed;
    robot.Advance(100);
    EXPECT_EQ(freed_ticks, 1) << "no tick after it is freed";
}

TEST(Timer, StoredTimerIsReadAndRuns) {
    StdWindow w;
    EXPECT_EQ(w.form->Timer1->Interval(), 50u);
    EXPECT_TRUE(w.form->Timer1->Running());
    w.robot.Advance(200);
    // 200 / 50 = 4, counted by the form's own handler, so the stored event was connected as well.
    EXPECT_EQ(w.form->ticks, 4);
    const dw::PropertyInfo* interval = w.form->Timer1->ClassType().FindProperty("Interval");
    ASSERT_NE(interval, nullptr);
    EXPECT_TRUE(interval->is_stored(*w.form->Timer1));
    TTimer fresh(nullptr);
    EXPECT_FALSE(interval->is_stored(fresh)) << "1000 is the default";
    EXPECT_FALSE(fresh.ClassType().FindProperty("Enabled")->is_stored(fresh));
}

} // namespace

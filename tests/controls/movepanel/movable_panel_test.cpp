/*
 * Slides a panel between its home at x 320 and a far end 312 pixels to the left, at x 8, and
 * checks its place, its moving state and its events. The robot's clock drives the timer, so each
 * test decides how much time passes. By default a tick moves a fixed number of pixels; with
 * MoveNewStyle the place follows from the time elapsed out of MoveFullTime. Advancing the robot
 * lets the ticks run, while advancing its backend moves the clock alone, which is how a stalled
 * loop is imitated.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/movepanel/movable_panel.h"
#include "platform/controls/form.h"
#include "platform/streaming/form_reader.h"
#include "tests/support/robot.h"

namespace {

// The about panel of the main window on a 309 x 240 panel, read from a stored form so that
// it goes through Loaded; `extra` adds property lines to it.
class SlideTest : public ::testing::Test {
protected:
    // Lines in `extra` come after the defaults, so a property repeated there takes effect. The
    // event list is not emptied here: a test that loads again clears it when it looks at the
    // events.
    void Load(const std::string& extra = "") {
        form = std::make_unique<TForm>(nullptr);
        const std::string text = "object Host: TForm\n"
                                 "  Left = 100\n  Top = 100\n  Width = 326\n  Height = 290\n"
                                 "  object Panel1: TPanel\n"
                                 "    Left = 2\n    Top = 15\n    Width = 309\n    Height = 240\n"
                                 "    object mov1: TantMovablePanel\n"
                                 "      Left = 320\n      Top = 0\n      Width = 289\n"
                                 "      Height = 193\n      Direction = drLeft\n"
                                 "      MoveLength = 312\n      MovePerTick = 10\n" +
                                 extra +
                                 "    end\n"
                                 "  end\n"
                                 "end\n";
        dw::ReadForm(*form, text,
                     dw::ClassList{TPanel::StaticClass(), TantMovablePanel::StaticClass()});
        // Index 0 is Panel1, which is read first; the movable panel inside it follows at 1.
        panel = static_cast<TantMovablePanel*>(form->Components(1));
        // The handlers are attached after reading, so the list starts with what the test itself
        // triggers.
        panel->OnDoMove = TNotifyEvent([this](TObject*) { events.emplace_back("do"); });
        panel->OnUndoMove = TNotifyEvent([this](TObject*) { events.emplace_back("undo"); });
        panel->OnMoveEnd = TNotifyEvent([this](TObject*) { events.emplace_back("end"); });
        form->Show();
        robot.Pump();
    }
    // One tick is 25 ms, the timer's default period; tests with another interval advance the clock
    // themselves.
    void Tick(int n = 1) { robot.Advance(25 * static_cast<uint64_t>(n)); }

    dw::Robot robot;
    std::unique_ptr<TForm> form;
    TantMovablePanel* panel = nullptr;
    std::vector<std::string> events;
};

// The 312 pixels take 31 full steps of 10, which leave the panel at 10, and a 32nd step cut to the
// 2 that remain. The move ends on that same tick, with no extra one, and the way back has the same
// shape.
TEST_F(SlideTest, StepsInTenPixelsTicksAndEndsExactlyOnTheFarEndAndBackAtHome) {
    Load();
    panel->DoMove();
    for (int k = 1; k <= 31; ++k) {
        Tick();
        ASSERT_EQ(panel->Left(), 320 - 10 * k) << "forward tick " << k;
        ASSERT_TRUE(panel->Moving()) << "forward tick " << k;
    }
    Tick();
    EXPECT_EQ(panel->Left(), 8) << "the last tick moves 2 pixels";
    EXPECT_FALSE(panel->Moving());
    EXPECT_FALSE(panel->Timer()->Enabled());
    EXPECT_EQ(panel->Top(), 0);
    Tick(4);
    EXPECT_EQ(panel->Left(), 8) << "nothing reverses";

    panel->UndoMove();
    for (int k = 1; k <= 31; ++k) {
        Tick();
        ASSERT_EQ(panel->Left(), 8 + 10 * k) << "back tick " << k;
    }
    Tick();
    EXPECT_EQ(panel->Left(), 320);
    EXPECT_EQ(panel->Top(), 0);
    EXPECT_FALSE(panel->Moving());
    EXPECT_EQ(events, (std::vector<std::string>{"do", "end", "undo", "end"}));
}

// Fifteen steps bring the panel to 320 - 150 = 170, and the way back needs fifteen as well, not
// the full 32. When the distance is a whole number of steps, the move still ends on the tick that
// arrives.
TEST_F(SlideTest, AReversalGoesBackFromWhereThePanelIs) {
    Load();
    panel->DoMove();
    Tick(15);
    ASSERT_EQ(panel->Left(), 170);
    panel->UndoMove();
    for (int k = 1; k <= 14; ++k) {
        Tick();
        ASSERT_EQ(panel->Left(), 170 + 10 * k) << "tick " << k;
    }
    Tick();
    EXPECT_EQ(panel->Left(), 320) << "exactly 10 pixels remained";
    EXPECT_FALSE(panel->Moving());

    panel->DoMove();
    Tick(3);
    panel->DoMove(); // during a forward move: it goes on
    Tick();
    EXPECT_EQ(panel->Left(), 280);
    // Each call of DoMove raises its event, including the one made in the middle of a forward
    // move.
    EXPECT_EQ(std::count(events.begin(), events.end(), "do"), 3);
}

// A move without any distance still starts and then ends on its first tick, so code waiting for
// OnMoveEnd gets its event.
TEST_F(SlideTest, MovesThatHaveNothingToDoEndOnTheirFirstTick) {
    const struct {
        const char* name;
        const char* extra;
        bool forward;
        bool start_at_far_end;
        int left_after;
    } cases[] = {
        {"DoMove at the far end", "", true, true, 8},
        {"UndoMove at home", "", false, false, 320},
        {"MoveLength 0", "      MoveLength = 0\n", true, false, 320},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        Load(c.extra);
        if (c.start_at_far_end) {
            panel->DoMove();
            Tick(32);
            // Drops the events of the preparatory move, so that the "end" checked below belongs to
            // the move under test.
            events.clear();
        }
        c.forward ? panel->DoMove() : panel->UndoMove();
        Tick();
        EXPECT_EQ(panel->Left(), c.left_after) << c.name;
        EXPECT_FALSE(panel->Moving()) << c.name;
        EXPECT_EQ(events.back(), "end") << c.name;
    }
}

// With a step of 0 the panel never gets nearer to the far end, so the forward move keeps running.
// It has not left home either, so the move back finds nothing to cover and ends at once.
TEST_F(SlideTest, WithoutAStepAForwardMoveNeverEndsButAnUndoMoveDoes) {
    Load("      MovePerTick = 0\n");
    panel->DoMove();
    Tick(40);
    EXPECT_EQ(panel->Left(), 320);
    EXPECT_TRUE(panel->Moving());
    panel->UndoMove();
    Tick();
    EXPECT_EQ(panel->Left(), 320);
    EXPECT_FALSE(panel->Moving());
}

// A point in time counted from the start of the move, with the state expected there; the loops
// advance by the difference from the point before.
struct TimedPoint {
    int ms;
    int left;
    bool moving;
};

// The distance is 312 * elapsed / 1000 with the fraction dropped: 25 ms give 7.8, so 7 pixels and
// x 313. At exactly 1000 ms the panel is at the far end but still counts as moving; the next tick
// ends the move. The second start value makes a 32-bit millisecond count wrap about 300 ms into
// the move, which must not disturb the elapsed time.
TEST_F(SlideTest, TimeBasedMovesFollowTheClockAcrossItsWrapAround) {
    for (uint64_t start : {uint64_t{100000}, uint64_t{0xFFFFFFFFu - 300}}) {
        SCOPED_TRACE(start);
        robot.backend().SetNow(start);
        Load("      MoveNewStyle = True\n      MoveFullTime = 1000\n");
        panel->DoMove();
        const TimedPoint points[] = {
            {25, 313, true}, {100, 289, true}, {500, 164, true}, {1000, 8, true}, {1025, 8, false}};
        int at = 0;
        for (const TimedPoint& p : points) {
            robot.Advance(static_cast<uint64_t>(p.ms - at));
            at = p.ms;
            EXPECT_EQ(panel->Left(), p.left) << "at " << p.ms << " ms";
            EXPECT_EQ(panel->Moving(), p.moving) << "at " << p.ms << " ms";
        }
    }
}

// After 400 ms forward the way back must take 400 ms too, not the full time. At 25 ms into it, 375
// ms of path are left: 312 * 375 / 1000 = 117, so x is 320 - 117 = 203. Home is reached at 400 ms
// and the move ends one tick later.
TEST_F(SlideTest, ATimeBasedReversalKeepsThePlaceOnThePath) {
    Load("      MoveNewStyle = True\n      MoveFullTime = 1000\n");
    panel->DoMove();
    robot.Advance(400);
    panel->UndoMove();
    robot.Advance(25);
    EXPECT_EQ(panel->Left(), 203);
    robot.Advance(375);
    EXPECT_TRUE(panel->Moving()) << "400 ms after the reversal";
    robot.Advance(25);
    EXPECT_EQ(panel->Left(), 320);
    EXPECT_FALSE(panel->Moving());
}

// The elapsed time has to be held to the full time when turning back. Taken as it is, 1100 ms
// would mean 343 pixels and an x of -23, beyond the far end.
TEST_F(SlideTest, AReversalAfterTheFullTimeStaysOnThePath) {
    // The timer ticks every 400 ms, so the full time passes between two ticks.
    Load("      MoveNewStyle = True\n      MoveFullTime = 1000\n      TimerInterval = 400\n");
    panel->DoMove();
    robot.Advance(800);
    ASSERT_TRUE(panel->Moving());
    robot.backend().Advance(300); // 1100 ms: past the full time, before the next tick
    panel->UndoMove();
    robot.Advance(1);
    for (int i = 0; i < 6; ++i) {
        robot.Advance(400);
        EXPECT_GE(panel->Left(), 8) << "tick " << i;
        EXPECT_LE(panel->Left(), 320) << "tick " << i;
    }
    EXPECT_EQ(panel->Left(), 320);
    EXPECT_FALSE(panel->Moving());
}

// Whatever the length of the stall, the way back takes one full time from the far end: after 25 ms
// it has covered 7 pixels, giving 8 + 7 = 15.
TEST_F(SlideTest, AReversalAfterAStalledClockTurnsBackFromTheFarEndAtOnce) {
    // The loop stalls (the clock runs on without a tick) until the full time has passed, by a
    // little or by several full times. The reversal then starts from the far end, where the
    // panel stands by then: it neither jumps home nor waits at the far end.
    for (uint64_t stall : {uint64_t{700}, uint64_t{4500}}) {
        SCOPED_TRACE(stall);
        Load("      MoveNewStyle = True\n      MoveFullTime = 1000\n");
        panel->DoMove();
        robot.Advance(500);
        ASSERT_EQ(panel->Left(), 164);
        robot.backend().Advance(stall);
        panel->UndoMove();
        const TimedPoint points[] = {
            {0, 8, true}, {25, 15, true}, {500, 164, true}, {1000, 320, true}, {1025, 320, false}};
        int at = 0;
        for (const TimedPoint& p : points) {
            if (p.ms == 0)
                robot.Pump(); // the tick that fell due during the stall
            else
                robot.Advance(static_cast<uint64_t>(p.ms - at));
            at = p.ms;
            EXPECT_EQ(panel->Left(), p.left) << p.ms << " ms after the reversal";
            EXPECT_EQ(panel->Moving(), p.moving) << p.ms << " ms after the reversal";
        }
    }
}

// A share of a full time of 0 cannot be computed, so this case has to go straight to the far end.
TEST_F(SlideTest, AZeroFullTimeEndsTheMoveOnItsFirstTickAtTheTarget) {
    Load("      MoveNewStyle = True\n      MoveFullTime = 0\n");
    panel->DoMove();
    Tick();
    EXPECT_EQ(panel->Left(), 8);
    EXPECT_FALSE(panel->Moving());
}

// The follow-on move starts on the tick that ends the one before, so "undo" appears right after
// "end" and every move still takes 32 ticks. After 96 ticks three moves are complete and the
// fourth has begun; switching the repeat off then lets that one finish and starts no other.
TEST_F(SlideTest, AutoBackAndAutoRepeatChainTheMoves) {
    Load("      AutoBack = True\n");
    panel->DoMove();
    Tick(32);
    EXPECT_EQ(events, (std::vector<std::string>{"do", "end", "undo"}));
    Tick(32);
    EXPECT_EQ(panel->Left(), 320);
    EXPECT_FALSE(panel->Moving()) << "the end of the back move starts nothing";

    events.clear();
    Load("      AutoRepeat = True\n");
    panel->DoMove();
    Tick(32 * 3);
    EXPECT_EQ(events, (std::vector<std::string>{"do", "end", "undo", "end", "do", "end", "undo"}));
    panel->SetAutoRepeat(false);
    Tick(32);
    EXPECT_EQ(panel->Left(), 320);
    EXPECT_FALSE(panel->Moving());
}

// Direction and position are changed after loading, yet the move back heads for the stored home.
// At 10 pixels a tick the 220 pixels across take 22 ticks, so 40 are ample.
TEST_F(SlideTest, ThePathIsTheOneCapturedWhenLoaded) {
    Load();
    panel->SetDirection(drUp);
    panel->SetLeft(100);
    panel->SetTop(50);
    panel->UndoMove();
    Tick(40);
    EXPECT_EQ(panel->Left(), 320);
    EXPECT_EQ(panel->Top(), 0);
    panel->DoMove();
    Tick();
    EXPECT_EQ(panel->Left(), 310) << "still to the left";
}

TEST_F(SlideTest, SettersCorrectTheirValues) {
    Load();
    panel->SetMovePerTick(-5);
    EXPECT_EQ(panel->MovePerTick(), 0);
    panel->SetTimerInterval(0);
    EXPECT_EQ(panel->TimerInterval(), 25);
    panel->SetTimerInterval(50);
    // The negative step was corrected to 0 above, so a real step is needed before the panel can
    // move.
    panel->SetMovePerTick(10);
    panel->DoMove();
    robot.Advance(25);
    EXPECT_EQ(panel->Left(), 320) << "a written interval sets the running timer's period";
    robot.Advance(25);
    EXPECT_EQ(panel->Left(), 310);
}

} // namespace

namespace {

// The list is emptied before the form goes, so anything found in it afterwards would come from the
// destruction or from a tick of a timer that outlived its panel. The panel pointer must not be
// used after the reset.
TEST_F(SlideTest, DestroyedWhileMovingRaisesNothing) {
    Load();
    panel->DoMove();
    Tick(5);
    events.clear();
    form.reset(); // frees the panel with its timer mid-move
    Tick(10);
    EXPECT_TRUE(events.empty());
}

} // namespace

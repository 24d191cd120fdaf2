#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "controls/movepanel/movable_panel.h"
#include "platform/controls/form.h"
#include "platform/streaming/form_reader.h"
#include "tests/support/robot.h"

namespace {

// A panel at (100, 50) that slides 25 pixels, 10 a tick or in 100 ms, in each direction.
class SlideDirections : public ::testing::Test {
protected:
    void Load(const std::string& direction, bool new_style) {
        form = std::make_unique<TForm>(nullptr);
        const std::string text =
            "object Host: TForm\n"
            "  Left = 100\n  Top = 100\n  Width = 326\n  Height = 290\n"
            "  object mov1: TantMovablePanel\n"
            "    Left = 100\n    Top = 50\n    Width = 60\n    Height = 40\n"
            "    Direction = " +
            direction + "\n    MoveLength = 25\n    MovePerTick = 10\n" +
            (new_style ? "    MoveNewStyle = True\n    MoveFullTime = 100\n" : "") + "  end\nend\n";
        dw::ReadForm(*form, text, dw::ClassList{TantMovablePanel::StaticClass()});
        panel = static_cast<TantMovablePanel*>(form->Components(0));
        form->Show();
        robot.Pump();
    }
    // The places after each tick until the move ends, as "left,top left,top ...".
    std::string Slide(bool forward) {
        if (forward)
            panel->DoMove();
        else
            panel->UndoMove();
        std::string places;
        for (int tick = 0; tick < 10 && panel->Moving(); ++tick) {
            robot.Advance(25);
            places += (places.empty() ? "" : " ") + std::to_string(panel->Left()) + "," +
                      std::to_string(panel->Top());
        }
        return places;
    }

    dw::Robot robot;
    std::unique_ptr<TForm> form;
    TantMovablePanel* panel = nullptr;
};

// By step the panel moves a whole step while more than one is left, then lands on the end; by
// time it goes by the share of the full time, and ends on the tick after the full time.
TEST_F(SlideDirections, EachDirectionStepsOutToItsEndAndBackHome) {
    struct Case {
        const char* direction;
        bool new_style;
        const char* out;
        const char* back;
    };
    const Case cases[] = {
        {"drUp", false, "100,40 100,30 100,25", "100,35 100,45 100,50"},
        {"drDown", false, "100,60 100,70 100,75", "100,65 100,55 100,50"},
        {"drLeft", false, "90,50 80,50 75,50", "85,50 95,50 100,50"},
        {"drRight", false, "110,50 120,50 125,50", "115,50 105,50 100,50"},
        {"drUp", true, "100,44 100,38 100,32 100,25 100,25", "100,31 100,37 100,43 100,50 100,50"},
        {"drDown", true, "100,56 100,62 100,68 100,75 100,75",
         "100,69 100,63 100,57 100,50 100,50"},
        {"drLeft", true, "94,50 88,50 82,50 75,50 75,50", "81,50 87,50 93,50 100,50 100,50"},
        {"drRight", true, "106,50 112,50 118,50 125,50 125,50",
         "119,50 113,50 107,50 100,50 100,50"},
    };
    for (const Case& c : cases) {
        const std::string name = std::string(c.direction) + (c.new_style ? " by time" : " by step");
        Load(c.direction, c.new_style);
        EXPECT_EQ(Slide(true), c.out) << name << " out";
        EXPECT_EQ(Slide(false), c.back) << name << " back";
    }
}

} // namespace

/*
 * Drives a hyperlink label with a simulated pointer and checks its font colour, its style and the
 * addresses it opens. Load reads the label from form text and shows it; Enter, Leave and clicks
 * then move it between its normal, hover and clicked looks. The robot's backend records each
 * address opened and can be told to report failure. Two tests reach the label from code instead,
 * through Navigate and through Click on a label without a parent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "controls/hyperlink/hyperlink_label.h"
#include "platform/controls/application.h"
#include "platform/controls/form.h"
#include "platform/streaming/form_reader.h"
#include "tests/support/robot.h"

namespace {

// The about panel's link, read from a stored form with the settings the program stores.
class Link : public ::testing::Test {
protected:
    // The lines in `extra` come last in the label's block, so a property repeated there replaces
    // the value given above; each needs its own line break. Loading again replaces the form and
    // the label, while the robot and what it recorded live on.
    void Load(const std::string& extra = "") {
        form = std::make_unique<TForm>(nullptr);
        const std::string text = "object Host: TForm\n"
                                 "  Left = 100\n  Top = 100\n  Width = 300\n  Height = 150\n"
                                 "  object Link: THyperlinkLabel\n"
                                 "    Left = 80\n    Top = 40\n"
                                 "    Caption = 'Www.dotwright.example'\n"
                                 "    TargetURL = 'www.dotwright.example'\n"
                                 "    ClickedHyperlinkColor = clPurple\n"
                                 "    UseClickedHyperlinkColor = True\n"
                                 "    HoverColor = clRed\n"
                                 "    UseHoverColor = True\n"
                                 "    HoverFontStyle = [fsUnderline]\n"
                                 "    UseHoverFontStyle = False\n" +
                                 extra + "  end\nend\n";
        dw::ReadForm(*form, text, dw::ClassList{THyperlinkLabel::StaticClass()});
        // The link is the form's sole component, hence index 0. The form owns it, so the pointer
        // is good until the next Load.
        link = static_cast<THyperlinkLabel*>(form->Components(0));
        form->Show();
        robot.Pump();
    }
    void Enter() { robot.Move(robot.Centre(*link)); }
    // The label starts at x 80, so a point at x 5 of the form lies outside it.
    void Leave() { robot.Move(robot.At(*form, 5, 100)); }
    TColor Colour() const { return link->Font()->Color(); }

    // Members are destroyed in reverse order, so the form goes before the application and the
    // robot it runs on.
    dw::Robot robot;
    dw::ApplicationScope application;
    std::unique_ptr<TForm> form;
    THyperlinkLabel* link = nullptr;
};

// A successful open changes what Leave restores: blue before it, purple after. Hovering still wins
// on the next entry, but right after the click purple shows although the pointer is on the label.
TEST_F(Link, ShowsBlueTurnsRedUnderThePointerAndPurpleOnceOpened) {
    Load();
    EXPECT_EQ(Colour(), clBlue);
    EXPECT_TRUE(link->Font()->Style().Contains(fsUnderline));
    EXPECT_EQ(link->Cursor(), crHandPoint);
    Enter();
    EXPECT_EQ(Colour(), clRed);
    EXPECT_TRUE(link->Font()->Style().Contains(fsUnderline));
    Leave();
    EXPECT_EQ(Colour(), clBlue);

    robot.Click(*link);
    EXPECT_EQ(robot.backend().Opened(), std::vector<std::string>{"http://www.dotwright.example"});
    EXPECT_EQ(Colour(), clPurple) << "at once after a successful open";
    Leave();
    EXPECT_EQ(Colour(), clPurple) << "stays purple when the pointer leaves";
    Enter();
    EXPECT_EQ(Colour(), clRed);
    Leave();
    EXPECT_EQ(Colour(), clPurple);
}

TEST_F(Link, TheAddressComesFromThePrefixAndTheTargetOrTheCaption) {
    const struct {
        const char* name;
        const char* extra;
        const char* opened;
    } cases[] = {
        {"target", "", "http://www.dotwright.example"},
        {"prefix and caption", "    TargetURL = ''\n    HyperlinkPrefix = 'mailto:'\n",
         "mailto:Www.dotwright.example"},
        {"caption alone", "    TargetURL = ''\n", "Www.dotwright.example"},
    };
    for (const auto& c : cases) {
        Load(c.extra);
        // The record of opened addresses carries over from the earlier cases, so the check is for
        // one more than before.
        const size_t before = robot.backend().Opened().size();
        robot.Click(*link);
        ASSERT_EQ(robot.backend().Opened().size(), before + 1) << c.name;
        EXPECT_EQ(robot.backend().Opened().back(), c.opened) << c.name;
    }
}

// The colour must depend on the result of the open and not on the click: a failure leaves red
// under the pointer and blue afterwards.
TEST_F(Link, AFailedOpenKeepsTheColour) {
    Load();
    robot.backend().SetOpenResult(false);
    robot.Click(*link);
    EXPECT_EQ(Colour(), clRed) << "still under the pointer";
    Leave();
    EXPECT_EQ(Colour(), clBlue);
}

// Loads a fresh label for each flag, so that a clicked colour from one part cannot leak into the
// next. In the last part the hover style replaces the normal one, so the underline goes while bold
// shows and returns on leaving.
TEST_F(Link, TheUseFlagsSwitchTheirChangeOff) {
    Load("    UseClickedHyperlinkColor = False\n");
    robot.Click(*link);
    Leave();
    EXPECT_EQ(Colour(), clBlue) << "no clicked colour";

    Load("    UseHoverColor = False\n");
    Enter();
    EXPECT_EQ(Colour(), clBlue) << "no hover colour";
    robot.Click(*link);
    Leave();
    EXPECT_EQ(Colour(), clPurple) << "the clicked colour still comes and stays";

    Load("    HoverFontStyle = [fsBold]\n    UseHoverFontStyle = True\n");
    Enter();
    EXPECT_TRUE(link->Font()->Style().Contains(fsBold));
    EXPECT_FALSE(link->Font()->Style().Contains(fsUnderline));
    Leave();
    EXPECT_FALSE(link->Font()->Style().Contains(fsBold));
    EXPECT_TRUE(link->Font()->Style().Contains(fsUnderline));
}

TEST_F(Link, SettersOnlyStore) {
    Load();
    Enter();
    link->SetHoverColor(clGreen);
    EXPECT_EQ(Colour(), clRed) << "the colour showing stays until the pointer enters again";
    Leave();
    Enter();
    EXPECT_EQ(Colour(), clGreen);
}

// The pointer is away from the label here, so the new colour shows at once. Entering and leaving
// afterwards proves that purple was also stored as the colour to restore.
TEST_F(Link, NavigateFromCodeTakesTheClickedColourAsTheNormalOne) {
    Load();
    link->Navigate();
    EXPECT_EQ(Colour(), clPurple);
    Enter();
    Leave();
    EXPECT_EQ(Colour(), clPurple);
}

// The order matters to a handler: OnClick has already run once by the time the missing parent
// raises the exception.
TEST_F(Link, ClickingALabelWithoutParentRaisesOnClickThenTheException) {
    THyperlinkLabel orphan(nullptr);
    int clicks = 0;
    orphan.OnClick = TNotifyEvent([&](TObject*) { ++clicks; });
    try {
        orphan.Click();
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message, "THyperlinkLabel.Navigate() Parent must be assigned.");
    }
    EXPECT_EQ(clicks, 1);
}

// Pixels are 0xRRGGBB, so pure blue is 0x0000FF and pure red 0xFF0000. One pixel of the exact
// colour is enough, which keeps the test independent of the shapes of the letters.
TEST_F(Link, PaintsInItsFontColour) {
    Load();
    const dw::Raster before = dw::ClientPicture(robot, *link);
    bool blue = false;
    for (int y = 0; y < before.Height(); ++y)
        for (int x = 0; x < before.Width(); ++x)
            blue = blue || before.Pixel(x, y) == 0x0000FF;
    EXPECT_TRUE(blue) << "blue ink";
    Enter();
    const dw::Raster after = dw::ClientPicture(robot, *link);
    bool red = false;
    for (int y = 0; y < after.Height(); ++y)
        for (int x = 0; x < after.Width(); ++x)
            red = red || after.Pixel(x, y) == 0xFF0000;
    EXPECT_TRUE(red) << "red ink under the pointer";
}

} // namespace

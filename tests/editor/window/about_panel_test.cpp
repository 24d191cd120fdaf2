/*
 * Tests the extra title-bar button and the panel it slides in over the grid. A click on the button
 * sends mov1 in from the right, and a click on the panel's own surface sends it out again. The
 * slide runs on timer periods, so the tests advance the robot's clock by a counted number of them
 * and read the panel's left edge. Several tests act in the middle of a slide, with a link being
 * opened or a message box showing, to see that the panel keeps moving and clicks land where they
 * should.
 */
#include "tests/editor/window/main_window.h"

#include "platform/winapi/virtual_keys.h"
#include "platform/winapi/window.h"

namespace {

// Adds a count of the title-bar button's clicks to the main window's fixture, so a test can tell a
// click that was refused from one that had no visible effect.
class AboutPanel : public MainWindow {
protected:
    void SetUp() override {
        MainWindow::SetUp();
        // The form's own handler is kept in the closure and called after the count, so the panel
        // still slides. Calling OnClick there instead would call the wrapper itself without end.
        TNotifyEvent handler = form->CaptionButton1->OnClick;
        form->CaptionButton1->OnClick = TNotifyEvent([this, handler](TObject* sender) {
            ++button_clicks;
            handler(sender);
        });
    }
    // Lets n periods of the slide pass, 25 ms each. The panel moves 10 pixels a period and stops
    // at 8 when in and at 320 when out: 31 periods take it from 320 to 10, and the 32nd to 8, not
    // to 0.
    void Tick(int n = 1) { robot.Advance(25 * static_cast<uint64_t>(n)); }

    int button_clicks = 0;
};

TEST_F(AboutPanel, TheButtonSitsInTheTitleBarWithTheStatedMetrics) {
    EXPECT_EQ(form->CaptionButton1->ButtonRect(), Bounds(254, 6, 16, 14));
    // The up look: a light left edge and a dark right edge, on the window's frame.
    EXPECT_EQ(robot.Pixel(254, 10), 0xFFFFFFu) << "left edge";
    // The button starts at 254 and is 16 wide, so 269 is its last column and 268 the one inside
    // it.
    EXPECT_EQ(robot.Pixel(269, 10), 0x000000u) << "right edge";
    EXPECT_EQ(robot.Pixel(268, 10), 0x808080u) << "grey inside the right edge";
}

TEST_F(AboutPanel, SlidesInOverTheGridButNotTheButtonsAndStays) {
    EXPECT_EQ(form->mov1->Left(), 320) << "out of sight at start-up";
    // Taken before the slide to compare with afterwards. Both loops name the buttons in the same
    // order, which lets index pair each picture with its button.
    std::vector<dw::Raster> buttons_before;
    for (TSpeedButton* b : {form->SpeedButton1, form->SpeedButton2, form->SpeedButton3,
                            form->SpeedButton4, form->SpeedButton5})
        buttons_before.push_back(dw::ClientPicture(robot, *b));
    robot.Click(CaptionButtonMiddle());
    EXPECT_EQ(button_clicks, 1);
    Tick(31);
    EXPECT_EQ(form->mov1->Left(), 10);
    Tick();
    EXPECT_EQ(form->mov1->Left(), 8);
    EXPECT_EQ(form->mov1->Top(), 0);
    EXPECT_FALSE(form->mov1->Moving());
    EXPECT_EQ(CellPixel(1), 0xC0C0C0u) << "the panel's face covers the cells";
    EXPECT_EQ(robot.Pixel(*form->dec1, 5, 5), 0xC0C0C0u) << "and the edits";
    int index = 0;
    for (TSpeedButton* b : {form->SpeedButton1, form->SpeedButton2, form->SpeedButton3,
                            form->SpeedButton4, form->SpeedButton5}) {
        const dw::Raster after = dw::ClientPicture(robot, *b);
        const dw::Raster& before = buttons_before[index++];
        bool same = true;
        for (int y = 0; y < after.Height(); ++y)
            for (int x = 0; x < after.Width(); ++x)
                same = same && after.Pixel(x, y) == before.Pixel(x, y);
        EXPECT_TRUE(same) << b->Name() << " still shows as it did";
    }
    // The panel ends above the buttons, which is why they stay uncovered.
    EXPECT_LT(form->mov1->BoundsRect().Bottom, form->SpeedButton1->Top());

    robot.Click(CaptionButtonMiddle());
    // More periods than a whole slide needs, so a panel that had turned round would be far from 8
    // by now.
    Tick(40);
    EXPECT_EQ(form->mov1->Left(), 8) << "a second click while shown leaves it";
}

TEST_F(AboutPanel, TheFocusedEditsCaretDoesNotBlinkThroughThePanel) {
    ASSERT_TRUE(form->dec1->Focused());
    robot.Click(CaptionButtonMiddle());
    Tick(32);
    // Each step moves on to another blink phase, so the caret is looked for both when it is lit
    // and when it is not. The points are read through Panel1 at the place of dec1, and one pixel
    // that is not the panel's grey fails the phase.
    for (int phase = 0; phase < 3; ++phase) {
        robot.Advance(530);
        int other = 0;
        for (int y = 0; y < form->dec1->Height(); ++y)
            for (int x = 0; x < form->dec1->Width(); ++x)
                other += robot.Pixel(*form->Panel1, form->dec1->Left() + x,
                                     form->dec1->Top() + y) != 0xC0C0C0u;
        EXPECT_EQ(other, 0) << "blink phase " << phase;
    }
}

TEST_F(AboutPanel, AClickOnThePanelSlidesItOutAndClicksDuringASlideReverseIt) {
    robot.Click(CaptionButtonMiddle());
    // Ten periods bring the panel from 320 to 220. The click turns it, and nine more take it out
    // to 310; the button turns it again, and two periods later it is at 290.
    Tick(10);
    ASSERT_EQ(form->mov1->Left(), 220);
    robot.Click(*form->mov1, 5, 150); // the panel's own surface
    Tick(9);
    EXPECT_EQ(form->mov1->Left(), 310);
    robot.Click(CaptionButtonMiddle());
    Tick(2);
    EXPECT_EQ(form->mov1->Left(), 290) << "sent in again from where it was";
    Tick(40);
    robot.Click(*form->mov1, 5, 150);
    Tick(40);
    EXPECT_EQ(form->mov1->Left(), 320);
}

TEST_F(AboutPanel, TheLabelsDoNothingAndTheLinkOpensTheAddress) {
    robot.Click(CaptionButtonMiddle());
    Tick(32);
    robot.Click(*form->Label4);
    robot.Click(*form->Label5);
    Tick(40);
    EXPECT_EQ(form->mov1->Left(), 8) << "a click on a label does not slide the panel out";
    robot.Click(*form->HyperlinkLabel1);
    EXPECT_EQ(robot.backend().Opened(), std::vector<std::string>{"http://www.dotwright.example"});
    // Takes the pointer off the link, so the colour read is the one the link keeps without it.
    robot.Move(robot.At(*form->mov1, 5, 150));
    EXPECT_EQ(form->HyperlinkLabel1->Font()->Color(), clPurple);
}

// The link clicked while the panel slides in, with an opener that keeps running: the panel
// goes on sliding and is drawn through the second that the verdict takes, and a click on the
// panel made meanwhile slides it out afterwards.
TEST_F(AboutPanel, ThePanelSlidesOnWhileTheLinksOpenerIsAwaited) {
    robot.Click(CaptionButtonMiddle());
    Tick(16);
    ASSERT_EQ(form->mov1->Left(), 160);
    robot.backend().SetOpenerRunsFor(std::nullopt);
    // Waiting now moves the robot's clock, so the slide's periods fall due while the opener is
    // awaited. It is switched off again before single periods are counted below.
    robot.backend().SetClockFollowsWaits(true);
    const TPoint link = robot.At(*form->HyperlinkLabel1, 30, 6);
    const uint64_t clicked = robot.backend().Now();
    const int presents = robot.backend().PresentCount();
    // The panel's own surface where it will be once it is in, 152 px to the left.
    const TPoint surface = robot.At(*form->mov1, 5, 150);
    dw::InputEvent press;
    press.type = dw::InputEvent::Type::MouseDown;
    // From 160 the panel needs (160 - 8) / 10 = 15.2, so 16 periods or 400 ms, to come in. At 600
    // ms it rests at 8, which is 152 pixels left of where surface was measured.
    press.x = surface.x - 152;
    press.y = surface.y;
    const TRect window = robot.backend().WindowBounds();
    press.screen_x = window.Left + press.x;
    press.screen_y = window.Top + press.y;
    dw::InputEvent release = press;
    release.type = dw::InputEvent::Type::MouseUp;
    robot.backend().PushAt(clicked + 600, press);
    robot.backend().PushAt(clicked + 620, release);
    robot.Click(link);
    EXPECT_EQ(robot.backend().Now() - clicked, 1000u) << "the verdict's second";
    EXPECT_EQ(robot.backend().Opened().size(), 1u);
    EXPECT_EQ(form->mov1->Left(), 8) << "the panel slid all the way in meanwhile";
    EXPECT_GE(robot.backend().PresentCount() - presents, 15) << "the slide was shown";
    EXPECT_EQ(form->HyperlinkLabel1->Font()->Color(), clPurple) << "opened";
    robot.backend().SetClockFollowsWaits(false);
    // The click on the panel came after the verdict: the panel, long in, slides out now.
    Tick(1);
    EXPECT_EQ(form->mov1->Left(), 18) << "the held click turned the panel";
    Tick(40);
    EXPECT_EQ(form->mov1->Left(), 320);
}

TEST_F(AboutPanel, OnlyAReleaseOverTheButtonClicks) {
    const TPoint off{150, 13}; // still on the caption
    const struct {
        const char* name;
        // Must hold at least one point, because the button is released at the last of them.
        std::vector<TPoint> moves;
        int clicks;
    } cases[] = {
        {"press, move off, release", {off}, 0},
        {"press, off and back on, release", {off, CaptionButtonMiddle()}, 1},
    };
    for (const auto& c : cases) {
        button_clicks = 0;
        robot.Press(CaptionButtonMiddle());
        EXPECT_TRUE(form->CaptionButton1->Pressed()) << c.name;
        for (TPoint p : c.moves)
            robot.Move(p);
        robot.Release(c.moves.back());
        EXPECT_EQ(button_clicks, c.clicks) << c.name;
        EXPECT_FALSE(form->CaptionButton1->Pressed()) << c.name;
    }
    EXPECT_EQ(robot.backend().WindowBounds(), Bounds(192, 122, 326, 290))
        << "a press on the button never drags the window";
}

TEST_F(AboutPanel, ADoubleClickIsTwoClicksAndNeitherMaximises) {
    robot.DoubleClick(CaptionButtonMiddle());
    EXPECT_EQ(button_clicks, 2);
    EXPECT_FALSE(IsZoomed(form->Handle()));
    // The second click comes while the panel is on its way in and does not turn it back, so one
    // full slide of 32 periods ends at 8.
    Tick(32);
    EXPECT_EQ(form->mov1->Left(), 8) << "one slide in";
}

TEST_F(AboutPanel, ActivationRedrawsTheButtonUp) {
    robot.Press(CaptionButtonMiddle());
    EXPECT_EQ(robot.Pixel(254, 10), 0x000000u) << "pressed: dark left edge";
    // The window loses activation while the mouse button is still down. The frame is redrawn and
    // the press is dropped with it, so the later release over the button makes no click.
    dw::InputEvent deactivate;
    deactivate.type = dw::InputEvent::Type::Deactivate;
    robot.backend().Push(deactivate);
    robot.Pump();
    EXPECT_EQ(robot.Pixel(254, 10), 0xFFFFFFu) << "up again after the frame was redrawn";
    robot.Release(CaptionButtonMiddle());
    EXPECT_EQ(button_clicks, 0);
}

TEST_F(AboutPanel, KeepsSlidingWhileARefusalBoxShowsAndItsButtonWaits) {
    robot.Click(CaptionButtonMiddle());
    Tick(5);
    // Each look at the box lets one period pass; the fourth presses OK.
    std::vector<int> lefts;
    // The paste below does not return until the box is closed, so this runs inside it. Looks one
    // to three each let a period pass, the second after trying the title-bar button, and the
    // fourth closes the box with Return. Without that key the box would stay open.
    robot.AnswerMessageBoxes([&](const dw::MessageBoxView&) {
        lefts.push_back(form->mov1->Left());
        if (lefts.size() == 2)
            robot.Click(CaptionButtonMiddle());
        if (lefts.size() < 4)
            Tick();
        else
            robot.Key(VK_RETURN);
    });
    robot.backend().SetClipboardText("no numbers here");
    robot.Key('V', dw::kModCtrl | dw::kModShift);
    ASSERT_EQ(lefts.size(), 4u) << "the refusal showed in a box";
    for (size_t i = 1; i < lefts.size(); ++i)
        EXPECT_LT(lefts[i], lefts[i - 1]) << "it slid on at look " << i;
    EXPECT_EQ(button_clicks, 1) << "the title-bar button took no click meanwhile";
    // Five periods before the box and three during it make about 80 of the 312 pixels, so the
    // panel is still far from its place.
    EXPECT_TRUE(form->mov1->Moving()) << "and the panel goes on in";
}

} // namespace

namespace {

// The button answers the hit-test for its part of the caption; a right-click there is not a
// right-click on the caption, which opens the window menu.
TEST_F(AboutPanel, ARightClickOnTheButtonOpensNoWindowMenu) {
    robot.RightClick(CaptionButtonMiddle());
    EXPECT_FALSE(robot.MenuOpen()) << "on the title-bar button";
    EXPECT_EQ(button_clicks, 0);
    // The button is 16 pixels wide, so 60 to the left of its middle is plain caption at the same
    // height.
    robot.RightClick({CaptionButtonMiddle().x - 60, CaptionButtonMiddle().y});
    EXPECT_TRUE(robot.MenuOpen()) << "on the caption beside it";
    robot.Key(VK_ESCAPE);
}

} // namespace

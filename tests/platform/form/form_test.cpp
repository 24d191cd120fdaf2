/*
 * Drives forms read from text on the headless backend and compares what the window shows with what
 * the controls report: placement, focus, accelerators, caption colours, reader errors and the
 * screen object. The suites are aliases of FormFixture, so a test starts with a new application
 * and a main form that is read but not shown. Input is queued or sent by the robot, and the loop
 * is pumped before the outcome is checked. Further forms are owned by Application and deleted by
 * the test, which keeps one case's window and counters out of the next.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/graphics/color.h"
#include "platform/system/exception.h"
#include "platform/winapi/virtual_keys.h"
#include "platform/winapi/window.h"
#include "tests/platform/form/form_fixture.h"

namespace {

using FormLayout = FormFixture;
using FormFocus = FormFixture;
using FormFrame = FormFixture;
using FormStreaming = FormFixture;
using FormScreen = FormFixture;

TEST_F(FormLayout, OpensWhereTheStoredFormSays) {
    EXPECT_FALSE(robot.backend().HasWindow()) << "nothing is shown by creating the form";
    EXPECT_EQ(form->created, 1) << "OnCreate ran once, after reading";
    ShowForm();
    EXPECT_EQ(robot.backend().WindowBounds(), Bounds(100, 80, 300, 200)) << "outer rectangle";
    EXPECT_TRUE(robot.backend().Visible());
    EXPECT_EQ(robot.backend().Title(), "Boxes");
    EXPECT_EQ(form->Caption(), "Boxes");
    EXPECT_EQ(form->BorderStyle(), bsSizeable) << "not stored: the default";
    EXPECT_EQ(form->Position(), poDesigned);
    // The stored size is the outer one, so the client area is what the frame leaves: 292 wide and
    // 200 - 8 - 19 = 173 high.
    EXPECT_EQ(form->ClientWidth(), 300 - 8) << "sizeable frame 4 px each side";
    EXPECT_EQ(form->ClientHeight(), 200 - 8 - 19) << "and a 19 px caption";
    EXPECT_EQ(form->Color(), clBtnFace);
    EXPECT_EQ(form->Font()->Height(), -11);
    EXPECT_EQ(form->PixelsPerInch(), 96);
    EXPECT_EQ(form->TextHeight(), 13);
    EXPECT_EQ(robot.backend().IconWidth(), 32) << "the stored icon reaches the backend";
    // The client area starts at (4, 23) in the window, so this is the pixel (5, 24).
    const TPoint inside = WindowPoint(*form, 1, 1);
    EXPECT_EQ(robot.Pixel(inside.x, inside.y), 0xC0C0C0u) << "client background in clBtnFace";

    struct Case {
        const char* name;
        TWinControl* control;
        TPoint window_origin; // where its client area starts in the window
    };
    // Origin of the form's client area: 4 px of frame, then the 19 px caption. The cases add the
    // stored offsets, and boxes inside the group add the group's own 8, 8 first: Box2 is expected
    // at (4 + 8 + 70, 23 + 8 + 10) = (82, 41).
    const TPoint client{4, 4 + 19};
    const std::vector<Case> cases = {
        {"Group", form->Group, {client.x + 8, client.y + 8}},
        {"Box2", form->Box2, {client.x + 8 + 70, client.y + 8 + 10}},
        {"Box3", form->Box3, {client.x + 8 + 10, client.y + 8 + 10}},
        {"Box1", form->Box1, {client.x + 170, client.y + 8}},
        {"Box4", form->Box4, {client.x + 170, client.y + 72}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stops the test on an unfilled field, as the next line dereferences the control.
        ASSERT_NE(c.control, nullptr) << "field filled by the reader";
        EXPECT_EQ(WindowPoint(*c.control, 0, 0), c.window_origin) << "placed window";
    }
    EXPECT_EQ(form->Box1->Width(), 60);
    EXPECT_EQ(form->Box1->Height(), 24);
    EXPECT_EQ(form->Box2->Parent(), form->Group);
}

TEST_F(FormLayout, ClientSizeSetsTheOuterSizeFromTheFrame) {
    struct Case {
        const char* style;
        TFormBorderStyle expected;
        int frame_width;
        int frame_height;
    };
    // What the frame adds to the client size, both sides together. A sizeable form of 200 x 100
    // client becomes 208 x 127 outside; without a border it stays 200 x 100.
    const std::vector<Case> cases = {
        {"bsSizeable", bsSizeable, 8, 8 + 19},
        {"bsSingle", bsSingle, 6, 6 + 19},
        {"bsDialog", bsDialog, 6, 6 + 19},
        {"bsToolWindow", bsToolWindow, 6, 6 + 19},
        {"bsNone", bsNone, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        const std::string text = std::string("object F: TBoxForm\n  Left = 10\n  Top = 20\n") +
                                 "  BorderStyle = " + c.style +
                                 "\n  ClientWidth = 200\n  ClientHeight = 100\nend\n";
        // This form is not shown: the outer size must follow from the reading alone, with no
        // window to measure.
        auto* f = new TBoxForm(Application, text);
        EXPECT_EQ(f->BorderStyle(), c.expected);
        EXPECT_EQ(f->Width(), 200 + c.frame_width);
        EXPECT_EQ(f->Height(), 100 + c.frame_height);
        EXPECT_EQ(f->ClientWidth(), 200);
        EXPECT_EQ(f->ClientHeight(), 100);
        delete f;
    }
}

TEST_F(FormLayout, StoredVisibleShowsTheFormOnceItIsRead) {
    // The fixture's main form stays hidden here, so the backend's window can belong to this form
    // alone, both when it appears and when it goes.
    auto* f = new TBoxForm(Application, "object F: TBoxForm\n  Left = 30\n  Top = 40\n"
                                        "  Visible = True\nend\n");
    robot.Pump();
    EXPECT_TRUE(robot.backend().Visible());
    EXPECT_EQ(robot.backend().WindowBounds().Left, 30);
    delete f;
    EXPECT_FALSE(robot.backend().HasWindow()) << "freeing the form takes its window";
}

TEST_F(FormLayout, PositionPlacesTheFormOnFirstShow) {
    robot.backend().SetWorkArea({0, 0, 1000, 700});
    struct Case {
        const char* name;
        TPosition position;
        TPoint expected;
    };
    // Centring uses the work area set above: (1000 - 300) / 2 = 350 and (700 - 200) / 2 = 250. A
    // designed position stays at the bounds given to the form.
    const std::vector<Case> cases = {
        {"poDesigned", poDesigned, {100, 80}},
        {"poScreenCenter", poScreenCenter, {350, 250}},
        {"poDesktopCenter", poDesktopCenter, {350, 250}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* f = new TForm(Application);
        f->SetBounds(100, 80, 300, 200);
        // Set before Show, since the place is worked out when the form is first shown.
        f->SetPosition(c.position);
        f->Show();
        robot.Pump();
        EXPECT_EQ(robot.backend().WindowBounds(), Bounds(c.expected.x, c.expected.y, 300, 200));
        delete f;
    }
}

TEST_F(FormFocus, FirstActivationFocusesTheFirstControlOrActiveControl) {
    ShowForm();
    EXPECT_TRUE(form->Box1->Focused()) << "first in tab order";
    EXPECT_EQ(form->ActiveControl(), form->Box1);
    EXPECT_EQ(form->Box1->Entered(), 1) << "CM_ENTER";

    auto* other = new TBoxForm(Application, FormFile("boxes.dfm"));
    // Box1 is first in tab order, so focus on Box3 can come from this call but not from the
    // default.
    other->SetActiveControl(other->Box3);
    other->Show();
    robot.Pump();
    EXPECT_TRUE(other->Box3->Focused()) << "ActiveControl set before showing";
    delete other;
}

TEST_F(FormFocus, TabAndShiftTabCycleThroughTheTabOrder) {
    ShowForm();
    struct Step {
        unsigned mods;
        TTestBox* expected;
        const char* name;
    };
    // The steps build on each other: each starts from the focus the last one left, the first from
    // Box1. The order is the tab order, not the position: Box2 comes before Box3 although it lies
    // further right in the group (70 against 10).
    const std::vector<Step> steps = {
        {0, form->Box2, "Tab into the group"},
        {0, form->Box3, "Tab inside the group"},
        {0, form->Box4, "Tab past the box without a tab stop"},
        {0, form->Box1, "Tab wraps around"},
        {dw::kModShift, form->Box4, "Shift+Tab wraps back"},
        {dw::kModShift, form->Box3, "Shift+Tab into the group from its end"},
        {dw::kModShift, form->Box2, "Shift+Tab"},
        {dw::kModShift, form->Box1, "Shift+Tab out of the group"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        robot.Key(VK_TAB, s.mods);
        EXPECT_TRUE(s.expected->Focused()) << "focused: " << form->ActiveControl()->Name();
        EXPECT_EQ(form->ActiveControl(), s.expected);
    }
}

TEST_F(FormFocus, TabSkipsWhatCannotTakeTheFocus) {
    struct Case {
        const char* name;
        std::function<void(TBoxForm&)> change;
        // A pointer to member, because each case makes its own form and the box to compare does
        // not exist yet when the table is built.
        TTestBox* TBoxForm::*expected;
    };
    const std::vector<Case> cases = {
        {"disabled box", [](TBoxForm& f) { f.Box2->SetEnabled(false); }, &TBoxForm::Box3},
        {"hidden group", [](TBoxForm& f) { f.Group->SetVisible(false); }, &TBoxForm::Box4},
        {"disabled group", [](TBoxForm& f) { f.Group->SetEnabled(false); }, &TBoxForm::Box4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* f = new TBoxForm(Application, FormFile("boxes.dfm"));
        // Changed before the first show; Box1 is untouched by these changes and so still gets the
        // first focus.
        c.change(*f);
        f->Show();
        robot.Pump();
        ASSERT_TRUE(f->Box1->Focused());
        robot.Key(VK_TAB);
        EXPECT_TRUE((f->*c.expected)->Focused()) << "focused: " << f->ActiveControl()->Name();
        delete f;
    }
}

TEST_F(FormFocus, AltLetterReachesTheControlThatTakesIt) {
    struct Case {
        const char* name;
        int key;
        unsigned mods;
        const char* typed;             // sent as text with its key, in place of `key`
        TTestBox* TBoxForm::*expected; // focused afterwards
        std::vector<TTestBox * TBoxForm::*> accelerated;
    };
    // Box1 has the focus at the start, so for Alt+F and Alt+Z the focus check alone cannot tell a
    // taken key from an ignored one. The accelerator counts can: Box1 must have 1 after Alt+F and
    // 0 after Alt+Z.
    const std::vector<Case> cases = {
        {"Alt+S", 'S', dw::kModAlt, nullptr, &TBoxForm::Box2, {&TBoxForm::Box2}},
        {"Alt+T inside the group", 'T', dw::kModAlt, nullptr, &TBoxForm::Box3, {&TBoxForm::Box3}},
        {"Alt+N without tab stop",
         'N',
         dw::kModAlt,
         nullptr,
         &TBoxForm::Skipped,
         {&TBoxForm::Skipped}},
        {"Alt+F: the first of two takes it",
         'F',
         dw::kModAlt,
         nullptr,
         &TBoxForm::Box1,
         {&TBoxForm::Box1}},
        {"Alt+Z: nobody", 'Z', dw::kModAlt, nullptr, &TBoxForm::Box1, {}},
        {"S without Alt, a box wants no characters", 0, 0, "s", &TBoxForm::Box2, {&TBoxForm::Box2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* f = new TBoxForm(Application, FormFile("boxes.dfm"));
        f->Show();
        robot.Pump();
        // Type sends a character along with its key, which Key is not used for here; the typed
        // case leaves key and mods at 0, unused.
        if (c.typed != nullptr)
            robot.Type(c.typed);
        else
            robot.Key(c.key, c.mods);
        EXPECT_TRUE((f->*c.expected)->Focused()) << "focused: " << f->ActiveControl()->Name();
        // Goes through all five boxes, not just the expected one: with Alt+F, a search that went
        // on after the first taker would show as a count on a second box.
        for (TTestBox* TBoxForm::*box : {&TBoxForm::Box1, &TBoxForm::Box2, &TBoxForm::Box3,
                                         &TBoxForm::Box4, &TBoxForm::Skipped}) {
            const bool expected =
                std::find(c.accelerated.begin(), c.accelerated.end(), box) != c.accelerated.end();
            EXPECT_EQ((f->*box)->Accelerated(), expected ? 1 : 0) << (f->*box)->Name();
        }
        delete f;
    }
}

TEST_F(FormFrame, CaptionColourFollowsActivation) {
    ShowForm();
    const uint32_t active = dw::ToPixel(clActiveCaption), inactive = dw::ToPixel(clInactiveCaption);
    // With equal colours the checks below would pass whatever the form drew.
    ASSERT_NE(active, inactive);
    struct Step {
        const char* name;
        dw::InputEvent::Type event;
        uint32_t expected;
    };
    const std::vector<Step> steps = {
        {"deactivated", dw::InputEvent::Type::Deactivate, inactive},
        {"activated again", dw::InputEvent::Type::Activate, active},
    };
    // The frame is 4 px wide, so (4, 4) is the first pixel inside it. The bar covers rows 4 to 21,
    // which leaves row 22 between it and the client area at 23.
    EXPECT_EQ(robot.Pixel(4, 4), active) << "shown: the caption's left end";
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        // Goes into the backend's queue; the colour changes when Pump handles it.
        QueueEvent(s.event);
        robot.Pump();
        EXPECT_EQ(robot.Pixel(4, 4), s.expected);
        EXPECT_EQ(robot.Pixel(4, 4 + 17), s.expected) << "bottom row of the caption bar";
    }
    EXPECT_TRUE(form->Box1->Focused()) << "the focus comes back where it was";
}

TEST_F(FormStreaming, ErrorsNameTheLineAndShowNothing) {
    struct Case {
        const char* name;
        const char* text;
        const char* expected; // a part of the message
    };
    const std::vector<Case> cases = {
        {"unknown class", "object F: TBoxForm\n  object X: TNoSuch\n  end\nend\n",
         "Class TNoSuch not found (line 2)"},
        {"unknown property", "object F: TBoxForm\n  Left = 1\n  Colour = clRed\nend\n",
         "Property Colour does not exist (line 3)"},
        {"unknown nested property", "object F: TBoxForm\n  Font.Size2 = 3\nend\n",
         "Property Font.Size2 does not exist (line 2)"},
        {"unknown handler", "object F: TBoxForm\n  OnClose = NoSuchHandler\nend\n",
         "Method NoSuchHandler not found (line 2)"},
        {"handler of the wrong type", "object F: TBoxForm\n  OnClose = BoxClick\nend\n",
         "OnClose has the wrong type (line 2)"},
        {"bad integer", "object F: TBoxForm\n  Left = 'left'\nend\n",
         "F.Left: Invalid property value on line 2"},
        {"bad enum", "object F: TBoxForm\n  BorderStyle = bsFancy\nend\n",
         "F.BorderStyle: Invalid property value on line 2"},
        {"bad value in a child",
         "object F: TBoxForm\n  object Box1: TTestBox\n    Left = 1\n    Top = x\n  end\nend\n",
         "Box1.Top: Invalid property value on line 4"},
        {"syntax error", "object F: TBoxForm\n  Left = 1\n  Top 2\nend\n",
         "Syntax error on line 3"},
        {"missing end", "object F: TBoxForm\n  Left = 1\n",
         "Syntax error on line 3: missing 'end'"},
        {"wrong form class", "object F: TForm\nend\n", "does not match TBoxForm (line 1)"},
        {"error after a stored Visible", "object F: TBoxForm\n  Visible = True\n  Left = x\nend\n",
         "F.Left: Invalid property value on line 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Compared with the count after the case, not with a fixed number, since the fixture's
        // main form is counted as well.
        const int components = Application->ComponentCount();
        std::string message;
        try {
            // When the constructor throws, new gives back the memory and the delete is not
            // reached. If it does not throw, message stays empty and the search below fails the
            // case.
            auto* f = new TBoxForm(Application, c.text);
            delete f;
        } catch (const Exception& e) {
            message = e.Message;
        }
        EXPECT_NE(message.find(c.expected), std::string::npos) << "message: " << message;
        EXPECT_EQ(Application->ComponentCount(), components) << "the half-read form is freed";
        // Lets a show that was queued during the reading come to light before the check.
        robot.Pump();
        EXPECT_FALSE(robot.backend().HasWindow()) << "no window was shown";
    }
}

TEST_F(FormScreen, ScreenAnswersFromTheBackend) {
    // The screen's width and height below are those of this work area, which is set before the
    // screen is asked.
    robot.backend().SetWorkArea({0, 0, 800, 570});
    TScreen* screen = Application->Screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Width(), 800);
    EXPECT_EQ(screen->Height(), 570);
    // The main form exists by now, but it becomes the active form by being shown, not by being
    // created.
    EXPECT_EQ(screen->ActiveForm(), nullptr) << "nothing shown yet";
    ShowForm();
    EXPECT_EQ(screen->ActiveForm(), form);
    screen->SetCursor(crHourGlass);
    EXPECT_EQ(robot.backend().Cursor(), dw::CursorShape::Wait);
    EXPECT_EQ(screen->Cursor(), crHourGlass);
}

} // namespace

/*
 * Checks a group box's layout, its etched frame and its keyboard accelerator. The first three
 * tests use the box and aligned panel of the shared form; the last builds a small form by hand to
 * control the caption and tab order. Caption height comes from the font and drives both the client
 * area's top and the position of the frame's top line. Pixels are read through the robot in the
 * box's own coordinates.
 */
#include <gtest/gtest.h>

#include "platform/backend/backend.h"
#include "platform/graphics/font_handle.h"
#include "platform/winapi/virtual_keys.h"
#include "platform/winapi/window.h"
#include "tests/platform/stdctrls/std_form.h"

namespace {

TEST(GroupBox, AnAlignedClientFillsTheAreaBelowTheCaptionInsideTheFrame) {
    struct Case {
        const char* name;
        bool ctl3d;
        TRect expected;
    };
    const Case cases[] = {
        {"3-D, as stored", true, Bounds(2, 15, 309, 240)},
        {"flat", false, Bounds(1, 14, 311, 242)},
    };
    for (const Case& c : cases) {
        StdWindow w;
        w.form->GroupBox1->SetCtl3D(c.ctl3d);
        // The panel's bounds show that changing Ctl3D realigns the children at once; the next
        // check shows the rectangle they are aligned to.
        EXPECT_EQ(w.form->Panel1->BoundsRect(), c.expected) << c.name;
        EXPECT_EQ(w.form->GroupBox1->AlignClientRect(), c.expected) << c.name;
    }
}

TEST(GroupBox, ABiggerFontMovesTheClientDown) {
    StdWindow w;
    w.form->GroupBox1->Font()->SetHeight(-20);
    const int text = w.form->GroupBox1->Font()->Handle()->Height();
    // Guards the checks below: had the text height stayed at 13, they would hold without the font
    // change having any effect.
    EXPECT_GT(text, 13);
    EXPECT_EQ(w.form->Panel1->Top(), text + 2);
    // The text and two frame pixels above, and two frame pixels below, come off the box's height.
    EXPECT_EQ(w.form->Panel1->Height(), 257 - text - 4);
}

TEST(GroupBox, TheEtchedLineRunsThroughTheMiddleOfTheCaptionLine) {
    StdWindow w;
    const TGroupBox& box = *w.form->GroupBox1;
    // Integer division: a text height of 13 puts the shadow line on row 6 and its highlight on row
    // 7.
    const int mid = box.Font()->Handle()->Height() / 2;
    struct Probe {
        const char* name;
        int x, y;
        uint32_t expected;
    };
    const Probe probes[] = {
        {"top line, shadow", 100, mid, kShadow},
        {"top line, highlight below it", 100, mid + 1, kHighlight},
        {"above the line", 100, mid - 1, kFace},
        {"left line, shadow", 0, 100, kShadow},
        {"left line, highlight", 1, 100, kHighlight},
        {"bottom line, shadow", 100, 255, kShadow},
        {"bottom line, highlight", 100, 256, kHighlight},
        {"right line, highlight", 312, 100, kHighlight},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(w.robot.Pixel(box, p.x, p.y), p.expected) << p.name;
}

TEST(GroupBox, TheCaptionCutsTheLineAndItsAcceleratorFocusesTheFirstControl) {
    dw::Robot robot;
    TApplication app(nullptr);
    app.Initialize();
    TForm form(nullptr);
    form.SetBorderStyle(bsNone);
    form.SetBounds(0, 0, 200, 120);
    auto* box = new TGroupBox(&form);
    box->SetParent(&form);
    box->SetBounds(0, 0, 200, 120);
    box->SetCaption("Gro&up");
    TWinControl* inner[2];
    for (int i = 0; i < 2; ++i) {
        inner[i] = new TWinControl(&form);
        inner[i]->SetParent(box);
        inner[i]->SetBounds(10 + 50 * i, 40, 40, 20);
        inner[i]->SetTabStop(true);
    }
    // Somewhere for the focus to rest outside the box. Being first in the tab order, it would also
    // be the one focused if the accelerator searched the whole form instead of the box.
    auto* outside = new TWinControl(&form);
    outside->SetParent(&form);
    outside->SetBounds(0, 0, 1, 1);
    outside->SetTabStop(true);
    outside->SetTabOrder(0);
    form.Show();
    robot.Pump();

    const int mid = box->Font()->Handle()->Height() / 2;
    int ink = 0;
    // An uninterrupted line would have the shadow colour in all 22 columns and count 0.
    for (int x = 8; x < 30; ++x)
        ink += robot.Pixel(*box, x, mid) != kShadow;
    EXPECT_GT(ink, 10) << "the caption stands over the line";
    EXPECT_EQ(robot.Pixel(*box, 150, mid), kShadow) << "the line goes on after it";

    outside->SetFocus();
    box->Perform(CM_DIALOGCHAR, 'x');
    EXPECT_EQ(GetFocus(), outside->Handle()) << "another letter does nothing";
    EXPECT_EQ(box->Perform(CM_DIALOGCHAR, 'u'), 1) << "the accelerator is taken";
    EXPECT_EQ(GetFocus(), inner[0]->Handle()) << "the first control inside has the focus";

    // The focus goes back outside first, so that the key press has to move it again.
    outside->SetFocus();
    robot.Key('U', dw::kModAlt);
    EXPECT_EQ(GetFocus(), inner[0]->Handle()) << "Alt+U from the keyboard";
}

} // namespace

/*
 * Checks where a panel puts its bevels, border and caption, how much room it leaves an aligned
 * child, and which of its properties count as stored. The first test reads a panel from the shared
 * stored form; the other drawing tests build a borderless form by hand, so that the panel's place
 * is exact. A form has to be shown and the robot pumped before pixels are compared, since that is
 * when the controls get painted.
 */
#include <gtest/gtest.h>

#include "tests/platform/stdctrls/std_form.h"

namespace {

TEST(Panel, StoredLoweredPanelLooksSunk) {
    StdWindow w;
    const TPanel& p = *w.form->Panel1;
    struct Probe {
        const char* name;
        int x, y;
        uint32_t expected;
    };
    // The panel's last column is 308 and its last row 239. Pixel (308,0) lies on both the light
    // right edge and the dark top edge, so it shows which of the two wins the shared corner.
    const Probe probes[] = {
        {"top-left", 0, 0, kShadow},
        {"top edge", 150, 0, kShadow},
        {"left edge", 0, 100, kShadow},
        {"top-right corner belongs to the dark side", 308, 0, kHighlight},
        {"bottom edge", 150, 239, kHighlight},
        {"right edge", 308, 100, kHighlight},
        {"face", 150, 100, kFace},
        {"face next to the bevel", 1, 1, kFace},
    };
    for (const Probe& pr : probes)
        EXPECT_EQ(w.robot.Pixel(p, pr.x, pr.y), pr.expected) << pr.name;
}

TEST(Panel, BevelsAndBorderDrawInwardAndInsetTheClient) {
    struct Case {
        const char* name;
        TBevelCut outer, inner;
        int bevel_width, border_width;
        // Expected colours along the top-left diagonal, from pixel (0,0) inwards.
        std::vector<uint32_t> diagonal;
        // Outer bevel, border and inner bevel added up, with a bvNone bevel adding nothing: the
        // last case gives 2 + 1 + 2 = 5.
        int inset;
    };
    const uint32_t aqua = 0x00FFFF; // clAqua as a pixel
    // A bvSpace bevel takes up its width without drawing, so its diagonal is plain aqua although
    // the inset is 2.
    const Case cases[] = {
        {"raised, the default", bvRaised, bvNone, 1, 0, {kHighlight, aqua}, 1},
        {"lowered", bvLowered, bvNone, 1, 0, {kShadow, aqua}, 1},
        {"no bevel", bvNone, bvNone, 1, 0, {aqua}, 0},
        {"space", bvSpace, bvNone, 2, 0, {aqua, aqua, aqua}, 2},
        {"raised, border, lowered inner, width 2",
         bvRaised,
         bvLowered,
         2,
         1,
         {kHighlight, kHighlight, aqua, kShadow, kShadow, aqua},
         5},
    };
    for (const Case& c : cases) {
        dw::Robot robot;
        TForm form(nullptr);
        form.SetBorderStyle(bsNone);
        form.SetBounds(0, 0, 100, 80);
        // The form is the owner and frees both panels when it goes out of scope, so nothing here
        // deletes them.
        auto* panel = new TPanel(&form);
        panel->SetParent(&form);
        panel->SetBounds(10, 10, 60, 50);
        panel->SetColor(clAqua);
        panel->SetBevelOuter(c.outer);
        panel->SetBevelInner(c.inner);
        panel->SetBevelWidth(c.bevel_width);
        panel->SetBorderWidth(c.border_width);
        auto* child = new TPanel(&form);
        child->SetParent(panel);
        child->SetAlign(alClient);
        // Hidden while the diagonal is read: the last probe of a bevelled case is the first pixel
        // inside the inset, just where the child's own bevel would cover it.
        child->SetVisible(false);
        form.Show();
        robot.Pump();
        for (size_t i = 0; i < c.diagonal.size(); ++i) {
            const int d = static_cast<int>(i);
            EXPECT_EQ(robot.Pixel(*panel, d, d), c.diagonal[i]) << c.name << ", pixel " << d;
        }
        EXPECT_EQ(panel->AlignClientRect(), (TRect{c.inset, c.inset, 60 - c.inset, 50 - c.inset}))
            << c.name;
        // No pump follows, so showing the child has to align it at once. With an inset of 5 it
        // gets (5,5,55,45) inside the 60 x 50 panel.
        child->SetVisible(true);
        EXPECT_EQ(child->BoundsRect(), (TRect{c.inset, c.inset, 60 - c.inset, 50 - c.inset}))
            << c.name << ": an aligned child";
    }
}

TEST(Panel, TheCaptionStandsInTheMiddle) {
    dw::Robot robot;
    TForm form(nullptr);
    form.SetBorderStyle(bsNone);
    form.SetBounds(0, 0, 120, 60);
    auto* panel = new TPanel(&form);
    panel->SetParent(&form);
    panel->SetBounds(0, 0, 120, 60);
    panel->SetCaption("Hello");
    form.Show();
    robot.Pump();
    // Starting values outside the scanned area: the first inked pixel replaces them all, and right
    // stays -1 if there is no ink.
    int left = 1000, right = -1, top = 1000, bottom = -1;
    // Skips the outermost pixel on each side, where the default bevel would count as ink.
    for (int y = 1; y < 59; ++y)
        for (int x = 1; x < 119; ++x)
            if (robot.Pixel(*panel, x, y) != kFace) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(right, 0) << "some ink";
    // Ink from column 45 to 74 would leave 45 pixels on either side. The vertical check allows
    // more, because "Hello" has no descender and its ink does not fill the line's height evenly.
    EXPECT_NEAR(left, 119 - right, 3) << "as much room left as right";
    EXPECT_NEAR(top, 59 - bottom, 4) << "as much room above as below";
}

TEST(Panel, DefaultsAreNotStored) {
    TPanel panel(nullptr);
    const dw::ClassInfo& info = panel.ClassType();
    struct Case {
        const char* property;
        bool stored;
    };
    const Case defaults[] = {
        {"BevelOuter", false},  {"BevelInner", false},  {"BevelWidth", false},
        {"BorderWidth", false}, {"BorderStyle", false}, {"Alignment", false},
        {"FullRepaint", false}, {"Color", false},       {"ParentColor", false},
    };
    for (const Case& c : defaults) {
        const dw::PropertyInfo* p = info.FindProperty(c.property);
        ASSERT_NE(p, nullptr) << c.property;
        // The question is put to an object, since the answer depends on its present value; the
        // same two properties answer differently once they are changed below.
        EXPECT_EQ(p->is_stored(panel), c.stored) << c.property << " at its default";
    }
    EXPECT_EQ(panel.Color(), clBtnFace);
    panel.SetFullRepaint(false);
    panel.SetBevelOuter(bvLowered);
    EXPECT_TRUE(info.FindProperty("FullRepaint")->is_stored(panel)) << "FullRepaint false";
    EXPECT_TRUE(info.FindProperty("BevelOuter")->is_stored(panel)) << "BevelOuter bvLowered";
}

TEST(Panel, ASingleBorderIsASunkenFrameOutsideTheClient) {
    struct Case {
        const char* name;
        bool ctl3d;
        // Thickness on each side, so it is taken off twice: 60 - 2 * 2 = 56 wide with the client
        // edge, 58 with the flat border.
        int frame;
    };
    const Case cases[] = {{"3-D: client edge", true, 2}, {"flat: one-pixel border", false, 1}};
    for (const Case& c : cases) {
        dw::Robot robot;
        TForm form(nullptr);
        form.SetBorderStyle(bsNone);
        form.SetBounds(0, 0, 100, 80);
        auto* panel = new TPanel(&form);
        panel->SetParent(&form);
        panel->SetBounds(10, 10, 60, 50);
        panel->SetCtl3D(c.ctl3d);
        panel->SetBorderStyle(bsSingle);
        form.Show();
        robot.Pump();
        EXPECT_EQ(panel->ClientWidth(), 60 - 2 * c.frame) << c.name;
        EXPECT_EQ(panel->ClientHeight(), 50 - 2 * c.frame) << c.name;
        // Read without naming a control: the form stands at (0,0), so (10,10) is the panel's
        // outermost corner, which the frame takes out of the client area.
        EXPECT_NE(robot.Pixel(10, 10), kFace) << c.name << ": the frame is drawn";
        panel->SetBorderStyle(bsNone);
        robot.Pump();
        EXPECT_EQ(panel->ClientWidth(), 60) << c.name << ": no border again";
    }
}

} // namespace

/*
 * Checks how a shape draws its figure with pen and brush, repaints when either changes, reads its
 * stored settings and copes with extreme bounds. The tests work on the two shapes of the shared
 * stored form: Shape1, whose mouse-down handler toggles its brush between light blue and black,
 * and Shape2, a circle with a thick pen. A change made from code is followed by a pump before
 * pixels are read.
 */
#include <climits>

#include <gtest/gtest.h>

#include "tests/platform/stdctrls/std_form.h"

namespace {

constexpr uint32_t kLightBlue = 0x8080FF; // TColor 0xFF8080 as a pixel

TEST(Shape, StoredCellIsARectangleWithAOnePixelOutline) {
    StdWindow w;
    const TShape& s = *w.form->Shape1;
    EXPECT_EQ(s.Brush()->Color(), static_cast<TColor>(0xFF8080));
    struct Probe {
        const char* name;
        int x, y;
        uint32_t expected;
    };
    // The cell is 17 x 17, so 16 is its last column and row, and 1 to 15 are the inside of a
    // one-pixel outline.
    const Probe probes[] = {
        {"top-left", 0, 0, kBlack},    {"bottom-right", 16, 16, kBlack},
        {"right edge", 16, 8, kBlack}, {"inside", 1, 1, kLightBlue},
        {"middle", 8, 8, kLightBlue},  {"inside, low right", 15, 15, kLightBlue},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(w.robot.Pixel(s, p.x, p.y), p.expected) << p.name;
}

TEST(Shape, ABrushChangeRepaintsAtOnce) {
    StdWindow w;
    TShape& s = *w.form->Shape1;
    // Black is also the colour the handler tests for, so the first click below turns the brush
    // back to light blue and the second one to black.
    s.Brush()->SetColor(clBlack);
    w.robot.Pump();
    EXPECT_EQ(w.robot.Pixel(s, 8, 8), kBlack) << "brush set from code";

    w.robot.Click(s, 5, 5);
    EXPECT_EQ(s.Brush()->Color(), static_cast<TColor>(0xFF8080)) << "the handler toggled it";
    // Read with no pump in between: after the click the new colour must already be on the screen.
    EXPECT_EQ(w.robot.Pixel(s, 8, 8), kLightBlue) << "brush set from a mouse-down handler";

    w.robot.Click(s, 5, 5);
    EXPECT_EQ(w.robot.Pixel(s, 8, 8), kBlack) << "and back";

    s.Pen()->SetColor(clRed);
    w.robot.Pump();
    EXPECT_EQ(w.robot.Pixel(s, 0, 0), 0xFF0000u) << "a pen change repaints too";
}

TEST(Shape, FiguresFitTheControlInsideTheirPen) {
    struct Probe {
        int x, y;
        uint32_t expected;
    };
    struct Case {
        const char* name;
        TShapeType shape;
        int pen_width;
        std::vector<Probe> probes;
    };
    // A 30 x 20 shape, red brush, blue pen, on the face colour.
    const uint32_t red = 0xFF0000, blue = 0x0000FF;
    // Square and circle take the shorter side, 20, and stand (30 - 20) / 2 = 5 pixels in, covering
    // columns 5 to 24; hence the face colour at 4 and 25. The circle is probed one pixel further
    // out, at 3 and 26. A pen of 3 grows inwards only: it fills 0 to 2 and the brush begins at 3.
    const Case cases[] = {
        {"rectangle, pen 1",
         stRectangle,
         1,
         {{0, 0, blue}, {29, 19, blue}, {1, 1, red}, {28, 18, red}}},
        {"rectangle, pen 3",
         stRectangle,
         3,
         {{0, 0, blue}, {2, 2, blue}, {3, 3, red}, {29, 19, blue}}},
        {"square sits in the middle",
         stSquare,
         1,
         {{4, 10, kFace}, {5, 0, blue}, {6, 10, red}, {25, 10, kFace}}},
        {"ellipse leaves the corners",
         stEllipse,
         1,
         {{0, 0, kFace}, {29, 19, kFace}, {15, 10, red}, {15, 0, blue}}},
        {"circle in the middle",
         stCircle,
         1,
         {{3, 10, kFace}, {26, 10, kFace}, {15, 10, red}, {15, 0, blue}}},
        {"round rectangle leaves the very corner",
         stRoundRect,
         1,
         {{0, 0, kFace}, {15, 0, blue}, {15, 10, red}}},
    };
    for (const Case& c : cases) {
        // A new window for each case, so no figure or pen width carries over. Only those two are
        // set here; the colours are the stored ones.
        StdWindow w;
        TShape& s = *w.form->Shape2;
        s.SetShape(c.shape);
        s.Pen()->SetWidth(c.pen_width);
        w.robot.Pump();
        for (const Probe& p : c.probes)
            EXPECT_EQ(w.robot.Pixel(s, p.x, p.y), p.expected)
                << c.name << " at " << p.x << "," << p.y;
    }
}

TEST(Shape, StoredSettingsAreRead) {
    StdWindow w;
    const TShape& s = *w.form->Shape2;
    EXPECT_EQ(s.Shape(), stCircle);
    EXPECT_EQ(s.Pen()->Width(), 3);
    EXPECT_EQ(s.Pen()->Color(), clBlue);
    EXPECT_EQ(s.Brush()->Color(), clRed);
    const dw::PropertyInfo* shape = s.ClassType().FindProperty("Shape");
    ASSERT_NE(shape, nullptr);
    EXPECT_TRUE(shape->is_stored(s));
    // The same property information is asked about a second object: being stored is a matter of
    // the value, not of the class.
    EXPECT_FALSE(shape->is_stored(*w.form->Shape1)) << "stRectangle is the default";
}

} // namespace

namespace {

// A control without a window is kept to the window system's range too, so drawing and hitting
// it far out adds nothing that overflows; the window around it draws as before.
TEST(Shape, ExtremeBoundsAreKeptToTheWindowSystemsRange) {
    StdWindow w;
    TShape& s = *w.form->Shape1;
    // Taken before the shape moves, at a point of the parent that the shape must leave alone.
    const uint32_t before = w.robot.Pixel(*w.form->Shape1->Parent(), 2, 2);
    // Each of the four values is kept to -32768..32767 by itself, so a negative height stays
    // negative and is not raised to zero.
    s.SetBounds(INT_MAX, INT_MIN, INT_MAX, INT_MIN);
    EXPECT_EQ(s.Left(), 32767);
    EXPECT_EQ(s.Top(), -32768);
    EXPECT_EQ(s.Width(), 32767);
    EXPECT_EQ(s.Height(), -32768);
    // From the far left its right edge ends just short of the parent: nothing of it shows, and
    // a press at the parent's corner is not its press.
    s.SetBounds(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    // The right and bottom edges come to -32768 + 32767 = -1, one short of the parent's first
    // column and row.
    EXPECT_EQ(s.BoundsRect(), Bounds(-32768, -32768, 32767, 32767));
    // A press that reached the shape would run its handler and toggle this colour, so an unchanged
    // brush proves the miss.
    const TColor brush = s.Brush()->Color();
    w.robot.Click(*s.Parent(), 2, 2);
    EXPECT_EQ(s.Brush()->Color(), brush) << "the press missed it";
    EXPECT_EQ(w.robot.Pixel(*s.Parent(), 2, 2), before) << "the parent draws as before";
}

} // namespace

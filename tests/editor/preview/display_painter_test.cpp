/*
 * Paints the display into a memory raster and reads the pixels back to check dots, gaps, bezel,
 * glyph frames and the cursor line. A Picture paints once, in its constructor, and the tests then
 * only read from it. The remaining tests need no painting: they compare the colours of the two
 * schemes and check the rectangles and hit testing that the layout is built on.
 */
#include "editor/display_painter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "display_reading.h"
#include "editor/display_geometry.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/raster.h"

namespace {

using preview::Scheme;
using preview_test::Rgb;

// The display drawn on a raster of its window's client size.
struct Picture {
    // The context needs its raster and clip before the canvas takes it, and the canvas needs the
    // context before anything is painted. The canvas lets go of the context afterwards, since
    // later reads go straight to the raster.
    explicit Picture(const preview::DisplayPicture& picture)
        : raster(preview::ClientSize().cx, preview::ClientSize().cy, 0x123456) {
        dc.raster = &raster;
        dc.clip = raster.Bounds();
        canvas.SetHandle(&dc);
        preview::PaintDisplay(canvas, picture);
        canvas.SetHandle(nullptr);
    }

    uint32_t At(int x, int y) const { return raster.Pixel(x, y); }
    // The returned function holds a pointer to this Picture, so it must not be used after the
    // Picture is gone.
    preview_test::PixelAt Reader() const {
        return [this](int x, int y) { return At(x, y); };
    }

    // Declared before the context that points to it, so it is built first and destroyed last.
    dw::Raster raster;
    dw::DeviceContext dc;
    TCanvas canvas;
};

// One number for each dot row, top row first, with bit 4 as the leftmost dot: 10 is 01010 and
// shows as ".#.#.". In the sixth glyph 63, 255 and -1 must all look like 31.
const preview::Glyphs kGlyphs = {{
    {0, 10, 31, 31, 14, 4, 0, 0},     // a heart
    {31, 31, 31, 31, 31, 31, 31, 31}, // all lit
    {0, 0, 0, 0, 0, 0, 0, 0},         // all dark
    {21, 10, 21, 10, 21, 10, 21, 10}, // a checker board
    {16, 8, 4, 2, 1, 2, 4, 8},        // a zigzag
    {1, 3, 7, 15, 31, 63, 255, -1},   // only the lowest five bits count
    {14, 17, 17, 17, 17, 17, 17, 14}, // an O
    {0, 0, 0, 0, 0, 0, 0, 31},        // an underline
}};

TEST(DisplayPainter, EachGlyphsDotsInEachScheme) {
    // A new line shows glyphs 0 to 7 in its first eight cells and leaves the other 24 empty, so
    // one picture covers every glyph and the empty cell.
    const preview::DisplayLine line;
    for (const Scheme scheme : {Scheme::Green, Scheme::Blue}) {
        // With -1 no glyph is current and with false the cursor is hidden, so neither frames nor a
        // cursor line are drawn.
        const Picture picture({kGlyphs, line, -1, scheme, false});
        const preview::SchemeColours colours = preview::ColoursOf(scheme);
        const std::string name = scheme == Scheme::Green ? "green" : "blue";
        for (int cell = 0; cell < preview::kCells; ++cell) {
            const int glyph = line.Cell(cell);
            for (int row = 0; row < preview::kDotRows; ++row) {
                // kEmpty is not a glyph number and must be sorted out before indexing; an empty
                // cell is expected to look like a row value of 0, all dots unlit.
                const int value = glyph == preview::kEmpty ? 0 : kGlyphs[glyph][row];
                EXPECT_EQ(preview_test::SeenDots(picture.Reader(), cell, row, colours),
                          preview_test::ExpectedDots(value))
                    << name << " cell " << cell << " (glyph " << glyph << ") row " << row;
            }
            EXPECT_TRUE(preview_test::GapsShowBacklight(picture.Reader(), cell, colours))
                << name << " cell " << cell;
        }
        EXPECT_EQ(picture.At(0, 0), Rgb(colours.bezel)) << name << ": the bezel";
        const TRect glass = preview::GlassRect();
        EXPECT_EQ(picture.At(glass.Left, glass.Top), Rgb(colours.backlight)) << name;
        // Right and Bottom lie just outside the rectangle, so the last glass pixel is one less in
        // each direction: (359, 90) for a glass of 350 by 81 at (10, 10).
        EXPECT_EQ(picture.At(glass.Right - 1, glass.Bottom - 1), Rgb(colours.backlight)) << name;
    }
}

TEST(DisplayPainter, TheSchemesLookAsTheirNamesSay) {
    const auto green = preview::ColoursOf(Scheme::Green);
    const auto blue = preview::ColoursOf(Scheme::Blue);
    // A TColor keeps red in its lowest byte, then green, then blue.
    auto r = [](TColor c) { return c & 0xFF; };
    auto g = [](TColor c) { return (c >> 8) & 0xFF; };
    auto b = [](TColor c) { return (c >> 16) & 0xFF; };
    EXPECT_GT(g(green.backlight), b(green.backlight)) << "green: a yellow-green backlight";
    EXPECT_GT(r(green.backlight), b(green.backlight)) << "green: a yellow-green backlight";
    // The limit is on the sum of the channels, 144, so a single channel may exceed 0x30 if the
    // others are darker.
    EXPECT_LT(r(green.ink) + g(green.ink) + b(green.ink), 3 * 0x30) << "green: near-black dots";
    EXPECT_GT(b(blue.backlight), r(blue.backlight) + g(blue.backlight)) << "blue: a blue backlight";
    EXPECT_GT(r(blue.ink) + g(blue.ink) + b(blue.ink), 3 * 0xE0) << "blue: near-white dots";
    for (const auto& [name, c] : {std::pair{"green", green}, {"blue", blue}}) {
        EXPECT_NE(c.unlit, c.backlight) << name << ": unlit dots are visible";
        // An unlit dot is much closer to the backlight than to the ink.
        const int to_backlight = std::abs(g(c.unlit) - g(c.backlight));
        const int to_ink = std::abs(g(c.unlit) - g(c.ink));
        // Compares the green channel only: an unlit dot 20 steps from the backlight must be more
        // than 80 steps from the ink.
        EXPECT_LT(4 * to_backlight, to_ink) << name << ": unlit dots are faint";
    }
}

TEST(DisplayGeometry, DotsCharactersAndLinesAtTheirDistances) {
    struct Case {
        const char* name;
        TRect seen;
        TRect expected;
    };
    // Dots are 3 px with a pitch of 4, so a character is 5 * 4 - 1 = 19 px wide and 8 * 4 - 1 = 31
    // px high. The next character starts at 18 + 19 + 2 = 39, the next line at 18 + 31 + 3 = 52,
    // and cell 31, in column 15, at 18 + 15 * 21 = 333. The cursor line leaves 1 px free under the
    // character: 52 + 31 + 1 = 84.
    const Case cases[] = {
        {"the first dot", preview::DotRect(0, 0, 0), Bounds(18, 18, 3, 3)},
        {"a dot to the right: 1 px gap", preview::DotRect(0, 0, 1), Bounds(22, 18, 3, 3)},
        {"a dot below: 1 px gap", preview::DotRect(0, 1, 0), Bounds(18, 22, 3, 3)},
        {"the last dot of a character", preview::DotRect(0, 7, 4), Bounds(34, 46, 3, 3)},
        {"the next character: 2 px apart", preview::DotRect(1, 0, 0), Bounds(39, 18, 3, 3)},
        {"the next line: 3 px apart", preview::DotRect(16, 0, 0), Bounds(18, 52, 3, 3)},
        {"the last cell", preview::CharacterRect(31), Bounds(333, 52, 19, 31)},
        {"the cursor under its character", preview::CursorRect(17), Bounds(39, 84, 19, 1)},
        {"the frame around a character", preview::CharacterFrame(1), Bounds(38, 17, 21, 33)},
        {"the glass", preview::GlassRect(), Bounds(10, 10, 350, 81)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.seen, c.expected) << c.name << ": " << c.seen.Left << "," << c.seen.Top << " "
                                      << c.seen.Width() << "x" << c.seen.Height();
    // The glass plus a 10 px bezel on each side: 10 + 350 + 10 by 10 + 81 + 10.
    EXPECT_EQ(preview::ClientSize(), (TSize{370, 101})) << "the client area";
}

TEST(DisplayGeometry, ThePointsOfACell) {
    // Each cell answers for an area of 21 by 34 px that starts 1 px above and left of its
    // character, so the gaps belong to a cell too: x 17 to 37 is column 0 and 38 starts column 1,
    // while y 17 to 50 is the top line and 51 to 84 the bottom one. Points just outside matter
    // because integer division rounds toward zero: (16 - 17) / 21 is 0, not -1.
    const std::pair<TPoint, int> cases[] = {
        {{18, 18}, 0},   {{36, 48}, 0},  {{37, 20}, 0},  {{38, 20}, 1},  {{39, 50}, 1},
        {{17, 17}, 0},   {{16, 18}, -1}, {{18, 16}, -1}, {{18, 51}, 16}, {{351, 82}, 31},
        {{353, 60}, -1}, {{40, 84}, 17}, {{40, 85}, -1}, {{0, 0}, -1},   {{-5, 30}, -1},
    };
    for (const auto& [p, cell] : cases)
        EXPECT_EQ(preview::CellAt(p), cell) << p.x << "," << p.y;
}

TEST(DisplayPainter, TheCurrentGlyphsCellsAreFramedInInk) {
    preview::DisplayLine line;
    line.SetCursor(20);
    // Glyph 2 now stands in cell 2, where a new line has it, and in cell 20, so both cells must be
    // framed.
    line.Put(2);
    for (const Scheme scheme : {Scheme::Green, Scheme::Blue}) {
        const auto colours = preview::ColoursOf(scheme);
        const Picture picture({kGlyphs, line, 2, scheme, false});
        for (int cell = 0; cell < preview::kCells; ++cell) {
            const bool framed = cell == 2 || cell == 20;
            // Checking the unframed cells as well proves that a frame does not spill over: the
            // frames of neighbours touch without overlapping, cell 1 ending at x 58 and cell 2
            // starting at 59.
            EXPECT_TRUE(preview_test::FrameIs(picture.Reader(), cell,
                                              Rgb(framed ? colours.ink : colours.backlight)))
                << "cell " << cell << (framed ? " framed" : "");
        }
        const Picture none({kGlyphs, line, -1, scheme, false});
        EXPECT_TRUE(preview_test::FrameIs(none.Reader(), 2, Rgb(colours.backlight)))
            << "no current glyph, no frame";
    }
}

TEST(DisplayPainter, TheCursorIsALineUnderItsCell) {
    preview::DisplayLine line;
    const auto colours = preview::ColoursOf(Scheme::Green);
    // Gives the one colour of the whole cursor line, or 0x123456 if its pixels differ. That marker
    // must stay unlike the ink and backlight colours, or a broken line would pass.
    auto line_colour = [](const Picture& picture, const TRect& r) {
        const uint32_t first = picture.At(r.Left, r.Top);
        for (int x = r.Left; x < r.Right; ++x)
            if (picture.At(x, r.Top) != first)
                return uint32_t{0x123456};
        return first;
    };
    // The first and last cells, the starting cell and the two cells on either side of the line
    // break.
    for (const int cell : {0, 8, 15, 16, 31}) {
        line.SetCursor(cell);
        for (const bool shown : {true, false}) {
            const Picture picture({kGlyphs, line, -1, Scheme::Green, shown});
            EXPECT_EQ(line_colour(picture, preview::CursorRect(cell)),
                      Rgb(shown ? colours.ink : colours.backlight))
                << "cell " << cell << (shown ? " shown" : " hidden");
            // Any cell but the one with the cursor, to catch a line drawn in the wrong place.
            const int other = cell == 0 ? 1 : 0;
            EXPECT_EQ(line_colour(picture, preview::CursorRect(other)), Rgb(colours.backlight))
                << "cell " << cell << ": no cursor under cell " << other;
        }
    }
}

} // namespace

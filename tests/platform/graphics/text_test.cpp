/*
 * Checks drawn text by looking at which pixels changed from the surface's marker colour and to
 * what. The same set of fonts, small and large, plain and styled, runs through the clipping,
 * rectangle and ink tests, since glyphs, underlines and strike-outs must all obey the same limits.
 * Expected cells come from the canvas's own measurements, so the checks do not depend on exact
 * glyph widths. A solid brush paints the background behind the text, while a clear one leaves the
 * marker visible between the strokes.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/graphics/canvas.h"
#include "platform/graphics/font_handle.h"
#include "surface.h"

namespace {

struct FontCase {
    const char* name;
    const char* family;
    int height;
    TFontStyles style;
};

const std::vector<FontCase> kFonts = {
    {"strike", "MS Sans Serif", -11, {}},
    {"bold strike, underlined", "MS Sans Serif", -11, {fsBold, fsUnderline}},
    {"scalable", "Arial", -11, {}},
    {"large bold italic, struck out", "Arial", -24, {fsBold, fsItalic, fsStrikeOut}},
};

void Use(TCanvas& c, const FontCase& f) {
    c.Font()->SetName(f.family);
    c.Font()->SetHeight(f.height);
    c.Font()->SetStyle(f.style);
}

TEST(Text, NeverWritesOutsideTheClip) {
    // Descenders, full-height bars and bytes beyond ASCII reach further up and down than plain
    // capitals, which puts the clip's top and bottom edges to the test.
    const std::string text = "WWWWWWWWWWWW gjpqy |||| \xC0\xC9\xCE";
    for (const FontCase& f : kFonts) {
        // Origins and clips that cut the text on every side.
        for (TPoint at : {TPoint{-7, -5}, TPoint{3, 2}, TPoint{12, 9}}) {
            // In context coordinates the clip is {5, 3, 25, 18}: the raster clip less the origin
            // (5, 2). The first two positions start above and to the left of it, the third starts
            // inside.
            Surface s(60, 30, {5, 2}, {10, 5, 30, 20});
            Use(s.canvas, f);
            s.canvas.Font()->SetColor(clBlack);
            s.canvas.Brush()->SetColor(clYellow);
            s.canvas.TextOut(at.x, at.y, text);
            const TRect clip = s.canvas.ClipRect();
            EXPECT_EQ(s.ChangedOutside(clip), 0) << f.name << " at " << at.x << "," << at.y;
            // Without this, a canvas that drew nothing would pass the clipping check.
            EXPECT_GT(s.ChangedInside(clip), 0) << f.name << " draws something";
        }
    }
}

TEST(Text, TextRectClipsToItsRectangleAndFillsIt) {
    for (const FontCase& f : kFonts) {
        Surface s(80, 40);
        Use(s.canvas, f);
        s.canvas.Brush()->SetColor(clWhite);
        const TRect r{10, 8, 30, 18};
        // The text starts at (4, 2), left of and above r, so its own cell does not match the
        // rectangle. The whole of r, 20 by 10 or 200 pixels, must still be filled.
        s.canvas.TextRect(r, 4, 2, "MMMMMMMMMM");
        EXPECT_EQ(s.ChangedOutside(r), 0) << f.name;
        EXPECT_EQ(s.ChangedInside(r), r.Width() * r.Height()) << f.name << ": all of r is filled";

        Surface clear(80, 40);
        Use(clear.canvas, f);
        clear.canvas.Brush()->SetStyle(bsClear);
        clear.canvas.TextRect(r, 12, 6, "MMMMMMMMMM");
        EXPECT_EQ(clear.ChangedOutside(r), 0) << f.name << ", hollow brush";
        EXPECT_LT(clear.ChangedInside(r), r.Width() * r.Height())
            << f.name << ": a hollow brush leaves the background";
    }
}

TEST(Text, TextOutFillsItsCellUnlessTheBrushIsClear) {
    Surface s(80, 30);
    s.canvas.Brush()->SetColor(clWhite);
    s.canvas.TextOut(5, 3, "Hex");
    const int w = s.canvas.TextWidth("Hex");
    const int h = s.canvas.TextHeight("Hex");
    // The text's cell as the canvas measures it, with its top-left corner at the drawing position.
    const TRect cell{5, 3, 5 + w, 3 + h};
    EXPECT_EQ(s.ChangedOutside(cell), 0) << "nothing beyond the cell";
    EXPECT_EQ(s.ChangedInside(cell), w * h) << "the whole cell is painted";
    // Only the horizontal pen position advances; the vertical one stays at the top of the text.
    EXPECT_EQ(s.canvas.PenPos(), (TPoint{5 + w, 3})) << "the pen moves past the text";

    Surface clear(80, 30);
    clear.canvas.Brush()->SetStyle(bsClear);
    clear.canvas.TextOut(5, 3, "Hex");
    EXPECT_EQ(clear.ChangedOutside(cell), 0) << "hollow brush: nothing beyond the cell";
    EXPECT_LT(clear.ChangedInside(cell), w * h / 2) << "hollow brush: only the ink";
}

TEST(Text, InkLiesInTheCellOfTheFontColour) {
    for (const FontCase& f : kFonts) {
        Surface s(120, 40);
        Use(s.canvas, f);
        s.canvas.Font()->SetColor(clRed);
        s.canvas.Brush()->SetStyle(bsClear);
        const std::string text = "Dec 0123";
        s.canvas.TextOut(4, 6, text);
        const TSize size = s.canvas.TextExtent(text);
        // Italic and synthetic bold glyphs may lean a pixel or two past the advance.
        const TRect cell{4, 6, 4 + size.cx + 3, 6 + size.cy};
        EXPECT_EQ(s.ChangedOutside(cell), 0) << f.name;
        // Smoothed outlines need not cover any pixel fully (Arial's stems at 11 px are a
        // little under one pixel wide), so every inked pixel must be the font colour laid
        // over the background at some coverage, and the strongest nearly the font colour.
        int strongest = 0;
        int off_colour = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 120; ++x) {
                const uint32_t p = s.At(x, y);
                // A pixel still at the marker has no ink and says nothing about the colour.
                if (p == Surface::kMarker)
                    continue;
                const int r = static_cast<int>(p >> 16 & 0xFF);
                const int g = static_cast<int>(p >> 8 & 0xFF);
                const int b = static_cast<int>(p & 0xFF);
                const int mr = static_cast<int>(Surface::kMarker >> 16 & 0xFF);
                const int mg = static_cast<int>(Surface::kMarker >> 8 & 0xFF);
                const int mb = static_cast<int>(Surface::kMarker & 0xFF);
                // The coverage that the red channel tells, then what green and blue must be.
                const double a = (r - mr) / double(0xFF - mr);
                off_colour += std::abs(g - mg * (1 - a)) > 2 || std::abs(b - mb * (1 - a)) > 2;
                strongest = std::max(strongest, r);
            }
        EXPECT_EQ(off_colour, 0) << f.name << ": ink of another colour than the font's";
        // 0xF0 is 240, a coverage of (240 - 18) / 237, or about 94 percent.
        EXPECT_GE(strongest, 0xF0) << f.name << ": some ink in (nearly) full colour";
    }
}

TEST(Text, UnderlineRunsTheWidthOfTheText) {
    Surface s(60, 20);
    s.canvas.Font()->SetStyle({fsUnderline});
    s.canvas.Brush()->SetStyle(bsClear);
    s.canvas.TextOut(2, 2, "ab");
    const int w = s.canvas.TextWidth("ab");
    const dw::FontHandle* font = s.canvas.Font()->Handle();
    // The text's top, plus the ascent down to the baseline, plus the font's own underline
    // distance.
    const int row = 2 + font->Ascent() + font->Metrics().underline_offset;
    // The row is read from one pixel before the text to one pixel after it, so the dots at both
    // ends prove that the line neither starts early nor runs on. "ab" has no descenders that could
    // add ink here.
    EXPECT_EQ(s.Row(row, 1, 3 + w, 0), "." + std::string(static_cast<size_t>(w), '#') + ".")
        << "underline row " << row;
}

} // namespace

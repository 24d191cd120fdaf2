/*
 * Paints back to front: bezel, glass, the dots of each cell that the clip touches, then the
 * cursor. Nothing is erased separately, because filling the glass again removes an old cursor or
 * frame. All state comes in through DisplayPicture, and none is kept between calls.
 */
#include "editor/display_painter.h"

#include "editor/display_geometry.h"
#include "platform/graphics/canvas.h"

namespace preview {

namespace {

void Fill(TCanvas& canvas, const TRect& r, TColor colour) {
    canvas.Brush()->SetColor(colour);
    canvas.FillRect(r);
}

void PaintCell(TCanvas& canvas, int cell, const DisplayPicture& picture,
               const SchemeColours& colours) {
    const int glyph = picture.line.Cell(cell);
    for (int row = 0; row < kDotRows; ++row) {
        // An empty cell still draws its dots, all unlit.
        const int value = glyph == kEmpty ? 0 : picture.glyphs[static_cast<size_t>(glyph)][row];
        for (int column = 0; column < kDotColumns; ++column) {
            // Column 0 reads bit 4: a row of 18 (binary 10010) lights columns 0 and 3.
            const bool lit = ((value >> (kDotColumns - 1 - column)) & 1) != 0;
            Fill(canvas, DotRect(cell, row, column), lit ? colours.ink : colours.unlit);
        }
    }
    // With no current glyph, current is -1 like kEmpty, and without the first test every empty
    // cell would be framed.
    if (glyph != kEmpty && glyph == picture.current) {
        canvas.Brush()->SetColor(colours.ink);
        canvas.FrameRect(CharacterFrame(cell));
    }
}

} // namespace

void PaintDisplay(TCanvas& canvas, const DisplayPicture& picture) {
    const SchemeColours colours = ColoursOf(picture.scheme);
    const TSize size = ClientSize();
    Fill(canvas, Rect(0, 0, size.cx, size.cy), colours.bezel);
    // The glass sits a step below the bezel: a darker line along its edge.
    const TRect glass = GlassRect();
    canvas.Brush()->SetColor(clBlack);
    canvas.FrameRect(glass.Inflate(1, 1));
    Fill(canvas, glass, colours.backlight);
    // A blink or a change of one glyph repaints a few cells, not all 1280 dots.
    const TRect clip = canvas.ClipRect();
    // The cursor's row lies outside every frame, so a blink alone repaints no dots.
    for (int cell = 0; cell < kCells; ++cell)
        if (!CharacterFrame(cell).Intersect(clip).IsEmpty())
            PaintCell(canvas, cell, picture, colours);
    if (picture.cursor_shown)
        Fill(canvas, CursorRect(picture.line.Cursor()), colours.ink);
}

} // namespace preview

/*
 * Derives the display's rectangles from the header's dot and gap sizes. Dots, cursor and frame are
 * offsets from CharacterRect, whose 19 x 31 px characters repeat every 21 and 34 px. CellAt runs
 * the same arithmetic backwards for clicks.
 */
#include "editor/display_geometry.h"

#include "editor/display_line.h"

namespace preview {

namespace {

constexpr int kCharacterPitchX = kCharacterWidth + kCharacterGap;
constexpr int kCharacterPitchY = kCharacterHeight + kLineGap;
constexpr int kMatrixWidth = kColumns * kCharacterPitchX - kCharacterGap;
constexpr int kMatrixHeight = kLines * kCharacterPitchY - kLineGap;
constexpr int kMatrixLeft = kBezelWidth + kGlassMargin;
constexpr int kMatrixTop = kBezelWidth + kGlassMargin;

} // namespace

TSize ClientSize() {
    return {kMatrixWidth + 2 * (kGlassMargin + kBezelWidth),
            kMatrixHeight + 2 * (kGlassMargin + kBezelWidth)};
}

TRect GlassRect() {
    const TSize size = ClientSize();
    return {kBezelWidth, kBezelWidth, size.cx - kBezelWidth, size.cy - kBezelWidth};
}

TRect CharacterRect(int cell) {
    const int left = kMatrixLeft + (cell % kColumns) * kCharacterPitchX;
    const int top = kMatrixTop + (cell / kColumns) * kCharacterPitchY;
    return Bounds(left, top, kCharacterWidth, kCharacterHeight);
}

TRect DotRect(int cell, int row, int column) {
    const TRect character = CharacterRect(cell);
    return Bounds(character.Left + column * kDotPitch, character.Top + row * kDotPitch, kDotSize,
                  kDotSize);
}

// Under cell 0, row 49 is its frame, row 50 the cursor and row 51 the frame of the cell below, so
// none of them overlap.
TRect CursorRect(int cell) {
    const TRect character = CharacterRect(cell);
    return {character.Left, character.Bottom + 1, character.Right, character.Bottom + 2};
}

TRect CharacterFrame(int cell) {
    return CharacterRect(cell).Inflate(1, 1);
}

int CellAt(TPoint p) {
    // Each gap is split between its neighbours: cell 0 takes x from 17 to 37, and cell 1 starts at
    // 38.
    const int x = p.x - kMatrixLeft + kCharacterGap / 2;
    const int y = p.y - kMatrixTop + kLineGap / 2;
    // Tested before dividing, which rounds towards zero and would put -1 in column 0.
    if (x < 0 || y < 0)
        return -1;
    const int column = x / kCharacterPitchX;
    const int line = y / kCharacterPitchY;
    if (column >= kColumns || line >= kLines)
        return -1;
    return line * kColumns + column;
}

} // namespace preview

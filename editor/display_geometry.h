#pragma once

#include "platform/system/geometry.h"

// Where the parts of the simulated display lie in its window's client area, at 96 dpi: each
// character a 5 x 8 matrix of 3 x 3 px dots 1 px apart, characters 2 px apart, lines 3 px
// apart, on a glass inside a bezel.
namespace preview {

inline constexpr int kDotRows = 8;
inline constexpr int kDotColumns = 5;
inline constexpr int kDotSize = 3;
inline constexpr int kDotGap = 1;
inline constexpr int kCharacterGap = 2;
inline constexpr int kLineGap = 3;
inline constexpr int kGlassMargin = 8;
inline constexpr int kBezelWidth = 10;

inline constexpr int kDotPitch = kDotSize + kDotGap;
inline constexpr int kCharacterWidth = kDotColumns * kDotPitch - kDotGap;
inline constexpr int kCharacterHeight = kDotRows * kDotPitch - kDotGap;

TSize ClientSize();
TRect GlassRect();
// Cells are counted from the top line's first (0 to 31).
TRect CharacterRect(int cell);
// The dot of a character's row (0 the top) and column (0 the leftmost).
TRect DotRect(int cell, int row, int column);
// The display's cursor: a line under the character, in the gap below it.
TRect CursorRect(int cell);
// The 1 px frame around a character, in the gaps around it.
TRect CharacterFrame(int cell);
// The cell whose character or surrounding gaps hold the point; -1 outside every cell.
int CellAt(TPoint p);

} // namespace preview

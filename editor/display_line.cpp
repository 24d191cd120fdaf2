/*
 * Types into and moves over 32 cells that are numbered straight through both lines, so typing runs
 * on from cell 15 to cell 16. Each method leaves the cursor within 0 to 31, by clamping or by
 * testing for an edge first. Put, Blank and Backspace rely on that when they index cells_
 * unchecked.
 */
#include "editor/display_line.h"

#include <algorithm>

namespace preview {

namespace {

int LineOf(int index) {
    return index / kColumns;
}

int ColumnOf(int index) {
    return index % kColumns;
}

} // namespace

DisplayLine::DisplayLine() {
    // A zero would show glyph 0, so empty cells need an explicit fill.
    cells_.fill(kEmpty);
    for (int glyph = 0; glyph < kGlyphs; ++glyph)
        cells_[static_cast<size_t>(glyph)] = glyph;
    cursor_ = kGlyphs;
}

void DisplayLine::SetCursor(int index) {
    cursor_ = std::clamp(index, 0, kCells - 1);
}

void DisplayLine::Put(int glyph) {
    cells_[static_cast<size_t>(cursor_)] = std::clamp(glyph, 0, kGlyphs - 1);
    // On cell 31 the cursor stays, and the next glyph replaces this one.
    MoveRight();
}

void DisplayLine::Blank() {
    cells_[static_cast<size_t>(cursor_)] = kEmpty;
    MoveRight();
}

void DisplayLine::Backspace() {
    if (cursor_ == 0)
        return;
    --cursor_;
    cells_[static_cast<size_t>(cursor_)] = kEmpty;
}

void DisplayLine::MoveLeft() {
    SetCursor(cursor_ - 1);
}

void DisplayLine::MoveRight() {
    SetCursor(cursor_ + 1);
}

void DisplayLine::MoveUp() {
    if (LineOf(cursor_) > 0)
        cursor_ -= kColumns;
}

void DisplayLine::MoveDown() {
    if (LineOf(cursor_) < kLines - 1)
        cursor_ += kColumns;
}

void DisplayLine::MoveHome() {
    cursor_ -= ColumnOf(cursor_);
}

void DisplayLine::MoveEnd() {
    const int first = cursor_ - ColumnOf(cursor_);
    int end = first;
    // Scans the whole line, since empty cells may lie between glyphs: a last glyph in column 7
    // gives column 8, one in 15 gives 15, and an empty line gives 0.
    for (int column = 0; column < kColumns; ++column)
        if (Cell(first + column) != kEmpty)
            end = first + std::min(column + 1, kColumns - 1);
    cursor_ = end;
}

void DisplayLine::NextLine() {
    cursor_ = ((LineOf(cursor_) + 1) % kLines) * kColumns;
}

} // namespace preview

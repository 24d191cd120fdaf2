#pragma once

#include <array>
#include <cstddef>

// What the simulated character display shows: 2 lines of 16 cells, each empty or one of the
// eight glyphs, and the display's cursor. A value with no window of its own.
namespace preview {

inline constexpr int kColumns = 16;
inline constexpr int kLines = 2;
inline constexpr int kCells = kColumns * kLines;
inline constexpr int kGlyphs = 8;
// A cell that shows nothing.
inline constexpr int kEmpty = -1;

class DisplayLine {
public:
    // Line 1 holds glyphs 0 to 7 in order, the rest is empty, and the cursor is on the first
    // cell after them.
    DisplayLine();

    // Cells are counted from the top line's first, 0 to kCells - 1; one outside is empty.
    int Cell(int index) const {
        return index >= 0 && index < kCells ? cells_[static_cast<size_t>(index)] : kEmpty;
    }
    int Cursor() const { return cursor_; }
    // Moves the cursor to a cell (held to the display).
    void SetCursor(int index);

    // A glyph (0 to 7) under the cursor; the cursor moves right.
    void Put(int glyph);
    // Empties the cell under the cursor; the cursor moves right.
    void Blank();
    // Moves the cursor left and empties that cell; nothing on the first cell.
    void Backspace();
    void MoveLeft();
    void MoveRight();
    // To the same column of the line above or below; nothing where there is none.
    void MoveUp();
    void MoveDown();
    // To the first cell of the cursor's line.
    void MoveHome();
    // To the cell after the line's last glyph (its last cell when that holds one).
    void MoveEnd();
    // To the first cell of the other line.
    void NextLine();

    friend bool operator==(const DisplayLine&, const DisplayLine&) = default;

private:
    std::array<int, kCells> cells_{};
    int cursor_ = 0;
};

} // namespace preview

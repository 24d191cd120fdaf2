/*
 * Implements the shared helpers through which the window tests find a row's edits and cells, enter
 * text by keyboard or clipboard, and check the result. Rows run from 1 to 8 and cells from 1 to
 * 40, five to a row with the bit worth 16 first. The checks do not stop a test: a mismatch is
 * reported with its step name and the test goes on.
 */
#include "tests/editor/window/main_window.h"

#include "platform/winapi/virtual_keys.h"
#include "tests/editor/main_window_parts.h"

// Any kind other than dec or hex gives the bin edits; the result is indexed by row - 1.
std::vector<TumNumberEdit*> MainWindow::Edits(const std::string& kind) const {
    if (kind == "dec")
        return window_parts::DecEdits(*form);
    if (kind == "hex")
        return window_parts::HexEdits(*form);
    return window_parts::BinEdits(*form);
}

TShape* MainWindow::Cell(int k) const {
    return window_parts::Cells(*form).at(k - 1);
}

void MainWindow::ExpectInvariant(const std::string& step) const {
    for (int row = 1; row <= 8; ++row) {
        const int value = Dec(row)->Value();
        for (int column = 1; column <= 5; ++column) {
            const int k = (row - 1) * 5 + column;
            // Column 1 is shifted by 4 and column 5 by 0: for 21 in row 2, cells 6, 8 and 10 are
            // expected lit. Bits above the fifth are ignored, so 45 shows as 13.
            const bool bit = (value >> (5 - column)) & 1;
            EXPECT_EQ(Lit(k), bit)
                << step << ": cell " << k << " of row " << row << " with value " << value;
            // The pixel is checked besides the brush, because a new brush colour that is not yet
            // painted would pass the check above.
            EXPECT_EQ(CellPixel(k), bit ? 0u : kUnlitRgb) << step << ": pixel of cell " << k;
        }
    }
}

void MainWindow::ExpectRow(int row, const std::string& dec, const std::string& hex,
                           const std::string& bin, const std::string& step) const {
    EXPECT_EQ(Dec(row)->Text(), dec) << step << ": dec" << row;
    EXPECT_EQ(Hex(row)->Text(), hex) << step << ": hex" << row;
    EXPECT_EQ(Bin(row)->Text(), bin) << step << ": bin" << row;
}

namespace {

struct RowTexts {
    int value;
    const char* dec;
    const char* hex;
    const char* bin;
};

// Lower-case hexadecimal without leading zeros; a negative value as its 32 bits.
constexpr RowTexts kRowTexts[] = {
    {0, "0", "0", "0"},
    {1, "1", "1", "1"},
    {2, "2", "2", "10"},
    {3, "3", "3", "11"},
    {4, "4", "4", "100"},
    {5, "5", "5", "101"},
    {6, "6", "6", "110"},
    {7, "7", "7", "111"},
    {8, "8", "8", "1000"},
    {9, "9", "9", "1001"},
    {10, "10", "a", "1010"},
    {11, "11", "b", "1011"},
    {12, "12", "c", "1100"},
    {13, "13", "d", "1101"},
    {14, "14", "e", "1110"},
    {15, "15", "f", "1111"},
    {16, "16", "10", "10000"},
    {17, "17", "11", "10001"},
    {18, "18", "12", "10010"},
    {19, "19", "13", "10011"},
    {20, "20", "14", "10100"},
    {21, "21", "15", "10101"},
    {22, "22", "16", "10110"},
    {23, "23", "17", "10111"},
    {24, "24", "18", "11000"},
    {25, "25", "19", "11001"},
    {26, "26", "1a", "11010"},
    {27, "27", "1b", "11011"},
    {28, "28", "1c", "11100"},
    {29, "29", "1d", "11101"},
    {30, "30", "1e", "11110"},
    {31, "31", "1f", "11111"},
    {100, "100", "64", "1100100"},
    {-5, "-5", "fffffffb", "11111111111111111111111111111011"},
};

} // namespace

void MainWindow::ExpectRowShows(int row, int value, const std::string& step) const {
    for (const RowTexts& t : kRowTexts) {
        if (t.value == value) {
            ExpectRow(row, t.dec, t.hex, t.bin, step);
            return;
        }
    }
    ADD_FAILURE() << step << ": no row texts written out for " << value;
}

void MainWindow::TypeInto(TumNumberEdit* edit, const std::string& text) {
    robot.Click(*edit);
    robot.Key(VK_HOME);
    robot.Key(VK_END, dw::kModShift);
    // Typing an empty string sends no key and would leave the selected text in place, so Backspace
    // deletes it.
    if (text.empty())
        robot.Key(VK_BACK);
    else
        robot.Type(text);
}

void MainWindow::PasteInto(TumNumberEdit* edit, const std::string& text) {
    robot.Click(*edit);
    robot.Key(VK_HOME);
    // With everything selected, an accepted paste replaces the whole text instead of inserting
    // into it.
    robot.Key(VK_END, dw::kModShift);
    robot.Paste(text);
}

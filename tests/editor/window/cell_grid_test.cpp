/*
 * Drives the cell grid and the number edits with simulated clicks, typing and pastes, and checks
 * what each does to a row. A press on a cell flips one bit of the row's decimal value and rewrites
 * all three texts, while editing the decimal text recolours the cells and leaves hex and bin as
 * they were. The cells thus follow the decimal value, and ExpectInvariant compares the two after a
 * step.
 */
#include "tests/editor/window/main_window.h"

#include "platform/winapi/virtual_keys.h"

namespace {

// One press and the three texts its row must show afterwards; the steps of a case build on each
// other.
struct Step {
    int press; // a cell to press
    const char* dec;
    const char* hex;
    const char* bin;
};

struct PressCase {
    const char* name;
    int row;
    std::vector<Step> steps;
};

TEST_F(MainWindow, PressingCellsTogglesThemAndWritesTheRowTexts) {
    const PressCase cases[] = {
        {"row 3, leftmost twice", 3, {{11, "16", "10", "10000"}, {11, "0", "0", "0"}}},
        {"row 1, right to left",
         1,
         {{5, "1", "1", "1"}, {3, "5", "5", "101"}, {1, "21", "15", "10101"}}},
        {"row 8, every cell on then off",
         8,
         {{36, "16", "10", "10000"},
          {37, "24", "18", "11000"},
          {38, "28", "1c", "11100"},
          {39, "30", "1e", "11110"},
          {40, "31", "1f", "11111"},
          {38, "27", "1b", "11011"}}},
    };
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.name);
        robot.Click(*form->SpeedButton1); // Reset between cases
        // Zeroed after the Reset click, so that a change Reset makes to the row is not counted
        // among the presses.
        ResetChangeCounts();
        int step = 0;
        for (const Step& s : c.steps) {
            const std::string name = std::string(c.name) + ", step " + std::to_string(++step);
            Press(s.press);
            ExpectRow(c.row, s.dec, s.hex, s.bin, name);
            ExpectInvariant(name);
        }
        EXPECT_EQ(row_changes[c.row - 1], static_cast<int>(c.steps.size()))
            << c.name << ": one change of the decimal edit for each press";
    }
}

TEST_F(MainWindow, EveryButtonTogglesAndADoubleClickTogglesTwice) {
    struct Case {
        const char* name;
        dw::MouseButton button;
        unsigned mods;
    } const cases[] = {{"left", dw::MouseButton::Left, 0},
                       {"right", dw::MouseButton::Right, 0},
                       {"middle with shift", dw::MouseButton::Middle, dw::kModShift},
                       {"left with ctrl", dw::MouseButton::Left, dw::kModCtrl}};
    for (const Case& c : cases) {
        // Cells 7 and 9 both belong to row 2. The two clicks land near opposite corners, so the
        // toggle must not depend on hitting the middle.
        robot.Click(robot.At(*Cell(7), 1, 15), c.button, c.mods);
        EXPECT_TRUE(Lit(7)) << c.name;
        robot.Click(robot.At(*Cell(7), 15, 1), c.button, c.mods);
        EXPECT_FALSE(Lit(7)) << c.name;
    }
    robot.DoubleClick(robot.Centre(*Cell(9)));
    EXPECT_FALSE(Lit(9)) << "a double click toggles twice";
    ExpectRow(2, "0", "0", "0", "after the double click");
    // Four cases of two clicks give 8 changes and the double click adds 2.
    EXPECT_EQ(row_changes[1], 10);
}

TEST_F(MainWindow, DraggingOverCellsChangesNothingMore) {
    // The button goes down on cell 1 and stays down across cells 2 to 5, so only the press itself
    // may toggle.
    robot.Press(robot.Centre(*Cell(1)));
    for (int k = 2; k <= 5; ++k)
        robot.Move(robot.Centre(*Cell(k)));
    robot.Release(robot.Centre(*Cell(5)));
    EXPECT_TRUE(Lit(1));
    for (int k = 2; k <= 5; ++k)
        EXPECT_FALSE(Lit(k)) << "cell " << k;
    ExpectInvariant("after the drag");
}

TEST_F(MainWindow, TypingADecimalValueRecoloursTheRowButLeavesItsOtherTexts) {
    Press(7); // hex2 and bin2 now read 8 and 1000
    TypeInto(Dec(2), "21");
    ExpectInvariant("after typing 21");
    // 21 is 10101, so the cells worth 16, 4 and 1 light up: columns 1, 3 and 5 of row 2.
    for (int k : {6, 8, 10})
        EXPECT_TRUE(Lit(k)) << "cell " << k;
    ExpectRow(2, "21", "8", "1000", "after typing 21");

    TypeInto(Dec(1), "45");
    ExpectInvariant("after typing 45");
    // 45 is 101101 and its low five bits are 01101, so cell 1 is dark; pressing it adds 16 and
    // gives 61.
    Press(1);
    ExpectRow(1, "61", "3d", "111101", "the bit worth 32 stays");

    TypeInto(Dec(3), "007");
    ExpectInvariant("after typing 007");
    EXPECT_EQ(Dec(3)->Value(), 7);
}

TEST_F(MainWindow, EmptyingADecimalEditDarkensTheRow) {
    // Cells 16 and 18 are worth 16 and 4, so row 4 holds 20 before it is emptied.
    Press(16);
    Press(18);
    TypeInto(Dec(4), "");
    EXPECT_EQ(Dec(4)->Text(), "");
    EXPECT_EQ(Dec(4)->Value(), 0);
    ExpectInvariant("after emptying dec4");
    ExpectRow(4, "", "14", "10100", "hex4 and bin4 keep their texts");
    Press(20);
    ExpectRow(4, "1", "1", "1", "the next press counts from 0");
}

TEST_F(MainWindow, TypingIntoADisplayEditChangesNothingElse) {
    TypeInto(Hex(5), "1f");
    ExpectInvariant("after typing into hex5");
    for (int k = 21; k <= 25; ++k)
        EXPECT_FALSE(Lit(k)) << "cell " << k;
    Press(25);
    ExpectRow(5, "1", "1", "1", "a toggle overwrites the display texts");
}

TEST_F(MainWindow, ANegativePastedValueShowsItsLowBitsAndAToggleClampsToZero) {
    PasteInto(Dec(6), "-5"); // ...11111011: the low five bits are 11011
    EXPECT_EQ(Dec(6)->Value(), -5);
    ExpectInvariant("after pasting -5");
    Press(26); // clears the 16 bit: -21, which SetValue stores as 0
    EXPECT_EQ(Dec(6)->Value(), 0);
    ExpectRow(6, "0", "0", "0", "the toggle shows the stored value");
    ExpectInvariant("after the toggle");
}

TEST_F(MainWindow, ARefusedPasteLeavesTheRowAsItWas) {
    TypeInto(Dec(7), "9");
    // The whole text is selected at this point, so a refused paste must not delete the selection
    // either.
    PasteInto(Dec(7), "12a");
    EXPECT_EQ(Dec(7)->Text(), "9");
    ExpectInvariant("after the refused paste");
}

} // namespace

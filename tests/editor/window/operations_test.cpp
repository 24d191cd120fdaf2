/*
 * Runs the five operation buttons on known row values and checks the stored values, the cells and
 * the three texts of each row. Load types the starting values, Operate clicks a button, and Read,
 * ExpectInvariant and ExpectTexts judge the result. Other tests cover values outside 0 to 31,
 * operations applied twice, the count of change notifications and the Alt keys. ResetChangeCounts
 * has to come after the typing, which would otherwise be counted.
 */
#include "tests/editor/window/main_window.h"

#include <array>

#include "platform/winapi/virtual_keys.h"

namespace {

using Values = std::array<int, 8>;

class Operations : public MainWindow {
protected:
    // Types each row's value into its decimal edit.
    void Load(const Values& values) {
        for (int row = 1; row <= 8; ++row)
            TypeInto(Dec(row), std::to_string(values[row - 1]));
    }
    // Judges the texts against the value the row holds now, so it shows that they agree with each
    // other, and says nothing of whether the value is right.
    void ExpectTexts(const std::string& step) const {
        for (int row = 1; row <= 8; ++row)
            ExpectRowShows(row, Dec(row)->Value(), step);
    }
    void Operate(TSpeedButton* button) { robot.Click(*button); }
};

struct OperationCase {
    const char* name;
    int button; // 1 Reset ... 5 Mirror
    Values before;
    Values after;
};

TEST_F(Operations, EachOperationGivesItsValuesAndKeepsCellsAndTextsInStep) {
    // Mirror works on the low five bits: 37 is 100101, its low five 00101 turn into 10100, which
    // is 20. Invert is 31 - v, with a result below zero stored as 0, so both 32 and 100 give 0.
    const OperationCase cases[] = {
        {"Reset", 1, {1, 2, 3, 31, 100, 0, 7, 16}, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"Fill", 2, {1, 2, 3, 31, 100, 0, 7, 16}, {31, 31, 31, 31, 31, 31, 31, 31}},
        {"Invert", 3, {0, 31, 1, 30, 100, 21, 32, 16}, {31, 0, 30, 1, 0, 10, 0, 15}},
        {"Flip", 4, {1, 2, 3, 4, 5, 6, 7, 100}, {100, 7, 6, 5, 4, 3, 2, 1}},
        {"Mirror", 5, {1, 3, 4, 16, 37, 17, 14, 31}, {16, 24, 4, 1, 20, 17, 14, 31}},
    };
    TSpeedButton* buttons[] = {form->SpeedButton1, form->SpeedButton2, form->SpeedButton3,
                               form->SpeedButton4, form->SpeedButton5};
    for (const OperationCase& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.before);
        ExpectInvariant(std::string(c.name) + " before");
        Operate(buttons[c.button - 1]);
        EXPECT_EQ(Read(), c.after) << c.name;
        ExpectInvariant(c.name);
        ExpectTexts(c.name);
    }
}

TEST_F(Operations, FillAndResetWriteEveryText) {
    Operate(form->SpeedButton2);
    for (int row = 1; row <= 8; ++row)
        ExpectRow(row, "31", "1f", "11111", "Fill");
    Operate(form->SpeedButton1);
    for (int row = 1; row <= 8; ++row)
        ExpectRow(row, "0", "0", "0", "Reset");
    for (int k = 1; k <= 40; ++k)
        EXPECT_EQ(CellPixel(k), kUnlitRgb) << "cell " << k << " after Reset";
}

TEST_F(Operations, InvertOfANegativeValueIsStoredUnchanged) {
    // 31 - (-5) is 36, which is kept although it is above 31.
    PasteInto(Dec(2), "-5");
    Operate(form->SpeedButton3);
    EXPECT_EQ(Dec(2)->Value(), 36);
    ExpectInvariant("Invert of -5");
    PasteInto(Dec(3), "-2147483647");
    Operate(form->SpeedButton3);
    EXPECT_EQ(Dec(3)->Value(), 0) << "31 - v wraps below zero and is stored as 0";
    ExpectInvariant("Invert of -2147483647");
}

TEST_F(Operations, TwiceFlipRestoresEverythingAndTwiceMirrorRestoresSmallValues) {
    const Values values{1, 2, 3, 100, 5, 6, 7, 31};
    Load(values);
    Operate(form->SpeedButton4);
    EXPECT_EQ(Read()[4], 100);
    ExpectRow(5, "100", "64", "1100100", "row 5 after Flip");
    Operate(form->SpeedButton4);
    EXPECT_EQ(Read(), values);
    ExpectInvariant("Flip twice");

    // No value above 31 here: Mirror drops the higher bits, so 37 would become 20 and then 5.
    const Values small{1, 2, 3, 4, 5, 6, 7, 31};
    Load(small);
    Operate(form->SpeedButton5);
    Operate(form->SpeedButton5);
    EXPECT_EQ(Read(), small);
    ExpectInvariant("Mirror twice");
}

TEST_F(Operations, ChangeNotificationsOnlyWhereATextChanges) {
    Load({5, 9, 9, 9, 9, 9, 9, 5});
    ResetChangeCounts();
    Operate(form->SpeedButton4); // Flip: every pair holds equal values
    EXPECT_EQ(row_changes, std::vector<int>(8, 0)) << "Flip of equal plain rows";

    // Each reads the same both ways in five bits, as 17 is 10001 and 10 is 01010, so Mirror writes
    // nothing new.
    Load({17, 4, 27, 10, 14, 21, 0, 31}); // all symmetric
    ResetChangeCounts();
    Operate(form->SpeedButton5);
    EXPECT_EQ(row_changes, std::vector<int>(8, 0)) << "Mirror of symmetric plain rows";

    TypeInto(Dec(1), "07");
    ResetChangeCounts();
    Operate(form->SpeedButton5);
    ExpectRow(1, "28", "1c", "11100", "Mirror of '07'");
    EXPECT_EQ(row_changes[0], 1);

    ResetChangeCounts();
    Operate(form->SpeedButton3); // Invert always changes every row
    EXPECT_EQ(row_changes, std::vector<int>(8, 1)) << "Invert";
}

TEST_F(Operations, AcceleratorsRunTheButtonsAndKeepTheFocus) {
    robot.Click(*form->dec3);
    // The keys build on each other: Invert turns the zeros that Reset left into 31.
    const struct {
        char letter;
        Values after;
    } keys[] = {{'F', {31, 31, 31, 31, 31, 31, 31, 31}},
                {'R', {0, 0, 0, 0, 0, 0, 0, 0}},
                {'I', {31, 31, 31, 31, 31, 31, 31, 31}}};
    for (const auto& k : keys) {
        robot.Key(k.letter, dw::kModAlt);
        EXPECT_EQ(Read(), k.after) << "Alt+" << k.letter;
        EXPECT_TRUE(form->dec3->Focused()) << "Alt+" << k.letter;
    }
    robot.Key('R', dw::kModAlt);
    // Cell 1 is the first of row 1. With five cells to a row, Flip takes it to cell 36, the first
    // of row 8, and Mirror to cell 40, the last.
    Press(1);
    robot.Key('L', dw::kModAlt); // Flip
    EXPECT_TRUE(Lit(36));
    robot.Key('M', dw::kModAlt); // Mirror
    EXPECT_TRUE(Lit(40));
    ExpectInvariant("after the accelerators");
}

} // namespace

/*
 * Exercises pasting, copying, undo and redo of the eight-row pattern by the keys and buttons a
 * user has. Tests set known rows, often with LoadStart, act through the robot, then compare Read
 * and the row texts with the expected values. The undo history spans pastes, typing, cell presses
 * and buttons, so LoadStart is itself a step and an expected result depends on how many steps came
 * before. PatternUndo runs one undo and redo sequence over a table of steps, whose lambdas get the
 * fixture and call its public helpers.
 */
#include "tests/editor/window/main_window.h"

#include <algorithm>
#include <array>
#include <functional>

#include "platform/winapi/virtual_keys.h"

namespace {

using Values = std::array<int, 8>;

constexpr unsigned kCtrl = dw::kModCtrl;
constexpr unsigned kCtrlShift = dw::kModCtrl | dw::kModShift;
constexpr Values kStart = {1, 2, 3, 4, 5, 6, 7, 8};
constexpr Values kBattery = {14, 27, 17, 17, 17, 17, 17, 31};

// The lambdas of the parameter table below stand outside the class, so what they call on the
// fixture has to be public.
class PatternKeys : public MainWindow {
public:
    // What the steps of the undo table do, as a user would.
    Tcustom& Form() { return *form; }
    void PressCell(int k) { Press(k); }
    void ClickOn(TControl& control) { robot.Click(control); }
    void AltKey(char letter) { robot.Key(letter, dw::kModAlt); }
    void KeyPress(int vk, unsigned mods = 0) { robot.Key(vk, mods); }
    void PasteHere(const std::string& text) { robot.Paste(text); }
    void TypeIntoDec(int row, const std::string& text) { TypeInto(Dec(row), text); }
    void PasteIntoDec(int row, const std::string& text) { PasteInto(Dec(row), text); }
    using MainWindow::PastePatternText;

protected:
    // Counts as one undo step: Ctrl+Z past it gives the rows that were there before, all zero in a
    // new window.
    void LoadStart() {
        PastePatternText("1, 2, 3, 4, 5, 6, 7, 8");
        ASSERT_EQ(Read(), kStart);
    }
};

TEST_F(PatternKeys, PasteSetsEveryRowAsFillDoes) {
    // Row 8 already reads 31, the battery's last value, so its text stays and its count must be 0.
    TypeInto(Dec(8), "31");
    robot.Click(*Dec(1));
    ResetChangeCounts();
    PastePatternText("{0x0E, 0x1B, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1F}");
    EXPECT_EQ(Read(), kBattery);
    ExpectRows(kBattery, "battery pasted");
    EXPECT_EQ(row_changes, std::vector<int>({1, 1, 1, 1, 1, 1, 1, 0}))
        << "one change a row, none where the text stays";
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(form->ActiveControl(), Dec(1)) << "the focus stays";

    // 255 and 0x3F keep 11111, $20 is 32 and keeps nothing, and 33 keeps 1. The dollar sign marks
    // hex, B and 0b mark binary.
    PastePatternText("255, 0x3F, $20, B1, 0b10, 33, 64, 0");
    ExpectRows({31, 31, 0, 1, 2, 1, 0, 0}, "values above 31: their low five bits");
}

TEST_F(PatternKeys, ARefusedPasteChangesNothingAndSaysWhy) {
    LoadStart();
    // A step of its own after LoadStart, so the Ctrl+Z at the end would show whether a refused
    // paste had added one.
    TypeInto(Dec(2), "9");
    ResetChangeCounts();
    // The bytes E2 88 92 are the UTF-8 minus sign, which is read like a hyphen, giving -1. The
    // literal is split after them because a hex escape takes in the hex digits that follow, and
    // the 1 would become part of it. A null says stands for the empty clipboard, which has its own
    // message.
    const struct {
        const char* text;
        const char* says;
    } cases[] = {
        {"1, 2, 3, 4, 5", "8 numbers from 0 to 255 were expected, 5 were found."},
        {"1, 2, 256, 4, 5, 6, 7, 8", "8 numbers from 0 to 255 were expected, and number 3 is 256."},
        {"nothing here", "8 numbers from 0 to 255 were expected, no number was found."},
        {"0, 10, 31, \xE2\x88\x92"
         "1, 4, 0, 0, 0",
         "8 numbers from 0 to 255 were expected, and number 4 is -1."},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        const size_t before = Boxes().size();
        PastePatternText(c.text);
        ASSERT_EQ(Boxes().size(), before + 1) << c.text;
        EXPECT_EQ(Boxes().back().text,
                  c.says != nullptr ? std::string("The clipboard holds no pattern: ") + c.says
                                    : std::string("The clipboard holds no text."))
            << c.text;
        EXPECT_EQ(Read(), Values({1, 9, 3, 4, 5, 6, 7, 8})) << c.text;
        ExpectRow(2, "9", "2", "10", c.text);
        EXPECT_EQ(row_changes, std::vector<int>(8, 0)) << c.text;
    }
    robot.Key('Z', kCtrl);
    EXPECT_EQ(Read(), kStart) << "a refusal is no step: Ctrl+Z takes back the typed 9";
}

TEST_F(PatternKeys, TheGlyphOfRealCodeComesBackAndNotTheNumbersBeforeIt) {
    // The pin numbers 12, 11, 5, 4, 3 and 2 and the 0 of createChar come before the braces, so
    // taking the first eight numbers in the text would give the wrong rows.
    PastePatternText("#include <LiquidCrystal.h>\n"
                     "const int rs = 12, en = 11, d4 = 5, d5 = 4, d6 = 3, d7 = 2;\n"
                     "LiquidCrystal lcd(rs, en, d4, d5, d6, d7);\n"
                     "lcd.createChar(0, (uint8_t[]){0x0E, 0x1B, 0x11, 0x11, 0x11, 0x11, 0x11, "
                     "0x1F}); // \xE2\x88\x92 a battery\n");
    EXPECT_TRUE(Boxes().empty());
    ExpectRows(kBattery, "the compound literal's eight values");
}

TEST_F(PatternKeys, ANewStepClearsWhatCouldBeRedone) {
    LoadStart();
    robot.Click(*form->SpeedButton2); // Fill
    robot.Click(*form->SpeedButton4); // Flip: all 31, no change, so no step
    robot.Click(*form->SpeedButton3); // Invert
    robot.Key('Z', kCtrl);
    EXPECT_EQ(Read(), Values({31, 31, 31, 31, 31, 31, 31, 31})) << "Invert undone";
    robot.Key('Z', kCtrl);
    EXPECT_EQ(Read(), kStart) << "Fill undone; the Flip was no step";
    robot.Key('Y', kCtrl);
    EXPECT_EQ(Read(), Values({31, 31, 31, 31, 31, 31, 31, 31})) << "Fill redone";
    // Cell 1 is worth 16 in row 1, so 31 becomes 15.
    Press(1);
    EXPECT_FALSE(form->CanRedoPattern()) << "the press clears the Invert that was undone";
    robot.Key('Y', kCtrl);
    EXPECT_EQ(Read(), Values({15, 31, 31, 31, 31, 31, 31, 31})) << "Ctrl+Y with nothing to redo";
    // Three steps are left to take back: the press, Fill and the paste of LoadStart.
    robot.Key('Z', kCtrl);
    robot.Key('Z', kCtrl);
    robot.Key('Z', kCtrl);
    EXPECT_EQ(Read(), Values({})) << "back to the start of the window";
    EXPECT_FALSE(form->CanUndoPattern());
    robot.Key('Z', kCtrl);
    ExpectRows({}, "Ctrl+Z with nothing to undo");
}

TEST_F(PatternKeys, TheWindowsKeysNeverReachTheFocusedEdit) {
    LoadStart();
    TypeInto(Dec(2), "5");
    // OnKeyDown gets virtual key codes and OnKeyPress characters; both are watched, as a key held
    // back from one could still arrive at the other.
    std::vector<WORD> keys;
    std::string chars;
    Dec(2)->OnKeyDown = [&](TObject*, WORD& key, TShiftState) { keys.push_back(key); };
    Dec(2)->OnKeyPress = [&](TObject*, char& c) { chars += c; };
    robot.Key('Z', kCtrl);
    EXPECT_EQ(Read(), kStart) << "Ctrl+Z undid the typed 5";
    ExpectRow(2, "2", "2", "10", "after Ctrl+Z in dec2");
    robot.Key('Y', kCtrl);
    robot.Key('Z', kCtrlShift);
    robot.Key('C', kCtrlShift);
    robot.Key('V', kCtrlShift);
    EXPECT_TRUE(std::find_if(keys.begin(), keys.end(),
                             [](WORD k) { return k == 'Z' || k == 'Y' || k == 'C' || k == 'V'; }) ==
                keys.end())
        << "a window key reached dec2's OnKeyDown";
    EXPECT_EQ(chars, "") << "a window key reached dec2 as a character";
    EXPECT_EQ(form->ActiveControl(), Dec(2));

    // Without Shift, Ctrl+C and Ctrl+V are the edit's keys, which type nothing there.
    robot.backend().SetClipboardText("9, 9, 9, 9, 9, 9, 9, 9");
    const Values now = Read();
    robot.Key('V', kCtrl);
    robot.Key('C', kCtrl);
    EXPECT_EQ(Read(), now) << "Ctrl+V pastes no pattern";
    // The records run on from the window keys, none of which added a V or C, so the total of 2
    // comes from the two plain presses.
    EXPECT_EQ(std::count(keys.begin(), keys.end(), 'V') + std::count(keys.begin(), keys.end(), 'C'),
              2)
        << "the edit still gets Ctrl+V and Ctrl+C";
    EXPECT_EQ(robot.backend().ClipboardText(), "9, 9, 9, 9, 9, 9, 9, 9") << "Ctrl+C copied nothing";
}

TEST_F(PatternKeys, CopyWritesTheLastUsedFormat) {
    PastePatternText("0 10 31 31 14 4 0 0");
    EXPECT_EQ(form->LastPatternFormat(), pattern::TextFormat::Arduino);
    robot.Click(*Hex(1));
    robot.Key('C', kCtrlShift);
    EXPECT_EQ(robot.backend().ClipboardText(),
              "byte customChar[8] = {\n  B00000,\n  B01010,\n  B11111,\n  B11111,\n  B01110,\n"
              "  B00100,\n  B00000,\n  B00000\n};\n")
        << "Arduino until another is chosen";
    form->CopyPatternAs(pattern::TextFormat::MicroPython);
    robot.backend().SetClipboardText("");
    EXPECT_FALSE(form->ClipboardHasText());
    robot.Key('C', kCtrlShift);
    EXPECT_EQ(robot.backend().ClipboardText(),
              "bytearray([0x00, 0x0A, 0x1F, 0x1F, 0x0E, 0x04, 0x00, 0x00])\n");
    EXPECT_TRUE(form->ClipboardHasText());
    EXPECT_EQ(form->LastPatternFormat(), pattern::TextFormat::MicroPython);
    EXPECT_FALSE(form->CanRedoPattern()) << "copying is no step";
    robot.Key('Z', kCtrl);
    EXPECT_EQ(Read(), Values({})) << "the paste was the one step";
}

// Keystrokes in one Dec edit are one step until something else comes between.
TEST_F(PatternKeys, KeystrokesInOneDecEditAreOneStep) {
    struct Case {
        const char* name;
        std::function<void(PatternKeys&)> between; // after typing 2, before typing 5
        const char* after_one_undo;
        const char* after_two_undos;
    };
    // Row 1 starts at 1 after a history of 9, then gets 2 and 5. Unbroken typing is one step, so
    // the undos give 1 and then 9. A focus change splits it, giving 2 and then 1. Cell 40 is in
    // row 8, so undoing that press leaves row 1 at 2. The pasted 7 makes 27 and the 5 then 275,
    // undone to 27 and to 2.
    const Case cases[] = {
        {"nothing between", [](PatternKeys&) {}, "1", "9"},
        {"a key that changes nothing", [](PatternKeys& w) { w.KeyPress(VK_END); }, "1", "9"},
        {"a focus change and back",
         [](PatternKeys& w) {
             w.KeyPress(VK_TAB);
             w.KeyPress(VK_TAB, dw::kModShift);
             // End puts the caret behind the 2 again, so that the 5 is added and does not replace
             // text that the focus change may have selected.
             w.KeyPress(VK_END);
         },
         "2", "1"},
        {"another step", [](PatternKeys& w) { w.PressCell(40); }, "2", "2"},
        {"an undo and a redo",
         [](PatternKeys& w) {
             w.KeyPress('Z', kCtrl);
             w.KeyPress('Y', kCtrl);
         },
         "2", "1"},
        {"a paste into the edit", [](PatternKeys& w) { w.PasteHere("7"); }, "27", "2"},
    };
    for (const Case& c : cases) {
        // Two steps before, so that each case starts from the same history's end.
        PastePatternText("9 9 9 9 9 9 9 9");
        LoadStart();
        TypeInto(Dec(1), "2");
        c.between(*this);
        robot.Type("5");
        robot.Key('Z', kCtrl);
        EXPECT_EQ(Dec(1)->Text(), c.after_one_undo) << c.name;
        robot.Key('Z', kCtrl);
        EXPECT_EQ(Dec(1)->Text(), c.after_two_undos) << c.name;
    }
}

TEST_F(PatternKeys, AfterUndoAndRedoTheCaretIsAtTheEndOfTheFocusedEdit) {
    LoadStart();
    TypeInto(Dec(1), "25");
    ASSERT_EQ(Dec(1)->Text(), "25");
    robot.Key('Z', kCtrl);
    EXPECT_EQ(Dec(1)->Text(), "1") << "the typed 25 undone in one step";
    EXPECT_EQ(Dec(1)->SelStart(), 1) << "caret at the end after Ctrl+Z";
    EXPECT_EQ(Dec(1)->SelLength(), 0) << "nothing selected after Ctrl+Z";
    robot.Type("9");
    EXPECT_EQ(Dec(1)->Text(), "19") << "typing goes on at the end";
    robot.Key('Z', kCtrl);
    robot.Key('Y', kCtrl);
    EXPECT_EQ(Dec(1)->Text(), "19");
    EXPECT_EQ(Dec(1)->SelStart(), 2) << "caret at the end after Ctrl+Y";
    EXPECT_EQ(Dec(1)->SelLength(), 0) << "nothing selected after Ctrl+Y";

    robot.Click(*Hex(3));
    robot.Key(VK_HOME);
    // Selects the whole text, so that the undo has a selection to clear.
    robot.Key(VK_END, dw::kModShift);
    // The undo takes back the 9 in row 1, yet the focused edit in row 3 gets its caret moved as
    // well.
    robot.Key('Z', kCtrl);
    EXPECT_EQ(Hex(3)->SelStart(), static_cast<int>(Hex(3)->Text().size()))
        << "a Hex edit's caret too";
    EXPECT_EQ(Hex(3)->SelLength(), 0);
}

// One entry of the undo table: step runs on the rows of LoadStart, and after is what they must
// then hold, both at once and after a redo.
struct StepCase {
    const char* name;
    std::function<void(PatternKeys&)> step;
    Values after;
};

class PatternUndo : public PatternKeys, public ::testing::WithParamInterface<StepCase> {};

TEST_P(PatternUndo, UndoPutsBackTheRowsAndRedoDoesTheStepAgain) {
    const StepCase& c = GetParam();
    LoadStart();
    // Hex and bin texts that disagree with the rows, which undo must rewrite.
    TypeInto(Hex(4), "ff");
    c.step(*this);
    // Row 4 keeps its 4 in the steps that leave it alone, as the ff typed into the hex edit does
    // not set the row.
    ASSERT_EQ(Read(), c.after) << "the step itself";
    robot.Click(*Dec(5));
    robot.Key('Z', kCtrl);
    EXPECT_EQ(Read(), kStart) << "Ctrl+Z";
    ExpectRows(kStart, "after Ctrl+Z");
    EXPECT_TRUE(form->CanRedoPattern());
    robot.Key('Y', kCtrl);
    EXPECT_EQ(Read(), c.after) << "Ctrl+Y";
    ExpectRows(c.after, "after Ctrl+Y");
    // A second undo makes room for the other redo key, so Ctrl+Y and Ctrl+Shift+Z are tested on
    // the same step.
    robot.Key('Z', kCtrl);
    robot.Key('Z', kCtrlShift);
    EXPECT_EQ(Read(), c.after) << "Ctrl+Shift+Z";
    EXPECT_FALSE(form->CanRedoPattern());
    EXPECT_TRUE(Boxes().empty());
}

// Cell 11 is worth 16 in row 3, so 3 becomes 19; Invert gives 31 - v; Mirror turns 3, which is
// 00011, into 11000, or 24. The values 100 and -5 show that undo and redo keep numbers outside 0
// to 31 as they are. The last argument names each test after its entry, so the names must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    EachKindOfStep, PatternUndo,
    ::testing::Values(
        StepCase{"CellPress", [](PatternKeys& w) { w.PressCell(11); }, {1, 2, 19, 4, 5, 6, 7, 8}},
        StepCase{"Reset", [](PatternKeys& w) { w.ClickOn(*w.Form().SpeedButton1); }, {}},
        StepCase{"FillByAccelerator",
                 [](PatternKeys& w) { w.AltKey('F'); },
                 {31, 31, 31, 31, 31, 31, 31, 31}},
        StepCase{"Invert",
                 [](PatternKeys& w) { w.ClickOn(*w.Form().SpeedButton3); },
                 {30, 29, 28, 27, 26, 25, 24, 23}},
        StepCase{"Flip",
                 [](PatternKeys& w) { w.ClickOn(*w.Form().SpeedButton4); },
                 {8, 7, 6, 5, 4, 3, 2, 1}},
        StepCase{"Mirror",
                 [](PatternKeys& w) { w.ClickOn(*w.Form().SpeedButton5); },
                 {16, 8, 24, 4, 20, 12, 28, 2}},
        StepCase{
            "PastePattern",
            [](PatternKeys& w) { w.PastePatternText("{0x0E,0x1B,0x11,0x11,0x11,0x11,0x11,0x1F}"); },
            kBattery},
        StepCase{
            "TypedValue", [](PatternKeys& w) { w.TypeIntoDec(3, "9"); }, {1, 2, 9, 4, 5, 6, 7, 8}},
        StepCase{"PastedValueAbove31",
                 [](PatternKeys& w) { w.PasteIntoDec(6, "100"); },
                 {1, 2, 3, 4, 5, 100, 7, 8}},
        StepCase{"PastedNegativeValue",
                 [](PatternKeys& w) { w.PasteIntoDec(2, "-5"); },
                 {1, -5, 3, 4, 5, 6, 7, 8}}),
    [](const ::testing::TestParamInfo<StepCase>& param_info) { return param_info.param.name; });

} // namespace

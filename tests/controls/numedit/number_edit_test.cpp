/*
 * Drives the number edit and the character-filtering edit with simulated mouse, keys and
 * clipboard, and compares text, value, caret and event counts with the expected ones. Number edit
 * tests mostly build a NumberEditHost, which reads a small stored form, hooks counters to the
 * edit's events and shows the form. Table tests build a new edit for each row, so no row sees
 * another's text. The counters run on from construction, so they are set back to zero where
 * earlier input would count too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "controls/numedit/umedit.h"
#include "platform/controls/application.h"
#include "platform/controls/form.h"
#include "platform/streaming/form_reader.h"
#include "platform/winapi/virtual_keys.h"
#include "tests/support/robot.h"

namespace {

// A form holding one number edit of the given kind and maximum, read from a stored form so
// that the edit goes through loading as the program's edits do.
class NumberEditHost {
public:
    // The steps depend on each other: the edit exists only once the form is read, then the
    // handlers are attached, then the form is shown. The handlers capture this, so a host has to
    // stay where it was built.
    NumberEditHost(dw::Robot& robot, const std::string& kind, int max_value) : robot_(robot) {
        form_ = std::make_unique<TForm>(nullptr);
        const std::string text = "object Host: TForm\n"
                                 "  Left = 100\n  Top = 100\n  Width = 200\n  Height = 120\n"
                                 "  object Edit: TumNumberEdit\n"
                                 "    Left = 10\n    Top = 10\n    Width = 80\n    Height = 21\n"
                                 "    Text = '0'\n    Kind = " +
                                 kind + "\n    MaxValue = " + std::to_string(max_value) +
                                 "\n    Value = 0\n  end\nend\n";
        dw::ReadForm(*form_, text, dw::ClassList{TumNumberEdit::StaticClass()});
        edit_ = static_cast<TumNumberEdit*>(form_->Components(0));
        // Attached after the reading, so the counters take in events from Show onwards.
        edit_->OnChange = TNotifyEvent([this](TObject*) { ++changes; });
        edit_->OnKeyPress = TKeyPressEvent([this](TObject*, char&) { ++key_presses; });
        form_->Show();
        robot_.Pump();
    }

    TumNumberEdit& edit() const { return *edit_; }

    // Clicks into the edit and puts the caret at the end.
    void FocusAtEnd() {
        // The click focuses the edit; End then makes the caret independent of where the click
        // landed.
        robot_.Click(*edit_);
        robot_.Key(VK_END);
    }
    // Selects the whole text and pastes over it with Shift+Insert.
    void PasteOver(const std::string& text) {
        robot_.Click(*edit_);
        // Home and Shift+End together span the text whatever place the click gave the caret, so
        // the paste replaces it rather than adding to it.
        robot_.Key(VK_HOME);
        robot_.Key(VK_END, dw::kModShift);
        robot_.Paste(text);
    }

    int changes = 0;
    int key_presses = 0;

private:
    dw::Robot& robot_;
    // Declared after the counters, so it is destroyed before them and a handler run by the form's
    // end still finds them.
    std::unique_ptr<TForm> form_;
    TumNumberEdit* edit_ = nullptr;
};

class NumberEdit : public ::testing::Test {
protected:
    dw::Robot robot;
    dw::ApplicationScope application;
};

struct TypingCase {
    const char* name;
    const char* kind;
    int max_value;
    const char* typed;
    const char* text;
    int value;
    // Characters that got as far as OnKeyPress, backspace included; the dropped ones are not in
    // it.
    int key_presses;
};

TEST_F(NumberEdit, TypedCharactersOutsideTheKindAreDroppedBeforeTheKeyPressEvent) {
    // The typed characters follow the stored '0'. '1021' in binary loses its 2 and leaves '0101',
    // which is 4 + 1 = 5 after three key presses; 'fGA' loses the G and leaves '0fA', which is 15
    // * 16 + 10 = 250.
    const TypingCase cases[] = {
        {"decimal drops letters", "neDec", 0, "1a2b3", "0123", 123, 3},
        {"binary drops 2", "neBin", 0, "1021", "0101", 5, 3},
        {"hexadecimal takes both cases", "neHex", 0, "fGA", "0fA", 250, 2},
        {"backspace always passes", "neBin", 0, "1\b\b", "", 0, 3},
        {"a minus sign is no digit", "neDec", 0, "-5", "05", 5, 1},
    };
    for (const TypingCase& c : cases) {
        SCOPED_TRACE(c.name);
        NumberEditHost host(robot, c.kind, c.max_value);
        host.FocusAtEnd();
        robot.Type(c.typed);
        EXPECT_EQ(host.edit().Text(), c.text) << c.name;
        EXPECT_EQ(host.edit().Value(), c.value) << c.name;
        EXPECT_EQ(host.key_presses, c.key_presses) << c.name;
    }
}

TEST_F(NumberEdit, ARefusedTypedChangeBringsBackTheTextAndTheCaret) {
    NumberEditHost host(robot, "neDec", 100);
    host.FocusAtEnd();
    robot.Key(VK_BACK);
    robot.Type("12");
    host.changes = 0;
    robot.Type("5");
    EXPECT_EQ(host.edit().Text(), "12");
    EXPECT_EQ(host.edit().SelStart(), 2) << "the caret after '2'";
    EXPECT_EQ(host.edit().SelLength(), 0);
    EXPECT_EQ(host.edit().Value(), 12);
    EXPECT_EQ(host.changes, 2) << "once for '125', once for the way back";
    // Only a caret after the '2' makes backspace leave '1'; at the start it would delete nothing.
    robot.Type("\b");
    EXPECT_EQ(host.edit().Text(), "1") << "editing goes on from the restored caret";
}

struct PasteCase {
    const char* name;
    const char* kind;
    int max_value;
    const char* pasted;
    bool accepted;
    int value; // when accepted
};

TEST_F(NumberEdit, PastedTextsAreCheckedAgainstTheKindAndTheMaximum) {
    // Decimal texts are judged by their number, so '099' passes a maximum of 100. Hexadecimal ones
    // are expected to be judged by length and then by character codes: '0FF' has three characters
    // against the two of 'FF', and 'af' fails because 'a' (97) is above 'F' (70), while 'Af'
    // passes because 'A' (65) is below it. 'FFFFFFFF' fills all 32 bits and reads as -1. A
    // negative number passes without a maximum but not with a maximum of 100.
    const PasteCase cases[] = {
        {"decimal negative", "neDec", 0, "-5", true, -5},
        {"decimal leading zeros", "neDec", 0, "007", true, 7},
        {"decimal largest", "neDec", 0, "2147483647", true, 2147483647},
        {"decimal beyond 32 bits", "neDec", 0, "2147483648", false, 0},
        {"decimal with a letter", "neDec", 0, "12a", false, 0},
        {"decimal dollar form", "neDec", 0, "$1F", false, 0},
        {"hexadecimal lower case", "neHex", 0, "ff", true, 255},
        {"hexadecimal single digit", "neHex", 0, "a", true, 10},
        {"hexadecimal all ones", "neHex", 0, "FFFFFFFF", true, -1},
        {"hex max FF: FE", "neHex", 255, "FE", true, 254},
        {"hex max FF: 100", "neHex", 255, "100", false, 0},
        {"hex max FF: 0FF longer than the maximum", "neHex", 255, "0FF", false, 0},
        {"hex max FF: af sorts after FF", "neHex", 255, "af", false, 0},
        {"hex max FF: Af", "neHex", 255, "Af", true, 175},
        {"decimal max 100: 99", "neDec", 100, "99", true, 99},
        {"decimal max 100: 100", "neDec", 100, "100", true, 100},
        {"decimal max 100: 099", "neDec", 100, "099", true, 99},
        {"decimal max 100: 101", "neDec", 100, "101", false, 0},
        {"decimal max 100: -1", "neDec", 100, "-1", false, 0},
    };
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(c.name);
        NumberEditHost host(robot, c.kind, c.max_value);
        // A first good change, so a refusal has a text to go back to.
        host.FocusAtEnd();
        robot.Type("1");
        // This is '01' with value 1 in each kind used here, as the typed 1 follows the stored '0'.
        const std::string before = host.edit().Text();
        const int value_before = host.edit().Value();
        host.PasteOver(c.pasted);
        if (c.accepted) {
            EXPECT_EQ(host.edit().Text(), c.pasted) << c.name;
            EXPECT_EQ(host.edit().Value(), c.value) << c.name;
        } else {
            EXPECT_EQ(host.edit().Text(), before) << c.name;
            EXPECT_EQ(host.edit().Value(), value_before) << c.name;
        }
    }
}

TEST_F(NumberEdit, TheContextMenuPastesThroughTheSameCheck) {
    const struct {
        const char* name;
        const char* pasted;
        const char* text;
        int value;
    } cases[] = {
        {"accepted", "-5", "-5", -5},
        {"refused", "2147483648", "01", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NumberEditHost host(robot, "neDec", 0);
        host.FocusAtEnd();
        robot.Type("1");
        robot.backend().SetClipboardText(c.pasted);
        robot.ChooseFromContextMenu(host.edit(), "Select All");
        robot.ChooseFromContextMenu(host.edit(), "Paste");
        EXPECT_EQ(host.edit().Text(), c.text) << c.name;
        EXPECT_EQ(host.edit().Value(), c.value) << c.name;
    }
}

// No change has been accepted since loading, so there is no earlier text to restore: the edit ends
// empty instead of at the stored '0'.
TEST_F(NumberEdit, ARefusedFirstChangeAfterLoadingEmptiesTheEdit) {
    const char* const ways[] = {"Shift+Insert", "context menu"};
    for (const char* way : ways) {
        NumberEditHost host(robot, "neDec", 0);
        // Compares pointers, which works because way is a copy of an element of ways.
        if (way == ways[0]) {
            host.PasteOver("12a");
        } else {
            robot.backend().SetClipboardText("12a");
            robot.ChooseFromContextMenu(host.edit(), "Select All");
            robot.ChooseFromContextMenu(host.edit(), "Paste");
        }
        EXPECT_EQ(host.edit().Text(), "") << way;
        EXPECT_EQ(host.edit().Value(), 0) << way;
    }
}

TEST_F(NumberEdit, AnEmptyTextIsValueZeroAndStaysEmpty) {
    NumberEditHost host(robot, "neDec", 0);
    host.FocusAtEnd();
    robot.Type("\b4");
    host.changes = 0;
    robot.Type("\b");
    EXPECT_EQ(host.edit().Text(), "");
    EXPECT_EQ(host.edit().Value(), 0);
    EXPECT_EQ(host.changes, 1);
    robot.Type("x");
    EXPECT_EQ(host.edit().Text(), "") << "a dropped character changes nothing";
}

TEST_F(NumberEdit, LoadingRaisesNoChangeAndAppliesTheStoredValues) {
    NumberEditHost host(robot, "neHex", 255);
    EXPECT_EQ(host.changes, 0);
    EXPECT_EQ(host.edit().Kind(), neHex);
    EXPECT_EQ(host.edit().MaxValue(), 255);
    EXPECT_EQ(host.edit().Text(), "0");
}

struct SetValueCase {
    const char* name;
    TumNumberEditKind kind;
    int max_value;
    int set;
    int value;
    const char* text;
};

TEST_F(NumberEdit, SetValueClampsAndWritesTheTextOfItsKind) {
    const SetValueCase cases[] = {
        {"negative", neDec, 0, -7, 0, "0"},
        {"above the maximum", neDec, 255, 300, 255, "255"},
        {"no maximum", neDec, 0, 300, 300, "300"},
        {"hexadecimal in upper case", neHex, 0, 61, 61, "3D"},
        {"binary", neBin, 0, 61, 61, "111101"},
    };
    for (const SetValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        TumNumberEdit edit(nullptr);
        // The kind goes first, since SetValue writes the text in the kind of that moment and
        // SetKind does not rewrite it. For 61 that gives '3D' (3 * 16 + 13) or '111101' (32 + 16 +
        // 8 + 4 + 1).
        edit.SetKind(c.kind);
        edit.SetMaxValue(c.max_value);
        edit.SetValue(c.set);
        EXPECT_EQ(edit.Value(), c.value) << c.name;
        EXPECT_EQ(edit.Text(), c.text) << c.name;
    }
}

TEST_F(NumberEdit, SetValueRaisesTheChangeOnlyWhenTheTextDiffers) {
    NumberEditHost host(robot, "neDec", 0);
    host.edit().SetValue(0);
    EXPECT_EQ(host.changes, 0) << "'0' written over '0'";
    host.PasteOver("007");
    host.changes = 0;
    // The value is 7 before and after; the event comes from the text alone.
    host.edit().SetValue(7);
    EXPECT_EQ(host.edit().Text(), "7");
    EXPECT_EQ(host.changes, 1) << "'007' becomes '7'";
}

TEST_F(NumberEdit, SetMaxValueBringsTheValueDown) {
    TumNumberEdit edit(nullptr);
    edit.SetValue(25);
    edit.SetMaxValue(10);
    EXPECT_EQ(edit.Value(), 10);
    EXPECT_EQ(edit.Text(), "10");

    NumberEditHost host(robot, "neDec", 0);
    host.edit().SetMaxValue(-1);
    EXPECT_EQ(host.edit().Value(), 0) << "SetValue(-1) stores 0";
    host.FocusAtEnd();
    robot.Type("\b");
    // Zero is above -1, so the typed '0' is refused and the edit goes back to the empty text
    // accepted just before.
    robot.Type("0");
    EXPECT_EQ(host.edit().Text(), "") << "with a negative maximum every non-empty text is refused";
}

TEST_F(NumberEdit, SetKindLeavesTextAndValueAndParsesTheNextChangeInTheNewKind) {
    NumberEditHost host(robot, "neDec", 0);
    host.PasteOver("25");
    host.edit().SetKind(neBin);
    EXPECT_EQ(host.edit().Text(), "25");
    EXPECT_EQ(host.edit().Value(), 25);
    host.FocusAtEnd();
    // 1 is a binary digit, so it passes the key filter; the change then has the whole text '251'
    // parsed again, giving 0 * 4 + 0 * 2 + 1 = 1.
    robot.Type("1");
    EXPECT_EQ(host.edit().Value(), 1) << "'251' in binary: the 2 and 5 count 0";
}

TEST_F(NumberEdit, FocusIsTrackedFromEnterAndExit) {
    NumberEditHost host(robot, "neDec", 0);
    robot.Click(host.edit());
    EXPECT_TRUE(host.edit().HasFocus());
    // Sent straight to the edit, without moving the focus: HasFocus goes by the message.
    host.edit().Perform(CM_EXIT);
    EXPECT_FALSE(host.edit().HasFocus());
}

// Shows the form with a valid edit of its own that takes only the given characters (or any,
// when it does not validate).
TumValidEdit* ShowValidEdit(TForm& form, const char* valid, bool validate = true) {
    form.SetBounds(100, 100, 200, 120);
    auto* edit = new TumValidEdit(&form); // owned by the form
    edit->SetParent(&form);
    edit->SetBounds(10, 10, 80, 21);
    edit->SetValidChars(valid);
    edit->SetValidateChars(validate);
    form.Show();
    return edit;
}

struct ValidCase {
    const char* name;
    const char* valid;
    bool validate;
    const char* typed;
    const char* text;
};

TEST_F(NumberEdit, ValidEditDropsCharactersOutsideItsSet) {
    // The last row guards against one insertion for each match in the set, which would turn '01'
    // into '0011'.
    const ValidCase cases[] = {
        {"digits only", "0123456789", true, "a1b2", "12"},
        {"not validating", "0123456789", false, "a1b2", "a1b2"},
        {"a character listed twice is inserted once", "0011", true, "01", "01"},
    };
    for (const ValidCase& c : cases) {
        SCOPED_TRACE(c.name);
        TForm form(nullptr);
        TumValidEdit* edit = ShowValidEdit(form, c.valid, c.validate);
        robot.Click(*edit);
        robot.Type(c.typed);
        EXPECT_EQ(edit->Text(), c.text) << c.name;
    }
}

TEST_F(NumberEdit, ValidEditDropsControlCharactersButBackspace) {
    TForm form(nullptr);
    TumValidEdit* edit = ShowValidEdit(form, "0123456789");
    robot.Click(*edit);
    robot.Type("123");
    // With the caret between the '2' and the '3' an obeyed command would show: select all changes
    // the selection length, paste gives '1293'.
    robot.Key(VK_LEFT);
    robot.backend().SetClipboardText("9");
    // Select all, copy, paste, cut and undo, as keys and as characters.
    for (char letter : {'A', 'C', 'V', 'X', 'Z'}) {
        robot.Key(letter, dw::kModCtrl);
        EXPECT_EQ(edit->Text(), "123") << "Ctrl+" << letter;
        EXPECT_EQ(edit->SelStart(), 2) << "Ctrl+" << letter;
        EXPECT_EQ(edit->SelLength(), 0) << "Ctrl+" << letter;
    }
    // The first five are what Ctrl gives with A, C, V, X and Z, the letter's place in the
    // alphabet; 27 is Escape. Perform hands them over without a key press, so the character path
    // is tested by itself.
    for (int c : {1, 3, 22, 24, 26, 27}) {
        edit->Perform(WM_CHAR, static_cast<WPARAM>(c));
        robot.Pump();
        EXPECT_EQ(edit->Text(), "123") << "character " << c;
        EXPECT_EQ(edit->SelStart(), 2) << "character " << c;
    }
    EXPECT_EQ(robot.backend().ClipboardText(), "9");
    robot.Key(VK_BACK);
    EXPECT_EQ(edit->Text(), "13");
    // Backspace as a bare character has to work too: the key removed the '2', this one removes the
    // '1'.
    edit->Perform(WM_CHAR, 8);
    robot.Pump();
    EXPECT_EQ(edit->Text(), "3");
}

} // namespace

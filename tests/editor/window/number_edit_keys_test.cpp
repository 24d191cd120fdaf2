/*
 * Sends control keys and raw WM_CHAR codes to the decimal, hex and binary edits of row 3 and
 * checks that nothing but Backspace changes them. SetUp gives the three edits matching texts, and
 * the table kEditsOfRow3 drives each test through them in turn. Record wraps an edit's window
 * procedure, so that a test can tell a character that arrived and was ignored from one that never
 * arrived. TearDown puts the procedures back before the base class tears down.
 */
#include "tests/editor/window/main_window.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/winapi/virtual_keys.h"

namespace {

// The number edits of row 3 holding 17, with "1" on the clipboard: a text each kind of edit
// would take, so that a paste let through would show.
class NumberEditKeys : public MainWindow {
protected:
    void SetUp() override {
        MainWindow::SetUp();
        // Hex and Bin show what is typed into them, so each gets the row's text that way.
        TypeInto(Dec(3), "17");
        TypeInto(Hex(3), "11");
        TypeInto(Bin(3), "10001");
        ASSERT_EQ(Dec(3)->Value(), 17);
        robot.backend().SetClipboardText("1");
        ResetChangeCounts();
    }
    void TearDown() override {
        // The wrappers hold this and write to chars, so they come off before the base class runs
        // its own teardown.
        for (auto& [edit, proc] : saved_procs)
            edit->WindowProc = proc;
        MainWindow::TearDown();
    }

    // Records the characters that reach an edit's window procedure.
    void Record(TumNumberEdit* edit) {
        saved_procs.emplace_back(edit, edit->WindowProc);
        // The old procedure is copied into the wrapper and called for every message, so the edit
        // behaves as before; WM_CHAR is noted ahead of the edit's own handling.
        edit->WindowProc = [this, previous = edit->WindowProc](TMessage& m) {
            if (m.Msg == WM_CHAR)
                chars.push_back(static_cast<int>(m.WParam));
            previous(m);
        };
    }
    // Focuses an edit with the caret after its first character.
    void CaretAfterFirst(TumNumberEdit* edit) {
        robot.Click(*edit);
        robot.Key(VK_HOME);
        robot.Key(VK_RIGHT);
    }

    std::vector<int> chars;

private:
    std::vector<std::pair<TumNumberEdit*, std::function<void(TMessage&)>>> saved_procs;
};

struct EditOfRow {
    const char* name;
    // Passed to Edits, whose result is indexed from 0, so row 3 is element 2.
    const char* kind;
    const char* text;
    // What is left when Backspace is pressed with the caret after the first character: 10001
    // becomes 0001, with its zeros kept.
    const char* after_backspace;
};

const EditOfRow kEditsOfRow3[] = {
    {"dec3", "dec", "17", "7"},
    {"hex3", "hex", "11", "1"},
    {"bin3", "bin", "10001", "0001"},
};

TEST_F(NumberEditKeys, CtrlLetterKeysTypeNothingInAnyKindOfEdit) {
    // Ctrl+H is Backspace's character (below); Ctrl+Y and Ctrl+Z are the window's.
    std::vector<char> letters;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        if (letter != 'H' && letter != 'Y' && letter != 'Z')
            letters.push_back(letter);
    for (const EditOfRow& e : kEditsOfRow3) {
        SCOPED_TRACE(e.name);
        TumNumberEdit* edit = Edits(e.kind)[2];
        Record(edit);
        CaretAfterFirst(edit);
        for (char letter : letters) {
            chars.clear();
            robot.Key(letter, dw::kModCtrl);
            // Ctrl with a letter gives the letter's place in the alphabet: A is 1, C is 3, V is
            // 22.
            EXPECT_EQ(chars, std::vector<int>({letter - 'A' + 1}))
                << "Ctrl+" << letter << " reaches " << e.name << " as its control character";
            EXPECT_EQ(edit->Text(), e.text) << "Ctrl+" << letter;
            EXPECT_EQ(edit->SelStart(), 1) << "Ctrl+" << letter;
            EXPECT_EQ(edit->SelLength(), 0) << "Ctrl+" << letter;
        }
        EXPECT_EQ(Dec(3)->Value(), 17);
        EXPECT_EQ(row_changes, std::vector<int>(8, 0));
        EXPECT_EQ(robot.backend().ClipboardText(), "1") << "nothing copied or cut";
        ExpectRow(3, "17", "11", "10001", std::string("after the Ctrl keys in ") + e.name);
        ExpectInvariant(e.name);
    }
    EXPECT_TRUE(robot.MessageBoxes().empty());
}

TEST_F(NumberEditKeys, RawControlCharactersAreDropped) {
    // Select all, copy, paste, cut, undo, Escape, and the rest of the low codes.
    const int codes[] = {1, 3, 22, 24, 26, 27, 0, 9, 10, 13, 31, 127};
    for (const EditOfRow& e : kEditsOfRow3) {
        SCOPED_TRACE(e.name);
        TumNumberEdit* edit = Edits(e.kind)[2];
        CaretAfterFirst(edit);
        for (int c : codes) {
            // Sent straight to the edit, so no key press comes before the character; 8 is not in
            // the list because it deletes.
            edit->Perform(WM_CHAR, static_cast<WPARAM>(c));
            robot.Pump();
            EXPECT_EQ(edit->Text(), e.text) << "character " << c;
            EXPECT_EQ(edit->SelStart(), 1) << "character " << c;
            EXPECT_EQ(edit->SelLength(), 0) << "character " << c;
        }
        EXPECT_EQ(row_changes, std::vector<int>(8, 0));
        EXPECT_EQ(robot.backend().ClipboardText(), "1");
    }
    ExpectRow(3, "17", "11", "10001", "after the raw characters");
}

TEST_F(NumberEditKeys, BackspaceStillDeletesByKeyByCtrlHAndByItsCharacter) {
    for (const char* way : {"Backspace", "Ctrl+H", "character 8"}) {
        SCOPED_TRACE(way);
        for (const EditOfRow& e : kEditsOfRow3) {
            SCOPED_TRACE(e.name);
            TumNumberEdit* edit = Edits(e.kind)[2];
            // Each way starts from the full text again, since the way before it left the edit one
            // character short.
            TypeInto(edit, e.text);
            CaretAfterFirst(edit);
            if (way == std::string("Backspace")) {
                robot.Key(VK_BACK);
            } else if (way == std::string("Ctrl+H")) {
                robot.Key('H', dw::kModCtrl);
            } else {
                edit->Perform(WM_CHAR, 8);
                robot.Pump();
            }
            EXPECT_EQ(edit->Text(), e.after_backspace);
            EXPECT_EQ(edit->SelStart(), 0);
        }
        // The hex and binary edits are changed after the decimal one and end at 1 and 0001, yet
        // the value stays 7: typing there does not set the row.
        EXPECT_EQ(Dec(3)->Value(), 7) << "the decimal edit's row follows";
        ExpectInvariant(way);
    }
}

} // namespace

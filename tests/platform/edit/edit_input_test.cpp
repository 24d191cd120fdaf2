/*
 * Plays keys, mouse moves and clipboard traffic into single-line edits on a shown form and checks
 * the text, selection and change count that come out. Each test calls Show(), which puts the focus
 * on the first edit, so robot input lands there until a test moves it. The key table runs through
 * the fixture's Play(), one row after another in the same edit. Mouse and menu tests turn
 * character and item indexes into window points, and advance the robot's clock where timing
 * matters. OnChange feeds the shared counter, so tests zero it after their own setup writes.
 */
#include "tests/platform/edit/edit_fixture.h"

namespace {

// One row of the key table: a starting text, the keys played into it, and the state expected
// afterwards.
struct KeyCase {
    const char* name;
    const char* start; // the text written first; the caret then sits at 0
    // In Play()'s notation, where '<' opens a key name, so a script cannot type that character as
    // text.
    const char* keys;
    const char* text;
    // The left end of the selection, whichever way it was made: Ctrl+Shift+Left from the end of
    // "hello world" gives 6 with length 5, although the keys moved from 11 back to 6.
    int sel_start;
    int sel_length;
    // A typed character counts one and so does an undo, however many characters it takes back:
    // "ab" and then Ctrl+Z makes 3.
    int changes; // after the start text was written
    // Null leaves the clipboard unchecked for the row.
    const char* clipboard = nullptr;
};

// The longest row, traced: two Shift+Right select "he" in "hello", Ctrl+X leaves "llo" (first
// change), End puts the caret at 3, and Ctrl+V gives "llohe" (second change) with the caret at 5.
const KeyCase kKeyCases[] = {
    {"typing inserts", "", "abc", "abc", 3, 0, 3},
    {"typing at the start", "xyz", "ab", "abxyz", 2, 0, 2},
    {"backspace at the end", "hello", "<End><BS><BS>", "hel", 3, 0, 2},
    {"backspace at the start does nothing", "hello", "<BS>", "hello", 0, 0, 0},
    {"delete at the start", "hello", "<Del>", "ello", 0, 0, 1},
    {"delete at the end does nothing", "hello", "<End><Del>", "hello", 5, 0, 0},
    {"left and right", "hello", "<R><R><R><L>", "hello", 2, 0, 0},
    {"ctrl+right stops at words", "hello world", "<C-R>", "hello world", 6, 0, 0},
    {"ctrl+left from the end", "hello world", "<End><C-L>", "hello world", 6, 0, 0},
    {"shift+right selects", "hello", "<S-R><S-R>", "hello", 0, 2, 0},
    {"shift+home selects back", "hello", "<End><S-Home>", "hello", 0, 5, 0},
    {"ctrl+shift+left selects a word", "hello world", "<End><CS-L>", "hello world", 6, 5, 0},
    {"typing replaces the selection", "hello", "<S-R><S-R>X", "Xllo", 1, 0, 1},
    {"delete removes the selection", "hello", "<S-End><Del>", "", 0, 0, 1},
    {"left collapses a selection", "hello", "<S-End><L>", "hello", 0, 0, 0},
    {"ctrl+a selects all", "hello", "<C-A>", "hello", 0, 5, 0},
    {"ctrl+z undoes the typed run", "", "ab<C-Z>", "", 0, 0, 3},
    {"a second ctrl+z redoes", "", "ab<C-Z><C-Z>", "ab", 2, 0, 4},
    {"ctrl+x cuts", "hello", "<S-R><S-R><C-X>", "llo", 0, 0, 1, "he"},
    {"ctrl+c copies", "hello", "<S-End><C-C>", "hello", 0, 5, 0, "hello"},
    {"ctrl+v pastes what was cut", "hello", "<S-R><S-R><C-X><End><C-V>", "llohe", 5, 0, 2, "he"},
    {"shift+delete cuts", "hello", "<S-End><S-Del>", "", 0, 0, 1, "hello"},
    {"ctrl+insert copies", "hello", "<S-R><C-Ins>", "hello", 0, 1, 0, "h"},
    {"shift+insert pastes", "hello", "<S-R><C-Ins><End><S-Ins>", "helloh", 6, 0, 1, "h"},
    {"home and end", "hello", "<End><L><Home><R>", "hello", 1, 0, 0},
};

} // namespace

TEST_F(EditFixture, KeystrokeScripts) {
    Show();
    for (const KeyCase& c : kKeyCases) {
        SCOPED_TRACE(c.name);
        robot.backend().SetClipboardText("");
        // Emptied first so that a non-empty start text is a real change even when the previous row
        // ended with the same text, as the many "hello" rows do. A write of equal text is no
        // change.
        edit->SetText("");
        edit->SetText(c.start);
        // Ctrl+Z in a script can then reach only what the script's own keys did.
        edit->ClearUndo();
        // Zeroed after the two writes, since those raise OnChange as well.
        changes = 0;
        Play(c.keys);
        EXPECT_EQ(edit->Text(), c.text) << "case " << c.name;
        EXPECT_EQ(edit->SelStart(), c.sel_start) << "case " << c.name;
        EXPECT_EQ(edit->SelLength(), c.sel_length) << "case " << c.name;
        EXPECT_EQ(changes, c.changes) << "case " << c.name;
        if (c.clipboard) {
            EXPECT_EQ(robot.backend().ClipboardText(), c.clipboard) << "case " << c.name;
        }
    }
}

TEST_F(EditFixture, ClipboardBothWays) {
    Show();
    robot.Paste("from outside");
    EXPECT_EQ(edit->Text(), "from outside");
    // A paste is one change, whatever its length.
    EXPECT_EQ(changes, 1);
    // A pasted line break ends the paste, as in a single-line edit.
    edit->SetText("");
    robot.Paste("one\r\ntwo");
    EXPECT_EQ(edit->Text(), "one");
    edit->SelectAll();
    robot.Key('C', dw::kModCtrl);
    EXPECT_EQ(robot.backend().ClipboardText(), "one");
}

// A subclass that takes over WM_PASTE, and one that filters characters as a validating edit
// does: the clipboard keys go through those paths too.
class PasteCatcher : public TEdit {
public:
    using TEdit::TEdit;
    int pastes = 0;
    // Returns without calling the base class, so the pasted text never gets into the edit and only
    // the count shows that the message came.
    void WndProc(TMessage& m) override {
        if (m.Msg == WM_PASTE) {
            ++pastes;
            return;
        }
        TEdit::WndProc(m);
    }
};

class DigitsOnly : public TEdit {
public:
    using TEdit::TEdit;
    void WndProc(TMessage& m) override {
        const auto c = static_cast<char>(m.WParam);
        // 8 is the backspace character and has to pass, or nothing could be erased. Ctrl+C arrives
        // as character 3, which lies below '0', so it is dropped and the base class never gets to
        // copy.
        if (m.Msg == WM_CHAR && m.WParam != 8 && (c < '0' || c > '9'))
            return;
        TEdit::WndProc(m);
    }
};

TEST_F(EditFixture, SubclassSeesClipboardMessages) {
    auto* catcher = new PasteCatcher(form);
    catcher->SetParent(form);
    catcher->SetBounds(10, 80, 121, 21);
    auto* digits = new DigitsOnly(form);
    digits->SetParent(form);
    digits->SetBounds(10, 110, 121, 21);
    Show();
    // Show() left the focus on the fixture's first edit, so the keys would go there without this.
    catcher->SetFocus();
    robot.Paste("text");
    robot.Key('V', dw::kModCtrl);
    EXPECT_EQ(catcher->pastes, 2) << "Shift+Insert and Ctrl+V send WM_PASTE";
    EXPECT_EQ(catcher->Text(), "");

    digits->SetFocus();
    robot.Type("1a2");
    EXPECT_EQ(digits->Text(), "12");
    // A marker: it is still there if no copy happened, and gives way to "12" once one does.
    robot.backend().SetClipboardText("before");
    digits->SelectAll();
    robot.Key('C', dw::kModCtrl);
    EXPECT_EQ(robot.backend().ClipboardText(), "before") << "Ctrl+C is a character, filtered";
    robot.Key(VK_INSERT, dw::kModCtrl);
    EXPECT_EQ(robot.backend().ClipboardText(), "12") << "Ctrl+Insert is a key, not filtered";
}

TEST_F(EditFixture, UndoMessages) {
    Show();
    robot.Type("abc");
    changes = 0;
    EXPECT_EQ(edit->Perform(EM_CANUNDO), TRUE);
    // The three typed characters form one run, so a single undo empties the edit. Undoing again
    // brings the run back, which is why the WM_UNDO below restores "abc" and the count ends at 2.
    EXPECT_EQ(edit->Perform(EM_UNDO), TRUE);
    EXPECT_EQ(edit->Text(), "");
    edit->Perform(WM_UNDO);
    EXPECT_EQ(edit->Text(), "abc");
    EXPECT_EQ(changes, 2);
    // A text write forgets the undo.
    edit->SetText("new");
    EXPECT_EQ(edit->Perform(EM_CANUNDO), FALSE);
    edit->Undo();
    EXPECT_EQ(edit->Text(), "new");
}

TEST_F(EditFixture, MousePlacesAndSelects) {
    Show();
    edit->SetText("hello world");
    robot.Click(AtChar(*edit, 3));
    EXPECT_EQ(edit->SelStart(), 3) << "click";
    EXPECT_EQ(edit->SelLength(), 0) << "click";

    const TPoint from = AtChar(*edit, 1), to = AtChar(*edit, 4);
    // A second passes so that the coming press is not taken together with the last click as a
    // double click.
    robot.Advance(1000);
    robot.Move(from);
    robot.Press(from);
    robot.Move(to);
    robot.Release(to);
    EXPECT_EQ(edit->SelStart(), 1) << "drag";
    EXPECT_EQ(edit->SelLength(), 3) << "drag";

    // The drag began at 1, so extending to 8 selects 7 characters. A new anchor at the click would
    // have selected none.
    robot.Click(AtChar(*edit, 8), dw::MouseButton::Left, dw::kModShift);
    EXPECT_EQ(edit->SelStart(), 1) << "shift+click keeps the drag's anchor";
    EXPECT_EQ(edit->SelLength(), 7) << "shift+click";

    robot.Advance(1000);
    robot.DoubleClick(AtChar(*edit, 8));
    EXPECT_EQ(edit->SelText(), "world") << "double click";
    robot.Advance(1000);
    robot.DoubleClick(AtChar(*edit, 2));
    EXPECT_EQ(edit->SelText(), "hello ") << "a word takes its spaces";
}

TEST_F(EditFixture, DragPastTheEdgeScrolls) {
    Show();
    // Long enough that plenty of text is still hidden on the right after the first scroll. The
    // timed part of the test needs at least ten more characters to select.
    edit->SetText(std::string(60, 'm'));
    robot.Click(AtChar(*edit, 0));
    robot.Advance(1000);
    const TPoint start = AtChar(*edit, 0);
    // Past the right edge of the 121-pixel edit and of the 320-pixel form too.
    const TPoint beside{start.x + 400, start.y};
    robot.Press(start);
    robot.Move(beside);
    EXPECT_EQ(edit->SelStart(), 0);
    // What the move alone selected. It depends on the font, so the timed growth is measured from
    // it: 1000 ms at one character per 100 ms adds 10.
    const int moved = edit->SelLength();
    EXPECT_GT(moved, 5) << "selected to the right edge";
    EXPECT_LT(CharPos(*edit, 0).x, 0) << "the text scrolled left";
    // Held still beside the box, the selection grows with time, and stops on release.
    robot.Advance(1000);
    EXPECT_EQ(edit->SelLength(), moved + 10) << "one character every 100 ms";
    robot.Release(beside);
    robot.Advance(1000);
    EXPECT_EQ(edit->SelLength(), moved + 10) << "released";
}

TEST_F(EditFixture, ContextMenuCommands) {
    Show();
    edit->SetText("menu text");
    robot.backend().SetClipboardText("clip");
    robot.RightClick(AtChar(*edit, 2));
    ASSERT_NE(edit->ContextMenu(), nullptr) << "right click opens the menu";
    // The index counts the separators at 1 and 6 as well, and MenuItem() adds their own height for
    // them when it works out the point.
    robot.Click(MenuItem(*edit, kSelectAll));
    EXPECT_EQ(edit->ContextMenu(), nullptr) << "choosing closes";
    EXPECT_EQ(edit->SelLength(), 9) << "select all";

    // The click falls inside the selection and keeps it, so the paste below replaces all nine
    // characters and not just inserts at 2.
    robot.RightClick(AtChar(*edit, 2));
    ASSERT_NE(edit->ContextMenu(), nullptr);
    changes = 0;
    robot.Click(MenuItem(*edit, kPaste));
    EXPECT_EQ(edit->Text(), "clip") << "paste replaces the selection";
    EXPECT_EQ(changes, 1);

    robot.RightClick(AtChar(*edit, 2));
    robot.Click(MenuItem(*edit, kUndo));
    EXPECT_EQ(edit->Text(), "menu text") << "undo";

    // Nothing is selected after the undo: Cut, Copy and Delete are greyed and do nothing.
    edit->SetSelStart(0);
    robot.RightClick(AtChar(*edit, 2));
    robot.Click(MenuItem(*edit, kDelete));
    EXPECT_NE(edit->ContextMenu(), nullptr) << "a greyed item does not close the menu";
    EXPECT_EQ(edit->Text(), "menu text");

    // Inside the form but to the right of the edits, which end at x = 131 in its client area.
    robot.Click(TPoint{250, 170});
    EXPECT_EQ(edit->ContextMenu(), nullptr) << "a click outside closes";
    EXPECT_EQ(edit->Text(), "menu text");
}

TEST_F(EditFixture, ContextMenuKeyboard) {
    Show();
    edit->SetText("abc");
    edit->SetSelStart(3);
    robot.backend().SetClipboardText("!");
    robot.RightClick(AtChar(*edit, 1));
    ASSERT_NE(edit->ContextMenu(), nullptr);
    robot.Key(VK_ESCAPE);
    EXPECT_EQ(edit->ContextMenu(), nullptr) << "escape closes";
    EXPECT_TRUE(edit->Focused()) << "escape stays in the edit";

    robot.RightClick(AtChar(*edit, 3));
    // Undo, Cut, Copy and Delete are greyed: Down goes to Paste.
    robot.Key(VK_DOWN);
    EXPECT_EQ(edit->ContextMenu()->Hot(), kPaste);
    // This Down passes the greyed Delete at 5 and the separator at 6 to reach 7. Up then goes back
    // over both to Paste at 4, which Enter chooses.
    robot.Key(VK_DOWN);
    EXPECT_EQ(edit->ContextMenu()->Hot(), kSelectAll);
    robot.Key(VK_UP);
    robot.Key(VK_RETURN);
    EXPECT_EQ(edit->ContextMenu(), nullptr);
    EXPECT_EQ(edit->Text(), "abc!") << "enter chooses paste";
    EXPECT_TRUE(edit->Focused());

    robot.Key(VK_APPS);
    ASSERT_NE(edit->ContextMenu(), nullptr) << "the menu key opens it at the caret";
    robot.Type("a");
    EXPECT_EQ(edit->ContextMenu(), nullptr) << "a mnemonic chooses";
    // The text is "abc!", so 4 also shows that the letter went to the menu and was not typed over
    // the selection.
    EXPECT_EQ(edit->SelLength(), 4) << "select all";
}

TEST_F(EditFixture, ContextMenuFocusesAndGreysReadOnly) {
    Show();
    second->SetText("read only");
    second->SetReadOnly(true);
    robot.backend().SetClipboardText("x");
    robot.RightClick(AtChar(*second, 2));
    EXPECT_TRUE(second->Focused()) << "a right click takes the focus";
    ASSERT_NE(second->ContextMenu(), nullptr);
    robot.Click(MenuItem(*second, kPaste));
    EXPECT_EQ(second->Text(), "read only") << "paste is greyed in a read-only edit";
    // The greyed Paste left the menu open, so this needs no new right click. Select All does close
    // it, and Copy has to open it again.
    robot.Click(MenuItem(*second, kSelectAll));
    robot.RightClick(AtChar(*second, 2));
    robot.Click(MenuItem(*second, kCopy));
    EXPECT_EQ(robot.backend().ClipboardText(), "read only") << "copy works read-only";
}

TEST_F(EditFixture, MegabytePaste) {
    Show();
    // 1,048,576 characters. They must arrive whole, as one change, with the caret behind the last
    // one.
    const std::string big(1 << 20, 'x');
    robot.Paste(big);
    EXPECT_EQ(edit->Text().size(), big.size());
    EXPECT_EQ(edit->SelStart(), static_cast<int>(big.size()));
    EXPECT_EQ(changes, 1);
    robot.Key(VK_HOME);
    EXPECT_EQ(edit->SelStart(), 0);
    // The unscrolled position is an inset of 1 plus the default left margin of 1.
    EXPECT_EQ(CharPos(*edit, 0).x, 2) << "back at the start, unscrolled";
}

namespace {

TEST_F(EditFixture, CharactersAfterAControlKeyArrive) {
    Show();
    // Some of these characters share their code with a key: '.' is 46 like VK_DELETE, '$' is 36
    // like VK_HOME and '%' is 37 like VK_LEFT. Taken for keys, they would delete or move where
    // they should insert. The '\r' adds nothing to a single-line edit.
    const struct {
        const char* typed;
        const char* text;
    } cases[] = {{"1\b.", "."}, {"a\b$%", "$%"}, {"x\r,;", "x,;"}};
    for (const auto& c : cases) {
        edit->SetText("");
        robot.Click(*edit);
        robot.Type(c.typed);
        EXPECT_EQ(edit->Text(), c.text) << "typed " << c.typed;
    }
}

} // namespace

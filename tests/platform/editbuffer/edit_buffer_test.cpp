/*
 * Drives EditBuffer directly, with no window, and checks its text, selection, typing limit,
 * clipboard strings, undo and word lookup. The selection is a pair of positions: the anchor stays
 * put and the caret moves, so the anchor may lie after the caret. Most tests begin with WithText,
 * which leaves the caret at 0 and nothing to undo, and then change the state step by step, so the
 * order of calls matters. The table tests build a fresh buffer for each row, so no row depends on
 * the one before it.
 */
#include "platform/controls/edit_buffer.h"

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

using dw::EditBuffer;
using dw::LetterCase;

EditBuffer WithText(const std::string& text) {
    EditBuffer buffer;
    buffer.SetText(text);
    return buffer;
}

TEST(EditBuffer, SetTextResetsCaretSelectionAndUndo) {
    EditBuffer buffer = WithText("hello");
    buffer.SetSel(1, 4);
    // Typing over the selection gives SetText an undo step to drop; without it the later CanUndo
    // check would prove nothing.
    buffer.InsertChar('x');
    ASSERT_TRUE(buffer.CanUndo());

    EXPECT_TRUE(buffer.SetText("world"));
    EXPECT_EQ(buffer.Text(), "world");
    EXPECT_EQ(buffer.Caret(), 0);
    EXPECT_EQ(buffer.Anchor(), 0);
    EXPECT_FALSE(buffer.CanUndo());

    // Moves the caret off 0 first, so the check below shows that SetText resets it even when it
    // reports no change.
    buffer.SetSel(2, 3);
    EXPECT_FALSE(buffer.SetText("world")) << "same text is no change";
    EXPECT_EQ(buffer.Caret(), 0) << "caret still goes to 0";
}

TEST(EditBuffer, SetTextIgnoresMaxLengthButAppliesCase) {
    EditBuffer buffer;
    buffer.SetMaxLength(3);
    buffer.SetCase(LetterCase::Upper);
    // The text is longer than the limit of 3 and holds a line break, and both survive: the limit
    // and the single-line rule bind typing, not SetText.
    EXPECT_TRUE(buffer.SetText("abcdef\r\ngh"));
    EXPECT_EQ(buffer.Text(), "ABCDEF\r\nGH");
}

TEST(EditBuffer, SetSelFollowsEmSetSel) {
    struct Case {
        const char* name;
        int start;
        int end;
        int anchor;
        int caret;
    };
    const std::vector<Case> cases = {
        {"forward", 1, 3, 1, 3},
        {"backward", 3, 1, 3, 1},
        {"0 to -1 selects all", 0, -1, 0, 5},
        {"end past the text", 2, 99, 2, 5},
        {"start past the text", 99, 1, 5, 1},
        {"-1 deselects at the caret", -1, 0, 4, 4},
        {"other negative start is the end", -5, 2, 5, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditBuffer buffer = WithText("hello");
        // The row that deselects with -1 needs this earlier selection: its caret at 4 is where the
        // new, empty selection must collapse. The other rows must give the same result whatever
        // was selected before.
        buffer.SetSel(1, 4);
        buffer.SetSel(c.start, c.end);
        EXPECT_EQ(buffer.Anchor(), c.anchor);
        EXPECT_EQ(buffer.Caret(), c.caret);
        // SelStart is the lower end whichever way the selection runs: anchor 3 and caret 1 give
        // start 1 and length 2.
        EXPECT_EQ(buffer.SelStart(), std::min(c.anchor, c.caret));
        EXPECT_EQ(buffer.SelLength(), std::abs(c.caret - c.anchor));
    }
}

TEST(EditBuffer, SetSelectionClampsBothEnds) {
    struct Case {
        const char* name;
        int start;
        int length;
        int anchor;
        int caret;
        std::string sel_text;
    };
    // The start is clamped before the length is added: -3 becomes 0, and a length of 2 then ends
    // at 2, where adding first would give -1 and select nothing. The row with INT_MAX guards the
    // sum, since 1 + INT_MAX does not fit in an int.
    const std::vector<Case> cases = {
        {"inside", 1, 2, 1, 3, "el"},
        {"negative length selects backwards", 3, -2, 3, 1, "el"},
        {"negative length past 0", 2, -10, 2, 0, "he"},
        {"negative start", -3, 2, 0, 2, "he"},
        {"start past the end", 10, 1, 5, 5, ""},
        {"huge length", 1, INT_MAX, 1, 5, "ello"},
        {"empty", 2, 0, 2, 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditBuffer buffer = WithText("hello");
        buffer.SetSelection(c.start, c.length);
        EXPECT_EQ(buffer.Anchor(), c.anchor);
        EXPECT_EQ(buffer.Caret(), c.caret);
        EXPECT_EQ(buffer.SelText(), c.sel_text);
    }
}

TEST(EditBuffer, MoveToPlacesOrExtends) {
    EditBuffer buffer = WithText("hello");
    buffer.MoveTo(2, false);
    // Extending keeps the anchor at 2, so the selection covers 2 to 4. A move without extending
    // takes the anchor along and leaves no selection.
    buffer.MoveTo(4, true);
    EXPECT_EQ(buffer.SelText(), "ll");
    buffer.MoveTo(99, false);
    EXPECT_EQ(buffer.Caret(), 5);
    EXPECT_EQ(buffer.SelLength(), 0);
}

TEST(EditBuffer, ReplaceSelection) {
    EditBuffer buffer = WithText("hello");
    buffer.SetSel(1, 4);
    // Only the part before the line break goes in: "ipp" replaces "ell", and the caret ends behind
    // it at 1 + 3 = 4.
    EXPECT_TRUE(buffer.ReplaceSelection("ipp\r\nignored", true));
    EXPECT_EQ(buffer.Text(), "hippo");
    EXPECT_EQ(buffer.Caret(), 4);
    EXPECT_EQ(buffer.SelLength(), 0);
    EXPECT_TRUE(buffer.Undo());
    EXPECT_EQ(buffer.Text(), "hello");

    // Undo left no selection, so an empty replacement changes nothing and must keep the stored
    // undo step.
    EXPECT_FALSE(buffer.ReplaceSelection("", true)) << "nothing deleted or inserted";
    EXPECT_TRUE(buffer.CanUndo());
    EXPECT_TRUE(buffer.ReplaceSelection("!", false));
    EXPECT_FALSE(buffer.CanUndo()) << "a replacement that cannot be undone drops the undo";
}

TEST(EditBuffer, ReplaceSelectionWorksWhenReadOnlyButTypingDoesNot) {
    EditBuffer buffer = WithText("ab");
    buffer.SetReadOnly(true);
    buffer.SetSel(2, 2);
    EXPECT_FALSE(buffer.InsertChar('c'));
    EXPECT_FALSE(buffer.Paste("c"));
    EXPECT_TRUE(buffer.ReplaceSelection("c", true));
    EXPECT_EQ(buffer.Text(), "abc");
    // The replacement was made with undo allowed, yet Undo is refused as long as the buffer is
    // read-only.
    EXPECT_FALSE(buffer.Undo()) << "undo is an edit of the user";
}

TEST(EditBuffer, InsertCharReportsRefusal) {
    EditBuffer buffer;
    buffer.SetMaxLength(2);
    EXPECT_TRUE(buffer.InsertChar('a'));
    EXPECT_TRUE(buffer.InsertChar('b'));
    EXPECT_FALSE(buffer.InsertChar('c'));
    EXPECT_FALSE(buffer.InsertChar('\n')) << "a single line takes no line break";
    buffer.SetMaxLength(0);
    EXPECT_TRUE(buffer.InsertChar('c')) << "0 is no limit";
    EXPECT_EQ(buffer.Text(), "abc");
}

TEST(EditBuffer, CutAndCopy) {
    EditBuffer buffer = WithText("hello");
    EXPECT_FALSE(buffer.Copy().has_value()) << "no selection";
    // Selected backwards, from 4 down to 1; the copied text still reads forwards.
    buffer.SetSel(4, 1);
    EXPECT_EQ(buffer.Copy().value_or("-"), "ell");
    buffer.SetPassword(true);
    EXPECT_FALSE(buffer.Copy().has_value());
    EXPECT_FALSE(buffer.Cut().has_value());
    EXPECT_EQ(buffer.Text(), "hello");
    buffer.SetPassword(false);
    // No new SetSel is needed, because the refused Copy and Cut left the selection as it was. The
    // "-" makes a missing value fail as a plain mismatch.
    EXPECT_EQ(buffer.Cut().value_or("-"), "ell");
    EXPECT_EQ(buffer.Text(), "ho");
    EXPECT_EQ(buffer.Caret(), 1);
}

TEST(EditBuffer, UndoSwapsBackAndForth) {
    EditBuffer buffer = WithText("one");
    buffer.SelectAll();
    buffer.Paste("two");
    // There is a single undo step, and undoing stores the text it replaced, so a second Undo acts
    // as a redo. Several rounds show that the swap loses nothing.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(buffer.Undo());
        EXPECT_EQ(buffer.Text(), "one");
        EXPECT_EQ(buffer.Caret(), 3);
        EXPECT_TRUE(buffer.CanUndo());
        EXPECT_TRUE(buffer.Undo());
        EXPECT_EQ(buffer.Text(), "two");
    }
    buffer.ClearUndo();
    EXPECT_FALSE(buffer.Undo());
    EXPECT_EQ(buffer.Text(), "two");
}

TEST(EditBuffer, WordAtIncludesTrailingSpaces) {
    struct Case {
        const char* name;
        std::string text;
        int position;
        std::pair<int, int> word;
    };
    // In "ab  cd ef" the words start at 0, 4 and 7. Position 2, right behind "ab", still belongs
    // to that word and gives 0 to 4, while position 3 lies between spaces and gives only the
    // spaces, 2 to 4.
    const std::vector<Case> cases = {
        {"word start", "ab  cd ef", 0, {0, 4}},
        {"inside a word", "ab  cd ef", 1, {0, 4}},
        {"right after a word", "ab  cd ef", 2, {0, 4}},
        {"inside spaces", "ab  cd ef", 3, {2, 4}},
        {"next word", "ab  cd ef", 4, {4, 7}},
        {"last word at the end", "ab  cd ef", 9, {7, 9}},
        {"past the end", "ab  cd ef", 99, {7, 9}},
        {"trailing spaces", "ab  ", 4, {2, 4}},
        {"leading spaces", "  ab", 0, {0, 2}},
        {"empty", "", 0, {0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithText(c.text).WordAt(c.position), c.word) << c.name;
}

TEST(EditBuffer, LargePasteStopsAtTheLineBreakAndUndoes) {
    const std::string line(1 << 20, 'x');
    EditBuffer buffer = WithText("ab");
    buffer.SetSel(1, 1);
    ASSERT_TRUE(buffer.Paste(line + "\nrest"));
    // The line goes between 'a' and 'b' and "\nrest" is dropped, so the length grows by exactly 1
    // << 20 and the caret stands just before 'b'.
    EXPECT_EQ(buffer.Length(), (1 << 20) + 2);
    EXPECT_EQ(buffer.Caret(), (1 << 20) + 1);
    EXPECT_EQ(buffer.Text().back(), 'b');
    ASSERT_TRUE(buffer.Undo());
    EXPECT_EQ(buffer.Text(), "ab");
}

} // namespace

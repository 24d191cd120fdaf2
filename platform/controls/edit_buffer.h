#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace dw {

enum class LetterCase { Normal, Upper, Lower };

// The text model of a single-line edit control: Windows-1252 text, caret, selection, one level of
// undo and the horizontal scroll offset, with the behaviour of the Windows edit control. It knows
// nothing of windows or painting. Positions are character boundaries, 0 to Length().
//
// Every edit returns whether it changed the text (something was deleted or inserted), so the
// owner can raise one change notification for each.
class EditBuffer {
public:
    // The pixel width of a text in the current font. A password edit passes a function that
    // measures the masked text instead.
    using Measure = std::function<int(std::string_view)>;

    const std::string& Text() const { return text_; }
    int Length() const { return static_cast<int>(text_.size()); }
    int Caret() const { return caret_; }
    int Anchor() const { return anchor_; }
    int SelStart() const { return std::min(anchor_, caret_); }
    int SelLength() const { return std::max(anchor_, caret_) - SelStart(); }
    std::string SelText() const;
    bool CanUndo() const { return undo_.has_value(); }

    // 0 or less means no limit. Lowering it leaves a longer text as it is.
    int MaxLength() const { return max_length_; }
    void SetMaxLength(int max_length) { max_length_ = max_length; }
    bool ReadOnly() const { return read_only_; }
    void SetReadOnly(bool read_only) { read_only_ = read_only; }
    // Applies to text inserted or set from now on; the present text keeps its case.
    LetterCase Case() const { return case_; }
    void SetCase(LetterCase letter_case) { case_ = letter_case; }
    bool Password() const { return password_; }
    void SetPassword(bool password) { password_ = password; }

    // A text write: caret to 0, no selection, no undo, no scroll. Not limited by MaxLength.
    bool SetText(std::string_view text);
    // EM_SETSEL: start -1 removes the selection and keeps the caret; any other negative value
    // means the end of the text. The caret goes to `end`, the anchor to `start`.
    void SetSel(int start, int end);
    // The selection from start to start + length, with the caret at start + length: start is
    // clamped into the text first, then the end; a negative length selects backwards.
    void SetSelection(int start, int length);
    void SelectAll();
    // Places the caret, keeping the anchor when `extend` is set: a click or a drag.
    void MoveTo(int position, bool extend);

    // EM_REPLACESEL: text up to its first line break, in the edit's case and cut to what
    // MaxLength leaves room for. Works in a read-only edit. Without `can_undo` the undo is lost.
    bool ReplaceSelection(std::string_view text, bool can_undo);
    // A typed character; false when it is refused (read-only, or no room left), so the owner
    // can beep.
    bool InsertChar(unsigned char c);
    bool Backspace();
    bool Delete();
    // The text for the clipboard, or nothing when there is no selection, the edit is a password
    // edit, or (for Cut) read-only.
    std::optional<std::string> Cut();
    std::optional<std::string> Copy() const;
    bool Paste(std::string_view clipboard);
    // Swaps the text and caret with the saved ones, so a second Undo redoes.
    bool Undo();
    void ClearUndo() { undo_.reset(); }

    // Caret keys. Without `extend` a selection collapses: Left to its start, Right to its end.
    void MoveLeft(bool extend);
    void MoveRight(bool extend);
    void MoveHome(bool extend);
    void MoveEnd(bool extend);
    void MoveWordLeft(bool extend);
    void MoveWordRight(bool extend);

    // The word at a boundary together with the spaces after it (what a double click selects),
    // or the run of spaces there; [first, second).
    std::pair<int, int> WordAt(int position) const;

    // The boundary nearest to x, in pixels from the start of the text.
    int PositionFromX(int x, const Measure& measure) const;
    int XFromPosition(int position, const Measure& measure) const;
    // Scrolls so that the caret lies inside [ScrollX(), ScrollX() + visible_width).
    void ScrollToCaret(int visible_width, const Measure& measure);
    int ScrollX() const { return scroll_x_; }

private:
    // The saved text is text_ with [pos, pos + inserted) replaced by `deleted`; the saved caret
    // is `caret`. Consecutive typing, Backspace and Delete at the caret extend one record, as
    // the Windows edit control undoes a typed run at once.
    struct UndoRecord {
        int pos = 0;
        int inserted = 0;
        std::string deleted;
        int caret = 0;
    };

    int Clamp(int position) const;
    int RoomFor(int length) const;
    void ApplyCase(std::string& text) const;
    // Text as insertion takes it: up to its first line break, in the edit's case.
    std::string Prepared(std::string_view text) const;
    // Replaces the selection, starting a new undo record when `can_undo`.
    void ReplaceRange(std::string_view text, bool can_undo);
    bool RunEndsAtCaret() const;
    void Move(int position, bool extend);
    int WordLeftOf(int position) const;
    int WordRightOf(int position) const;
    bool IsSpace(int position) const { return text_[static_cast<size_t>(position)] == ' '; }

    std::string text_;
    int caret_ = 0;
    int anchor_ = 0;
    std::optional<UndoRecord> undo_;
    // Whether typing, Backspace and Delete may still extend the undo record.
    bool run_open_ = false;
    int max_length_ = 0;
    bool read_only_ = false;
    LetterCase case_ = LetterCase::Normal;
    bool password_ = false;
    int scroll_x_ = 0;
};

} // namespace dw

/*
 * Edits one line of single-byte text with a caret and an anchor; the span between them is the
 * selection. Inserted text is trimmed and cased by Prepared, cut by RoomFor, and lands through
 * ReplaceRange, or directly in text_ while a typed run continues. Text and undo record must change
 * together, because Undo indexes text_ with the record's numbers unchecked. Caret moves, pastes,
 * cuts and Undo clear run_open_, so the next keystroke starts a new record. Pixel queries rely on
 * a measuring function passed in by the caller.
 */
#include "platform/controls/edit_buffer.h"

#include <cstdint>

#include "platform/system/ansi_string.h"

namespace dw {

std::string EditBuffer::SelText() const {
    return text_.substr(static_cast<size_t>(SelStart()), static_cast<size_t>(SelLength()));
}

// The comparison is made after casing: setting "abc" over "ABC" in an upper-case edit returns
// false. The state is reset even then, and the undo record must go because its positions refer to
// the old text.
bool EditBuffer::SetText(std::string_view text) {
    std::string cased(text);
    ApplyCase(cased);
    const bool changed = cased != text_;
    text_ = std::move(cased);
    caret_ = anchor_ = 0;
    undo_.reset();
    run_open_ = false;
    scroll_x_ = 0;
    return changed;
}

void EditBuffer::SetSel(int start, int end) {
    const int length = Length();
    if (start == -1) {
        anchor_ = caret_;
    } else {
        // The ends are not sorted, so the caret may precede the anchor: in a text of 10, SetSel(8,
        // 3) selects 3 to 8 with the caret at 3.
        anchor_ = start < 0 ? length : std::min(start, length);
        caret_ = end < 0 ? length : std::min(end, length);
    }
    run_open_ = false;
}

void EditBuffer::SetSelection(int start, int length) {
    const int first = Clamp(start);
    // The sum is taken in 64 bits, so a huge length cannot overflow before it is clamped. With 10
    // characters, start 4 and length -2 give anchor 4 and caret 2.
    const int64_t end = std::clamp<int64_t>(static_cast<int64_t>(first) + length, 0, Length());
    SetSel(first, static_cast<int>(end));
}

void EditBuffer::SelectAll() {
    SetSel(0, Length());
}

void EditBuffer::MoveTo(int position, bool extend) {
    Move(Clamp(position), extend);
}

bool EditBuffer::ReplaceSelection(std::string_view text, bool can_undo) {
    std::string inserted = Prepared(text);
    inserted.resize(static_cast<size_t>(RoomFor(static_cast<int>(inserted.size()))));
    // An edit that records nothing must drop the older record too, since its positions would no
    // longer fit the text.
    if (!can_undo)
        undo_.reset();
    run_open_ = false;
    if (inserted.empty() && SelLength() == 0)
        return false;
    ReplaceRange(inserted, can_undo);
    return true;
}

bool EditBuffer::InsertChar(unsigned char c) {
    // RoomFor counts the selection as already removed, so a full edit still accepts a character
    // typed over a selection.
    if (read_only_ || RoomFor(1) < 1)
        return false;
    const std::string typed = Prepared(std::string(1, static_cast<char>(c)));
    // Prepared cuts at a line break, so a typed carriage return or line feed comes back empty and
    // is refused.
    if (typed.empty())
        return false;
    if (RunEndsAtCaret()) {
        // The character lands at the end of the record's inserted range, so lengthening that range
        // by one keeps it exact. The deleted text and saved caret stay those from the start of the
        // run.
        text_.insert(static_cast<size_t>(caret_), typed);
        ++undo_->inserted;
        anchor_ = ++caret_;
    } else {
        ReplaceRange(typed, true);
    }
    run_open_ = true;
    return true;
}

bool EditBuffer::Backspace() {
    if (read_only_)
        return false;
    if (SelLength() == 0) {
        if (caret_ == 0)
            return false;
        const char gone = text_[static_cast<size_t>(caret_ - 1)];
        // Outside a run a new record starts. Inside one, a character typed in the run just shrinks
        // the inserted range; once that is empty, older text is eaten and the record grows
        // leftwards. In "abcd" with the caret at 3, two Backspaces leave pos 1 and deleted "bc".
        if (!RunEndsAtCaret())
            undo_ = UndoRecord{caret_ - 1, 0, std::string(1, gone), caret_};
        else if (undo_->inserted > 0)
            --undo_->inserted;
        else {
            undo_->deleted.insert(undo_->deleted.begin(), gone);
            --undo_->pos;
        }
        text_.erase(static_cast<size_t>(caret_ - 1), 1);
        anchor_ = --caret_;
    } else {
        ReplaceRange({}, true);
    }
    run_open_ = true;
    return true;
}

bool EditBuffer::Delete() {
    if (read_only_)
        return false;
    if (SelLength() == 0) {
        if (caret_ == Length())
            return false;
        const char gone = text_[static_cast<size_t>(caret_)];
        // Text removed after the caret follows what the record already holds, so it is appended:
        // two Deletes at 1 in "abcd" save "bc" with pos still 1.
        if (RunEndsAtCaret())
            undo_->deleted.push_back(gone);
        else
            undo_ = UndoRecord{caret_, 0, std::string(1, gone), caret_};
        text_.erase(static_cast<size_t>(caret_), 1);
    } else {
        ReplaceRange({}, true);
    }
    run_open_ = true;
    return true;
}

std::optional<std::string> EditBuffer::Cut() {
    if (read_only_)
        return std::nullopt;
    std::optional<std::string> cut = Copy();
    if (cut) {
        ReplaceRange({}, true);
        // Typing after a cut gets its own record, so one Undo does not take back both.
        run_open_ = false;
    }
    return cut;
}

std::optional<std::string> EditBuffer::Copy() const {
    if (password_ || SelLength() == 0)
        return std::nullopt;
    return SelText();
}

bool EditBuffer::Paste(std::string_view clipboard) {
    if (read_only_)
        return false;
    return ReplaceSelection(clipboard, true);
}

bool EditBuffer::Undo() {
    if (read_only_ || !undo_)
        return false;
    // The record is turned into its own inverse. If "X" replaced "b" in "ab", the record holds pos
    // 1, inserted 1 and deleted "b"; Undo restores "ab" and leaves "X" as the deleted text, ready
    // for the redo.
    UndoRecord& r = *undo_;
    const bool changed = r.inserted > 0 || !r.deleted.empty();
    std::string removed = text_.substr(static_cast<size_t>(r.pos), static_cast<size_t>(r.inserted));
    text_.replace(static_cast<size_t>(r.pos), static_cast<size_t>(r.inserted), r.deleted);
    r.inserted = static_cast<int>(r.deleted.size());
    r.deleted = std::move(removed);
    std::swap(caret_, r.caret);
    caret_ = anchor_ = Clamp(caret_);
    run_open_ = false;
    return changed;
}

void EditBuffer::MoveLeft(bool extend) {
    if (!extend && SelLength() > 0)
        Move(SelStart(), false);
    else
        Move(std::max(caret_ - 1, 0), extend);
}

void EditBuffer::MoveRight(bool extend) {
    if (!extend && SelLength() > 0)
        Move(SelStart() + SelLength(), false);
    else
        Move(std::min(caret_ + 1, Length()), extend);
}

void EditBuffer::MoveHome(bool extend) {
    Move(0, extend);
}

void EditBuffer::MoveEnd(bool extend) {
    Move(Length(), extend);
}

void EditBuffer::MoveWordLeft(bool extend) {
    Move(WordLeftOf(caret_), extend);
}

void EditBuffer::MoveWordRight(bool extend) {
    Move(WordRightOf(caret_), extend);
}

// In "ab  cd", boundary 2 steps back into the first word and gives {0, 4}, while boundary 3 has
// spaces on both sides and gives {2, 4}.
std::pair<int, int> EditBuffer::WordAt(int position) const {
    const int length = Length();
    if (length == 0)
        return {0, 0};
    int i = Clamp(position);
    // A boundary right after a word belongs to that word, as a click on its last half does.
    if ((i == length || IsSpace(i)) && i > 0 && !IsSpace(i - 1))
        --i;
    // Boundary Length() has no character to test; after trailing spaces the last space stands in
    // for it.
    i = std::min(i, length - 1);
    int start = i;
    if (IsSpace(i)) {
        while (start > 0 && IsSpace(start - 1))
            --start;
        int end = i;
        while (end < length && IsSpace(end))
            ++end;
        return {start, end};
    }
    while (start > 0 && !IsSpace(start - 1))
        --start;
    return {start, WordRightOf(i)};
}

int EditBuffer::PositionFromX(int x, const Measure& measure) const {
    const int length = Length();
    if (x <= 0 || length == 0)
        return 0;
    const auto width = [&](int k) { return XFromPosition(k, measure); };
    if (width(length) < x)
        return length;
    // Widths grow with the prefix, so the first boundary at or past x is found by bisection.
    int lo = 1;
    int hi = length;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (width(mid) >= x)
            hi = mid;
        else
            lo = mid + 1;
    }
    // lo is now the first boundary at or past x, and the nearer neighbour wins, a tie going right.
    // With characters 8 wide, x = 11 gives boundary 1 and x = 12 gives 2.
    return x - width(lo - 1) < width(lo) - x ? lo - 1 : lo;
}

int EditBuffer::XFromPosition(int position, const Measure& measure) const {
    const int p = Clamp(position);
    if (p == 0)
        return 0;
    return measure(std::string_view(text_).substr(0, static_cast<size_t>(p)));
}

void EditBuffer::ScrollToCaret(int visible_width, const Measure& measure) {
    const int width = std::max(visible_width, 1);
    const int x = XFromPosition(caret_, measure);
    // Every character is at least a pixel wide, so a text can only fit when fewer characters
    // than pixels follow the caret; that keeps this check from measuring a long text.
    if (scroll_x_ > 0 && x < width && Length() - caret_ < width - x &&
        XFromPosition(Length(), measure) < width)
        scroll_x_ = 0;
    // Scrolling overshoots so that the caret does not stick to the border. With width 90, a caret
    // at 200 and scroll 0 give scroll 140; moving back to 100 then gives 70, a third of the width
    // before the caret.
    if (x < scroll_x_)
        scroll_x_ = std::max(0, x - width / 3);
    else if (x >= scroll_x_ + width)
        scroll_x_ = x - width * 2 / 3;
}

int EditBuffer::Clamp(int position) const {
    return std::clamp(position, 0, Length());
}

int EditBuffer::RoomFor(int length) const {
    if (max_length_ <= 0)
        return length;
    // With a limit of 5, 4 characters and 2 of them selected, 3 may be inserted. A text already
    // over the limit gives 0, not a negative room.
    const int kept = Length() - SelLength();
    return std::clamp(max_length_ - kept, 0, length);
}

void EditBuffer::ApplyCase(std::string& text) const {
    if (case_ == LetterCase::Upper)
        for (char& c : text)
            c = static_cast<char>(UpperChar(static_cast<unsigned char>(c)));
    else if (case_ == LetterCase::Lower)
        for (char& c : text)
            c = static_cast<char>(LowerChar(static_cast<unsigned char>(c)));
}

std::string EditBuffer::Prepared(std::string_view text) const {
    // Two single-character searches run far faster than find_first_of on a long paste.
    std::string line(text.substr(0, std::min(text.find('\r'), text.find('\n'))));
    ApplyCase(line);
    return line;
}

void EditBuffer::ReplaceRange(std::string_view text, bool can_undo) {
    const int start = SelStart();
    const int length = SelLength();
    // The record copies the selected text and caret, so it must be made before the replace below.
    // Without can_undo the old record is left alone, and the caller has to clear it.
    if (can_undo)
        undo_ = UndoRecord{start, static_cast<int>(text.size()),
                           text_.substr(static_cast<size_t>(start), static_cast<size_t>(length)),
                           caret_};
    text_.replace(static_cast<size_t>(start), static_cast<size_t>(length), text);
    caret_ = anchor_ = start + static_cast<int>(text.size());
}

// A run continues only while the caret stands right behind the record's inserted text; anywhere
// else, extending the record would make it cover the wrong characters.
bool EditBuffer::RunEndsAtCaret() const {
    return run_open_ && undo_ && SelLength() == 0 && caret_ == undo_->pos + undo_->inserted;
}

void EditBuffer::Move(int position, bool extend) {
    caret_ = position;
    if (!extend)
        anchor_ = position;
    run_open_ = false;
}

// Skips spaces, then the word before them, so it stops at a word's start: in "ab  cd", 5 goes to 4
// and 4 goes to 0.
int EditBuffer::WordLeftOf(int position) const {
    int p = position;
    while (p > 0 && IsSpace(p - 1))
        --p;
    while (p > 0 && !IsSpace(p - 1))
        --p;
    return p;
}

// Skips the rest of the word, then the spaces after it; WordAt relies on this to include trailing
// spaces.
int EditBuffer::WordRightOf(int position) const {
    const int length = Length();
    int p = position;
    while (p < length && !IsSpace(p))
        ++p;
    while (p < length && IsSpace(p))
        ++p;
    return p;
}

} // namespace dw

/*
 * Maps key presses and control characters to edit actions and runs them on an EditBuffer.
 * KeyAction and CharAction only look up tables, so the caller passes their result on to Apply,
 * which finds the handler for the action. Handlers share one signature and report whether the text
 * changed, so caret moves and copying return false. The clipboard is reached only through the
 * EditClipboard interface.
 */
#include "platform/controls/edit_keys.h"

#include "platform/winapi/char_codes.h"
#include "platform/winapi/virtual_keys.h"

namespace dw {

namespace {

// All three fields must match exactly, so a combination without a row, such as Ctrl+Up or
// Ctrl+Delete, yields no action.
struct KeyBinding {
    int vk;
    bool shift;
    bool ctrl;
    EditAction action;
};

// A single-line edit treats Up and Down as Left and Right. Ctrl does not change Home and End,
// as there is only one line.
constexpr KeyBinding kKeys[] = {
    {VK_LEFT, false, false, EditAction::MoveLeft},
    {VK_LEFT, true, false, EditAction::SelectLeft},
    {VK_LEFT, false, true, EditAction::MoveWordLeft},
    {VK_LEFT, true, true, EditAction::SelectWordLeft},
    {VK_RIGHT, false, false, EditAction::MoveRight},
    {VK_RIGHT, true, false, EditAction::SelectRight},
    {VK_RIGHT, false, true, EditAction::MoveWordRight},
    {VK_RIGHT, true, true, EditAction::SelectWordRight},
    {VK_UP, false, false, EditAction::MoveLeft},
    {VK_UP, true, false, EditAction::SelectLeft},
    {VK_DOWN, false, false, EditAction::MoveRight},
    {VK_DOWN, true, false, EditAction::SelectRight},
    {VK_HOME, false, false, EditAction::MoveHome},
    {VK_HOME, true, false, EditAction::SelectHome},
    {VK_HOME, false, true, EditAction::MoveHome},
    {VK_HOME, true, true, EditAction::SelectHome},
    {VK_END, false, false, EditAction::MoveEnd},
    {VK_END, true, false, EditAction::SelectEnd},
    {VK_END, false, true, EditAction::MoveEnd},
    {VK_END, true, true, EditAction::SelectEnd},
    {VK_DELETE, false, false, EditAction::Delete},
    {VK_DELETE, true, false, EditAction::Cut},
    {VK_INSERT, false, true, EditAction::Copy},
    {VK_INSERT, true, false, EditAction::Paste},
};

// Windows delivers Backspace and Ctrl with a letter as WM_CHAR control codes, so these are matched
// by character here. Listing them in kKeys as well would let one key press act twice if the caller
// handles both messages.
struct CharBinding {
    unsigned char c;
    EditAction action;
};

constexpr CharBinding kChars[] = {
    {chars::kCtrlA, EditAction::SelectAll},     {chars::kCtrlC, EditAction::Copy},
    {chars::kBackspace, EditAction::Backspace}, {chars::kCtrlV, EditAction::Paste},
    {chars::kCtrlX, EditAction::Cut},           {chars::kCtrlZ, EditAction::Undo},
};

// Each pairing of a move method and an extend flag becomes a plain function of its own, so it fits
// the function pointer in kActions. The Move and Select actions thus share the same buffer
// methods.
template <void (EditBuffer::*Move)(bool), bool Extend>
bool MoveCaret(EditBuffer& buffer, EditClipboard&) {
    (buffer.*Move)(Extend);
    return false;
}

bool SelectAll(EditBuffer& buffer, EditClipboard&) {
    buffer.SelectAll();
    return false;
}

bool Backspace(EditBuffer& buffer, EditClipboard&) {
    return buffer.Backspace();
}

bool Delete(EditBuffer& buffer, EditClipboard&) {
    return buffer.Delete();
}

bool Cut(EditBuffer& buffer, EditClipboard& clipboard) {
    const std::optional<std::string> cut = buffer.Cut();
    // The buffer gives nothing for an empty selection, a password edit or a read-only one; the
    // clipboard then keeps what it had.
    if (cut)
        clipboard.SetText(*cut);
    return cut.has_value();
}

bool Copy(EditBuffer& buffer, EditClipboard& clipboard) {
    if (const std::optional<std::string> copied = buffer.Copy())
        clipboard.SetText(*copied);
    // Copying leaves the text as it was, so the result is false even when the clipboard was
    // filled.
    return false;
}

bool Paste(EditBuffer& buffer, EditClipboard& clipboard) {
    // Testing ReadOnly first avoids fetching the clipboard text for a paste that the buffer would
    // refuse anyway.
    return !buffer.ReadOnly() && buffer.Paste(clipboard.Text());
}

bool Undo(EditBuffer& buffer, EditClipboard&) {
    return buffer.Undo();
}

struct ActionBinding {
    EditAction action;
    bool (*run)(EditBuffer&, EditClipboard&);
};

// Every EditAction needs a row here: Apply returns false for one without a row, which looks the
// same as an action that changed nothing. The order of the rows does not matter, as the lookup
// compares the action itself.
constexpr ActionBinding kActions[] = {
    {EditAction::MoveLeft, MoveCaret<&EditBuffer::MoveLeft, false>},
    {EditAction::MoveRight, MoveCaret<&EditBuffer::MoveRight, false>},
    {EditAction::MoveHome, MoveCaret<&EditBuffer::MoveHome, false>},
    {EditAction::MoveEnd, MoveCaret<&EditBuffer::MoveEnd, false>},
    {EditAction::MoveWordLeft, MoveCaret<&EditBuffer::MoveWordLeft, false>},
    {EditAction::MoveWordRight, MoveCaret<&EditBuffer::MoveWordRight, false>},
    {EditAction::SelectLeft, MoveCaret<&EditBuffer::MoveLeft, true>},
    {EditAction::SelectRight, MoveCaret<&EditBuffer::MoveRight, true>},
    {EditAction::SelectHome, MoveCaret<&EditBuffer::MoveHome, true>},
    {EditAction::SelectEnd, MoveCaret<&EditBuffer::MoveEnd, true>},
    {EditAction::SelectWordLeft, MoveCaret<&EditBuffer::MoveWordLeft, true>},
    {EditAction::SelectWordRight, MoveCaret<&EditBuffer::MoveWordRight, true>},
    {EditAction::Backspace, Backspace},
    {EditAction::Delete, Delete},
    {EditAction::SelectAll, SelectAll},
    {EditAction::Cut, Cut},
    {EditAction::Copy, Copy},
    {EditAction::Paste, Paste},
    {EditAction::Undo, Undo},
};

} // namespace

std::optional<EditAction> KeyAction(int vk, bool shift, bool ctrl) {
    for (const KeyBinding& k : kKeys)
        if (k.vk == vk && k.shift == shift && k.ctrl == ctrl)
            return k.action;
    return std::nullopt;
}

std::optional<EditAction> CharAction(unsigned char c) {
    for (const CharBinding& b : kChars)
        if (b.c == c)
            return b.action;
    return std::nullopt;
}

bool InsertsChar(unsigned char c) {
    // Code 127 lies above the space but is a control code, which Windows sends for Ctrl+Backspace,
    // so it needs its own test. The parameter is unsigned; as a signed char, codes from 128 up
    // would be negative and fail the first comparison.
    return c >= chars::kSpace && c != chars::kDelete;
}

bool Apply(EditBuffer& buffer, EditAction action, EditClipboard& clipboard) {
    for (const ActionBinding& a : kActions)
        if (a.action == action)
            return a.run(buffer, clipboard);
    return false;
}

} // namespace dw

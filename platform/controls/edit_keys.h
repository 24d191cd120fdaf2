#pragma once

#include <optional>
#include <string>

#include "platform/controls/edit_buffer.h"

namespace dw {

// What a key or a control character does to a single-line edit. The Select variants move the
// caret and keep the anchor (Shift held).
enum class EditAction {
    MoveLeft,
    MoveRight,
    MoveHome,
    MoveEnd,
    MoveWordLeft,
    MoveWordRight,
    SelectLeft,
    SelectRight,
    SelectHome,
    SelectEnd,
    SelectWordLeft,
    SelectWordRight,
    Backspace,
    Delete,
    SelectAll,
    Cut,
    Copy,
    Paste,
    Undo,
};

// Where Cut and Copy put their text and where Paste takes it from.
class EditClipboard {
public:
    virtual ~EditClipboard() = default;
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
};

// The action of a key press (WM_KEYDOWN), or nothing for a key the edit leaves alone.
std::optional<EditAction> KeyAction(int vk, bool shift, bool ctrl);
// The action of a control character (WM_CHAR); nothing for printable and ignored characters.
std::optional<EditAction> CharAction(unsigned char c);
// Whether a character message types the character: 32 to 255 except 127.
bool InsertsChar(unsigned char c);
// Performs the action; true when it changed the text.
bool Apply(EditBuffer& buffer, EditAction action, EditClipboard& clipboard);

} // namespace dw

#pragma once

#include <optional>

namespace dw {

// What a key does in a message box, as the classic box answers it.
enum class MessageBoxKeyAction {
    PressFocused, // Enter: the focused button, which is the default one
    HoldFocused,  // Space down: the focused button shows pressed until Space comes up
    Cancel,       // Esc: Cancel, or OK where it stands alone; nothing otherwise
    Next,         // Tab, Right, Down: the focus to the next button, round the row
    Previous,     // Shift+Tab, Left, Up
};

// The action of a virtual key pressed with or without Shift; none for any other key.
std::optional<MessageBoxKeyAction> MessageBoxKey(int vk, bool shift);

} // namespace dw

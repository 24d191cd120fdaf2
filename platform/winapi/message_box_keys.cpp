/*
 * Turns a virtual key and the Shift state into a message box action by searching a small constant
 * table, where the first matching row wins.
 */
#include "platform/winapi/message_box_keys.h"

#include "platform/winapi/virtual_keys.h"

namespace dw {
namespace {

struct KeyRow {
    int vk;
    std::optional<bool> shift; // none: either
    MessageBoxKeyAction action;
};

using A = MessageBoxKeyAction;
// Tab alone needs two rows, as Shift turns its direction; the other keys act alike with or without
// Shift.
constexpr KeyRow kKeys[] = {
    {VK_RETURN, std::nullopt, A::PressFocused},
    {VK_SPACE, std::nullopt, A::HoldFocused},
    {VK_ESCAPE, std::nullopt, A::Cancel},
    {VK_TAB, false, A::Next},
    {VK_TAB, true, A::Previous},
    {VK_RIGHT, std::nullopt, A::Next},
    {VK_DOWN, std::nullopt, A::Next},
    {VK_LEFT, std::nullopt, A::Previous},
    {VK_UP, std::nullopt, A::Previous},
};

} // namespace

std::optional<MessageBoxKeyAction> MessageBoxKey(int vk, bool shift) {
    for (const KeyRow& row : kKeys)
        if (row.vk == vk && (!row.shift || *row.shift == shift))
            return row.action;
    return std::nullopt;
}

} // namespace dw

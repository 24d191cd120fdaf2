/*
 * Keeps a table of key states that presses and releases write and the state queries read. Every
 * change goes through one setter, which ignores codes outside 0 to 255 and links each generic
 * modifier to its sided variants. The modifier bits are also kept as they came, and the mouse
 * flags take Shift and Ctrl from those bits, not from the table.
 */
#include "platform/winapi/keyboard_state.h"

#include "platform/backend/backend.h"
#include "platform/winapi/messages.h"
#include "platform/winapi/virtual_keys.h"

namespace dw {

void KeyboardState::SetModifiers(unsigned mods) {
    mods_ = mods;
    Set(VK_SHIFT, (mods & kModShift) != 0);
    Set(VK_CONTROL, (mods & kModCtrl) != 0);
    Set(VK_MENU, (mods & kModAlt) != 0);
}

void KeyboardState::Press(int vk, bool repeat) {
    if (!Valid(vk))
        return;
    // Tested before Set marks the key as down, so holding a key flips its toggle only once.
    if (!repeat && !down_[vk])
        toggled_[vk] = !toggled_[vk];
    Set(vk, true);
}

void KeyboardState::Release(int vk) {
    Set(vk, false);
}

void KeyboardState::Set(int vk, bool down) {
    if (!Valid(vk))
        return;
    down_[vk] = down;
    // The generic modifier keys and their left-hand variants go together.
    const auto pair = [&](int generic, int left) {
        if (vk == generic)
            down_[left] = down;
        else if (vk == left || vk == left + 1)
            down_[generic] = down;
    };
    pair(VK_SHIFT, VK_LSHIFT);
    pair(VK_CONTROL, VK_LCONTROL);
    pair(VK_MENU, VK_LMENU);
}

SHORT KeyboardState::State(int vk) const {
    unsigned v = Toggled(vk) ? 1 : 0;
    if (Down(vk))
        v |= 0x8000;
    // A key both down and toggled gives 0x8001, which is negative as a SHORT.
    return static_cast<SHORT>(v);
}

bool KeyboardState::AnyButtonDown() const {
    return Down(VK_LBUTTON) || Down(VK_RBUTTON) || Down(VK_MBUTTON);
}

WPARAM KeyboardState::MouseKeys() const {
    WPARAM keys = 0;
    if (Down(VK_LBUTTON))
        keys |= MK_LBUTTON;
    if (Down(VK_RBUTTON))
        keys |= MK_RBUTTON;
    if (Down(VK_MBUTTON))
        keys |= MK_MBUTTON;
    if (mods_ & kModShift)
        keys |= MK_SHIFT;
    if (mods_ & kModCtrl)
        keys |= MK_CONTROL;
    return keys;
}

} // namespace dw

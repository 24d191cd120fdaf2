#include "platform/winapi/menu_key.h"

#include "platform/backend/backend.h"
#include "platform/winapi/virtual_keys.h"

namespace dw {

MenuKey::Action MenuKey::Down(int vk, unsigned mods, bool free) {
    const bool was_armed = armed_;
    armed_ = false;
    const bool alt_alone = vk == VK_MENU && mods == kModAlt;
    const bool f10_alone = vk == VK_F10 && mods == 0;
    // A second Alt or F10 leaves the armed state without arming it again, as a toggle.
    alone_ = free && !was_armed && (alt_alone || f10_alone) ? vk : 0;
    if (!was_armed || !free)
        return Action::Pass;
    switch (vk) {
    case VK_DOWN:
    case VK_UP:
    case VK_SPACE:
    case VK_RETURN:
        return mods == 0 ? Action::Open : Action::Pass;
    case VK_ESCAPE:
        return Action::Eat;
    default:
        return Action::Pass;
    }
}

void MenuKey::Up(int vk) {
    if (vk != 0 && vk == alone_)
        armed_ = true;
    alone_ = 0;
}

void MenuKey::Cancel() {
    alone_ = 0;
    armed_ = false;
}

} // namespace dw

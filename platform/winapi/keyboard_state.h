#pragma once

#include <array>
#include <cstdint>

#include "platform/winapi/handles.h"

namespace dw {

// Which keys and mouse buttons are down as of the last input, for GetKeyState and the MK_
// flags, and the toggle state of the lock keys.
class KeyboardState {
public:
    // Takes the modifier bits (dw::KeyMod) that came with an input event.
    void SetModifiers(unsigned mods);
    void Press(int vk, bool repeat);
    void Release(int vk);
    bool Down(int vk) const { return Valid(vk) && down_[vk]; }
    bool Toggled(int vk) const { return Valid(vk) && toggled_[vk]; }
    SHORT State(int vk) const;
    bool AnyButtonDown() const;
    // MK_ flags of the buttons and of Shift and Ctrl.
    WPARAM MouseKeys() const;
    unsigned Modifiers() const { return mods_; }

private:
    static bool Valid(int vk) { return vk >= 0 && vk < 256; }
    void Set(int vk, bool down);

    std::array<bool, 256> down_{};
    std::array<bool, 256> toggled_{};
    unsigned mods_ = 0;
};

} // namespace dw

#pragma once

namespace dw {

// The window menu's key for a window without a menu bar, as the classic platform has it: Alt
// or F10 pressed and released with no other key between arms it, and then Down, Up, Space or
// Enter opens the window menu. Escape, any other key or a click disarms it; nothing shows
// while it is armed.
class MenuKey {
public:
    enum class Action {
        Pass, // the key goes on as usual
        Eat,  // the key disarmed the menu key and goes no further
        Open, // the key opens the window menu and goes no further
    };

    // A key went down with the modifiers `mods` (KeyMod bits). `free`: no menu, drag or other
    // grab takes the keys now, so Alt belongs to the window.
    Action Down(int vk, unsigned mods, bool free);
    // A key came up: Alt or F10 alone arms.
    void Up(int vk);
    void Cancel();
    bool Armed() const { return armed_; }

private:
    int alone_ = 0; // Alt or F10, down with no other key since
    bool armed_ = false;
};

} // namespace dw

#pragma once

#include "platform/backend/backend.h"
#include "platform/winapi/menu_key.h"
#include "platform/winapi/window_record.h"

namespace dw {

class WindowSystem;

// Turns the backend's key and text events into keyboard messages for the focus window (or
// the active window when nothing has the focus), and makes the characters as TranslateMessage
// does: control codes from keys, WM_SYSCHAR for Alt, and from the text one character per
// character, in Windows-1252.
class KeyboardRouter {
public:
    explicit KeyboardRouter(WindowSystem& system) : system_(system) {}

    void Handle(const InputEvent& event);
    // A click or the window losing the focus disarms Alt or F10 pressed alone.
    void CancelMenuKey() { menu_key_.Cancel(); }

    // The character a key makes by itself, or -1: Backspace 8, Tab 9, Enter 13, Escape 27,
    // Ctrl+letter 1 to 26 and the other Ctrl codes. Printable characters come as text.
    static int ControlChar(int vk, unsigned mods);
    // The WM_SYSCHAR of Alt with a key, or -1: the letter (upper case with Shift or Caps
    // Lock), the digit, space, Backspace, Enter.
    static int AltChar(int vk, unsigned mods, bool caps_lock);

private:
    void KeyDown(const InputEvent& event);
    void KeyUp(const InputEvent& event);
    void Text(const InputEvent& event);
    HWND Target() const;
    bool Deliver(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);
    // Lets the menu key see a key going down; true when it used the key up.
    bool MenuKeyTook(int vk, unsigned mods);

    WindowSystem& system_;
    // A text event that follows a key whose character was already made (or whose key message
    // the pre-translate hook took) is dropped, so one key never gives two characters.
    bool drop_text_ = false;
    MenuKey menu_key_;
};

} // namespace dw

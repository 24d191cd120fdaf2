/*
 * Takes backend events in at Handle and sends window messages out through Deliver. A key going
 * down first updates the shared KeyboardState, is then offered to an open menu and to the MenuKey,
 * and only after that reaches a window, followed by the character it makes by itself. Printable
 * characters arrive later as text events. The flag drop_text_ joins the two paths: KeyDown sets it
 * when the key is used up, and Text spends it on the next text.
 */
#include "platform/winapi/keyboard_router.h"

#include <string>

#include "platform/winapi/backend_translation.h"
#include "platform/winapi/char_codes.h"
#include "platform/winapi/virtual_keys.h"
#include "platform/winapi/window_system.h"

namespace dw {
namespace {

bool IsLetter(int vk) {
    return vk >= 'A' && vk <= 'Z';
}
bool IsDigit(int vk) {
    return vk >= '0' && vk <= '9';
}

} // namespace

int KeyboardRouter::ControlChar(int vk, unsigned mods) {
    const bool ctrl = mods & kModCtrl, alt = mods & kModAlt;
    // Alt rules out a control character even with Ctrl held, because that pair is AltGr, whose
    // character comes as text.
    if (alt)
        return -1;
    switch (vk) {
    case VK_BACK:
        return ctrl ? chars::kDelete : chars::kBackspace;
    case VK_TAB:
        return ctrl ? -1 : chars::kTab;
    case VK_RETURN:
        return ctrl ? chars::kLineFeed : chars::kReturn;
    case VK_ESCAPE:
        return ctrl ? -1 : chars::kEscape;
    case VK_SPACE:
        return ctrl ? chars::kSpace : -1;
    case VK_OEM_4:
        return ctrl ? chars::kEscape : -1;
    case VK_OEM_5:
        return ctrl ? chars::kCtrlBackslash : -1;
    case VK_OEM_6:
        return ctrl ? chars::kCtrlBracketRight : -1;
    default:
        // Letters map by their place in the alphabet: Ctrl+C gives 'C' - 'A' + 1 = 3.
        return ctrl && IsLetter(vk) ? vk - 'A' + chars::kCtrlA : -1;
    }
}

int KeyboardRouter::AltChar(int vk, unsigned mods, bool caps_lock) {
    const bool shift = mods & kModShift;
    // Shift and Caps Lock cancel each other out: with just one of them 'A' stays 65, with both or
    // neither it becomes 97.
    if (IsLetter(vk))
        return shift != caps_lock ? vk : vk - 'A' + 'a';
    // For a shifted digit the result is -1, so KeyDown leaves drop_text_ clear and a text event
    // can still supply the character as WM_SYSCHAR.
    if (IsDigit(vk) && !shift)
        return vk;
    switch (vk) {
    case VK_SPACE:
        return chars::kSpace;
    case VK_BACK:
        return chars::kBackspace;
    case VK_RETURN:
        return chars::kReturn;
    default:
        return -1;
    }
}

void KeyboardRouter::Handle(const InputEvent& event) {
    switch (event.type) {
    case InputEvent::Type::KeyDown:
        KeyDown(event);
        break;
    case InputEvent::Type::KeyUp:
        KeyUp(event);
        break;
    case InputEvent::Type::Text:
        Text(event);
        break;
    default:
        break;
    }
}

HWND KeyboardRouter::Target() const {
    // The grab goes before the focus, and the focus before the active window. Each handle is
    // checked because its window may be gone.
    if (system_.Find(system_.KeyGrab()) != nullptr)
        return system_.KeyGrab();
    const HWND focus = system_.focus().Focus();
    if (system_.Find(focus) != nullptr)
        return focus;
    const HWND active = system_.focus().Active();
    return system_.Find(active) != nullptr ? active : nullptr;
}

bool KeyboardRouter::Deliver(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
    // The window with the key grab gets its message directly, past the loop's dispatch, so the
    // result is always true. Elsewhere false means the message was taken before it reached the
    // window, and KeyDown then makes no character from it.
    if (hwnd == system_.KeyGrab()) {
        system_.Guard([&] { SendMessageA(hwnd, msg, wparam, lparam); });
        return true;
    }
    MSG m;
    m.hwnd = hwnd;
    m.message = msg;
    m.wParam = wparam;
    m.lParam = lparam;
    return system_.DispatchFromLoop(m);
}

void KeyboardRouter::KeyDown(const InputEvent& event) {
    const int vk = VirtualKeyOf(event.key);
    if (vk == 0)
        return;
    KeyboardState& keys = system_.keys();
    unsigned mods = event.mods;
    // The event for Alt itself may lack the Alt bit. Adding it makes this a system key and lets
    // MenuKey recognise Alt pressed alone.
    if (vk == VK_MENU)
        mods |= kModAlt;
    // The key state is brought up to date before any message goes out, so a handler that calls
    // GetKeyState already sees this key.
    keys.SetModifiers(mods);
    keys.Press(vk, event.repeat);
    system_.caret().Restart(system_.Now());
    drop_text_ = false;
    const bool alt = mods & kModAlt, ctrl = mods & kModCtrl;
    // A menu that takes the keyboard gets the key before any window does. Cancelling the menu key
    // keeps an Alt pressed earlier from arming it on release.
    if (system_.tracker().Keyboard()) {
        menu_key_.Cancel();
        drop_text_ = true;
        system_.tracker().Key(vk, ctrl);
        return;
    }
    if (MenuKeyTook(vk, mods)) {
        drop_text_ = true;
        return;
    }
    // Ctrl with Alt counts as AltGr and sends ordinary messages; F10 is a system key whatever the
    // modifiers.
    const bool sys = (alt && !ctrl) || vk == VK_F10;
    const HWND target = Target();
    if (target == nullptr)
        return;
    const LPARAM data = 1 | (event.repeat ? KF_REPEAT_BIT : 0) | (alt ? KF_ALTDOWN_BIT : 0);
    if (!Deliver(target, sys ? WM_SYSKEYDOWN : WM_KEYDOWN, static_cast<WPARAM>(vk), data)) {
        drop_text_ = true;
        return;
    }
    // The character goes to the window that got the key message, even if its handler has moved the
    // focus since.
    if (alt && !ctrl) {
        const int c = AltChar(vk, mods, keys.Toggled(VK_CAPITAL));
        if (c >= 0) {
            drop_text_ = true;
            Deliver(target, WM_SYSCHAR, static_cast<WPARAM>(c), data);
        }
        return;
    }
    const int c = ControlChar(vk, mods);
    if (c >= 0) {
        drop_text_ = true;
        Deliver(target, WM_CHAR, static_cast<WPARAM>(c), data);
    }
}

bool KeyboardRouter::MenuKeyTook(int vk, unsigned mods) {
    const bool free = system_.Find(system_.KeyGrab()) == nullptr && !system_.tracker().Active();
    // Other modifier bits are masked off because MenuKey compares for equality; one extra bit
    // would keep Alt from counting as alone.
    const MenuKey::Action action =
        menu_key_.Down(vk, mods & (kModAlt | kModCtrl | kModShift), free);
    if (action == MenuKey::Action::Pass)
        return false;
    if (action == MenuKey::Action::Open) {
        const HWND target = Target();
        const HWND root = target != nullptr ? GetAncestor(target, GA_ROOT) : nullptr;
        if (root != nullptr)
            system_.Guard([&] { SendMessageA(root, WM_SYSCOMMAND, SC_KEYMENU, ' '); });
    }
    // The key is used up even when no root window was found to open a menu for.
    return true;
}

void KeyboardRouter::KeyUp(const InputEvent& event) {
    const int vk = VirtualKeyOf(event.key);
    if (vk == 0)
        return;
    menu_key_.Up(vk);
    KeyboardState& keys = system_.keys();
    // Read before Release clears the key, so that letting go of Alt still counts as a system key.
    const bool alt = keys.Down(VK_MENU) || (event.mods & kModAlt);
    const bool ctrl = event.mods & kModCtrl;
    // The event may still carry the Alt bit while Alt is the key coming up, so it is taken off
    // here.
    keys.SetModifiers(vk == VK_MENU ? event.mods & ~kModAlt : event.mods);
    keys.Release(vk);
    if (system_.tracker().Keyboard())
        return;
    const bool sys = (alt && !ctrl) || vk == VK_F10;
    const HWND target = Target();
    if (target == nullptr)
        return;
    const LPARAM data = 1 | KF_REPEAT_BIT | KF_UP_BIT | (alt && vk != VK_MENU ? KF_ALTDOWN_BIT : 0);
    Deliver(target, sys ? WM_SYSKEYUP : WM_KEYUP, static_cast<WPARAM>(vk), data);
}

void KeyboardRouter::Text(const InputEvent& event) {
    // Text that leaves nothing to type is no text: it does not stand for the dropped one.
    const std::string typed = TypedText(event.text);
    if (typed.empty())
        return;
    // One dropped event covers all its characters, and the flag is spent with it.
    if (drop_text_) {
        drop_text_ = false;
        return;
    }
    const KeyboardState& keys = system_.keys();
    const bool alt = keys.Down(VK_MENU), ctrl = keys.Down(VK_CONTROL);
    // Ctrl characters are made from the keys; AltGr (Ctrl with Alt) types ordinary ones.
    if (ctrl && !alt)
        return;
    const bool sys = alt && !ctrl;
    for (const char ch : typed) {
        // Without the unsigned cast a character above 127 could turn negative: 0xE9 must arrive as
        // 233.
        const auto byte = static_cast<unsigned char>(ch);
        if (byte < chars::kSpace || byte == chars::kDelete)
            continue;
        // Asked again for every character, since the handler of the previous one may have moved
        // the focus or destroyed the window.
        const HWND target = Target();
        if (target == nullptr)
            return;
        Deliver(target, sys ? WM_SYSCHAR : WM_CHAR, byte, 1 | (sys ? KF_ALTDOWN_BIT : 0));
    }
}

} // namespace dw

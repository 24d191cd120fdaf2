/*
 * Translates an SDL keysym into the program's Key by trying sources in a fixed order. The keypad
 * table goes first, matched by scancode and Num Lock state; then the character or name the layout
 * gives the key (sym); and last its place on a US keyboard. The first match wins, so layout beats
 * position everywhere but on the keypad. The tables are constant and no state is kept between
 * calls.
 */
#include "platform/backend/sdl/sdl_keys.h"

#include <utility>

namespace dw {
namespace {

// Key::None doubles as "not found", which is what lets SdlKey go on to its next source. When a
// code is listed twice, the earlier entry wins.
template <typename From, size_t N> Key Lookup(const std::pair<From, Key> (&table)[N], From from) {
    for (const auto& [f, key] : table) {
        if (f == from)
            return key;
    }
    return Key::None;
}

// Relies on the Key enumerators after `first` being consecutive and in SDL's order: SDLK_c is
// SDLK_a + 2, so it becomes Key::A + 2.
Key Offset(Key first, int by) {
    return static_cast<Key>(static_cast<int>(first) + by);
}

// The punctuation keys of the US layout, by the character they carry.
constexpr std::pair<SDL_Keycode, Key> kPunctuation[] = {
    {SDLK_SEMICOLON, Key::Semicolon},
    {SDLK_EQUALS, Key::Equals},
    {SDLK_PLUS, Key::Equals},
    {SDLK_COMMA, Key::Comma},
    {SDLK_MINUS, Key::Minus},
    {SDLK_PERIOD, Key::Period},
    {SDLK_SLASH, Key::Slash},
    {SDLK_BACKQUOTE, Key::Grave},
    {SDLK_LEFTBRACKET, Key::LeftBracket},
    {SDLK_BACKSLASH, Key::Backslash},
    {SDLK_RIGHTBRACKET, Key::RightBracket},
    {SDLK_QUOTE, Key::Apostrophe},
};

// Left and right Shift, Control and Alt fold into one Key each, while the two GUI keys stay
// distinct.
constexpr std::pair<SDL_Keycode, Key> kNamed[] = {
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_TAB, Key::Tab},
    {SDLK_RETURN, Key::Return},
    {SDLK_RETURN2, Key::Return},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_SPACE, Key::Space},
    {SDLK_PAGEUP, Key::PageUp},
    {SDLK_PAGEDOWN, Key::PageDown},
    {SDLK_END, Key::End},
    {SDLK_HOME, Key::Home},
    {SDLK_LEFT, Key::Left},
    {SDLK_UP, Key::Up},
    {SDLK_RIGHT, Key::Right},
    {SDLK_DOWN, Key::Down},
    {SDLK_INSERT, Key::Insert},
    {SDLK_DELETE, Key::Delete},
    {SDLK_LSHIFT, Key::Shift},
    {SDLK_RSHIFT, Key::Shift},
    {SDLK_LCTRL, Key::Control},
    {SDLK_RCTRL, Key::Control},
    {SDLK_LALT, Key::Alt},
    {SDLK_RALT, Key::Alt},
    {SDLK_LGUI, Key::LeftSuper},
    {SDLK_RGUI, Key::RightSuper},
    {SDLK_APPLICATION, Key::Application},
    {SDLK_CAPSLOCK, Key::CapsLock},
    {SDLK_NUMLOCKCLEAR, Key::NumLock},
    {SDLK_SCROLLLOCK, Key::ScrollLock},
    {SDLK_PAUSE, Key::Pause},
    {SDLK_PRINTSCREEN, Key::PrintScreen},
    {SDLK_F1, Key::F1},
    {SDLK_F2, Key::F2},
    {SDLK_F3, Key::F3},
    {SDLK_F4, Key::F4},
    {SDLK_F5, Key::F5},
    {SDLK_F6, Key::F6},
    {SDLK_F7, Key::F7},
    {SDLK_F8, Key::F8},
    {SDLK_F9, Key::F9},
    {SDLK_F10, Key::F10},
    {SDLK_F11, Key::F11},
    {SDLK_F12, Key::F12},
};

// The keypad by position: with Num Lock off its digit keys move the caret.
struct KeypadKey {
    SDL_Scancode scancode;
    Key with_num_lock;
    Key without_num_lock;
};

// Rows with the same Key in both columns ignore Num Lock.
constexpr KeypadKey kKeypad[] = {
    {SDL_SCANCODE_KP_0, Key::Keypad0, Key::Insert},
    {SDL_SCANCODE_KP_1, Key::Keypad1, Key::End},
    {SDL_SCANCODE_KP_2, Key::Keypad2, Key::Down},
    {SDL_SCANCODE_KP_3, Key::Keypad3, Key::PageDown},
    {SDL_SCANCODE_KP_4, Key::Keypad4, Key::Left},
    {SDL_SCANCODE_KP_5, Key::Keypad5, Key::KeypadClear},
    {SDL_SCANCODE_KP_6, Key::Keypad6, Key::Right},
    {SDL_SCANCODE_KP_7, Key::Keypad7, Key::Home},
    {SDL_SCANCODE_KP_8, Key::Keypad8, Key::Up},
    {SDL_SCANCODE_KP_9, Key::Keypad9, Key::PageUp},
    {SDL_SCANCODE_KP_PERIOD, Key::KeypadDecimal, Key::Delete},
    {SDL_SCANCODE_KP_ENTER, Key::Return, Key::Return},
    {SDL_SCANCODE_KP_PLUS, Key::KeypadAdd, Key::KeypadAdd},
    {SDL_SCANCODE_KP_MINUS, Key::KeypadSubtract, Key::KeypadSubtract},
    {SDL_SCANCODE_KP_MULTIPLY, Key::KeypadMultiply, Key::KeypadMultiply},
    {SDL_SCANCODE_KP_DIVIDE, Key::KeypadDivide, Key::KeypadDivide},
};

// For layouts whose keys carry characters outside ASCII: the key that sits in the same place
// on the US layout.
constexpr std::pair<SDL_Scancode, Key> kPunctuationByPlace[] = {
    {SDL_SCANCODE_SEMICOLON, Key::Semicolon},   {SDL_SCANCODE_EQUALS, Key::Equals},
    {SDL_SCANCODE_COMMA, Key::Comma},           {SDL_SCANCODE_MINUS, Key::Minus},
    {SDL_SCANCODE_PERIOD, Key::Period},         {SDL_SCANCODE_SLASH, Key::Slash},
    {SDL_SCANCODE_GRAVE, Key::Grave},           {SDL_SCANCODE_LEFTBRACKET, Key::LeftBracket},
    {SDL_SCANCODE_BACKSLASH, Key::Backslash},   {SDL_SCANCODE_RIGHTBRACKET, Key::RightBracket},
    {SDL_SCANCODE_APOSTROPHE, Key::Apostrophe},
};

Key ByPlace(SDL_Scancode scancode) {
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return Offset(Key::A, scancode - SDL_SCANCODE_A);
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return Offset(Key::Digit1, scancode - SDL_SCANCODE_1);
    // SDL's scancodes put 0 after 9, so it cannot share the range above; among keycodes 0 comes
    // before 1, and SdlKey needs just one range.
    if (scancode == SDL_SCANCODE_0)
        return Key::Digit0;
    return Lookup(kPunctuationByPlace, scancode);
}

} // namespace

Key SdlKey(const SDL_Keysym& key) {
    // Must come before the sym lookups: the choice here depends on the scancode and on the Num
    // Lock bit carried by the event itself.
    for (const auto& k : kKeypad) {
        if (k.scancode == key.scancode)
            return (key.mod & KMOD_NUM) ? k.with_num_lock : k.without_num_lock;
    }
    const SDL_Keycode sym = key.sym;
    if (sym >= SDLK_a && sym <= SDLK_z)
        return Offset(Key::A, sym - SDLK_a);
    if (sym >= SDLK_0 && sym <= SDLK_9)
        return Offset(Key::Digit0, sym - SDLK_0);
    if (const Key k = Lookup(kPunctuation, sym); k != Key::None)
        return k;
    if (const Key k = Lookup(kNamed, sym); k != Key::None)
        return k;
    // Reached when sym is in no range or table. With a Cyrillic letter as sym, the key at
    // SDL_SCANCODE_Q gives Key::A + 16, so shortcuts keep working; on a French layout the same key
    // carries SDLK_a and has already returned Key::A.
    return ByPlace(key.scancode);
}

} // namespace dw

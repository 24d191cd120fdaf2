/*
 * Checks how an SDL key event is turned into a Key, with events built by hand in one table. Keysym
 * fills the SDL struct, SdlKey translates it, and the result is compared with the row's Key; the
 * rows share no state.
 */
#include <gtest/gtest.h>

#include "platform/backend/sdl/sdl_keys.h"

namespace dw::test {
namespace {

SDL_Keysym Keysym(SDL_Scancode scancode, SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
    SDL_Keysym k{};
    k.scancode = scancode;
    k.sym = sym;
    k.mod = mod;
    return k;
}

TEST(SdlKeys, TheKeyOfAKeyEvent) {
    struct Case {
        const char* name;
        SDL_Keysym keysym;
        Key key;
    };
    // Scancode and sym disagree where the test is about which one counts: SCANCODE_Y with SDLK_z
    // must give Z, so the character wins, while 0xF6 has no Key of its own and the scancode
    // decides, giving Semicolon. For keypad 7 the KMOD_NUM bit decides: Keypad7 with it, Home
    // without.
    const Case cases[] = {
        {"a letter", Keysym(SDL_SCANCODE_Q, SDLK_q), Key::Q},
        {"a letter with Shift", Keysym(SDL_SCANCODE_Z, SDLK_z, KMOD_LSHIFT), Key::Z},
        {"a digit", Keysym(SDL_SCANCODE_7, SDLK_7), Key::Digit7},
        {"a letter by its character, not its place", Keysym(SDL_SCANCODE_Y, SDLK_z), Key::Z},
        {"plus shares the equals key", Keysym(SDL_SCANCODE_EQUALS, SDLK_PLUS), Key::Equals},
        {"punctuation", Keysym(SDL_SCANCODE_LEFTBRACKET, SDLK_LEFTBRACKET), Key::LeftBracket},
        {"a character outside ASCII: the key in its place", Keysym(SDL_SCANCODE_SEMICOLON, 0xF6),
         Key::Semicolon},
        {"a letter outside ASCII: the letter in its place", Keysym(SDL_SCANCODE_A, 0xE4), Key::A},
        {"the second Enter", Keysym(SDL_SCANCODE_RETURN2, SDLK_RETURN2), Key::Return},
        {"right Alt", Keysym(SDL_SCANCODE_RALT, SDLK_RALT), Key::Alt},
        {"F12", Keysym(SDL_SCANCODE_F12, SDLK_F12), Key::F12},
        {"keypad 7 with Num Lock", Keysym(SDL_SCANCODE_KP_7, SDLK_KP_7, KMOD_NUM), Key::Keypad7},
        {"keypad 7 without", Keysym(SDL_SCANCODE_KP_7, SDLK_KP_7), Key::Home},
        {"keypad 5 without", Keysym(SDL_SCANCODE_KP_5, SDLK_KP_5), Key::KeypadClear},
        {"keypad point without", Keysym(SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD), Key::Delete},
        {"keypad Enter", Keysym(SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER), Key::Return},
        {"keypad minus either way", Keysym(SDL_SCANCODE_KP_MINUS, SDLK_KP_MINUS),
         Key::KeypadSubtract},
        {"a key without a name", Keysym(SDL_SCANCODE_MUTE, SDLK_MUTE), Key::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SdlKey(c.keysym), c.key) << c.name;
}

} // namespace
} // namespace dw::test

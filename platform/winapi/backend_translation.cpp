/*
 * Translates between the backend's keys and text and those of the classic window system. Keys go
 * through two tables, one for runs of consecutive codes and one for single keys, and the reverse
 * lookup searches through the forward one, so a new key is entered in one place. Text is converted
 * by the Windows-1252 functions; typed and pasted text differ in what happens to characters that
 * encoding lacks.
 */
#include "platform/winapi/backend_translation.h"

#include <utility>

#include "platform/system/windows1252.h"
#include "platform/winapi/virtual_keys.h"

namespace dw {
namespace {

// A run of keys whose virtual keys follow each other.
struct KeyRun {
    // Both ends are inclusive, and the Key enumerators between them must be consecutive and in the
    // same order as the virtual keys.
    Key first;
    Key last;
    int first_vk;
};

constexpr KeyRun kRuns[] = {
    {Key::A, Key::Z, 'A'},
    {Key::Digit0, Key::Digit9, '0'},
    {Key::F1, Key::F12, VK_F1},
    {Key::Keypad0, Key::Keypad9, VK_NUMPAD0},
};

constexpr std::pair<Key, int> kSingles[] = {
    {Key::Semicolon, VK_OEM_1},
    {Key::Equals, VK_OEM_PLUS},
    {Key::Comma, VK_OEM_COMMA},
    {Key::Minus, VK_OEM_MINUS},
    {Key::Period, VK_OEM_PERIOD},
    {Key::Slash, VK_OEM_2},
    {Key::Grave, VK_OEM_3},
    {Key::LeftBracket, VK_OEM_4},
    {Key::Backslash, VK_OEM_5},
    {Key::RightBracket, VK_OEM_6},
    {Key::Apostrophe, VK_OEM_7},
    {Key::Backspace, VK_BACK},
    {Key::Tab, VK_TAB},
    {Key::Return, VK_RETURN},
    {Key::Escape, VK_ESCAPE},
    {Key::Space, VK_SPACE},
    {Key::PageUp, VK_PRIOR},
    {Key::PageDown, VK_NEXT},
    {Key::End, VK_END},
    {Key::Home, VK_HOME},
    {Key::Left, VK_LEFT},
    {Key::Up, VK_UP},
    {Key::Right, VK_RIGHT},
    {Key::Down, VK_DOWN},
    {Key::Insert, VK_INSERT},
    {Key::Delete, VK_DELETE},
    {Key::Shift, VK_SHIFT},
    {Key::Control, VK_CONTROL},
    {Key::Alt, VK_MENU},
    {Key::LeftSuper, VK_LWIN},
    {Key::RightSuper, VK_RWIN},
    {Key::Application, VK_APPS},
    {Key::CapsLock, VK_CAPITAL},
    {Key::NumLock, VK_NUMLOCK},
    {Key::ScrollLock, VK_SCROLL},
    {Key::Pause, VK_PAUSE},
    {Key::PrintScreen, VK_SNAPSHOT},
    {Key::KeypadClear, VK_CLEAR},
    {Key::KeypadDecimal, VK_DECIMAL},
    {Key::KeypadAdd, VK_ADD},
    {Key::KeypadSubtract, VK_SUBTRACT},
    {Key::KeypadMultiply, VK_MULTIPLY},
    {Key::KeypadDivide, VK_DIVIDE},
    {Key::InputMethod, VK_PACKET},
};

} // namespace

int VirtualKeyOf(Key key) {
    for (const KeyRun& run : kRuns) {
        // The distance from the run's start carries over: Key::F3, two past Key::F1, gives VK_F1 +
        // 2.
        if (key >= run.first && key <= run.last)
            return run.first_vk + (static_cast<int>(key) - static_cast<int>(run.first));
    }
    for (const auto& [k, vk] : kSingles) {
        if (k == key)
            return vk;
    }
    // Zero marks a key that stands in neither table.
    return 0;
}

// Tries the keys in ascending order, so the lowest one wins if several share a virtual key. Keys
// have to be numbered below Key::Count to be found.
Key KeyOfVirtualKey(int vk) {
    for (int k = 1; k < static_cast<int>(Key::Count); ++k) {
        if (VirtualKeyOf(static_cast<Key>(k)) == vk)
            return static_cast<Key>(k);
    }
    return Key::None;
}

// Unmappable characters vanish, so the result can be empty even when the input is not.
std::string TypedText(std::string_view utf8) {
    return Utf8ToWindows1252(utf8, Unmappable::Drop);
}

// Each unmappable character leaves a '?', so pasted text shows where something was lost.
std::string PastedText(std::string_view utf8) {
    return Utf8ToWindows1252(utf8, Unmappable::Replace);
}

std::string DesktopText(std::string_view text) {
    return Windows1252ToUtf8(text);
}

} // namespace dw

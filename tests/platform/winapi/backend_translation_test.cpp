/*
 * Checks the translation between the backend's keys and text and those of Windows. A table pairs
 * each key with its virtual key; it is run in both directions, then the enumeration is walked to
 * prove that no key lacks a row. Text goes from UTF-8 to the 8-bit code page by two routes, typing
 * and pasting, which differ in what they do with a character the code page lacks. The way back to
 * UTF-8 is checked last, with a round trip over the non-zero bytes.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/winapi/backend_translation.h"

namespace dw::test {
namespace {

// Every key the backend names, and the virtual key Windows gives it.
struct KeyCase {
    Key key;
    int vk;
};

// The order of the rows is free, but a new key needs one here: the test below fails for a key that
// is missing or listed twice.
constexpr KeyCase kKeys[] = {
    {Key::A, 0x41},
    {Key::B, 0x42},
    {Key::C, 0x43},
    {Key::D, 0x44},
    {Key::E, 0x45},
    {Key::F, 0x46},
    {Key::G, 0x47},
    {Key::H, 0x48},
    {Key::I, 0x49},
    {Key::J, 0x4A},
    {Key::K, 0x4B},
    {Key::L, 0x4C},
    {Key::M, 0x4D},
    {Key::N, 0x4E},
    {Key::O, 0x4F},
    {Key::P, 0x50},
    {Key::Q, 0x51},
    {Key::R, 0x52},
    {Key::S, 0x53},
    {Key::T, 0x54},
    {Key::U, 0x55},
    {Key::V, 0x56},
    {Key::W, 0x57},
    {Key::X, 0x58},
    {Key::Y, 0x59},
    {Key::Z, 0x5A},
    {Key::Digit0, 0x30},
    {Key::Digit1, 0x31},
    {Key::Digit2, 0x32},
    {Key::Digit3, 0x33},
    {Key::Digit4, 0x34},
    {Key::Digit5, 0x35},
    {Key::Digit6, 0x36},
    {Key::Digit7, 0x37},
    {Key::Digit8, 0x38},
    {Key::Digit9, 0x39},
    {Key::Semicolon, 0xBA},
    {Key::Equals, 0xBB},
    {Key::Comma, 0xBC},
    {Key::Minus, 0xBD},
    {Key::Period, 0xBE},
    {Key::Slash, 0xBF},
    {Key::Grave, 0xC0},
    {Key::LeftBracket, 0xDB},
    {Key::Backslash, 0xDC},
    {Key::RightBracket, 0xDD},
    {Key::Apostrophe, 0xDE},
    {Key::Backspace, 0x08},
    {Key::Tab, 0x09},
    {Key::Return, 0x0D},
    {Key::Escape, 0x1B},
    {Key::Space, 0x20},
    {Key::PageUp, 0x21},
    {Key::PageDown, 0x22},
    {Key::End, 0x23},
    {Key::Home, 0x24},
    {Key::Left, 0x25},
    {Key::Up, 0x26},
    {Key::Right, 0x27},
    {Key::Down, 0x28},
    {Key::Insert, 0x2D},
    {Key::Delete, 0x2E},
    {Key::Shift, 0x10},
    {Key::Control, 0x11},
    {Key::Alt, 0x12},
    {Key::LeftSuper, 0x5B},
    {Key::RightSuper, 0x5C},
    {Key::Application, 0x5D},
    {Key::CapsLock, 0x14},
    {Key::NumLock, 0x90},
    {Key::ScrollLock, 0x91},
    {Key::Pause, 0x13},
    {Key::PrintScreen, 0x2C},
    {Key::F1, 0x70},
    {Key::F2, 0x71},
    {Key::F3, 0x72},
    {Key::F4, 0x73},
    {Key::F5, 0x74},
    {Key::F6, 0x75},
    {Key::F7, 0x76},
    {Key::F8, 0x77},
    {Key::F9, 0x78},
    {Key::F10, 0x79},
    {Key::F11, 0x7A},
    {Key::F12, 0x7B},
    {Key::Keypad0, 0x60},
    {Key::Keypad1, 0x61},
    {Key::Keypad2, 0x62},
    {Key::Keypad3, 0x63},
    {Key::Keypad4, 0x64},
    {Key::Keypad5, 0x65},
    {Key::Keypad6, 0x66},
    {Key::Keypad7, 0x67},
    {Key::Keypad8, 0x68},
    {Key::Keypad9, 0x69},
    {Key::KeypadClear, 0x0C},
    {Key::KeypadDecimal, 0x6E},
    {Key::KeypadAdd, 0x6B},
    {Key::KeypadSubtract, 0x6D},
    {Key::KeypadMultiply, 0x6A},
    {Key::KeypadDivide, 0x6F},
    {Key::InputMethod, 0xE7},
};

TEST(BackendKeys, EachKeyIsItsVirtualKeyAndBack) {
    std::set<Key> seen;
    for (const KeyCase& c : kKeys) {
        const int key = static_cast<int>(c.key);
        EXPECT_EQ(VirtualKeyOf(c.key), c.vk) << "key " << key;
        EXPECT_EQ(KeyOfVirtualKey(c.vk), c.key) << "virtual key " << c.vk;
        EXPECT_TRUE(seen.insert(c.key).second) << "key " << key << " twice in the table";
    }
    // Starts at 1 because Key::None has no row and is checked below. A key added before Key::Count
    // is covered without a change here.
    for (int k = 1; k < static_cast<int>(Key::Count); ++k)
        EXPECT_TRUE(seen.count(static_cast<Key>(k))) << "key " << k << " has no case";

    EXPECT_EQ(VirtualKeyOf(Key::None), 0);
    // 0xA0 is the left Shift's own code in Windows. The table knows Shift just as 0x10, so the
    // sided code must give no key.
    for (const int vk : {0x00, 0x01, 0xA0, 0xFF})
        EXPECT_EQ(KeyOfVirtualKey(vk), Key::None) << "virtual key " << vk << " is no key's";
}

TEST(BackendText, EachWayAcrossTheSeam) {
    // What the code page lacks is dropped from typed text but becomes '?' in pasted text, so a
    // paste shows that something was there.
    struct Case {
        const char* name;
        std::string utf8;
        std::string typed;
        std::string pasted;
    };
    // The euro is 0x80 in the code page, so its three UTF-8 bytes become one. The minus sign's
    // literal is split because a hex escape takes in the hex digits that follow it: \x92 and 5
    // would be read as one number. U+0085 is refused since byte 0x85 is the ellipsis there, while
    // 0x81 has no character and so stands for U+0081.
    const Case cases[] = {
        {"ascii", "Ab5 -", "Ab5 -", "Ab5 -"},
        {"latin-1 and the euro", "\xC3\xA9\xE2\x82\xAC", "\xE9\x80", "\xE9\x80"},
        {"a real minus sign",
         "\xE2\x88\x92"
         "5",
         "5", "?5"},
        {"a direction mark", "1\xE2\x80\x8F", "1", "1?"},
        {"cyrillic and an emoji", "a\xD0\x96z\xF0\x9F\x98\x80", "az", "a?z?"},
        {"ill-formed UTF-8", "a\x80z", "az", "a?z"},
        {"a C1 control, as Latin-1 text brings them", "caf\xC3\xA9\xC2\x85", "caf\xE9", "caf\xE9?"},
        {"one the code page leaves undefined", "\xC2\x81", "\x81", "\x81"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TypedText(c.utf8), c.typed) << c.name;
        EXPECT_EQ(PastedText(c.utf8), c.pasted) << c.name;
    }

    EXPECT_EQ(DesktopText("caf\xE9 \x80 \x81"), "caf\xC3\xA9 \xE2\x82\xAC \xC2\x81")
        << "to the desktop every 8-bit character has its own";
    std::string every;
    // Starts at 1, leaving out the NUL. The other 255 bytes must each have a distinct UTF-8 form,
    // or two of them would come back alike.
    for (int c = 1; c < 256; ++c)
        every += static_cast<char>(c);
    EXPECT_EQ(PastedText(DesktopText(every)), every) << "and comes back as it went";
}

} // namespace
} // namespace dw::test

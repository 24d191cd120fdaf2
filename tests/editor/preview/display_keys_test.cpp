/*
 * Feeds strings of key presses to a bare display line and compares the cells and cursor that
 * result with expected text. Each key goes through one of two lookups, by virtual key or by
 * character, and only a lookup that yields a command changes the line. The other tests check that
 * keys foreign to the display yield no command and that a cursor set out of range is held to the
 * first or last cell.
 */
#include "editor/display_keys.h"

#include <gtest/gtest.h>

#include <string>

#include "display_reading.h"
#include "platform/winapi/virtual_keys.h"

namespace {

using preview::DisplayLine;
using preview_test::Content;

// Keys as a user types them: upper-case letters are the keys that move the cursor (L R U D H E
// for the arrows, Home and End), everything else a character.
void Press(DisplayLine& line, const std::string& keys) {
    for (const char c : keys) {
        // Zero stands for "not a cursor key" and sends the character to the character lookup
        // below.
        int vk = 0;
        switch (c) {
        case 'L':
            vk = VK_LEFT;
            break;
        case 'R':
            vk = VK_RIGHT;
            break;
        case 'U':
            vk = VK_UP;
            break;
        case 'D':
            vk = VK_DOWN;
            break;
        case 'H':
            vk = VK_HOME;
            break;
        case 'E':
            vk = VK_END;
            break;
        default:
            break;
        }
        // The cast matters where char is signed: a byte above 127 would otherwise arrive as a
        // negative number.
        const auto command = vk != 0 ? preview::DisplayKeyCommand(vk)
                                     : preview::DisplayCharCommand(static_cast<unsigned char>(c));
        // A key without a command is skipped, so "89a" leaves both the cells and the cursor as
        // they were.
        if (command)
            preview::Apply(line, *command);
    }
}

struct KeyCase {
    const char* name;
    std::string keys;
    const char* content;
    int cursor;
};

// A new line holds glyphs 0 to 7 in cells 0 to 7 with the cursor on 8; cells 0 to 15 are the top
// line, 16 to 31 the bottom one. "H45\r67" goes to cell 0, overwrites cells 0 and 1, jumps from 2
// to 16, fills 16 and 17 and ends on 18. On a full line the cursor stays on 31, so a seventeenth
// digit overwrites the sixteenth.
const KeyCase kKeyCases[] = {
    {"at first", "", "01234567........|................", 8},
    {"a digit puts its glyph and moves right", "3", "012345673.......|................", 9},
    {"every digit of the eight", "01234567", "0123456701234567|................", 16},
    {"8, 9 and letters are not glyphs", "89a", "01234567........|................", 8},
    {"Space empties and moves right", "H ", ".1234567........|................", 1},
    {"Backspace moves left and empties", "\b", "0123456.........|................", 7},
    {"Backspace on the first cell does nothing", "H\b", "01234567........|................", 0},
    {"Backspace crosses back to the top line", "\r\b", "01234567........|................", 15},
    {"Enter goes to the other line's first cell", "\r", "01234567........|................", 16},
    {"Enter from the bottom line goes to the top", "D\r", "01234567........|................", 0},
    {"Left and Right", "LLR", "01234567........|................", 7},
    {"Left stops at the first cell", "HL", "01234567........|................", 0},
    {"Down and Up keep the column", "D", "01234567........|................", 24},
    {"Up from the bottom line", "DU", "01234567........|................", 8},
    {"Up on the top line stays", "U", "01234567........|................", 8},
    {"Down on the bottom line stays", "DD", "01234567........|................", 24},
    {"Home goes to the line's first cell", "\r00H", "01234567........|00..............", 16},
    {"End goes after the line's last glyph", "HE", "01234567........|................", 8},
    {"End on an empty line", "\rRRE", "01234567........|................", 16},
    {"a full line: the last cell keeps the cursor", "\r01234567012345670",
     "01234567........|0123456701234560", 31},
    {"End on a full line stays on its last cell", "\r0123456701234567HE",
     "01234567........|0123456701234567", 31},
    {"a big digit of four glyphs", "H45\r67", "45234567........|67..............", 18},
    {"a bar", "H0000 ", "0000.567........|................", 5},
};

TEST(DisplayKeys, EachKeyChangesTheLineAndTheCursor) {
    for (const KeyCase& c : kKeyCases) {
        // A new line for each case, so no case depends on the keys of the one before.
        DisplayLine line;
        Press(line, c.keys);
        EXPECT_EQ(Content(line), c.content) << c.name;
        EXPECT_EQ(line.Cursor(), c.cursor) << c.name;
    }
}

TEST(DisplayKeys, OtherKeysAreNotTheDisplays) {
    // '0' here is the virtual key of the digit, which must give no command because digits are
    // handled as characters.
    for (const int vk :
         std::initializer_list<int>{VK_DELETE, VK_TAB, VK_ESCAPE, VK_PRIOR, VK_NEXT, VK_F1, '0'})
        EXPECT_FALSE(preview::DisplayKeyCommand(vk)) << "key " << vk;
    for (const int c : std::initializer_list<int>{'8', '9', 'a', '\t', 0x1B, 16, 127, 0xB2})
        EXPECT_FALSE(preview::DisplayCharCommand(static_cast<unsigned char>(c))) << "char " << c;
}

TEST(DisplayLine, TheCursorIsHeldToTheDisplay) {
    // One target below the range, one above it and one inside, which must come back unchanged.
    for (const auto& [to, expected] : {std::pair{-5, 0}, {40, 31}, {17, 17}}) {
        DisplayLine line;
        line.SetCursor(to);
        EXPECT_EQ(line.Cursor(), expected) << "to " << to;
    }
}

} // namespace

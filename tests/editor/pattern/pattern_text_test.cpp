/*
 * Checks both directions between eight pattern rows and text: the exact text that Format writes,
 * and what Parse reads from text or refuses. Most tests run one loop over a table of named cases,
 * so a new case needs only a new entry. A parse result that tests true holds the pattern in rows;
 * otherwise refusal holds the message. The round-trip test joins the two directions and rests on
 * rows from 0 to 31, as Format writes only a row's low five bits.
 */
#include "editor/pattern_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using pattern::Rows;
using pattern::TextFormat;

// In binary from the top: 00000, 01010, 11111, 11111, 01110, 00100 and two empty rows. All lie
// within 0 to 31, so the same rows serve for writing and for reading back.
constexpr Rows kHeart = {0, 10, 31, 31, 14, 4, 0, 0};

// The whole string is compared, with its spaces, commas and closing newline, so any change to a
// format's layout shows up here.
TEST(PatternFormat, EachFormatWritesItsExactText) {
    struct Case {
        const char* name;
        Rows rows;
        TextFormat format;
        const char* text;
    };
    // Empty braces for the rows leave all eight at 0. Outside the range, 45 is 32 + 13 and gives
    // 13, 100 is 96 + 4 and gives 4, -32 gives 0 and -7 gives 32 - 7, or 25. The smallest int is
    // written as -2147483647 - 1 because 2147483648 does not fit an int; its low five bits are 0,
    // while those of 2147483647 are all 1.
    const Case cases[] = {
        {"heart, Arduino", kHeart, TextFormat::Arduino,
         "byte customChar[8] = {\n  B00000,\n  B01010,\n  B11111,\n  B11111,\n  B01110,\n"
         "  B00100,\n  B00000,\n  B00000\n};\n"},
        {"heart, C hex", kHeart, TextFormat::CHex,
         "const uint8_t glyph[8] = { 0x00, 0x0A, 0x1F, 0x1F, 0x0E, 0x04, 0x00, 0x00 };\n"},
        {"heart, C binary", kHeart, TextFormat::CBinary,
         "const uint8_t glyph[8] = { 0b00000, 0b01010, 0b11111, 0b11111, 0b01110, 0b00100, "
         "0b00000, 0b00000 };\n"},
        {"heart, decimal list", kHeart, TextFormat::DecimalList, "0, 10, 31, 31, 14, 4, 0, 0\n"},
        {"heart, MicroPython", kHeart, TextFormat::MicroPython,
         "bytearray([0x00, 0x0A, 0x1F, 0x1F, 0x0E, 0x04, 0x00, 0x00])\n"},
        {"all dark, Arduino",
         {},
         TextFormat::Arduino,
         "byte customChar[8] = {\n  B00000,\n  B00000,\n  B00000,\n  B00000,\n  B00000,\n"
         "  B00000,\n  B00000,\n  B00000\n};\n"},
        {"all dark, decimal list", {}, TextFormat::DecimalList, "0, 0, 0, 0, 0, 0, 0, 0\n"},
        {"all lit, Arduino",
         {31, 31, 31, 31, 31, 31, 31, 31},
         TextFormat::Arduino,
         "byte customChar[8] = {\n  B11111,\n  B11111,\n  B11111,\n  B11111,\n  B11111,\n"
         "  B11111,\n  B11111,\n  B11111\n};\n"},
        {"all lit, C hex",
         {31, 31, 31, 31, 31, 31, 31, 31},
         TextFormat::CHex,
         "const uint8_t glyph[8] = { 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F };\n"},
        // What the cells show: a typed value above 31 or a pasted negative one gives its low
        // five bits.
        {"outside 0..31, C hex",
         {32, 45, 100, -1, -32, 63, 255, 2147483647},
         TextFormat::CHex,
         "const uint8_t glyph[8] = { 0x00, 0x0D, 0x04, 0x1F, 0x00, 0x1F, 0x1F, 0x1F };\n"},
        {"outside 0..31, C binary",
         {32, 45, 100, -1, -32, 63, 255, -2147483647 - 1},
         TextFormat::CBinary,
         "const uint8_t glyph[8] = { 0b00000, 0b01101, 0b00100, 0b11111, 0b00000, 0b11111, "
         "0b11111, 0b00000 };\n"},
        {"outside 0..31, decimal list",
         {32, 45, 100, -1, -32, 63, 255, -7},
         TextFormat::DecimalList,
         "0, 13, 4, 31, 0, 31, 31, 25\n"},
        {"outside 0..31, MicroPython",
         {32, 45, 100, -1, -32, 63, 255, -7},
         TextFormat::MicroPython,
         "bytearray([0x00, 0x0D, 0x04, 0x1F, 0x00, 0x1F, 0x1F, 0x19])\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pattern::Format(c.rows, c.format), c.text) << c.name;
}

TEST(PatternFormat, CaptionsAreTheMenuItems) {
    const char* const captions[] = {"&Arduino", "C, &hexadecimal", "C, &binary", "&Decimal list",
                                    "&MicroPython"};
    // The captions must stand in the order of kTextFormats and be at least as many, since its size
    // bounds the loop. EXPECT_STREQ compares the characters, not the pointers.
    for (size_t i = 0; i < std::size(pattern::kTextFormats); ++i)
        EXPECT_STREQ(pattern::Caption(pattern::kTextFormats[i]), captions[i]) << i;
}

TEST(PatternParse, EveryFormatReadsBackWhatItWrote) {
    // Each row stays within 0 to 31, or the trip would change it: 32 would be written as 0. The
    // last pattern has a different value in every row, so rows read back in the wrong order would
    // show.
    const Rows patterns[] = {
        kHeart, {}, {31, 31, 31, 31, 31, 31, 31, 31}, {1, 2, 4, 8, 16, 3, 5, 30}};
    for (const Rows& rows : patterns) {
        for (const TextFormat format : pattern::kTextFormats) {
            const std::string text = pattern::Format(rows, format);
            const pattern::ParseResult parsed = pattern::Parse(text);
            // Ends the test on a refusal, since rows is dereferenced next.
            ASSERT_TRUE(parsed) << text << parsed.refusal;
            EXPECT_EQ(*parsed.rows, rows) << text;
        }
    }
}

// Only the first eight numbers matter: a 256 in ninth place is passed over, while the same value
// among the eight is refused in the test below.
TEST(PatternParse, ReadsTheFirstEightNumbersWhateverTheirForm) {
    struct Case {
        const char* name;
        const char* text;
        Rows rows;
    };
    // In { [1], 2, 3 and so on to 9 } the inner pair holds one number and the outer nine, so the
    // outer gives 1 to 8. In the pins[3] line no pair holds eight, so reading starts after the '='
    // and the 3 is left out. B00100 is binary 4, but B2 and Bell are names, as are x1, 3rd and
    // 16x2. The literal is split after \x92 because a hex escape takes in every hex digit that
    // follows it, here the 0.
    const Case cases[] = {
        {"upper-case hex",
         "{0x0E, 0X1B, 0x11, 0x1F, 0xA, 0xB, 0xC, 0xD}",
         {14, 27, 17, 31, 10, 11, 12, 13}},
        {"lower-case hex", "0x0e,0x1b,0x11,0x1f,0xa,0xb,0xc,0xd", {14, 27, 17, 31, 10, 11, 12, 13}},
        {"dollar hex", "$0E $1b $11 $1F $0 $1 $2 $3", {14, 27, 17, 31, 0, 1, 2, 3}},
        {"binary",
         "0b1, 0B10, 0b00011, 0b100, 0b101, 0b110, 0b111, 0b11111",
         {1, 2, 3, 4, 5, 6, 7, 31}},
        {"the Arduino B form beside a name that starts with B",
         "byte Bell[8] = {B00100, B01110, B01110, B01110, B11111, B00000, B00100, B0};",
         {4, 14, 14, 14, 31, 0, 4, 0}},
        {"two glyphs: the first eight numbers",
         "const uint8_t glyphs[2][8] = {\n  {1, 2, 3, 4, 5, 6, 7, 8},\n"
         "  {9, 10, 11, 12, 13, 14, 15, 16}\n};",
         {1, 2, 3, 4, 5, 6, 7, 8}},
        {"comments with numbers in them",
         "// glyph 7 of 12\n#define ROWS 8\n  # 99 bottles\nbyte g[8] = { /* 1, 2 */ 3, 4, // 5\n"
         " 5, 6, 7, 8, 9, 10 };",
         {3, 4, 5, 6, 7, 8, 9, 10}},
        {"an '=' in a comment does not count",
         "/* a = 1 */ 2 3 4 5 6 7 8 9",
         {2, 3, 4, 5, 6, 7, 8, 9}},
        {"9 numbers: the first eight", "1 2 3 4 5 6 7 8 9", {1, 2, 3, 4, 5, 6, 7, 8}},
        {"255 takes its low five bits", "255, 32, 33, 0, 0, 0, 0, 100", {31, 0, 1, 0, 0, 0, 0, 4}},
        {"a later number out of range is not read",
         "1, 2, 3, 4, 5, 6, 7, 8, 256, -1",
         {1, 2, 3, 4, 5, 6, 7, 8}},
        {"C suffixes", "1u, 2U, 3ul, 4L, 0x5u, 6, 7, 8", {1, 2, 3, 4, 5, 6, 7, 8}},
        {"names holding digits are no numbers",
         "uint8_t x1 = { 1, 2, 3, 4, 5, 6, 7, 8 }",
         {1, 2, 3, 4, 5, 6, 7, 8}},
        {"MicroPython without an '=': the bracket's eight, not the slot number",
         "lcd.custom_char(0, bytearray([0x01, 2, 3, 4, 5, 6, 7, 8]))",
         {1, 2, 3, 4, 5, 6, 7, 8}},
        // Where the glyph is: the first innermost pair holding eight, else after '=', else all.
        {"the Arduino example: pin numbers after the first '=', the glyph in braces",
         "#include <LiquidCrystal.h>\nconst int rs = 12, en = 11, d4 = 5, d5 = 4, d6 = 3, d7 = 2;\n"
         "LiquidCrystal lcd(rs, en, d4, d5, d6, d7);\n"
         "byte smiley[8] = {\n  B00000,\n  B10001,\n  B00000,\n  B00000,\n  B10001,\n"
         "  B01110,\n  B00000,\n  B00000\n};\n",
         {0, 17, 0, 0, 17, 14, 0, 0}},
        {"createChar with a compound literal: the slot number is no row",
         "lcd.createChar(0, (uint8_t[]){0x0E, 0x1B, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1F});",
         {14, 27, 17, 17, 17, 17, 17, 31}},
        {"a call around Dotwright's own MicroPython text",
         "lcd.custom_char(7, bytearray([0x00, 0x0A, 0x1F, 0x1F, 0x0E, 0x04, 0x00, 0x00]))\n",
         kHeart},
        {"a pair holding a smaller pair inside it still holds the eight",
         "x = { [1], 2, 3, 4, 5, 6, 7, 8, 9 }",
         {1, 2, 3, 4, 5, 6, 7, 8}},
        {"a pair of fewer than eight is passed over for a later one",
         "uint8_t pins[3] = {1, 2, 3};\nuint8_t g[8] = {4, 5, 6, 7, 8, 9, 10, 11};",
         {4, 5, 6, 7, 8, 9, 10, 11}},
        {"no pair holds eight: the first eight after '='",
         "pins[3] = {1, 2, 3}, 4, 5, [6, 7], 8, 9, 10",
         {1, 2, 3, 4, 5, 6, 7, 8}},
        {"an unclosed brace is no pair", "g = {1, 2, 3, 4, 5, 6, 7, 8", {1, 2, 3, 4, 5, 6, 7, 8}},
        {"a bracket closing a brace is passed over",
         "g[2] = { 1, 2, 3, 4 ] 5, 6, 7, 8, 9 }",
         {1, 2, 3, 4, 5, 6, 7, 8}},
        {"braces in a comment are no pair",
         "/* {9, 9, 9, 9, 9, 9, 9, 9} */ x = 1 2 3 4 5 6 7 8",
         {1, 2, 3, 4, 5, 6, 7, 8}},
        {"a glyph after many small pairs",
         "a[1] b[2] c[3] d[4] e[5] f[6] g[7] h[8] i[9] {1, 2, 3, 4, 5, 6, 7, 8}",
         {1, 2, 3, 4, 5, 6, 7, 8}},
        {"a U+2212 minus before a zero",
         "\xE2\x88\x92"
         "0 1 2 3 4 5 6 7",
         {0, 1, 2, 3, 4, 5, 6, 7}},
        {"a B word with other characters is a name",
         "B2 Bell 1 2 3 4 5 6 7 8",
         {1, 2, 3, 4, 5, 6, 7, 8}},
        {"a dot without a digit after it ends no number",
         "rows 1. 2, 3, 4, 5, 6, 7, 8.",
         {1, 2, 3, 4, 5, 6, 7, 8}},
        {"words that begin with digits but are no hexadecimal are names",
         "3rd 8bit 16x2 1 2 3 4 5 6 7 8",
         {1, 2, 3, 4, 5, 6, 7, 8}},
        {"leading zeros",
         "0x0000000000000000001F 007 0b0000000000000000000000000000000000001 0 0 "
         "0 0 0",
         {31, 7, 1, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const pattern::ParseResult parsed = pattern::Parse(c.text);
        // A refusal ends the test before rows is used, and the message gives the reason for it.
        ASSERT_TRUE(parsed) << c.name << ": " << parsed.refusal;
        EXPECT_EQ(*parsed.rows, c.rows) << c.name;
    }
}

// The wording is checked as well as the refusal. A number that cannot be taken is named by its
// place, counted from 1, and goes before a short count: 1.5, 2.5, 3.5, 4.5 is refused for its 1.5,
// not for holding only four numbers.
TEST(PatternParse, RefusesWithWhatItFound) {
    // Every refusal expected here starts with this text. The monkey test knows a refused paste by
    // the beginning "The clipboard holds no pattern: ", so a change to those words must be made
    // there too.
    const std::string expected =
        "The clipboard holds no pattern: 8 numbers from 0 to 255 were expected";
    struct Case {
        const char* name;
        std::string text;
        std::string refusal;
    };
    // The numbers of 20 digits are quoted in full, while that of 21 is only measured. Leading
    // zeros are not counted: 0x, thirty zeros and 100 is reported by its value, 256, though a
    // plain 0x100 is quoted as typed. In the pin list, reading starts after the first '=' and
    // finds 12, 11, 5, 4, 3 and 2, since en and d4 to d7 are names, hence six. 0E and 1b get
    // advice because they look like hexadecimal without its prefix.
    const Case cases[] = {
        {"empty", "", expected + ", no number was found."},
        {"no numbers", "byte Bell[8] = { Bx, B2 };", expected + ", no number was found."},
        {"one", "= {7}", expected + ", 1 was found."},
        {"5", "1, 2, 3, 4, 5", expected + ", 5 were found."},
        {"7", "{1, 2, 3, 4, 5, 6, 7}", expected + ", 7 were found."},
        {"the numbers before the '=' do not count", "glyph[8] = {1, 2}",
         expected + ", 2 were found."},
        {"256", "1, 2, 256, 4, 5, 6, 7, 8", expected + ", and number 3 is 256."},
        {"0x100", "0x100 0 0 0 0 0 0 0", expected + ", and number 1 is 0x100."},
        {"negative", "1, -5, 3, 4, 5, 6, 7, 8", expected + ", and number 2 is -5."},
        {"negative hex", "1, 2, -0x1F, 4, 5, 6, 7, 8", expected + ", and number 3 is -0x1F."},
        {"40 digits", "1, " + std::string(40, '9') + ", 3, 4, 5, 6, 7, 8",
         expected + ", and number 2 is too long to read (40 digits)."},
        {"33 binary digits", "0b1" + std::string(32, '0') + " 0 0 0 0 0 0 0",
         expected + ", and number 1 is too long to read (33 digits)."},
        {"U+2212 minus sign",
         "0, 10, 31, \xE2\x88\x92"
         "1, 4, 0, 0, 0",
         expected + ", and number 4 is -1."},
        {"U+2212 minus before hex",
         "{0, 1, 2, \xE2\x88\x92"
         "0x1F, 4, 5, 6, 7}",
         expected + ", and number 4 is -0x1F."},
        {"a fraction", "1.5, 2.5, 3.5, 4.5", expected + ", and number 1 is 1.5."},
        {"a fraction later", "{1, 2, 3, 4, 5, 6.25, 7, 8}", expected + ", and number 6 is 6.25."},
        {"a negative fraction", "-1.5 2 3 4 5 6 7 8", expected + ", and number 1 is -1.5."},
        {"a hex dump without prefixes", "0E 1B 11 11 11 11 11 1F",
         expected + ", and 0E is not a number: write hexadecimal as 0x0E or $0E."},
        {"a hex word inside a glyph's braces", "{0x0E, 1b, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1F}",
         expected + ", and 1b is not a number: write hexadecimal as 0x1b or $1b."},
        {"a lower-case hex word", "3b",
         expected + ", and 3b is not a number: write hexadecimal "
                    "as 0x3b or $3b."},
        {"nine binary digits after B", "B111111111, 0, 0, 0, 0, 0, 0, 0",
         expected + ", and B111111111 is not a number from 0 to 255."},
        {"0b with a digit that is not binary", "1 0b102 3 4 5 6 7 8",
         expected + ", and 0b102 is not a number from 0 to 255."},
        {"0b alone", "0b 1 2 3 4 5 6 7", expected + ", and 0b is not a number from 0 to 255."},
        {"a number past 32 bits", "4294967296 0 0 0 0 0 0 0",
         expected + ", and number 1 is 4294967296."},
        {"20 digits, past 64 bits", "1 99999999999999999999 0 0 0 0 0 0",
         expected + ", and number 2 is 99999999999999999999."},
        {"21 digits", "1 2 100000000000000000000 0 0 0 0 0",
         expected + ", and number 3 is too long to read (21 digits)."},
        {"20 hex digits", "0xFFFFFFFFFFFFFFFFFFFF 0 0 0 0 0 0 0",
         expected + ", and number 1 is 0xFFFFFFFFFFFFFFFFFFFF."},
        {"past 64 bits with many leading zeros",
         "0x" + std::string(30, '0') + "1FFFFFFFFFFFFFFFF 0 0 0 0 0 0 0",
         expected + ", and number 1 is 0x1FFFFFFFFFFFFFFFF."},
        {"a pin list and no glyph: the numbers after '='",
         "const int rs = 12, en = 11, d4 = 5, d5 = 4, d6 = 3, d7 = 2;",
         expected + ", 6 were found."},
        {"out of range with many leading zeros", "0x" + std::string(30, '0') + "100 0 0 0 0 0 0 0",
         expected + ", and number 1 is 256."},
    };
    for (const Case& c : cases) {
        const pattern::ParseResult parsed = pattern::Parse(c.text);
        // Not an ASSERT, so the refusal is compared and the later cases still run when a text is
        // read by mistake.
        EXPECT_FALSE(parsed) << c.name;
        EXPECT_EQ(parsed.refusal, c.refusal) << c.name;
    }
}

} // namespace

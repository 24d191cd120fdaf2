/*
 * Checks the conversions between text and integers, the case mapping of single-byte Windows-1252
 * text and the value of hex digits. Most tests walk a table of cases and print the current case on
 * failure, so one bad row does not hide the others. The limits of a 32-bit int and the characters
 * next to each accepted range get rows of their own.
 */
#include "platform/system/ansi_string.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/system/exception.h"

namespace {

// Used in both directions: as input for StrToInt and as the expected output of IntToStr, where the
// text must be the plain form without spaces, plus sign or leading zeros.
struct Accepted {
    AnsiString text;
    int value;
};

TEST(StrToInt, AcceptsSpacesSignAndDigitsInRange) {
    // Leading zeros must not count towards overflow: the last row has far more digits than INT_MAX
    // and is still 42.
    const std::vector<Accepted> cases = {
        {"0", 0},
        {"  12", 12},
        {"+7", 7},
        {"-0", 0},
        {" -5", -5},
        {"-2147483648", INT_MIN},
        {"2147483647", INT_MAX},
        {"007", 7},
        {"00000000000000000000042", 42},
    };
    for (const auto& c : cases) {
        int value = 0;
        // The macro catches a throw, so the loop goes on; value then stays 0 and the next check
        // fails too, unless 0 was expected.
        EXPECT_NO_THROW(value = StrToInt(c.text)) << "'" << c.text << "'";
        EXPECT_EQ(value, c.value) << "'" << c.text << "'";
    }
}

TEST(StrToInt, RejectsEverythingElseWithEConvertError) {
    // The numeric rows lie one past each limit, 2147483648 and -2147483649, or far beyond. Spaces
    // are accepted in front but not behind, and a tab is no space. The last row is built with an
    // explicit length of 2, since a bare literal would end at the NUL and read as a valid "1".
    const std::vector<AnsiString> cases = {
        "",
        " ",
        "-",
        "+",
        "12a",
        "2147483648",
        "-2147483649",
        "99999999999999999999",
        "1 ",
        "\t1",
        "- 1",
        "+-1",
        "$1F",
        "0x1F",
        "1.0",
        "1e3",
        "\xD9\xA3", // ARABIC-INDIC DIGIT THREE in UTF-8
        std::string("1\0", 2),
    };
    for (const auto& text : cases)
        EXPECT_THROW(StrToInt(text), EConvertError) << "'" << text << "'";
}

TEST(StrToInt, MessageQuotesTheText) {
    try {
        StrToInt("12a");
        // Reached only if nothing was thrown. An exception of another type is not caught here and
        // fails the test as well.
        FAIL() << "no exception";
    } catch (const EConvertError& e) {
        EXPECT_NE(e.Message.find("'12a'"), std::string::npos) << e.Message;
    }
}

TEST(IntToStr, WritesSignedDecimal) {
    const std::vector<Accepted> cases = {
        {"0", 0}, {"7", 7}, {"-1", -1}, {"2147483647", INT_MAX}, {"-2147483648", INT_MIN}};
    for (const auto& c : cases)
        EXPECT_EQ(IntToStr(c.value), c.text) << c.value;
}

struct ItoaCase {
    int value;
    int radix;
    std::string text;
};

// Radix 2 and 16 show the 32-bit two's complement pattern, so -1 becomes eight f digits or 32
// ones, while radix 10 keeps the minus sign.
TEST(Itoa, WritesUnsignedDigitsForRadix2And16AndSignedDecimal) {
    const std::string ones(32, '1');
    const std::vector<ItoaCase> cases = {
        {0, 16, "0"},
        {5, 16, "5"},
        {16, 16, "10"},
        {26, 16, "1a"},
        {31, 16, "1f"},
        {45, 16, "2d"},
        {100, 16, "64"},
        {-1, 16, "ffffffff"},
        {INT_MIN, 16, "80000000"},
        {INT_MAX, 16, "7fffffff"},
        {0, 2, "0"},
        {5, 2, "101"},
        {16, 2, "10000"},
        {26, 2, "11010"},
        {31, 2, "11111"},
        {45, 2, "101101"},
        {100, 2, "1100100"},
        {-1, 2, ones},
        {INT_MIN, 2, "1" + std::string(31, '0')},
        {0, 10, "0"},
        {-45, 10, "-45"},
        {INT_MIN, 10, "-2147483648"},
        {INT_MAX, 10, "2147483647"},
    };
    for (const auto& c : cases) {
        char buffer[40];
        // Filled with a visible character, so that the terminator has to come from itoa and not
        // from a zero that happened to be there.
        std::fill(std::begin(buffer), std::end(buffer), 'x');
        char* result = itoa(c.value, buffer, c.radix);
        EXPECT_EQ(result, buffer) << c.value << " radix " << c.radix;
        EXPECT_EQ(std::string(buffer), c.text) << c.value << " radix " << c.radix;
    }
}

TEST(Itoa, ThirtyTwoBinaryDigitsFitIn33Characters) {
    // The 32 digits take indexes 0 to 31 and the terminator index 32; index 33 holds a marker that
    // must survive.
    char buffer[34];
    buffer[33] = '#';
    itoa(-1, buffer, 2);
    EXPECT_EQ(buffer[32], '\0');
    EXPECT_EQ(buffer[33], '#') << "wrote past the 33 characters";
}

// The bytes are unsigned so that values above 0x7F stay positive in the tables; name serves only
// the failure text.
struct CaseCase {
    const char* name;
    unsigned char lower;
    unsigned char upper;
};

// A fixed distance would not pass: e acute differs by 0x20, s caron by 0x10 and y diaeresis by
// 0x60.
TEST(CaseConversion, MapsWindows1252LetterPairs) {
    const std::vector<CaseCase> cases = {
        {"a/A", 'a', 'A'},           {"z/Z", 'z', 'Z'},       {"e acute", 0xE9, 0xC9},
        {"a grave", 0xE0, 0xC0},     {"thorn", 0xFE, 0xDE},   {"s caron", 0x9A, 0x8A},
        {"oe ligature", 0x9C, 0x8C}, {"z caron", 0x9E, 0x8E}, {"y diaeresis", 0xFF, 0x9F},
        {"o slash", 0xF8, 0xD8},
    };
    for (const auto& c : cases) {
        const AnsiString lower(1, static_cast<char>(c.lower));
        const AnsiString upper(1, static_cast<char>(c.upper));
        EXPECT_EQ(UpperCase(lower), upper) << c.name;
        EXPECT_EQ(LowerCase(upper), lower) << c.name;
        EXPECT_EQ(UpperCase(upper), upper) << c.name;
        EXPECT_EQ(LowerCase(lower), lower) << c.name;
    }
}

// Division and multiplication signs are 0x20 apart just like a letter pair, yet must not map to
// each other. The at sign and the bracket sit directly beside A and Z.
TEST(CaseConversion, LeavesNonLettersAndUnpairedLettersAlone) {
    const std::vector<CaseCase> cases = {
        {"sharp s", 0xDF, 0xDF},   {"division", 0xF7, 0xF7}, {"multiplication", 0xD7, 0xD7},
        {"micro", 0xB5, 0xB5},     {"euro", 0x80, 0x80},     {"digit", '5', '5'},
        {"at sign", '@', '@'},     {"bracket", '[', '['},    {"nbsp", 0xA0, 0xA0},
        {"ordinal a", 0xAA, 0xAA},
    };
    for (const auto& c : cases) {
        const AnsiString text(1, static_cast<char>(c.lower));
        EXPECT_EQ(UpperCase(text), text) << c.name;
        EXPECT_EQ(LowerCase(text), text) << c.name;
    }
}

TEST(CaseConversion, EveryChangedByteRoundTrips) {
    // The counter is an int because an unsigned char could never reach 256 and the loop would not
    // end.
    for (int c = 0; c < 256; ++c) {
        const auto b = static_cast<unsigned char>(c);
        // Bytes that do not change are skipped. If two lower-case bytes shared one upper-case
        // byte, one of them would fail to come back.
        if (UpperChar(b) != b) {
            EXPECT_EQ(LowerChar(UpperChar(b)), b) << "byte " << c;
        }
        if (LowerChar(b) != b) {
            EXPECT_EQ(UpperChar(LowerChar(b)), b) << "byte " << c;
        }
    }
}

TEST(CaseConversion, ConvertsWholeTextKeepingLength) {
    const AnsiString mixed = "Dotwright \xC9t\xE9 12";
    EXPECT_EQ(UpperCase(mixed), "DOTWRIGHT \xC9T\xC9 12");
    EXPECT_EQ(LowerCase(mixed), "dotwright \xE9t\xE9 12");
    EXPECT_EQ(UpperCase(""), "");
}

TEST(SameText, ComparesWithTheLettersLowerCaseFolds) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    const Case cases[] = {
        {"crHandPoint", "CRHANDPOINT", true},
        {"Tcustom", "tcustom", true},
        {"\xC9t\xE9", "\xE9T\xC9", true}, // accented Windows-1252 letters
        {"\x8A", "\x9A", true},           // s caron
        {"\xDF", "SS", false},            // sharp s has no upper case of its own
        {"Left", "Lef", false},
        {"", "", true},
        {"a", "", false},
        {"[", "{", false}, // they differ by 0x20 but are no letters
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SameText(c.a, c.b), c.same) << c.a << " / " << c.b;
        // Ties SameText to LowerCase, so the two cannot drift apart in which letters they fold.
        EXPECT_EQ(SameText(c.a, c.b), LowerCase(c.a) == LowerCase(c.b)) << c.a << " / " << c.b;
    }
}

TEST(HexDigitValue, DigitsOfEitherCaseAndNothingElse) {
    // Includes the direct neighbours of the ranges: the slash and colon around the digits, the at
    // sign and backquote before the letters, and g after f.
    const struct {
        unsigned char c;
        int value;
    } cases[] = {{'0', 0},  {'9', 9},  {'a', 10}, {'f', 15}, {'A', 10},
                 {'F', 15}, {'g', -1}, {'G', -1}, {'/', -1}, {':', -1},
                 {'@', -1}, {'`', -1}, {' ', -1}, {0, -1},   {0xB2, -1}}; // 0xB2: superscript two
    for (const auto& c : cases)
        EXPECT_EQ(dw::HexDigitValue(c.c), c.value) << "character " << int{c.c};
}

} // namespace

/*
 * Checks the conversions between int and hexadecimal or binary text against tables of values and
 * texts. Writing treats a negative number as its 32-bit two's complement pattern, and reading
 * turns such a pattern back into the negative number. Reading accepts any text: odd characters
 * have fixed results, and digits beyond 32 bits drop out. The closing test runs both directions
 * together.
 */
#include "controls/numedit/conversions.h"

#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct ToText {
    int value;
    AnsiString text;
};

// The name labels a failure, since some texts are hundreds of characters long or hold characters
// that do not print.
struct FromText {
    const char* name;
    AnsiString text;
    int value;
};

// The count comes first in the string's constructor and second here. Both types convert to each
// other silently, so swapping them would still compile.
AnsiString Repeat(char c, size_t n) {
    return AnsiString(n, c);
}

// Negative values fill all eight digits: -16 is FFFFFFF0. Zero still gets one digit.
TEST(DecToHex, WritesUpperCaseDigitsWithoutLeadingZeros) {
    const std::vector<ToText> cases = {
        {0, "0"},
        {10, "A"},
        {31, "1F"},
        {255, "FF"},
        {4096, "1000"},
        {0x0ABCDEF0, "ABCDEF0"},
        {INT_MAX, "7FFFFFFF"},
        {-1, "FFFFFFFF"},
        {INT_MIN, "80000000"},
        {-16, "FFFFFFF0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecToHex(c.value), c.text) << "value " << c.value;
}

TEST(DecToBin, WritesBinaryDigitsWithoutLeadingZeros) {
    const std::vector<ToText> cases = {
        {0, "0"},
        {1, "1"},
        {5, "101"},
        {31, "11111"},
        {255, "11111111"},
        {256, "100000000"},
        {-1, Repeat('1', 32)},
        {INT_MIN, "1" + Repeat('0', 31)},
        {INT_MAX, Repeat('1', 31)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecToBin(c.value), c.text) << "value " << c.value;
}

// Characters that are no hex digits still count by their code. The expected values fit code minus
// 48 for a space (32 - 48 = -16) and code minus 55 for "G" (16), "g" (48) and 0xFF (200). Each
// place weighs 16 times the one to its right, so " 1" gives -16 * 16 + 1 = -255.
TEST(HexToDec, SumsDigitValuesFromTheRight) {
    // The last row splits its literal in two, because a hex escape takes in every hex digit that
    // follows and would swallow the "0".
    const std::vector<FromText> cases = {
        {"empty", "", 0},
        {"zero", "0", 0},
        {"lower", "ff", 255},
        {"upper", "FF", 255},
        {"leading zeros", "00FF", 255},
        {"mixed case", "aF", 175},
        {"largest", "7FFFFFFF", INT_MAX},
        {"all ones", "FFFFFFFF", -1},
        {"smallest", "80000000", INT_MIN},
        {"ninth digit counts nothing", "100000000", 0},
        {"only the last eight count", "123456789", 0x23456789},
        {"space counts -16", " ", -16},
        {"space in second place", " 1", -255},
        {"G counts 16", "G", 16},
        {"lower g falls to the upper rule", "g", 48},
        {"high code is unsigned", "\xFF", 200},
        {"high code in second place",
         "\xE0"
         "0",
         169 * 16},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HexToDec(c.text), c.value) << c.name;
}

// A character other than "1" adds nothing but still takes up a place: "1x1" is 4 + 1 = 5 and "12"
// is 2.
TEST(BinToDec, AddsPlaceValuesOfOnes) {
    const std::vector<FromText> cases = {
        {"empty", "", 0},
        {"five", "101", 5},
        {"five with leading zeros", "0000101", 5},
        {"thirty-one", "11111", 31},
        {"digit two counts nothing", "2", 0},
        {"two before a one", "12", 2},
        {"any other character counts nothing", "1x1", 5},
        {"smallest", "1" + Repeat('0', 31), INT_MIN},
        {"33rd digit counts nothing", "1" + Repeat('0', 32), 0},
        {"33 ones", Repeat('1', 33), -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BinToDec(c.text), c.value) << c.name;
}

// The garbage fills exactly the places in front of the last 8 hex or 32 binary digits (292 + 8 and
// 268 + 32 make 300), so it must not affect the result.
TEST(Conversions, TextsLongerThan255CharactersFollowTheSameRule) {
    const std::vector<FromText> hex = {
        {"300 F", Repeat('F', 300), -1},
        {"garbage then eight digits", Repeat('Z', 292) + "0000FFFF", 0xFFFF},
        {"one digit far left", "1" + Repeat('0', 299), 0},
    };
    for (const auto& c : hex)
        EXPECT_EQ(HexToDec(c.text), c.value) << "hex " << c.name;

    const std::vector<FromText> bin = {
        {"300 ones", Repeat('1', 300), -1},
        {"one far left", "1" + Repeat('0', 299), 0},
        {"garbage then smallest", Repeat('x', 268) + "1" + Repeat('0', 31), INT_MIN},
    };
    for (const auto& c : bin)
        EXPECT_EQ(BinToDec(c.text), c.value) << "bin " << c.name;
}

// Negative values survive the trip because the full pattern is written: -31 becomes FFFFFFE1 and
// reads back as -31.
TEST(Conversions, TextOfAValueReadsBackAsTheValue) {
    for (int v : {0, 1, 7, 31, 255, 4096, 123456789, INT_MAX, -1, -31, INT_MIN}) {
        EXPECT_EQ(HexToDec(DecToHex(v)), v) << "hex " << v;
        EXPECT_EQ(BinToDec(DecToBin(v)), v) << "bin " << v;
    }
}

} // namespace

/*
 * Checks the conversions between Windows-1252, Latin-1, UTF-8 and Unicode code points. Tables
 * cover chosen inputs, and loops over the 256 byte values cover the trips through UTF-8.
 * Utf8ToWindows1252 is tested in both modes: by default it drops what it cannot map, with
 * Unmappable::Replace it writes '?'.
 */
#include "platform/system/windows1252.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CodeCase {
    unsigned char byte;
    char32_t unicode;
};

TEST(Windows1252ToUnicode, MapsEachRegionOfTheCodePage) {
    const CodeCase cases[] = {
        {0x00, 0x0000}, {0x41, 0x0041}, {0x7F, 0x007F}, // ASCII as is
        {0x80, 0x20AC}, {0x82, 0x201A}, {0x83, 0x0192}, {0x85, 0x2026}, {0x8A, 0x0160},
        {0x8C, 0x0152}, {0x8E, 0x017D}, {0x91, 0x2018}, {0x92, 0x2019}, {0x93, 0x201C},
        {0x94, 0x201D}, {0x96, 0x2013}, {0x97, 0x2014}, {0x99, 0x2122}, {0x9F, 0x0178},
        {0x81, 0x0081}, {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090}, {0x9D, 0x009D},
        {0xA0, 0x00A0}, {0xC4, 0x00C4}, {0xFF, 0x00FF}, // Latin-1 as is
    };
    // The unary plus turns the byte into an int, so that it prints as a number and not as a
    // character.
    for (const auto& c : cases)
        EXPECT_EQ(dw::Windows1252ToUnicode(c.byte), c.unicode) << "byte 0x" << std::hex << +c.byte;
}

struct TextCase {
    const char* name;
    // A std::string made from a plain literal ends at the first NUL, so cases with one inside give
    // the length.
    std::string input;
    std::string expected;
};

TEST(Utf8ToWindows1252, ConvertsWhatMapsAndDropsTheRest) {
    // C3 A4 is U+00E4, byte E4. U+0080 has no byte, since 0x80 is the euro sign, but U+0081 keeps
    // its number. A bad sequence must not swallow what follows: in C3 C3 A4 the first lead byte is
    // dropped and the rest still gives E4. C0 AF would be a slash if overlong forms were accepted,
    // ED A0 80 would be U+D800, and F4 90 80 80 would be 0x110000.
    const TextCase cases[] = {
        {"empty", "", ""},
        {"ascii", "12 Ab", "12 Ab"},
        {"embedded nul", std::string("a\0b", 3), std::string("a\0b", 3)},
        {"latin-1 letters", "\xC3\xA4\xC3\x9F\xC3\xBF", "\xE4\xDF\xFF"},
        {"no-break space", "\xC2\xA0", "\xA0"},
        {"euro and quotes", "\xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D", "\x80 \x93x\x94"},
        {"undefined codes keep their number", "\xC2\x81\xC2\x9D", "\x81\x9D"},
        {"C1 control that the code page reuses", "\xC2\x80", ""},
        {"cyrillic dropped", "a\xD0\x96z", "az"},
        {"cjk dropped", "\xE4\xB8\xAD", ""},
        {"emoji dropped", "<\xF0\x9F\x98\x80>", "<>"},
        {"lone continuation byte", "a\x80z", "az"},
        {"truncated two-byte at end", "a\xC3", "a"},
        {"truncated three-byte before ascii", "\xE2\x82z", "z"},
        {"lead byte followed by a lead byte", "\xC3\xC3\xA4", "\xE4"},
        {"overlong slash", "\xC0\xAF", ""},
        {"overlong three-byte", "\xE0\x80\xAF", ""},
        {"surrogate", "\xED\xA0\x80", ""},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", ""},
        {"invalid bytes FE FF",
         "\xFE\xFF"
         "ok",
         "ok"},
        {"raw Windows-1252 is not UTF-8", "caf\xE9!", "caf!"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dw::Utf8ToWindows1252(c.input), c.expected) << c.name;
}

// Clipboard text: one '?' for each character the code page lacks and for each ill-formed piece,
// so that a paste can never silently turn into another valid text.
TEST(Utf8ToWindows1252, ReplacesEachUnmappableCharacterAndIllFormedPieceWithAQuestionMark) {
    // A truncated but so far valid start such as E2 82 or F0 9F 98 is one piece and gives one '?'.
    // C0 can start nothing and ED cannot be followed by A0, so there each byte counts alone.
    // Literals are split before a digit because a hex escape takes in every hex digit after it.
    const TextCase cases[] = {
        {"mapped text as is", "-5 \xE2\x82\xAC\xC3\xA4", "-5 \x80\xE4"},
        {"minus sign U+2212",
         "\xE2\x88\x92"
         "5",
         "?5"},
        {"right-to-left mark U+200F between digits",
         "1\xE2\x80\x8F"
         "2",
         "1?2"},
        {"C1 control that the code page reuses", "\xC2\x80", "?"},
        {"emoji, one character of four bytes", "<\xF0\x9F\x98\x80>", "<?>"},
        {"each cyrillic letter", "\xD0\x96\xD0\x96", "??"},
        {"lone continuation byte", "a\x80z", "a?z"},
        {"two lone continuation bytes", "\x80\x80", "??"},
        {"truncated three-byte before ascii", "\xE2\x82z", "?z"},
        {"truncated four-byte at end", "a\xF0\x9F\x98", "a?"},
        {"lead byte followed by a lead byte", "\xC3\xC3\xA4", "?\xE4"},
        {"overlong slash: two pieces", "\xC0\xAF", "??"},
        {"surrogate: its lead, then two lone continuations", "\xED\xA0\x80", "???"},
        {"raw Windows-1252 is not UTF-8", "caf\xE9!", "caf?!"},
        {"embedded nul kept", std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dw::Utf8ToWindows1252(c.input, dw::Unmappable::Replace), c.expected) << c.name;
}

// A text of the selection in Latin-1 reaches the edits by way of UTF-8, and our own text reaches
// a Latin-1 requestor the same way. Either way a byte keeps its meaning where the two code pages
// agree: below 0x80, from 0xA0 on, and at the five codes Windows-1252 leaves undefined. The rest
// of 0x80..0x9F means a control character in one and a printed one in the other: '?'.
TEST(Latin1, KeepsWhatBothCodePagesShareAndReplacesTheRest) {
    // An int, since an unsigned char would never reach 256 and the loop would not end.
    for (int b = 0; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        // Of the 32 values in 0x80..0x9F five are shared, so 27 must become '?'.
        const bool shared =
            b < 0x80 || b >= 0xA0 || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
        const std::string expected = shared ? one : "?";
        // Latin-1 0x80 is U+0080, which Windows-1252 lacks; Windows-1252 0x80 is U+20AC, which
        // Latin-1 lacks. Both directions end in '?'.
        EXPECT_EQ(dw::Utf8ToWindows1252(dw::Latin1ToUtf8(one), dw::Unmappable::Replace), expected)
            << "Latin-1 byte " << b;
        EXPECT_EQ(dw::Utf8ToLatin1(dw::Windows1252ToUtf8(one)), expected)
            << "Windows-1252 byte " << b;
    }
    EXPECT_EQ(dw::Utf8ToWindows1252(dw::Latin1ToUtf8("caf\xE9 \x80"), dw::Unmappable::Replace),
              "caf\xE9 ?")
        << "a text";
}

TEST(Latin1, ThroughUtf8ItMeansWhatItMeansInUnicode) {
    for (int b = 0; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        // A Latin-1 byte is its own code point, so here 0x80..0x9F survive too.
        EXPECT_EQ(dw::Utf8ToLatin1(dw::Latin1ToUtf8(one)), one) << "Latin-1 byte " << b;
    }
    EXPECT_EQ(dw::Latin1ToUtf8("d\xE9j\xE0"), "d\xC3\xA9j\xC3\xA0");
    // The euro sign, the stray 0x80 and the four-byte emoji give one '?' each.
    EXPECT_EQ(dw::Utf8ToLatin1("\xE2\x82\xAC"
                               "5 caf\xC3\xA9 \x80\xF0\x9F\x98\x80"),
              "?5 caf\xE9 ??")
        << "what Latin-1 lacks, and ill-formed pieces";
}

TEST(Windows1252ToUtf8, EncodesEachWidth) {
    // Three bytes is the longest form needed: the code page's highest character is 0x99, U+2122.
    const TextCase cases[] = {
        {"empty", "", ""},
        {"ascii", "Dec 255", "Dec 255"},
        {"two bytes", "\xE4\xFF", "\xC3\xA4\xC3\xBF"},
        {"three bytes", "\x80\x99", "\xE2\x82\xAC\xE2\x84\xA2"},
        {"undefined code", "\x8D", "\xC2\x8D"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dw::Windows1252ToUtf8(c.input), c.expected) << c.name;
}

TEST(Windows1252, EveryByteSurvivesARoundTripThroughUtf8) {
    for (int b = 0; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        // The default mode drops what it cannot map, so a lost byte would show as an empty string.
        EXPECT_EQ(dw::Utf8ToWindows1252(dw::Windows1252ToUtf8(one)), one) << "byte " << b;
    }
}

} // namespace

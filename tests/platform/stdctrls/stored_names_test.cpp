/*
 * Writes stored values straight into the Cursor property of a shape and the Charset property of a
 * font, and checks either the value that arrives or the message of the exception. Each case builds
 * a stored value by hand, looks the property up by name and writes it, so no form text has to be
 * parsed.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/controls/shape.h"
#include "platform/graphics/font.h"
#include "platform/system/exception.h"

namespace {

// A stored cursor or character set is a name, in any case, or a number in its range.
TEST(StoredNames, CursorsAndCharsetsAreReadAsANameOrANumber) {
    using Kind = dw::FormValue::Kind;
    struct Case {
        const char* name;
        const char* property;
        Kind kind;
        int64_t integer;
        const char* text;
        int want;          // the value read, when `error` is empty
        const char* error; // what the message says was expected
    };
    // The number just past the range is the telling case: a character set takes 255 and refuses
    // 256. 2^40 does not fit 32 bits and must be refused, not cut down to its low bits, which are
    // 0.
    const Case cases[] = {
        {"cursor name", "Cursor", Kind::Ident, 0, "crHandPoint", crHandPoint, ""},
        {"cursor name in another case", "Cursor", Kind::Ident, 0, "CRIBEAM", crIBeam, ""},
        {"cursor number", "Cursor", Kind::Integer, -21, "", -21, ""},
        {"cursor number beyond 32 bits", "Cursor", Kind::Integer, int64_t{1} << 40, "", 0,
         "expected an integer in range"},
        {"unknown cursor name", "Cursor", Kind::Ident, 0, "crBanana", 0, "expected a cursor"},
        {"cursor as a string", "Cursor", Kind::String, 0, "crArrow", 0, "expected an integer"},
        {"charset name", "Charset", Kind::Ident, 0, "GREEK_CHARSET", GREEK_CHARSET, ""},
        {"charset name in another case", "Charset", Kind::Ident, 0, "oem_charset", OEM_CHARSET, ""},
        {"charset number", "Charset", Kind::Integer, 255, "", 255, ""},
        {"charset number above 255", "Charset", Kind::Integer, 256, "", 0,
         "expected an integer in range"},
        {"negative charset number", "Charset", Kind::Integer, -1, "", 0,
         "expected an integer in range"},
        {"unknown charset name", "Charset", Kind::Ident, 0, "KLINGON_CHARSET", 0,
         "expected a character set"},
        {"charset as a string", "Charset", Kind::String, 0, "ANSI_CHARSET", 0,
         "expected a character set"},
    };
    for (const Case& c : cases) {
        TShape shape(nullptr);
        TFont font;
        // The property's name decides which of the two new objects is written to; both are reached
        // through their common base.
        TObject& target = std::string(c.property) == "Cursor" ? static_cast<TObject&>(shape)
                                                              : static_cast<TObject&>(font);
        dw::FormValue v;
        v.kind = c.kind;
        v.integer = c.integer;
        v.text = c.text;
        // An arbitrary line number that has to turn up again in the message.
        v.line = 3;
        const dw::PropertyInfo* p = target.ClassType().FindProperty(c.property);
        ASSERT_NE(p, nullptr) << c.name;
        try {
            p->write(target, v);
            // Reached only when the write did not throw, so a case that expects an error fails
            // here by its non-empty text.
            EXPECT_EQ(*c.error, '\0') << c.name << ": accepted";
            EXPECT_EQ(std::string(c.property) == "Cursor" ? shape.Cursor() : font.Charset(), c.want)
                << c.name;
        } catch (const Exception& e) {
            // The whole message is compared. A case meant to be accepted has an empty error, so an
            // exception with any explanation after the prefix fails here.
            EXPECT_EQ(e.Message, std::string("Invalid property value on line 3: ") + c.error)
                << c.name;
        }
    }
}

} // namespace

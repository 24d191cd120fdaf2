/*
 * Feeds short form texts to dw::FormParser::Parse and checks either the tree of objects,
 * properties and values that comes back or the exact message of the Exception thrown. Value syntax
 * is tested through a one-property form, nesting and file order through a larger tree, and bad
 * input through a table that pairs texts with messages. Each table row is parsed by its own call,
 * so rows don't depend on one another and can be added anywhere. Messages are compared whole, so
 * rewording one in the parser means changing it here too.
 */
#include "platform/streaming/form_parser.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/system/exception.h"

namespace {

using Kind = dw::FormValue::Kind;

// A one-property form whose property `P` has the value text given, on line 2.
std::string WithValue(const std::string& value) {
    return "object Form1: TTestForm\n  P = " + value + "\nend\n";
}

// The members after kind have defaults, so a row spells out just what its syntax fills. The test
// still compares integer, text, items and bytes for each row, so a set, for example, must leave
// integer at 0 and text empty.
struct ValueCase {
    const char* name;
    std::string value;
    Kind kind;
    int64_t integer = 0;
    // The decoded text, not the source: quotes are gone and codes are replaced by their
    // characters. For identifiers it is the spelling as written.
    std::string text = {};
    std::vector<std::string> items = {};
    std::vector<uint8_t> bytes = {};
};

// A minus applies to hexadecimal as well, so -$10 is -16, and integers reach both ends of the
// signed 64-bit range. Quoted pieces and # codes that touch form one string, and a plus joins
// pieces even across a line end.
TEST(FormParser, ReadsEveryValueSyntax) {
    // As an example, 'abc'#13#10'def' gives three letters, the characters 13 and 10, then three
    // letters, eight in total. The row for code zero builds its text with std::string(1, '\0')
    // because a plain literal would stop at the zero and compare as empty.
    const std::vector<ValueCase> cases = {
        {"zero", "0", Kind::Integer, 0},
        {"negative", "-11", Kind::Integer, -11},
        {"hexadecimal", "$1F", Kind::Integer, 31},
        {"hexadecimal lower case", "$ff8080", Kind::Integer, 0xFF8080},
        {"negative hexadecimal", "-$10", Kind::Integer, -16},
        {"beyond 32 bits", "2147483648", Kind::Integer, 2147483648LL},
        {"largest", "9223372036854775807", Kind::Integer, INT64_MAX},
        {"smallest", "-9223372036854775808", Kind::Integer, INT64_MIN},
        {"largest hexadecimal", "$7FFFFFFFFFFFFFFF", Kind::Integer, INT64_MAX},
        {"string", "'Dec'", Kind::String, 0, "Dec"},
        {"empty string", "''", Kind::String, 0, ""},
        {"doubled quote", "'It''s'", Kind::String, 0, "It's"},
        {"only a quote", "''''", Kind::String, 0, "'"},
        {"character codes inside", "'abc'#13#10'def'", Kind::String, 0, "abc\r\ndef"},
        {"only codes", "#65#66", Kind::String, 0, "AB"},
        {"code zero", "#0", Kind::String, 0, std::string(1, '\0')},
        {"code 255", "'x'#255", Kind::String, 0, "x\xFF"},
        {"leading zeros in a code", "#0065", Kind::String, 0, "A"},
        {"8-bit text", "'\xC9t\xE9'", Kind::String, 0, "\xC9t\xE9"},
        {"joined over lines", "'abc' +\n    'def'", Kind::String, 0, "abcdef"},
        {"joined codes", "'a' + #9 + 'b'", Kind::String, 0, "a\tb"},
        {"joined thrice", "'a'+'b'+\n'c'", Kind::String, 0, "abc"},
        {"identifier", "clBtnFace", Kind::Ident, 0, "clBtnFace"},
        {"boolean", "True", Kind::Ident, 0, "True"},
        {"dotted identifier", "Form2.Item_1", Kind::Ident, 0, "Form2.Item_1"},
        {"underscore identifier", "_x9", Kind::Ident, 0, "_x9"},
        {"empty set", "[]", Kind::Set},
        {"one element", "[fsBold]", Kind::Set, 0, "", {"fsBold"}},
        {"two elements", "[fsBold, fsUnderline]", Kind::Set, 0, "", {"fsBold", "fsUnderline"}},
        {"spacing in a set", "[ a ,b\n ]", Kind::Set, 0, "", {"a", "b"}},
        {"empty binary", "{}", Kind::Binary},
        {"binary", "{0A1B}", Kind::Binary, 0, "", {}, {0x0A, 0x1B}},
        {"binary over lines",
         "{\n  0a1b\n  2C3D}",
         Kind::Binary,
         0,
         "",
         {},
         {0x0A, 0x1B, 0x2C, 0x3D}},
        {"spaced binary", "{ 00 FF\t}", Kind::Binary, 0, "", {}, {0x00, 0xFF}},
    };
    for (const auto& c : cases) {
        // Declared outside the try block so that the checks below it can still use the result.
        dw::FormObject form;
        try {
            form = dw::FormParser::Parse(WithValue(c.value));
        } catch (const Exception& e) {
            // A refused value fails its own row and the loop moves on, so one bad row does not
            // hide the others.
            ADD_FAILURE() << c.name << ": " << e.Message;
            continue;
        }
        // Must be an ASSERT, since properties[0] is read next and would be out of bounds on an
        // empty list. It ends the whole test, so later rows are not run after it fails.
        ASSERT_EQ(form.properties.size(), 1u) << c.name;
        const dw::FormValue& v = form.properties[0].value;
        EXPECT_EQ(form.properties[0].name, "P") << c.name;
        EXPECT_EQ(v.kind, c.kind) << c.name;
        EXPECT_EQ(v.line, 2) << c.name;
        EXPECT_EQ(v.integer, c.integer) << c.name;
        EXPECT_EQ(v.text, c.text) << c.name;
        EXPECT_EQ(v.items, c.items) << c.name;
        EXPECT_EQ(v.bytes, c.bytes) << c.name;
    }
}

// Keywords appear as OBJECT, Object and END to show that their case doesn't matter, and the text
// stops right after the last end without a line break.
TEST(FormParser, BuildsTheTreeInFileOrder) {
    const dw::FormObject form = dw::FormParser::Parse("OBJECT Form1: TTestForm\n"
                                                      "  Caption = 'x'\n"
                                                      "  Font.Height = -11\n"
                                                      "  Object A: TItem\n"
                                                      "    object B: TPanel\n"
                                                      "      Left = 1\n"
                                                      "    END\n"
                                                      "  end\n"
                                                      "  object C: TItem end\n"
                                                      "end");
    EXPECT_EQ(form.name, "Form1");
    EXPECT_EQ(form.class_name, "TTestForm");
    EXPECT_EQ(form.line, 1);
    ASSERT_EQ(form.properties.size(), 2u);
    EXPECT_EQ(form.properties[0].name, "Caption");
    // A dotted property name stays one string here; the parser doesn't turn Font into an object of
    // its own.
    EXPECT_EQ(form.properties[1].name, "Font.Height");
    EXPECT_EQ(form.properties[1].value.line, 3);
    ASSERT_EQ(form.children.size(), 2u);
    // A reference into form.children, valid as long as form is alive and that vector is unchanged.
    const dw::FormObject& a = form.children[0];
    EXPECT_EQ(a.name, "A");
    EXPECT_EQ(a.line, 4);
    ASSERT_EQ(a.children.size(), 1u);
    EXPECT_EQ(a.children[0].class_name, "TPanel");
    // at() throws if B has no properties, which takes the place of a size check before the access.
    EXPECT_EQ(a.children[0].properties.at(0).value.line, 6);
    EXPECT_EQ(form.children[1].name, "C");
    // C opens and closes on the same line, so line breaks are not needed between a header and its
    // end.
    EXPECT_EQ(form.children[1].line, 9);
    EXPECT_TRUE(form.children[1].properties.empty());
}

TEST(FormParser, NestsUpToTheLimit) {
    // Writes one header per line and then as many ends, so the object at level n stands on line n.
    auto nested = [](int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i)
            text += "object O" + std::to_string(i) + ": TItem\n";
        for (int i = 0; i < depth; ++i)
            text += "end\n";
        return text;
    };
    // The depth comes from kMaxDepth, but the message below spells out 64 and 65, so a new limit
    // has to be changed there as well.
    EXPECT_NO_THROW(dw::FormParser::Parse(nested(dw::FormParser::kMaxDepth)));
    try {
        dw::FormParser::Parse(nested(dw::FormParser::kMaxDepth + 1));
        ADD_FAILURE() << "one level too deep was accepted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message, "Syntax error on line 65: objects nested more than 64 levels deep");
    }
    // Far deeper text must fail the same way, not exhaust the stack.
    EXPECT_THROW(dw::FormParser::Parse(nested(10000)), Exception);
}

// Unlike ValueCase, text is a complete form text, so the line in message counts from its first
// character. The unnamed namespace keeps this type apart from the ErrorCase in
// form_reader_test.cpp.
struct ErrorCase {
    const char* name;
    std::string text;
    std::string message;
};

TEST(FormParser, SyntaxErrorsNameTheLine) {
    const std::string head = "object Form1: TTestForm\n";
    const std::vector<ErrorCase> cases = {
        {"empty text", "", "Syntax error on line 1: expected 'object'"},
        {"only spaces", "\n\n  ", "Syntax error on line 3: expected 'object'"},
        {"no colon", "object Form1 TTestForm\nend", "Syntax error on line 1: expected ':'"},
        {"no name", "object : TTestForm\nend", "Syntax error on line 1: expected a component name"},
        {"dotted name", "object A.B: TTestForm\nend",
         "Syntax error on line 1: expected a component name"},
        {"no class", "object Form1: 5\nend", "Syntax error on line 1: expected a class name"},
        {"inherited", "inherited Form1: TTestForm\nend",
         "Syntax error on line 1: 'inherited' objects are not supported"},
        {"inline child", head + "  inline Frame1: TFrame\n  end\nend",
         "Syntax error on line 2: 'inline' objects are not supported"},
        {"missing '='", head + "  Count 5\nend", "Syntax error on line 2: expected '='"},
        {"missing value", head + "  Count =\nend", "Syntax error on line 3: expected a value"},
        {"value is a symbol", head + "  Count = ]\nend",
         "Syntax error on line 2: expected a value"},
        {"property name is a number", head + "  5 = 5\nend",
         "Syntax error on line 2: expected a property name"},
        {"letters after digits", head + "  Count = 12a\nend",
         "Syntax error on line 2: invalid number"},
        {"floating point", head + "  Count = 1.5\nend", "Syntax error on line 2: invalid number"},
        {"bare dollar", head + "  Count = $\nend", "Syntax error on line 2: invalid number"},
        {"bare minus", head + "  Count = -\nend",
         "Syntax error on line 2: unexpected character '-'"},
        {"integer overflow", head + "  Count = 9223372036854775808\nend",
         "Syntax error on line 2: integer out of range"},
        {"hexadecimal overflow", head + "  Count = $10000000000000000\nend",
         "Syntax error on line 2: integer out of range"},
        {"unterminated string", head + "  Caption = 'abc\nend",
         "Syntax error on line 2: unterminated string"},
        {"string over a line end", head + "  Caption = 'abc\ndef'\nend",
         "Syntax error on line 2: unterminated string"},
        {"string at the end of the text", head + "  Caption = 'abc''",
         "Syntax error on line 2: unterminated string"},
        {"bare hash", head + "  Caption = #\nend",
         "Syntax error on line 2: expected a character code after '#'"},
        {"code out of range", head + "  Caption = 'a'#256\nend",
         "Syntax error on line 2: character code out of range"},
        {"dangling plus", head + "  Caption = 'a' +\nend",
         "Syntax error on line 3: expected a string after '+'"},
        {"plus after an integer", head + "  Count = 1 + 2\nend",
         "Syntax error on line 2: expected a property name"},
        {"set without comma", head + "  Style = [a b]\nend",
         "Syntax error on line 2: expected ',' or ']'"},
        {"set with trailing comma", head + "  Style = [a,]\nend",
         "Syntax error on line 2: expected a set element"},
        {"set of numbers", head + "  Style = [1]\nend",
         "Syntax error on line 2: expected a set element"},
        {"unclosed set", head + "  Style = [a", "Syntax error on line 2: expected ',' or ']'"},
        {"odd binary", head + "  Data = {0A1}\nend",
         "Syntax error on line 2: odd number of hexadecimal digits in binary data"},
        {"odd binary over lines", head + "  Data = {\n 0A\n 1}\nend",
         "Syntax error on line 2: odd number of hexadecimal digits in binary data"},
        {"bad binary digit", head + "  Data = {0A\n  0G}\nend",
         "Syntax error on line 3: invalid character in binary data"},
        {"unterminated binary", head + "  Data = {0A\n  1B\n",
         "Syntax error on line 2: unterminated binary data"},
        {"list value", head + "  Items = ('a' 'b')\nend",
         "Syntax error on line 2: unexpected character '('"},
        {"comment", head + "  // note\nend", "Syntax error on line 2: unexpected character '/'"},
        {"control character", head + "  Count = \x01\nend",
         "Syntax error on line 2: unexpected character #1"},
        {"keyword as value", head + "  Count = end\n", "Syntax error on line 2: expected a value"},
        {"property after a child", head + "  object A: TItem\n  end\n  Count = 1\nend",
         "Syntax error on line 4: expected 'object' or 'end'"},
        {"missing end", head + "  object A: TItem\n  end\n",
         "Syntax error on line 4: missing 'end' of object Form1 begun on line 1"},
        {"missing inner end", head + "  object A: TItem\nend",
         "Syntax error on line 3: missing 'end' of object Form1 begun on line 1"},
        {"text after the last end", head + "end\nobject B: TItem\nend",
         "Syntax error on line 3: text after the last 'end'"},
        {"stray end", head + "end\nend", "Syntax error on line 3: text after the last 'end'"},
        {"line after binary", head + "  Data = {\n00\n11\n}\n  Count 1\nend",
         "Syntax error on line 6: expected '='"},
    };
    for (const auto& c : cases) {
        try {
            dw::FormParser::Parse(c.text);
            // Reached when nothing was thrown; the row is marked as failed and the loop goes on.
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message, c.message) << c.name;
        }
    }
}

} // namespace

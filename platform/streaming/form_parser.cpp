/*
 * Builds a tree of objects by recursive descent with one token of lookahead in `token_`. Parse
 * loads the first token, ParseObject calls itself for nested objects and ParseProperty for
 * properties, and ParseValue reads what follows the `=`. Each of them starts with `token_` on the
 * first token of its piece and leaves it on the token after. The first error throws, so a caller
 * gets a whole tree or none.
 */
#include "platform/streaming/form_parser.h"

#include "platform/system/ansi_string.h"
#include "platform/system/exception.h"

namespace dw {

FormParser::FormParser(std::string_view text) : lexer_(text) {}

FormObject FormParser::Parse(std::string_view text) {
    FormParser p(text);
    // The token must be loaded before the checks below, which all look at `token_`.
    p.Advance();
    if (p.IsKeyword("inherited") || p.IsKeyword("inline"))
        p.Fail("'" + p.token_.text + "' objects are not supported");
    if (!p.IsKeyword("object"))
        p.Fail("expected 'object'");
    FormObject root = p.ParseObject(1);
    // One top object makes up the whole text; a second one after its `end` is refused.
    if (p.token_.kind != FormToken::Kind::End)
        p.Fail("text after the last 'end'");
    return root;
}

void FormParser::Fail(const std::string& what) const {
    Fail(what, token_.line);
}

void FormParser::Fail(const std::string& what, int line) const {
    throw Exception("Syntax error on line " + std::to_string(line) + ": " + what);
}

bool FormParser::IsSymbol(char c) const {
    return token_.kind == FormToken::Kind::Symbol && token_.symbol == c;
}

bool FormParser::IsKeyword(std::string_view word) const {
    // The lexer knows no keywords, only names. A word is special just where this is asked, in
    // whatever case it is written.
    return token_.kind == FormToken::Kind::Name && SameText(token_.text, word);
}

void FormParser::ExpectSymbol(char c) {
    if (!IsSymbol(c))
        Fail(std::string("expected '") + c + "'");
    Advance();
}

std::string FormParser::ExpectPlainName(const char* what) {
    if (token_.kind != FormToken::Kind::Name || token_.text.find('.') != std::string::npos)
        Fail(std::string("expected ") + what);
    // Taken out before Advance, which overwrites `token_`.
    std::string name = std::move(token_.text);
    Advance();
    return name;
}

FormObject FormParser::ParseObject(int depth) {
    // Bounds the recursion, and so the stack used, whatever the input. The root comes in as 1, so
    // level 64 still passes and 65 fails.
    if (depth > kMaxDepth)
        Fail("objects nested more than " + std::to_string(kMaxDepth) + " levels deep");
    FormObject object;
    object.line = token_.line;
    // Steps over `object`, which the caller has already checked.
    Advance();
    object.name = ExpectPlainName("a component name");
    ExpectSymbol(':');
    object.class_name = ExpectPlainName("a class name");
    for (;;) {
        // Reported with the line where the object began, as the end of the text says little about
        // which `end` is missing.
        if (token_.kind == FormToken::Kind::End)
            Fail("missing 'end' of object " + object.name + " begun on line " +
                 std::to_string(object.line));
        if (IsKeyword("end")) {
            Advance();
            return object;
        }
        if (IsKeyword("object")) {
            object.children.push_back(ParseObject(depth + 1));
            continue;
        }
        if (IsKeyword("inherited") || IsKeyword("inline"))
            Fail("'" + token_.text + "' objects are not supported");
        // Properties come first; after a nested object only more objects or the end may follow.
        if (!object.children.empty())
            Fail("expected 'object' or 'end'");
        object.properties.push_back(ParseProperty());
    }
}

FormProperty FormParser::ParseProperty() {
    if (token_.kind != FormToken::Kind::Name)
        Fail("expected a property name");
    FormProperty property;
    property.name = std::move(token_.text);
    Advance();
    ExpectSymbol('=');
    property.value = ParseValue();
    return property;
}

FormValue FormParser::ParseValue() {
    FormValue v;
    v.line = token_.line;
    switch (token_.kind) {
    case FormToken::Kind::Integer:
        v.kind = FormValue::Kind::Integer;
        v.integer = token_.integer;
        Advance();
        return v;
    case FormToken::Kind::String:
        v.kind = FormValue::Kind::String;
        v.text = std::move(token_.text);
        Advance();
        // Pieces joined by `+` become one text, so 'ab' + 'cd' yields abcd, and the pieces may
        // stand on different lines.
        while (IsSymbol('+')) {
            Advance();
            if (token_.kind != FormToken::Kind::String)
                Fail("expected a string after '+'");
            v.text += token_.text;
            Advance();
        }
        return v;
    case FormToken::Kind::Binary:
        v.kind = FormValue::Kind::Binary;
        v.bytes = std::move(token_.bytes);
        Advance();
        return v;
    case FormToken::Kind::Name:
        // After `Caption =` with nothing behind it the next token may be `end` or `object`; taking
        // that as the value would hide the mistake and upset the nesting.
        if (IsKeyword("object") || IsKeyword("end"))
            break;
        v.kind = FormValue::Kind::Ident;
        v.text = std::move(token_.text);
        Advance();
        return v;
    case FormToken::Kind::Symbol:
        if (!IsSymbol('['))
            break;
        v.kind = FormValue::Kind::Set;
        Advance();
        // The empty set is settled before the loop, which demands a name each time round. That is
        // why `[a,]` fails.
        if (IsSymbol(']')) {
            Advance();
            return v;
        }
        // Left only by return or throw, so control does not run on into the next case.
        for (;;) {
            v.items.push_back(ExpectPlainName("a set element"));
            if (IsSymbol(']')) {
                Advance();
                return v;
            }
            if (!IsSymbol(','))
                Fail("expected ',' or ']'");
            Advance();
        }
    case FormToken::Kind::End:
        break;
    }
    Fail("expected a value");
}

} // namespace dw

/*
 * Cuts form text into tokens on demand. Next skips blanks, picks a reader by the first character,
 * and that reader fills the token and moves `pos_` past it. The readers share `pos_` and `line_`;
 * `line_` grows only in SkipSpace and ReadBinary, because no token but binary data can run over a
 * line break. Malformed text leaves through Fail.
 */
#include "platform/streaming/form_lexer.h"

#include "platform/system/ansi_string.h"
#include "platform/system/exception.h"

namespace dw {

namespace {

bool IsNameStart(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool IsNameChar(unsigned char c) {
    return IsNameStart(c) || (c >= '0' && c <= '9');
}

bool IsDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}

std::string Describe(unsigned char c) {
    if (c > ' ' && c < 0x7F)
        return std::string("unexpected character '") + static_cast<char>(c) + "'";
    return "unexpected character #" + std::to_string(c);
}

} // namespace

void FormLexer::Fail(const std::string& what, int line) const {
    throw Exception("Syntax error on line " + std::to_string(line) + ": " + what);
}

unsigned char FormLexer::Peek(size_t ahead) const {
    const size_t at = pos_ + ahead;
    // Gives 0 past the end, so callers can look ahead without a bounds check. A 0 is in none of
    // the character classes, which ends their loops.
    return at < text_.size() ? static_cast<unsigned char>(text_[at]) : 0;
}

void FormLexer::SkipSpace() {
    while (!AtEnd()) {
        const unsigned char c = Peek();
        if (c == '\n')
            ++line_;
        else if (c != ' ' && c != '\t' && c != '\r')
            return;
        ++pos_;
    }
}

FormToken FormLexer::Next() {
    SkipSpace();
    FormToken t;
    t.line = line_;
    if (AtEnd())
        return t;
    const unsigned char c = Peek();
    if (IsNameStart(c))
        ReadName(t);
    else if (IsDigit(c) || c == '$' || (c == '-' && (IsDigit(Peek(1)) || Peek(1) == '$')))
        ReadNumber(t);
    else if (c == '\'' || c == '#')
        ReadString(t);
    else if (c == '{')
        ReadBinary(t);
    else if (c == '=' || c == ':' || c == '[' || c == ']' || c == ',' || c == '+') {
        t.kind = FormToken::Kind::Symbol;
        t.symbol = static_cast<char>(c);
        ++pos_;
    } else {
        Fail(Describe(c), line_);
    }
    return t;
}

void FormLexer::ReadName(FormToken& t) {
    t.kind = FormToken::Kind::Name;
    const size_t start = pos_;
    for (;;) {
        while (IsNameChar(Peek()))
            ++pos_;
        // A dot joins the name only if another name part follows: `Font.Height` is one token,
        // while `Font.` stops before the dot.
        if (Peek() != '.' || !IsNameStart(Peek(1)))
            break;
        ++pos_;
    }
    t.text.assign(text_.substr(start, pos_ - start));
}

void FormLexer::ReadNumber(FormToken& t) {
    t.kind = FormToken::Kind::Integer;
    const bool negative = Peek() == '-';
    if (negative)
        ++pos_;
    const bool hex = Peek() == '$';
    if (hex)
        ++pos_;
    const uint64_t radix = hex ? 16 : 10;
    // The magnitude of INT64_MIN is one more than INT64_MAX.
    const uint64_t limit = negative ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1;
    uint64_t magnitude = 0;
    int digits = 0;
    for (;; ++pos_, ++digits) {
        const int d = hex ? HexDigitValue(Peek()) : (IsDigit(Peek()) ? Peek() - '0' : -1);
        if (d < 0)
            break;
        // Tested before multiplying, so the magnitude never wraps. For 9223372036854775808 the
        // last step compares 922337203685477580 with (limit - 8) / 10: that is 922337203685477579
        // without a minus, which fails, and 922337203685477580 with one, which passes.
        if (magnitude > (limit - static_cast<uint64_t>(d)) / radix)
            Fail("integer out of range", line_);
        magnitude = magnitude * radix + static_cast<uint64_t>(d);
    }
    // Rejects `$` without digits, and also `12ab` and `1.5`, which would otherwise split into a
    // number and something else.
    if (digits == 0 || IsNameChar(Peek()) || Peek() == '.')
        Fail("invalid number", line_);
    // Negated while unsigned, since a magnitude of 2^63 has no positive int64_t form.
    t.integer = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
}

// Quoted runs and #codes, as many as follow each other: 'it''s'#13#10'done'.
void FormLexer::ReadString(FormToken& t) {
    t.kind = FormToken::Kind::String;
    for (;;) {
        if (Peek() == '\'')
            ReadQuoted(t.text);
        else if (Peek() == '#')
            ReadCharCode(t.text);
        else
            return;
    }
}

void FormLexer::ReadQuoted(std::string& text) {
    ++pos_;
    for (;;) {
        // A quoted run must close on its own line, so `line_` needs no update here.
        if (AtEnd() || Peek() == '\n' || Peek() == '\r')
            Fail("unterminated string", line_);
        const char c = text_[pos_++];
        if (c != '\'') {
            text += c;
        } else if (Peek() == '\'') {
            // A quote right after a quote stands for one quote character and the run goes on; any
            // other quote closes it.
            text += '\'';
            ++pos_;
        } else {
            return;
        }
    }
}

void FormLexer::ReadCharCode(std::string& text) {
    ++pos_;
    if (!IsDigit(Peek()))
        Fail("expected a character code after '#'", line_);
    int code = 0;
    while (IsDigit(Peek())) {
        code = code * 10 + (Peek() - '0');
        // Checked after each digit, so `code` never grows past 2559 however many digits follow.
        if (code > 255)
            Fail("character code out of range", line_);
        ++pos_;
    }
    text += static_cast<char>(code);
}

void FormLexer::ReadBinary(FormToken& t) {
    t.kind = FormToken::Kind::Binary;
    ++pos_;
    // The first digit of a pair waits here, -1 meaning none. Blanks and line breaks leave it
    // alone, so a pair may be split by them; `0A` gives 0 * 16 + 10 = 10.
    int high = -1;
    for (;;) {
        if (AtEnd())
            Fail("unterminated binary data", t.line);
        const unsigned char c = Peek();
        ++pos_;
        if (c == '}')
            break;
        if (c == '\n') {
            ++line_;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r')
            continue;
        const int d = HexDigitValue(c);
        if (d < 0)
            Fail("invalid character in binary data", line_);
        if (high < 0) {
            high = d;
        } else {
            t.bytes.push_back(static_cast<uint8_t>(high * 16 + d));
            high = -1;
        }
    }
    // A digit left without its partner is reported on the line of the opening brace, where the
    // data began.
    if (high >= 0)
        Fail("odd number of hexadecimal digits in binary data", t.line);
}

} // namespace dw

/*
 * Writes the eight rows as source text and reads them back from pasted text. Writing puts a fixed
 * wrapper around the rows, which Join masks and strings together through a formatter for one item.
 * Reading blanks the comments, skips past the first '=', then cuts the rest into words and takes
 * those that prove to be numbers. A number outside 0..255 ends the reading with a refusal, as does
 * running out of text before the eighth.
 */
#include "editor/pattern_text.h"

#include <cstdint>

namespace pattern {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

// Takes the low eight bits, high nibble first: 31 gives 0x1F.
AnsiString Hex2(int v) {
    return {'0', 'x', kHexDigits[(v >> 4) & 0xF], kHexDigits[v & 0xF]};
}

// Five digits from bit 4 down, leading zeros kept: 10 gives 01010.
AnsiString Bin5(int v) {
    AnsiString s;
    for (int bit = 4; bit >= 0; --bit)
        s += (v >> bit) & 1 ? '1' : '0';
    return s;
}

// Each row's items, joined by `separator`.
template <class F> AnsiString Join(const Rows& rows, const char* separator, F item) {
    AnsiString s;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i > 0)
            s += separator;
        // Masking here gives every format values of 0 to 31, which Bin5 can show in full.
        s += item(rows[i] & 31);
    }
    return s;
}

bool IsWordChar(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

// The text with its comments and '#' lines made blanks, so that they still part two words.
std::string WithoutComments(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool line_start = true;
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        size_t end = i;
        // The newline after a line comment stays in the text, so the next turn sees it and sets
        // line_start for the line below. A block comment leaves line_start as it was.
        if ((c == '#' && line_start) || (c == '/' && next == '/')) {
            end = text.find('\n', i);
        } else if (c == '/' && next == '*') {
            end = text.find("*/", i + 2);
            if (end != std::string_view::npos)
                end += 2;
        }
        if (end != i) {
            out += ' ';
            // An unclosed block comment blanks the rest of the text.
            i = end == std::string_view::npos ? text.size() : end;
            continue;
        }
        if (c == '\n')
            line_start = true;
        else if (c != ' ' && c != '\t' && c != '\r')
            line_start = false;
        out += c;
        ++i;
    }
    return out;
}

// One number as written: its value (while it fits in 32 bits) and whether it is negative.
struct Number {
    std::string_view text;
    uint64_t value = 0;
    bool too_long = false;
    bool negative = false;
    size_t digits = 0; // significant digits
};

// Reads `digits` in `base` into `n`; false when one of them is no digit of the base.
bool ReadDigits(std::string_view digits, int base, Number& n) {
    if (digits.empty())
        return false;
    for (const char c : digits) {
        const int d = dw::HexDigitValue(static_cast<unsigned char>(c));
        if (d < 0 || d >= base)
            return false;
        // Leading zeros count for nothing: 0005 has one significant digit.
        if (n.digits == 0 && d == 0)
            continue;
        ++n.digits;
        // The value fits in 32 bits before each step, so the multiplication cannot overflow 64.
        // Once past that it stays frozen, while the digits are still counted for the refusal.
        if (!n.too_long) {
            n.value = n.value * static_cast<unsigned>(base) + static_cast<unsigned>(d);
            n.too_long = n.value > UINT32_MAX;
        }
    }
    return true;
}

// C's integer suffixes (u, l, ll, ul ...) after the digits.
std::string_view WithoutSuffix(std::string_view word) {
    size_t end = word.size();
    while (end > 0 && word.size() - end < 3 &&
           (word[end - 1] == 'u' || word[end - 1] == 'U' || word[end - 1] == 'l' ||
            word[end - 1] == 'L'))
        --end;
    return word.substr(0, end);
}

// Whether a word is a number, and which.
bool ReadNumber(std::string_view word, bool dollar, Number& n) {
    // After '$' the whole word must be hexadecimal digits, so $B1 is 177 and not binary.
    if (dollar)
        return ReadDigits(word, 16, n);
    // Nine characters are the B and eight digits; Bell or a lone B fails in ReadDigits.
    if (word[0] == 'B')
        return word.size() <= 9 && ReadDigits(word.substr(1), 2, n);
    if (word[0] < '0' || word[0] > '9')
        return false;
    const std::string_view digits = WithoutSuffix(word);
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))
        return ReadDigits(digits.substr(2), 16, n);
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'b' || digits[1] == 'B'))
        return ReadDigits(digits.substr(2), 2, n);
    // A leading zero does not mean octal: 010 is ten.
    return ReadDigits(digits, 10, n);
}

const char kRefusal[] = "The clipboard holds no pattern: 8 numbers from 0 to 255 were expected";

AnsiString TooFew(size_t found) {
    if (found == 0)
        return AnsiString(kRefusal) + ", no number was found.";
    return AnsiString(kRefusal) + ", " + std::to_string(found) + (found == 1 ? " was" : " were") +
           " found.";
}

AnsiString Refused(size_t index, const Number& n) {
    AnsiString what = "number " + std::to_string(index + 1) + " is ";
    if (n.too_long) {
        what += "too long to read (" + std::to_string(n.digits) + " digits)";
    } else {
        // A short text is shown as written; a long one (leading zeros) by its value.
        what += n.text.size() <= 20 ? AnsiString(n.text)
                                    : (n.negative ? "-" : "") + std::to_string(n.value);
    }
    return AnsiString(kRefusal) + ", and " + what + ".";
}

} // namespace

const char* Caption(TextFormat format) {
    switch (format) {
    case TextFormat::Arduino:
        return "&Arduino";
    case TextFormat::CHex:
        return "C, &hexadecimal";
    case TextFormat::CBinary:
        return "C, &binary";
    case TextFormat::DecimalList:
        return "&Decimal list";
    case TextFormat::MicroPython:
        return "&MicroPython";
    }
    return "";
}

AnsiString Format(const Rows& rows, TextFormat format) {
    switch (format) {
    case TextFormat::Arduino:
        return "byte customChar[8] = {\n" +
               Join(rows, ",\n", [](int v) { return "  B" + Bin5(v); }) + "\n};\n";
    case TextFormat::CHex:
        return "const uint8_t glyph[8] = { " + Join(rows, ", ", Hex2) + " };\n";
    case TextFormat::CBinary:
        return "const uint8_t glyph[8] = { " +
               Join(rows, ", ", [](int v) { return "0b" + Bin5(v); }) + " };\n";
    case TextFormat::DecimalList:
        return Join(rows, ", ", [](int v) { return std::to_string(v); }) + "\n";
    case TextFormat::MicroPython:
        return "bytearray([" + Join(rows, ", ", Hex2) + "])\n";
    }
    return AnsiString();
}

ParseResult Parse(std::string_view text) {
    const std::string clean = WithoutComments(text);
    // `body` and the words cut from it point into `clean`, which has to outlive them.
    std::string_view body = clean;
    // Without this the 8 in `customChar[8] =` would be taken as the first row.
    if (const size_t equals = body.find('='); equals != std::string_view::npos)
        body.remove_prefix(equals + 1);
    Rows rows{};
    size_t found = 0;
    for (size_t i = 0; i < body.size() && found < rows.size();) {
        if (!IsWordChar(body[i])) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < body.size() && IsWordChar(body[end]))
            ++end;
        const std::string_view word = body.substr(i, end - i);
        const bool dollar = i > 0 && body[i - 1] == '$';
        // `sign` is where the number starts, its '$' included. A minus counts only directly before
        // that: -$5 is negative, - 5 is not.
        const size_t sign = dollar ? i - 1 : i;
        Number n;
        n.negative = sign > 0 && body[sign - 1] == '-';
        n.text = body.substr(n.negative ? sign - 1 : sign, end - (n.negative ? sign - 1 : sign));
        // Set before the checks, so that `continue` goes on with the next word. A '$' glued to a
        // name, as in a$10, makes no number either.
        i = end;
        // A word that is no number (a name, "uint8_t", "Bell") only parts numbers.
        if ((sign > 0 && IsWordChar(body[sign - 1])) || !ReadNumber(word, dollar, n))
            continue;
        // -0 passes as 0, whereas 300 or -1 refuses the whole text, not just that number.
        if (n.too_long || n.value > 255 || (n.negative && n.value != 0))
            return {std::nullopt, Refused(found, n)};
        // 255 becomes 31, as the upper three bits are dropped.
        rows[found++] = static_cast<int>(n.value) & 31;
    }
    if (found < rows.size())
        return {std::nullopt, TooFew(found)};
    return {rows, AnsiString()};
}

} // namespace pattern

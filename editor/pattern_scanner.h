#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Reads a text of source code as the pattern's parser needs it: its numbers, its braces and
// brackets and its '=', with C and C++ comments and lines that begin with '#' left out. The
// text is UTF-8 (the minus sign U+2212 counts as '-'); it is read in place, never copied.
namespace pattern {

// A word that is written as a number, and what it is worth; it may be a number that no row
// can take (`kind` other than Value, or a value above 255) or a word no number can be
// (`0E`), which the parser refuses rather than skipping.
struct NumberWord {
    enum class Kind {
        Value,     // `value`, unless `overflow`
        TooLong,   // more significant digits than anyone writes for a row
        Fraction,  // `1.5`
        HexWord,   // hexadecimal digits without a prefix, `0E`
        BadBinary, // `0b12`, or Arduino's `B` with more than eight digits
    };
    Kind kind = Kind::Value;
    uint64_t value = 0;
    bool overflow = false; // the value does not fit in 64 bits
    bool negative = false; // a minus sign right before it
    std::string_view word; // as written, from its prefix (`$`, `0x`, `B`) to its suffix
    std::string_view prefix;
    std::string_view digits;   // as written, leading zeros too
    size_t significant = 0;    // digits without the leading zeros
    std::string_view fraction; // for Fraction: the word after the '.'
};

class Scanner {
public:
    enum class Token { End, Open, Close, Equals, Number };

    explicit Scanner(std::string_view text, size_t from = 0) : text_(text), pos_(from) {}

    // The next token. Without `numbers`, words are passed over unread and no Number comes,
    // which is several times faster where the numbers do not matter.
    Token Next(bool numbers);

    // For Open and Close: '{' or '['. For every token: where it begins in the text.
    char bracket() const { return bracket_; }
    size_t position() const { return start_; }
    const NumberWord& number() const { return number_; }

private:
    // Passes over the comment or '#' line at pos_, if one begins there.
    bool SkipComment();
    void ReadWord(size_t end);

    std::string_view text_;
    size_t pos_;
    size_t start_ = 0;
    char bracket_ = 0;
    NumberWord number_;
};

} // namespace pattern

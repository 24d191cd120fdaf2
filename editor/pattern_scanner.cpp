#include "editor/pattern_scanner.h"

#include <array>
#include <limits>

namespace pattern {
namespace {

// What a byte can begin: a word (letters, digits, '_'), or a token or comment of its own.
constexpr unsigned char kWord = 1;
constexpr unsigned char kMark = 2;

constexpr std::array<unsigned char, 256> kClasses = [] {
    std::array<unsigned char, 256> classes{};
    for (int c = '0'; c <= '9'; ++c)
        classes[c] = kWord;
    for (int c = 'A'; c <= 'Z'; ++c)
        classes[c] = kWord;
    for (int c = 'a'; c <= 'z'; ++c)
        classes[c] = kWord;
    classes['_'] = kWord;
    for (const unsigned char c : {'{', '}', '[', ']', '=', '/', '#'})
        classes[c] = kMark;
    return classes;
}();

// The value of a digit in bases up to 16, or 16 for any other byte.
constexpr std::array<unsigned char, 256> kDigitValues = [] {
    std::array<unsigned char, 256> values{};
    values.fill(16);
    for (int c = '0'; c <= '9'; ++c)
        values[c] = static_cast<unsigned char>(c - '0');
    for (int c = 'a'; c <= 'f'; ++c) {
        values[c] = static_cast<unsigned char>(c - 'a' + 10);
        values[c - 'a' + 'A'] = static_cast<unsigned char>(c - 'a' + 10);
    }
    return values;
}();

unsigned char ClassOf(char c) {
    return kClasses[static_cast<unsigned char>(c)];
}

unsigned DigitValue(char c) {
    return kDigitValues[static_cast<unsigned char>(c)];
}

bool IsDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads `digits` in `base` into `n`; false when there are none or one is no digit of the base.
bool ReadDigits(std::string_view digits, unsigned base, NumberWord& n) {
    if (digits.empty())
        return false;
    constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
    for (const char c : digits) {
        const unsigned d = DigitValue(c);
        if (d >= base)
            return false;
        if (n.significant == 0 && d == 0)
            continue;
        ++n.significant;
        if (n.overflow || n.value > (kMax - d) / base)
            n.overflow = true;
        else
            n.value = n.value * base + d;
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

// A word of hexadecimal digits with at least one of a-f: no name can begin with a digit.
bool IsHexWord(std::string_view word) {
    bool letter = false;
    for (const char c : word) {
        if (DigitValue(c) >= 16)
            return false;
        letter = letter || !IsDecimalDigit(c);
    }
    return letter;
}

// Whether a word is written as a number, and which; `n` holds no more than the word.
bool Classify(std::string_view word, bool dollar, NumberWord& n) {
    using Kind = NumberWord::Kind;
    n.word = word;
    if (dollar) {
        n.prefix = "$";
        n.digits = word;
        return ReadDigits(word, 16, n);
    }
    if (word[0] == 'B') {
        // Arduino's B0 ... B11111111; B with other characters is a name (B2, Bell).
        n.prefix = word.substr(0, 1);
        n.digits = word.substr(1);
        if (!ReadDigits(n.digits, 2, n))
            return false;
        if (n.digits.size() > 8)
            n.kind = Kind::BadBinary;
        return true;
    }
    if (!IsDecimalDigit(word[0]))
        return false;
    const std::string_view body = WithoutSuffix(word);
    if (body.size() >= 2 && body[0] == '0' && (body[1] == 'x' || body[1] == 'X')) {
        n.prefix = body.substr(0, 2);
        n.digits = body.substr(2);
        return ReadDigits(n.digits, 16, n);
    }
    if (body.size() >= 2 && body[0] == '0' && (body[1] == 'b' || body[1] == 'B')) {
        n.prefix = body.substr(0, 2);
        n.digits = body.substr(2);
        if (!ReadDigits(n.digits, 2, n))
            n.kind = Kind::BadBinary;
        return true;
    }
    n.digits = body;
    if (ReadDigits(body, 10, n))
        return true;
    if (!IsHexWord(word))
        return false;
    n.kind = Kind::HexWord;
    n.digits = word;
    return true;
}

// More digits than this are no row's value by any reading; fewer are named as written.
constexpr size_t kLongestNumber = 20;

} // namespace

bool Scanner::SkipComment() {
    const char c = text_[pos_];
    const char next = pos_ + 1 < text_.size() ? text_[pos_ + 1] : '\0';
    size_t end = 0;
    if (c == '/' && next == '/') {
        end = text_.find('\n', pos_ + 2);
    } else if (c == '/' && next == '*') {
        end = text_.find("*/", pos_ + 2);
        if (end != std::string_view::npos)
            end += 2;
    } else if (c == '#') {
        size_t before = pos_;
        while (before > 0 &&
               (text_[before - 1] == ' ' || text_[before - 1] == '\t' || text_[before - 1] == '\r'))
            --before;
        if (before > 0 && text_[before - 1] != '\n')
            return false;
        end = text_.find('\n', pos_ + 1);
    } else {
        return false;
    }
    pos_ = end == std::string_view::npos ? text_.size() : end;
    return true;
}

void Scanner::ReadWord(size_t end) {
    number_ = NumberWord();
    const size_t begin = pos_;
    pos_ = end;
    const bool dollar = begin > 0 && text_[begin - 1] == '$';
    const size_t sign = dollar ? begin - 1 : begin;
    // `a$1` is no number, as `a1` is none.
    if (dollar && sign > 0 && (ClassOf(text_[sign - 1]) & kWord))
        return;
    if (!Classify(text_.substr(begin, end - begin), dollar, number_)) {
        number_.word = {};
        return;
    }
    number_.negative = (sign >= 1 && text_[sign - 1] == '-') ||
                       (sign >= 3 && text_.substr(sign - 3, 3) == "\xE2\x88\x92");
    using Kind = NumberWord::Kind;
    if (number_.kind == Kind::Value && number_.significant > kLongestNumber)
        number_.kind = Kind::TooLong;
    if ((number_.kind == Kind::Value || number_.kind == Kind::TooLong) && end + 1 < text_.size() &&
        text_[end] == '.' && IsDecimalDigit(text_[end + 1])) {
        size_t after = end + 1;
        while (after < text_.size() && (ClassOf(text_[after]) & kWord))
            ++after;
        number_.kind = Kind::Fraction;
        number_.fraction = text_.substr(end + 1, after - end - 1);
        pos_ = after;
    }
}

Scanner::Token Scanner::Next(bool numbers) {
    const unsigned char wanted = numbers ? (kWord | kMark) : kMark;
    const size_t size = text_.size();
    for (;;) {
        while (pos_ < size && !(ClassOf(text_[pos_]) & wanted))
            ++pos_;
        if (pos_ >= size) {
            start_ = size;
            return Token::End;
        }
        start_ = pos_;
        const char c = text_[pos_];
        switch (c) {
        case '{':
        case '[':
            bracket_ = c;
            ++pos_;
            return Token::Open;
        case '}':
            bracket_ = '{';
            ++pos_;
            return Token::Close;
        case ']':
            bracket_ = '[';
            ++pos_;
            return Token::Close;
        case '=':
            ++pos_;
            return Token::Equals;
        case '/':
        case '#':
            if (!SkipComment())
                ++pos_;
            continue;
        default:
            break;
        }
        size_t end = pos_ + 1;
        while (end < size && (ClassOf(text_[end]) & kWord))
            ++end;
        ReadWord(end);
        if (!number_.word.empty())
            return Token::Number;
    }
}

} // namespace pattern

#include "platform/system/ansi_string.h"

#include <algorithm>

#include "platform/system/exception.h"

AnsiString IntToStr(int value) {
    return std::to_string(value);
}

int StrToInt(const AnsiString& text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const size_t digits_start = i;
    int64_t magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        magnitude = magnitude * 10 + (text[i] - '0');
        // Stops before a long run of digits can overflow. 2147483648 itself is let through, as it
        // is valid after a minus; anything larger fails the range check below.
        if (magnitude > 2147483648LL)
            break;
    }
    const int64_t value = negative ? -magnitude : magnitude;
    // Leading spaces are allowed but trailing ones are not: "  -12" gives -12, while "", "+" and
    // "12 " throw.
    if (i == digits_start || i != text.size() || value > 2147483647LL || value < -2147483648LL)
        throw EConvertError("'" + text + "' is not a valid integer value");
    return static_cast<int>(value);
}

unsigned char UpperChar(unsigned char c) {
    // Accented letters lie 0x20 apart like ASCII ones, so 0xE9 becomes 0xC9. 0xF7 is the division
    // sign and has no capital.
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
        return static_cast<unsigned char>(c - 0x20);
    switch (c) {
    case 0x9A:
    case 0x9C:
    case 0x9E:
        return static_cast<unsigned char>(c - 0x10);
    case 0xFF:
        return 0x9F;
    default:
        return c;
    }
}

unsigned char LowerChar(unsigned char c) {
    // Mirrors UpperChar; 0xD7, the multiplication sign, is left out.
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return static_cast<unsigned char>(c + 0x20);
    switch (c) {
    case 0x8A:
    case 0x8C:
    case 0x8E:
        return static_cast<unsigned char>(c + 0x10);
    case 0x9F:
        return 0xFF;
    default:
        return c;
    }
}

int dw::HexDigitValue(unsigned char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool SameText(std::string_view a, std::string_view b) {
    // Names are mostly compared with names written alike: equal bytes need no folding.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return x == y ||
               LowerChar(static_cast<unsigned char>(x)) == LowerChar(static_cast<unsigned char>(y));
    });
}

AnsiString UpperCase(const AnsiString& text) {
    AnsiString out = text;
    std::transform(out.begin(), out.end(), out.begin(), [](char c) {
        return static_cast<char>(UpperChar(static_cast<unsigned char>(c)));
    });
    return out;
}

AnsiString LowerCase(const AnsiString& text) {
    AnsiString out = text;
    std::transform(out.begin(), out.end(), out.begin(), [](char c) {
        return static_cast<char>(LowerChar(static_cast<unsigned char>(c)));
    });
    return out;
}

// The buffer needs up to 33 characters: 32 binary digits and the terminator.
char* itoa(int value, char* buffer, int radix) {
    if (radix < 2 || radix > 36) {
        buffer[0] = '\0';
        return buffer;
    }
    char digits[34];
    int n = 0;
    bool negative = false;
    uint32_t u = static_cast<uint32_t>(value);
    // Only radix 10 writes a minus. Other radices show the 32-bit pattern, so -1 in radix 16 is
    // ffffffff.
    if (radix == 10 && value < 0) {
        negative = true;
        u = 0u - u;
    }
    // Runs at least once, so 0 gives "0". Digits come out lowest first and are copied back in
    // reverse.
    do {
        const uint32_t d = u % static_cast<uint32_t>(radix);
        digits[n++] = static_cast<char>(d < 10 ? '0' + d : 'a' + (d - 10));
        u /= static_cast<uint32_t>(radix);
    } while (u != 0);
    char* out = buffer;
    if (negative)
        *out++ = '-';
    while (n > 0)
        *out++ = digits[--n];
    *out = '\0';
    return buffer;
}

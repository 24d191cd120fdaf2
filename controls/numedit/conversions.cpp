#include "controls/numedit/conversions.h"

#include <cstdint>

namespace {

// Writes the 32 bits of `value` as digits of `bits_per_digit` bits each, most significant
// first, then strips leading zeros down to one digit.
AnsiString DigitsOf(uint32_t value, int bits_per_digit) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const int digits = 32 / bits_per_digit;
    const uint32_t mask = (1u << bits_per_digit) - 1;
    AnsiString text(static_cast<size_t>(digits), '0');
    for (int i = 0; i < digits; ++i)
        text[static_cast<size_t>(digits - 1 - i)] = kDigits[(value >> (i * bits_per_digit)) & mask];
    const size_t first = text.find_first_not_of('0');
    return first == AnsiString::npos ? AnsiString("0") : text.substr(first);
}

// The digit arithmetic HexToDec has always done, checks and all left to its callers: any other
// character gives a value of its own rather than an error.
uint32_t UncheckedHexDigit(unsigned char c) {
    if (c <= '9')
        return static_cast<uint32_t>(c) - 48u;
    if (c >= 'a' && c <= 'f')
        return static_cast<uint32_t>(c) - 87u;
    return static_cast<uint32_t>(c) - 55u;
}

} // namespace

AnsiString DecToHex(int v) {
    return DigitsOf(static_cast<uint32_t>(v), 4);
}

AnsiString DecToBin(int v) {
    return DigitsOf(static_cast<uint32_t>(v), 1);
}

int HexToDec(const AnsiString& s) {
    uint32_t sum = 0;
    uint32_t place = 1;
    // Once the place value has wrapped to 0, characters further left add nothing.
    for (size_t i = s.size(); i > 0 && place != 0; --i) {
        sum += UncheckedHexDigit(static_cast<unsigned char>(s[i - 1])) * place;
        place *= 16u;
    }
    return static_cast<int>(sum);
}

int BinToDec(const AnsiString& s) {
    uint32_t sum = 0;
    uint32_t place = 1;
    for (size_t i = s.size(); i > 0 && place != 0; --i) {
        if (s[i - 1] == '1')
            sum += place;
        place *= 2u;
    }
    return static_cast<int>(sum);
}

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The platform's counted 8-bit string: Windows-1252 text in a std::string.
using AnsiString = std::string;

AnsiString IntToStr(int value);
// Optional leading spaces, an optional sign, one or more decimal digits and nothing after them,
// within the 32-bit range; anything else throws EConvertError.
int StrToInt(const AnsiString& text);
// Windows-1252 letters, as the system's ANSI case conversion.
AnsiString UpperCase(const AnsiString& text);
AnsiString LowerCase(const AnsiString& text);
unsigned char UpperChar(unsigned char c);
unsigned char LowerChar(unsigned char c);
// Whether two texts are equal without regard to case, with the letters LowerCase folds.
bool SameText(std::string_view a, std::string_view b);

namespace dw {
// The value of a hexadecimal digit (either case), or -1 for any other character.
int HexDigitValue(unsigned char c);
} // namespace dw

// The C runtime's itoa: for radix 10 a signed decimal; for any other radix the unsigned 32-bit
// form of the value, digits above 9 in lower case. `buffer` needs 33 characters for radix 2.
char* itoa(int value, char* buffer, int radix);

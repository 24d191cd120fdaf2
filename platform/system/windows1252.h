#pragma once

#include <string>
#include <string_view>

namespace dw {

// The Unicode character of a Windows-1252 byte. The five codes Windows leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control characters of the same number.
char32_t Windows1252ToUnicode(unsigned char c);

// What becomes of a character that Windows-1252 lacks, and of each ill-formed piece of UTF-8
// (the longest start of a sequence that could still have been valid).
enum class Unmappable {
    Drop,    // typed text: what cannot be shown is not typed
    Replace, // clipboard text: each becomes '?', as the classic platform's text clipboard does
};

std::string Utf8ToWindows1252(std::string_view utf8, Unmappable unmappable = Unmappable::Drop);

std::string Windows1252ToUtf8(std::string_view text);

// ISO 8859-1, the X selection's STRING, and UTF-8: a Latin-1 byte is the Unicode character of
// its number. What Latin-1 lacks, and each ill-formed piece of UTF-8, becomes '?'.
std::string Latin1ToUtf8(std::string_view latin1);
std::string Utf8ToLatin1(std::string_view utf8);

} // namespace dw

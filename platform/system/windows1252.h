#pragma once

#include <string>
#include <string_view>

namespace dw {

// The Unicode character of a Windows-1252 byte. The five codes Windows leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control characters of the same number.
char32_t Windows1252ToUnicode(unsigned char c);

// UTF-8 to Windows-1252: characters the code page lacks and bytes that are not valid UTF-8 are
// dropped.
std::string Utf8ToWindows1252(std::string_view utf8);

std::string Windows1252ToUtf8(std::string_view text);

} // namespace dw

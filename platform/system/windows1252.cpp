#include "platform/system/windows1252.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

namespace dw {
namespace {

// 0x80..0x9F, where Windows-1252 departs from Latin-1.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Outside the table's range, byte and character have the same number. U+20AC stands at index 0 and
// so gives 0x80, while U+0080 is not in the table and has no byte.
std::optional<unsigned char> UnicodeToWindows1252(char32_t u) {
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<unsigned char>(u);
    for (size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == u)
            return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Decodes the character at `pos` and advances past it. An ill-formed sequence yields nothing and
// advances past its longest valid-looking start only, so the byte that broke it is read again.
std::optional<char32_t> DecodeUtf8(std::string_view s, size_t& pos) {
    // The lead is consumed whatever follows, so a caller's loop moves on even over bad input.
    // `pos` must be below the size on entry.
    const auto lead = static_cast<unsigned char>(s[pos++]);
    if (lead < 0x80)
        return lead;
    int length = 0;
    char32_t u = 0;
    // The allowed range of the second byte rules out overlong forms, surrogates and values
    // beyond U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    // Leads 0xC0 and 0xC1 could only begin overlong forms, and those above 0xF4 would pass
    // U+10FFFF; they fall to the last branch along with stray continuation bytes.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        u = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        u = lead & 0x0F;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        u = lead & 0x07;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return std::nullopt;
    }
    for (int i = 1; i < length; ++i) {
        if (pos >= s.size())
            return std::nullopt;
        // Read without advancing, so a byte that does not fit is left for the next call: E0 9F BF
        // fails at 9F and yields three ill-formed pieces.
        const auto c = static_cast<unsigned char>(s[pos]);
        if (i == 1 ? (c < low || c > high) : !IsContinuation(c))
            return std::nullopt;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        u = (u << 6) | (c & 0x3F);
        ++pos;
    }
    return u;
}

// Every Windows-1252 character lies in the Basic Multilingual Plane: three bytes at most.
void AppendUtf8(std::string& out, char32_t u) {
    // The reverse split: 0x20AC becomes E2 82 AC, with four, six and six bits.
    if (u < 0x80) {
        out += static_cast<char>(u);
    } else if (u < 0x800) {
        out += static_cast<char>(0xC0 | (u >> 6));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (u >> 12));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    }
}

// The length of the run of ASCII bytes at the start of `s`, eight bytes at a time: a pasted
// text is mostly ASCII, which every one of these encodings keeps as it is.
size_t AsciiPrefix(std::string_view s) {
    size_t n = 0;
    constexpr uint64_t kHighBits = 0x8080808080808080ULL;
    for (; n + 8 <= s.size(); n += 8) {
        uint64_t word = 0;
        std::memcpy(&word, s.data() + n, sizeof word);
        if ((word & kHighBits) != 0)
            break;
    }
    while (n < s.size() && static_cast<unsigned char>(s[n]) < 0x80)
        ++n;
    return n;
}

// Converts `in` character by character with `convert_one` (which appends what the character at
// `pos` becomes and advances `pos`), copying each run of ASCII bytes whole.
template <class ConvertOne> std::string Converted(std::string_view in, ConvertOne convert_one) {
    std::string out;
    // One more for the terminator that a clipboard's block adds: a text of megabytes is not
    // copied again for one byte.
    out.reserve(in.size() + 1);
    size_t pos = 0;
    while (pos < in.size()) {
        const size_t ascii = AsciiPrefix(in.substr(pos));
        out.append(in.data() + pos, ascii);
        pos += ascii;
        if (pos < in.size())
            convert_one(out, pos);
    }
    return out;
}

} // namespace

char32_t Windows1252ToUnicode(unsigned char c) {
    return c >= 0x80 && c < 0xA0 ? kHighControls[c - 0x80] : c;
}

std::string Utf8ToWindows1252(std::string_view utf8, Unmappable unmappable) {
    return Converted(utf8, [&](std::string& out, size_t& pos) {
        const auto u = DecodeUtf8(utf8, pos);
        const auto c = u ? UnicodeToWindows1252(*u) : std::nullopt;
        if (c)
            out += static_cast<char>(*c);
        else if (unmappable == Unmappable::Replace)
            out += '?';
    });
}

std::string Windows1252ToUtf8(std::string_view text) {
    return Converted(text, [&](std::string& out, size_t& pos) {
        AppendUtf8(out, Windows1252ToUnicode(static_cast<unsigned char>(text[pos++])));
    });
}

std::string Latin1ToUtf8(std::string_view latin1) {
    return Converted(latin1, [&](std::string& out, size_t& pos) {
        AppendUtf8(out, static_cast<unsigned char>(latin1[pos++]));
    });
}

std::string Utf8ToLatin1(std::string_view utf8) {
    return Converted(utf8, [&](std::string& out, size_t& pos) {
        const auto u = DecodeUtf8(utf8, pos);
        out += u && *u <= 0xFF ? static_cast<char>(*u) : '?';
    });
}

} // namespace dw

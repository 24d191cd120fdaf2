#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/system/ansi_string.h"

// The pattern as source code: its eight row values, top row first, written in one of the forms
// that firmware for character displays uses, and read back from any of them.
namespace pattern {

using Rows = std::array<int, 8>;

enum class TextFormat { Arduino, CHex, CBinary, DecimalList, MicroPython };

inline constexpr TextFormat kTextFormats[] = {TextFormat::Arduino, TextFormat::CHex,
                                              TextFormat::CBinary, TextFormat::DecimalList,
                                              TextFormat::MicroPython};

// The menu caption of a format, with its accelerator ("&Arduino").
const char* Caption(TextFormat format);

// The text of the rows' low five bits in a format, ending in a new line.
AnsiString Format(const Rows& rows, TextFormat format);

// What a text yields: the rows' values (each 0 to 31), or why there are none.
struct ParseResult {
    std::optional<Rows> rows;
    AnsiString refusal;

    explicit operator bool() const { return rows.has_value(); }
};

// Reads a pattern from a text of source code (UTF-8), skipping C and C++ comments and lines
// that begin with '#': the first eight numbers of the first innermost pair of braces or
// brackets that holds at least eight; when no pair does, the first eight after the text's
// first '=', or of the whole text when it has none. A number is decimal, 0x/0X or $ and
// hexadecimal, 0b/0B and binary, or B and one to eight binary digits as a word; it must lie in
// 0..255, and the row takes its low five bits. A number that is negative (after '-' or U+2212),
// no whole number (1.5), hexadecimal without a prefix (0E), or binary that is no binary or
// too long, is refused, as is one out of range.
ParseResult Parse(std::string_view text);

} // namespace pattern

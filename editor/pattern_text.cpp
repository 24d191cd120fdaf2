/*
 * Writes a pattern's rows as source text. Format chooses the wrapper, the separator and an item
 * function for the form, and Join applies that function to the rows in order. Join also cuts each
 * row to five bits, so the item functions receive only 0 to 31.
 */
#include "editor/pattern_text.h"

namespace pattern {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

AnsiString Hex2(int v) {
    return {'0', 'x', kHexDigits[(v >> 4) & 0xF], kHexDigits[v & 0xF]};
}

AnsiString Bin5(int v) {
    AnsiString s;
    // Highest bit first and leading zeros kept, so 5 gives 00101 and every row has the same width.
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
        // A row of 37 is written as 5, since the bits above the low five are dropped.
        s += item(rows[i] & 31);
    }
    return s;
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
    // Reached only when the format is none of the enumerators.
    return AnsiString();
}

} // namespace pattern

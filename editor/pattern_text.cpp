#include "editor/pattern_text.h"

namespace pattern {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

AnsiString Hex2(int v) {
    return {'0', 'x', kHexDigits[(v >> 4) & 0xF], kHexDigits[v & 0xF]};
}

AnsiString Bin5(int v) {
    AnsiString s;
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
        s += item(rows[i] & 31);
    }
    return s;
}

// The columns as the font tables write them: `0x3E, 0x51, 0x49, 0x45, 0x3E`.
AnsiString ColumnList(const Rows& rows) {
    const Columns columns = ToColumns(rows);
    AnsiString s;
    for (size_t c = 0; c < columns.size(); ++c)
        s += (c > 0 ? ", " : "") + Hex2(columns[c]);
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
    case TextFormat::AdafruitColumns:
        return "Adafruit GFX &columns";
    }
    return "";
}

Columns ToColumns(const Rows& rows) {
    Columns columns{};
    for (size_t c = 0; c < kColumnCount; ++c)
        for (size_t r = 0; r < rows.size(); ++r)
            columns[c] |= ((rows[r] >> (kColumnCount - 1 - c)) & 1) << r;
    return columns;
}

Rows FromColumns(const Columns& columns) {
    Rows rows{};
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < kColumnCount; ++c)
            rows[r] |= ((columns[c] >> r) & 1) << (kColumnCount - 1 - c);
    return rows;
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
    case TextFormat::AdafruitColumns:
        return ColumnList(rows) + "\n";
    }
    return AnsiString();
}

AnsiString FormatSet(const std::vector<Rows>& glyphs, TextFormat format) {
    const AnsiString n = std::to_string(glyphs.size());
    // Each glyph's line, the separator after each but the last, and after the last.
    auto lines = [&](auto line, const char* between, const char* after_last) {
        AnsiString s;
        for (size_t i = 0; i < glyphs.size(); ++i)
            s += line(glyphs[i]) + (i + 1 < glyphs.size() ? between : after_last);
        return s;
    };
    switch (format) {
    case TextFormat::Arduino:
        return "byte customChars[" + n + "][8] = {\n" +
               lines(
                   [](const Rows& rows) {
                       return "  { " + Join(rows, ", ", [](int v) { return "B" + Bin5(v); }) + " }";
                   },
                   ",\n", "\n") +
               "};\n";
    case TextFormat::CHex:
        return "const uint8_t glyphs[" + n + "][8] = {\n" +
               lines([](const Rows& rows) { return "  { " + Join(rows, ", ", Hex2) + " }"; }, ",\n",
                     "\n") +
               "};\n";
    case TextFormat::CBinary:
        return "const uint8_t glyphs[" + n + "][8] = {\n" +
               lines(
                   [](const Rows& rows) {
                       return "  { " + Join(rows, ", ", [](int v) { return "0b" + Bin5(v); }) +
                              " }";
                   },
                   ",\n", "\n") +
               "};\n";
    case TextFormat::DecimalList:
        return lines([](const Rows& rows) { return Format(rows, TextFormat::DecimalList); }, "",
                     "");
    case TextFormat::MicroPython:
        return "glyphs = [\n" +
               lines(
                   [](const Rows& rows) {
                       return "    bytearray([" + Join(rows, ", ", Hex2) + "]),";
                   },
                   "\n", "\n") +
               "]\n";
    case TextFormat::AdafruitColumns:
        return lines([](const Rows& rows) { return "  " + ColumnList(rows) + ","; }, "\n", "\n");
    }
    return AnsiString();
}

} // namespace pattern

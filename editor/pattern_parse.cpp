#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "editor/pattern_pairs.h"
#include "editor/pattern_scanner.h"
#include "editor/pattern_text.h"

namespace pattern {
namespace {

constexpr size_t kRowCount = std::tuple_size_v<Rows>;

// The first `count` numbers from `from` on, or all there are when there are fewer.
std::vector<NumberWord> ReadNumbers(std::string_view text, size_t from, size_t count) {
    std::vector<NumberWord> numbers;
    Scanner scanner(text, from);
    while (numbers.size() < count) {
        const Scanner::Token token = scanner.Next(true);
        if (token == Scanner::Token::End)
            break;
        if (token == Scanner::Token::Number)
            numbers.push_back(scanner.number());
    }
    return numbers;
}

AnsiString Expected(size_t count) {
    return "The clipboard holds no pattern: " + std::to_string(count) +
           " numbers from 0 to 255 were expected";
}

AnsiString TooFew(size_t count, size_t found) {
    if (found == 0)
        return Expected(count) + ", no number was found.";
    return Expected(count) + ", " + std::to_string(found) + (found == 1 ? " was" : " were") +
           " found.";
}

// A number as the refusal names it: as written, with an ASCII minus; one that leading zeros
// make long, by its value.
AnsiString Shown(const NumberWord& n) {
    const AnsiString sign = n.negative ? "-" : "";
    if (n.digits.size() <= 20)
        return sign + AnsiString(n.word);
    if (!n.overflow)
        return sign + std::to_string(n.value);
    return sign + AnsiString(n.prefix) +
           AnsiString(n.digits.substr(n.digits.size() - n.significant));
}

// Why the number at `index` can be no row's value, or nothing when it can.
AnsiString Fault(size_t index, const NumberWord& n) {
    using Kind = NumberWord::Kind;
    const AnsiString number = "number " + std::to_string(index + 1) + " is ";
    switch (n.kind) {
    case Kind::Value:
        if (n.overflow || n.value > 255 || (n.negative && n.value != 0))
            return number + Shown(n);
        return {};
    case Kind::TooLong:
        return number + "too long to read (" + std::to_string(n.significant) + " digits)";
    case Kind::Fraction:
        return number + (n.negative ? "-" : "") + AnsiString(n.word) + "." + AnsiString(n.fraction);
    case Kind::HexWord:
        return AnsiString(n.word) + " is not a number: write hexadecimal as 0x" +
               AnsiString(n.word) + " or $" + AnsiString(n.word);
    case Kind::BadBinary:
        return AnsiString(n.word) + " is not a number from 0 to 255";
    }
    return {};
}

// The values of `count` numbers, or the refusal of the first that has none, or of too few.
struct Values {
    std::vector<int> values;
    AnsiString refusal;
};

Values ValuesOf(const std::vector<NumberWord>& numbers, size_t count) {
    Values result;
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (AnsiString fault = Fault(i, numbers[i]); !fault.empty()) {
            result.refusal = Expected(count) + ", and " + fault + ".";
            return result;
        }
        result.values.push_back(static_cast<int>(numbers[i].value));
    }
    if (numbers.size() < count)
        result.refusal = TooFew(count, numbers.size());
    return result;
}

// The numbers of one glyph in a format: its eight rows, or its five columns.
size_t NumbersOfAGlyph(TextFormat format) {
    return format == TextFormat::AdafruitColumns ? kColumnCount : kRowCount;
}

// A glyph's rows from its numbers (which are in 0..255), each row its low five bits.
Rows GlyphOf(const int* values, TextFormat format) {
    Rows rows{};
    if (format == TextFormat::AdafruitColumns) {
        Columns columns{};
        std::copy(values, values + kColumnCount, columns.begin());
        return FromColumns(columns);
    }
    for (size_t i = 0; i < kRowCount; ++i)
        rows[i] = values[i] & 31;
    return rows;
}

constexpr size_t kMostGlyphs = 8;

} // namespace

ParseResult Parse(std::string_view text) {
    return Parse(text, TextFormat::Arduino);
}

ParseResult Parse(std::string_view text, TextFormat format) {
    const size_t count = NumbersOfAGlyph(format);
    const GlyphPlaces places = FindGlyphPlaces(text, count, 1);
    size_t from = 0;
    if (!places.pairs.empty())
        from = places.pairs.front();
    else if (places.first_equals)
        from = *places.first_equals + 1;
    const Values read = ValuesOf(ReadNumbers(text, from, count), count);
    if (!read.refusal.empty())
        return {std::nullopt, read.refusal};
    return {GlyphOf(read.values.data(), format), AnsiString()};
}

SetParseResult ParseSet(std::string_view text, TextFormat format) {
    const size_t count = NumbersOfAGlyph(format);
    const GlyphPlaces places = FindGlyphPlaces(text, count, kMostGlyphs);
    SetParseResult result;
    if (places.pairs.empty()) {
        std::vector<NumberWord> numbers = ReadNumbers(text, 0, count * kMostGlyphs);
        const size_t glyphs = numbers.size() / count;
        // The numbers after the last whole glyph are no glyph's.
        if (glyphs > 0)
            numbers.resize(glyphs * count);
        const Values read = ValuesOf(numbers, count);
        if (!read.refusal.empty()) {
            result.refusal = read.refusal;
            return result;
        }
        for (size_t g = 0; g < glyphs; ++g)
            result.glyphs.push_back(GlyphOf(read.values.data() + g * count, format));
        return result;
    }
    for (const size_t from : places.pairs) {
        const Values read = ValuesOf(ReadNumbers(text, from, count), count);
        if (!read.refusal.empty()) {
            result.glyphs.clear();
            result.refusal = read.refusal;
            return result;
        }
        result.glyphs.push_back(GlyphOf(read.values.data(), format));
    }
    return result;
}

} // namespace pattern

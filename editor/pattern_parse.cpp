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

} // namespace

ParseResult Parse(std::string_view text) {
    const GlyphPlaces places = FindGlyphPlaces(text, kRowCount, 1);
    size_t from = 0;
    if (!places.pairs.empty())
        from = places.pairs.front();
    else if (places.first_equals)
        from = *places.first_equals + 1;
    const Values read = ValuesOf(ReadNumbers(text, from, kRowCount), kRowCount);
    if (!read.refusal.empty())
        return {std::nullopt, read.refusal};
    Rows rows{};
    for (size_t i = 0; i < kRowCount; ++i)
        rows[i] = read.values[i] & 31;
    return {rows, AnsiString()};
}

} // namespace pattern

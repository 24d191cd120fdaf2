#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dw {

// One token of a stored form. `Name` may be dotted (`Font.Height`); a String is already joined
// from its quoted parts and #nn codes, but not across `+`.
struct FormToken {
    enum class Kind { End, Name, Integer, String, Binary, Symbol };
    Kind kind = Kind::End;
    std::string text;           // Name and String
    int64_t integer = 0;        // Integer
    std::vector<uint8_t> bytes; // Binary
    char symbol = 0;            // Symbol: one of = : [ ] , +
    int line = 1;
};

// Splits form text into tokens; malformed text throws Exception naming the line.
class FormLexer {
public:
    explicit FormLexer(std::string_view text) : text_(text) {}

    // The next token; at the end of the text a token of kind End, on the last line.
    FormToken Next();

private:
    [[noreturn]] void Fail(const std::string& what, int line) const;
    bool AtEnd() const { return pos_ >= text_.size(); }
    unsigned char Peek(size_t ahead = 0) const;
    void SkipSpace();
    void ReadName(FormToken& t);
    void ReadNumber(FormToken& t);
    void ReadString(FormToken& t);
    // One quoted run, its doubled quotes made single.
    void ReadQuoted(std::string& text);
    // One #code, 0 to 255.
    void ReadCharCode(std::string& text);
    void ReadBinary(FormToken& t);

    std::string_view text_;
    size_t pos_ = 0;
    int line_ = 1;
};

} // namespace dw

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/streaming/form_lexer.h"
#include "platform/system/class_info.h"

namespace dw {

// `Font.Height = -11`: the possibly dotted name and its value (which knows its line).
struct FormProperty {
    std::string name;
    FormValue value;
};

// `object Name: TClass ... end`: its properties in file order, then its nested objects.
struct FormObject {
    std::string name;
    std::string class_name;
    int line = 0;
    std::vector<FormProperty> properties;
    std::vector<FormObject> children;
};

// Turns form text into a tree without touching any component. Malformed text throws
// Exception naming the line.
class FormParser {
public:
    // Objects nest at most this deep, the top object counting as the first level.
    static constexpr int kMaxDepth = 64;

    static FormObject Parse(std::string_view text);

private:
    explicit FormParser(std::string_view text);

    [[noreturn]] void Fail(const std::string& what) const;
    [[noreturn]] void Fail(const std::string& what, int line) const;
    void Advance() { token_ = lexer_.Next(); }
    bool IsSymbol(char c) const;
    bool IsKeyword(std::string_view word) const;
    void ExpectSymbol(char c);
    std::string ExpectPlainName(const char* what);
    FormObject ParseObject(int depth);
    FormProperty ParseProperty();
    FormValue ParseValue();

    FormLexer lexer_;
    FormToken token_;
};

} // namespace dw

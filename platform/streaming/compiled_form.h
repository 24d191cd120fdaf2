#pragma once

#include <string>
#include <string_view>

#include "platform/streaming/form_parser.h"

namespace dw {

// A stored form compiled at build time: the tree FormParser makes of the text, written as it
// is, so that reading it takes no lexing, no joining of strings and no checking of syntax.
// Every string and list carries its length in front; line numbers are kept for the messages,
// each as the step from the one before.
// It begins with a NUL byte, which no form text holds, and a version.
class CompiledForm {
public:
    static constexpr std::string_view kSignature{"\0DWF2", 5};

    static bool Is(std::string_view data) { return data.starts_with(kSignature); }
    static std::string Write(const FormObject& top);
    // Throws Exception on data that is cut short, malformed or nested too deep.
    static FormObject Read(std::string_view data);
};

// Reads a compiled form piece by piece in the order it was written, without building the tree:
// each object's head, then its properties one by one, then the count of its children, each read
// the same way. The names are views into the data; a value is written into storage the caller
// keeps, so that reading a form allocates next to nothing.
class CompiledFormCursor {
public:
    struct Object {
        std::string_view name;
        std::string_view class_name;
        int line = 0;
        size_t properties = 0;
    };

    // Checks the whole of `data` first, as CompiledForm::Read does, so that damage throws
    // Exception before anything is taken from it.
    explicit CompiledFormCursor(std::string_view data);

    Object BeginObject();
    // The next property's name; its value goes into `value`, every part of it set.
    std::string_view NextProperty(FormValue& value);
    // Follows the last property of an object.
    size_t Children();

private:
    std::string_view data_;
    size_t pos_ = 0;
    int line_ = 0; // the last line read
};

} // namespace dw

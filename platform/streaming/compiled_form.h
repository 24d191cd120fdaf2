#pragma once

#include <string>
#include <string_view>

#include "platform/streaming/form_parser.h"

namespace dw {

// A stored form compiled at build time: the tree FormParser makes of the text, written as it
// is, so that reading it takes no lexing, no joining of strings and no checking of syntax.
// Every string and list carries its length in front; line numbers are kept for the messages.
// It begins with a NUL byte, which no form text holds, and a version.
class CompiledForm {
public:
    static constexpr std::string_view kSignature{"\0DWF1", 5};

    static bool Is(std::string_view data) { return data.starts_with(kSignature); }
    static std::string Write(const FormObject& top);
    // Throws Exception on data that is cut short, malformed or nested too deep.
    static FormObject Read(std::string_view data);
};

} // namespace dw

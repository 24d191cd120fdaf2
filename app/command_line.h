#pragma once

#include <optional>

namespace dw {

// What a Linux desktop program answers on its command line before it opens a window:
// `--help` and `--version` print their text and end the program; every other argument is
// ignored. Returns the exit code when the program is to end at once.
std::optional<int> AnswerCommandLine(int argc, const char* const* argv);

} // namespace dw

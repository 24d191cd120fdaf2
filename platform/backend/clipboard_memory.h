#pragma once

#include <cstddef>
#include <string>

namespace dw {

// What the user is told when a clipboard text does not fit in memory, in a paste or a copy that
// then changes nothing. `bytes` is the text's size, rounded up to whole megabytes.
inline std::string ClipboardMemoryMessage(size_t bytes) {
    return "Not enough memory for a clipboard text of " +
           std::to_string((bytes + (size_t{1} << 20) - 1) >> 20) + " MB.";
}

} // namespace dw

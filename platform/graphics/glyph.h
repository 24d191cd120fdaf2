#pragma once

#include <cstdint>
#include <vector>

namespace dw {

// One rendered character, placed relative to the pen position on the baseline.
struct Glyph {
    int left = 0; // columns from the pen position to the first column of the bitmap
    int top = 0;  // rows from the baseline up to the first row of the bitmap
    int width = 0;
    int rows = 0;
    int advance = 0;
    std::vector<uint8_t> coverage; // width * rows values, 0 (none) or 255 (full)
};

} // namespace dw

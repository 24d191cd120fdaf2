#include "platform/graphics/raster.h"

#include <algorithm>

namespace dw {

void Raster::Resize(int width, int height, uint32_t fill) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    pixels_.assign(static_cast<size_t>(width_) * height_, fill);
}

void Raster::Fill(const TRect& r, uint32_t rgb) {
    TRect c = r.Intersect(Bounds());
    for (int y = c.Top; y < c.Bottom; ++y)
        std::fill(Row(y) + c.Left, Row(y) + c.Right, rgb);
}

} // namespace dw

#pragma once

#include <cstdint>
#include <vector>

#include "platform/system/geometry.h"

namespace dw {

// A 32-bit pixel buffer, each pixel 0x00RRGGBB. Everything the platform draws ends up in one
// of these; clipping is the business of whoever draws (see DeviceContext).
class Raster {
public:
    Raster() = default;
    Raster(int width, int height, uint32_t fill = 0) { Resize(width, height, fill); }

    int Width() const { return width_; }
    int Height() const { return height_; }
    TRect Bounds() const { return {0, 0, width_, height_}; }

    void Resize(int width, int height, uint32_t fill = 0);
    uint32_t Pixel(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    void SetPixel(int x, int y, uint32_t rgb) {
        pixels_[static_cast<size_t>(y) * width_ + x] = rgb;
    }
    uint32_t* Row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_; }
    const uint32_t* Row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }
    const uint32_t* Data() const { return pixels_.data(); }

    // Fills the part of `r` that lies inside the raster.
    void Fill(const TRect& r, uint32_t rgb);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint32_t> pixels_;
};

} // namespace dw

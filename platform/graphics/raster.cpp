#include "platform/graphics/raster.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace dw {

Raster& Raster::operator=(const Raster& other) {
    if (this == &other)
        return *this;
    width_ = other.width_;
    height_ = other.height_;
    pitch_ = static_cast<size_t>(width_);
    pixels_.resize(static_cast<size_t>(width_) * height_);
    base_ = pixels_.data();
    for (int y = 0; y < height_; ++y)
        std::copy_n(other.Row(y), width_, Row(y));
    return *this;
}

Raster& Raster::operator=(Raster&& other) noexcept {
    if (this == &other)
        return *this;
    const bool borrowed = other.Borrowed();
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
    pitch_ = std::exchange(other.pitch_, 0);
    // A moved vector keeps its buffer, so an own base stays right.
    pixels_ = std::move(other.pixels_);
    other.pixels_.clear();
    base_ = borrowed ? other.base_ : pixels_.data();
    other.base_ = nullptr;
    return *this;
}

void Raster::Resize(int width, int height, uint32_t fill) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    pitch_ = static_cast<size_t>(width_);
    pixels_.assign(static_cast<size_t>(width_) * height_, fill);
    base_ = pixels_.data();
}

void Raster::Borrow(uint32_t* pixels, int width, int height, size_t pitch) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    pitch_ = pitch;
    base_ = pixels;
    // Keeping both would double the memory the borrowing saves.
    std::vector<uint32_t>().swap(pixels_);
}

void Raster::Own() {
    if (!Borrowed())
        return;
    // A copy always owns its pixels; moving it in takes them without a second copy.
    *this = Raster(*this);
}

void FillPixels(uint32_t* pixels, size_t count, uint32_t rgb) {
    // Painting a window is mostly filling rectangles, and the compiler at -O2 stores one pixel
    // at a time: four to a vector register, two registers a step, stored unaligned.
    using Quad = uint32_t __attribute__((vector_size(16)));
    const Quad quad = {rgb, rgb, rgb, rgb};
    size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        std::memcpy(pixels + i, &quad, sizeof quad);
        std::memcpy(pixels + i + 4, &quad, sizeof quad);
    }
    if (i + 4 <= count) {
        std::memcpy(pixels + i, &quad, sizeof quad);
        i += 4;
    }
    for (; i < count; ++i)
        pixels[i] = rgb;
}

void Raster::Fill(const TRect& r, uint32_t rgb) {
    TRect c = r.Intersect(Bounds());
    if (c.IsEmpty())
        return;
    for (int y = c.Top; y < c.Bottom; ++y)
        FillPixels(Row(y) + c.Left, static_cast<size_t>(c.Right - c.Left), rgb);
}

} // namespace dw

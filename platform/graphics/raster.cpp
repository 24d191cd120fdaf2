#include "platform/graphics/raster.h"

#include <algorithm>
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

void Raster::Fill(const TRect& r, uint32_t rgb) {
    TRect c = r.Intersect(Bounds());
    for (int y = c.Top; y < c.Bottom; ++y)
        std::fill(Row(y) + c.Left, Row(y) + c.Right, rgb);
}

} // namespace dw

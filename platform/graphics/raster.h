#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/system/geometry.h"

namespace dw {

// Sets `count` pixels from `pixels` on to `rgb`, several at a store.
void FillPixels(uint32_t* pixels, size_t count, uint32_t rgb);

// A 32-bit pixel buffer, each pixel 0x00RRGGBB. Everything the platform draws ends up in one
// of these; clipping is the business of whoever draws (see DeviceContext). Its pixels are its
// own, or memory lent by someone else (a window's picture) that it draws into in place.
class Raster {
public:
    Raster() = default;
    Raster(int width, int height, uint32_t fill = 0) { Resize(width, height, fill); }
    // A copy always owns its pixels.
    Raster(const Raster& other) { *this = other; }
    Raster& operator=(const Raster& other);
    Raster(Raster&& other) noexcept { *this = std::move(other); }
    Raster& operator=(Raster&& other) noexcept;

    int Width() const { return width_; }
    int Height() const { return height_; }
    TRect Bounds() const { return {0, 0, width_, height_}; }
    // Pixels from one row to the next.
    size_t Pitch() const { return pitch_; }
    bool Borrowed() const { return base_ != nullptr && base_ != pixels_.data(); }

    // Pixels of its own, all `fill`.
    void Resize(int width, int height, uint32_t fill = 0);
    // Draws into `pixels` from now on, rows `pitch` pixels apart, as they are; the lender keeps
    // them valid until the raster is resized, borrows again or takes them over with Own.
    void Borrow(uint32_t* pixels, int width, int height, size_t pitch);
    // Copies borrowed pixels into storage of its own, before the lender takes them back.
    void Own();

    uint32_t Pixel(int x, int y) const { return Row(y)[x]; }
    void SetPixel(int x, int y, uint32_t rgb) { Row(y)[x] = rgb; }
    uint32_t* Row(int y) { return base_ + static_cast<size_t>(y) * pitch_; }
    const uint32_t* Row(int y) const { return base_ + static_cast<size_t>(y) * pitch_; }
    // The first row; the rows follow each other without a gap unless the pixels are borrowed.
    const uint32_t* Data() const { return base_; }

    // Fills the part of `r` that lies inside the raster.
    void Fill(const TRect& r, uint32_t rgb);

private:
    int width_ = 0;
    int height_ = 0;
    size_t pitch_ = 0;
    uint32_t* base_ = nullptr;
    std::vector<uint32_t> pixels_;
};

} // namespace dw

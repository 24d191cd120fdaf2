#pragma once

#include <cstdint>
#include <vector>

#include "platform/graphics/graphic.h"

// A Windows .ico file: one or more pictures of different sizes, each with its transparency.
// Forms store it as the binary property Data.
class TIcon : public TGraphic {
public:
    TIcon() = default;

    const dw::ClassInfo& ClassType() const override;
    static const dw::ClassInfo& StaticClass();

    // The bytes of an .ico file with uncompressed pictures of 1, 4, 8, 16, 24 or 32 bits per
    // pixel (PNG pictures are skipped). A malformed file throws Exception ("Icon image is not
    // valid: ...") and leaves the icon as it was; a good one notifies OnChange.
    void LoadFromBytes(const std::vector<uint8_t>& bytes) override;

    // The size of the picture nearest the standard 32 x 32.
    int Width() const override;
    int Height() const override;
    int ImageCount() const { return static_cast<int>(images_.size()); }

    // The picture whose width is nearest `want` (the deeper one of two equally near), as
    // 0xAARRGGBB pixels, rows top first; `width` and `height` receive its size. Empty when the
    // icon is.
    std::vector<uint32_t> ToArgb(int& width, int& height, int want) const;

    // Draws the picture nearest the rectangle's width, scaled to it, blended by its alpha.
    void Draw(TCanvas& canvas, const TRect& rect) const override;

private:
    struct Image {
        int width = 0;
        int height = 0;
        int bits = 0;
        std::vector<uint32_t> argb;
    };
    const Image* Nearest(int want) const;

    std::vector<Image> images_;
};

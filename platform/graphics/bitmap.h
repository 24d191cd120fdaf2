#pragma once

#include <cstdint>
#include <vector>

#include "platform/graphics/color.h"
#include "platform/graphics/graphic.h"
#include "platform/graphics/raster.h"

// A picture of 0x00RRGGBB pixels, loaded from a Windows .bmp file. Forms store it as the
// binary property Data.
class TBitmap : public TGraphic {
public:
    TBitmap() = default;

    const dw::ClassInfo& ClassType() const override;
    static const dw::ClassInfo& StaticClass();

    // A .bmp file, or one preceded by its length in four bytes as the classic forms write it.
    // A malformed picture throws Exception ("Bitmap image is not valid: ...") and leaves the
    // bitmap as it was; a good one replaces the picture and notifies OnChange.
    void LoadFromBytes(const std::vector<uint8_t>& bytes) override;
    void Assign(const TBitmap& source);

    int Width() const override { return image_.Width(); }
    int Height() const override { return image_.Height(); }
    uint32_t Pixel(int x, int y) const { return image_.Pixel(x, y); }
    const dw::Raster& Image() const { return image_; }
    void SetImage(dw::Raster image);

    // The colour left out when drawing transparently: the bottom-left pixel's; clDefault when
    // the bitmap is empty.
    TColor TransparentColor() const;

    void Draw(TCanvas& canvas, const TRect& rect) const override;

private:
    dw::Raster image_;
};

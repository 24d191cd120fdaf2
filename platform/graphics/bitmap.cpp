/*
 * Holds a picture as a raster, fills it from .bmp bytes and draws it stretched, either as a plain
 * copy or with one colour left out. Loading and assigning both end in SetImage, which swaps the
 * raster and then calls Changed.
 */
#include "platform/graphics/bitmap.h"

#include "platform/graphics/canvas.h"
#include "platform/graphics/dib.h"
#include "platform/graphics/painter.h"
#include "platform/system/property.h"

namespace {

// Whether the bytes are a file preceded by its own length, as TBitmap's form data is.
bool HasLengthPrefix(const std::vector<uint8_t>& b) {
    // The size test comes first: it guards the indexing here and the subtraction below.
    if (b.size() < 6 || b[4] != 'B' || b[5] != 'M')
        return false;
    const uint32_t n = static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                       static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24;
    // A 70-byte file stored with its prefix makes 74 bytes, and 74 - 4 matches n = 70.
    return n == b.size() - 4;
}

} // namespace

const dw::ClassInfo& TBitmap::StaticClass() {
    static const dw::ClassInfo info{"TBitmap", &TGraphic::StaticClass(), {DataProperty()}, {}, {}};
    return info;
}

const dw::ClassInfo& TBitmap::ClassType() const {
    return StaticClass();
}

void TBitmap::LoadFromBytes(const std::vector<uint8_t>& bytes) {
    std::span<const uint8_t> file(bytes);
    if (HasLengthPrefix(bytes))
        file = file.subspan(4);
    // Decoding finishes before SetImage is reached, so an exception here leaves the old picture in
    // place.
    const dw::DibImage dib = dw::DecodeBmpFile(file);
    dw::Raster image(dib.width, dib.height);
    for (int y = 0; y < dib.height; ++y)
        for (int x = 0; x < dib.width; ++x)
            image.SetPixel(x, y, dib.pixels[static_cast<size_t>(y) * dib.width + x] & 0xFFFFFF);
    SetImage(std::move(image));
}

void TBitmap::Assign(const TBitmap& source) {
    if (&source == this)
        return;
    // Set before the image, so that flag and picture both match the source when SetImage calls
    // Changed.
    SetTransparent(source.Transparent());
    SetImage(source.image_);
}

void TBitmap::SetImage(dw::Raster image) {
    image_ = std::move(image);
    Changed();
}

TColor TBitmap::TransparentColor() const {
    if (Empty())
        return clDefault;
    // Rows count from the top, so Height() - 1 is the bottom one.
    return dw::FromPixel(image_.Pixel(0, image_.Height() - 1));
}

void TBitmap::Draw(TCanvas& canvas, const TRect& rect) const {
    if (Empty())
        return;
    dw::Painter painter(*canvas.Handle());
    const bool keyed = Transparent();
    painter.Stretch(image_.Data(), Width(), Height(), image_.Bounds(), rect,
                    keyed ? dw::Painter::Blend::ColorKey : dw::Painter::Blend::Copy,
                    keyed ? dw::ToPixel(TransparentColor()) : 0);
}

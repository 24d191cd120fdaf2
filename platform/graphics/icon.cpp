/*
 * Reads the pictures of an .ico file into memory and draws the one that best suits a given width.
 * LoadFromBytes walks the file's directory, has each picture that isn't a PNG decoded as a DIB,
 * and lets ApplyMask turn the one-bit mask into the top byte of the pixels. Width, Height, ToArgb
 * and Draw then choose from images_ through Nearest, and cope with an empty list.
 */
#include "platform/graphics/icon.h"

#include <algorithm>
#include <cstdlib>
#include <span>
#include <string>

#include "platform/graphics/canvas.h"
#include "platform/graphics/dib.h"
#include "platform/graphics/painter.h"
#include "platform/system/exception.h"
#include "platform/system/property.h"

namespace {

constexpr int kStandardSize = 32;

[[noreturn]] void Fail(const std::string& reason) {
    throw Exception("Icon image is not valid: " + reason);
}

// Little-endian, whatever the host's byte order. The caller must have checked that four bytes
// exist at `at`, as nothing is checked here.
uint32_t U32(std::span<const uint8_t> d, size_t at) {
    return static_cast<uint32_t>(d[at]) | static_cast<uint32_t>(d[at + 1]) << 8 |
           static_cast<uint32_t>(d[at + 2]) << 16 | static_cast<uint32_t>(d[at + 3]) << 24;
}

uint16_t U16(std::span<const uint8_t> d, size_t at) {
    return static_cast<uint16_t>(d[at] | d[at + 1] << 8);
}

bool IsPng(std::span<const uint8_t> d) {
    static constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return d.size() >= sizeof kSignature &&
           std::equal(std::begin(kSignature), std::end(kSignature), d.begin());
}

// The AND mask that follows the colours gives each pixel its alpha, unless 32-bit colours
// carry alpha of their own.
void ApplyMask(dw::DibImage& dib, std::span<const uint8_t> mask_rows, size_t stride) {
    // A 32-bit picture whose top bytes are all zero counts as having no alpha; taken literally it
    // would be wholly invisible, so it gets the mask instead.
    if (dib.bits == 32 && std::any_of(dib.pixels.begin(), dib.pixels.end(),
                                      [](uint32_t p) { return (p >> 24) != 0; }))
        return;
    for (int y = 0; y < dib.height; ++y) {
        // The mask is stored bottom row first; a set bit is a transparent pixel.
        const uint8_t* mask = mask_rows.data() + (dib.height - 1 - y) * stride;
        for (int x = 0; x < dib.width; ++x) {
            uint32_t& p = dib.pixels[static_cast<size_t>(y) * dib.width + x];
            // The highest bit of a mask byte is the leftmost pixel: x = 10 reads byte 1, bit 5.
            const bool clear = (mask[x >> 3] >> (7 - (x & 7))) & 1;
            p = (p & 0xFFFFFF) | (clear ? 0u : 0xFF000000u);
        }
    }
}

} // namespace

const dw::ClassInfo& TIcon::StaticClass() {
    static const dw::ClassInfo info{"TIcon", &TGraphic::StaticClass(), {DataProperty()}, {}, {}};
    return info;
}

const dw::ClassInfo& TIcon::ClassType() const {
    return StaticClass();
}

void TIcon::LoadFromBytes(const std::vector<uint8_t>& bytes) {
    const std::span<const uint8_t> file(bytes);
    if (file.size() < 6)
        Fail("the header is truncated");
    if (U16(file, 0) != 0 || U16(file, 2) != 1)
        Fail("the file is not an icon");
    const size_t count = U16(file, 4);
    if (count == 0)
        Fail("the file holds no pictures");
    // Each directory entry takes 16 bytes after the 6-byte header, so two pictures need at least
    // 38 bytes.
    if (file.size() - 6 < count * 16)
        Fail("the directory is truncated");

    // Pictures gather in a local list, so a throw halfway through leaves images_ untouched.
    std::vector<Image> images;
    for (size_t i = 0; i < count; ++i) {
        const size_t dir = 6 + i * 16;
        const size_t size = U32(file, dir + 8);
        const size_t offset = U32(file, dir + 12);
        // Comparing with the bytes left after `offset`, rather than adding the two values, keeps
        // large sizes from wrapping round.
        if (offset > file.size() || size > file.size() - offset)
            Fail("picture " + std::to_string(i + 1) + " runs past the end");
        const std::span<const uint8_t> entry = file.subspan(offset, size);
        if (IsPng(entry))
            continue;
        size_t mask_at = 0;
        dw::DibImage dib = dw::DecodeDib(entry, 0, 0, 2, "Icon", &mask_at);
        const size_t stride = dw::DibStride(dib.width, 1);
        // The mask must hold a row for every picture row before ApplyMask indexes it without
        // checks.
        if (mask_at > entry.size() || stride * dib.height > entry.size() - mask_at)
            Fail("the mask of picture " + std::to_string(i + 1) + " is truncated");
        ApplyMask(dib, entry.subspan(mask_at), stride);
        images.push_back({dib.width, dib.height, dib.bits, std::move(dib.pixels)});
    }
    if (images.empty())
        Fail("PNG pictures are not supported");
    images_ = std::move(images);
    // Comes after the swap, so that OnChange handlers see the new pictures.
    Changed();
}

const TIcon::Image* TIcon::Nearest(int want) const {
    const Image* best = nullptr;
    for (const Image& image : images_) {
        if (!best) {
            best = &image;
            continue;
        }
        const int d = std::abs(image.width - want);
        const int bd = std::abs(best->width - want);
        // With widths 16 and 48 and a wish for 32, both are 16 away and the deeper one wins; at
        // equal depth the earlier one in the file stays.
        if (d < bd || (d == bd && image.bits > best->bits))
            best = &image;
    }
    return best;
}

int TIcon::Width() const {
    const Image* image = Nearest(kStandardSize);
    return image ? image->width : 0;
}

int TIcon::Height() const {
    const Image* image = Nearest(kStandardSize);
    return image ? image->height : 0;
}

std::vector<uint32_t> TIcon::ToArgb(int& width, int& height, int want) const {
    const Image* image = Nearest(want);
    width = image ? image->width : 0;
    height = image ? image->height : 0;
    return image ? image->argb : std::vector<uint32_t>{};
}

void TIcon::Draw(TCanvas& canvas, const TRect& rect) const {
    const Image* image = Nearest(rect.Width());
    if (!image)
        return;
    dw::Painter painter(*canvas.Handle());
    painter.Stretch(image->argb.data(), image->width, image->height,
                    {0, 0, image->width, image->height}, rect, dw::Painter::Blend::Alpha);
}

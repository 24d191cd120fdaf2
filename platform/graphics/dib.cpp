#include "platform/graphics/dib.h"

#include <string>

#include "platform/system/exception.h"

namespace dw {

namespace {

class Reader {
public:
    Reader(std::span<const uint8_t> data, const char* what) : data_(data), what_(what) {}

    [[noreturn]] void Fail(const std::string& reason) const {
        throw Exception(std::string(what_) + " image is not valid: " + reason);
    }
    void Need(size_t at, size_t count, const char* reason) const {
        if (at > data_.size() || count > data_.size() - at)
            Fail(reason);
    }
    uint8_t U8(size_t at) const { return data_[at]; }
    uint16_t U16(size_t at) const { return static_cast<uint16_t>(data_[at] | data_[at + 1] << 8); }
    uint32_t U32(size_t at) const {
        return static_cast<uint32_t>(data_[at]) | static_cast<uint32_t>(data_[at + 1]) << 8 |
               static_cast<uint32_t>(data_[at + 2]) << 16 |
               static_cast<uint32_t>(data_[at + 3]) << 24;
    }
    int32_t I32(size_t at) const { return static_cast<int32_t>(U32(at)); }
    const uint8_t* At(size_t at) const { return data_.data() + at; }
    size_t Size() const { return data_.size(); }

private:
    std::span<const uint8_t> data_;
    const char* what_;
};

uint32_t Expand5(uint32_t v) {
    return (v << 3) | (v >> 2);
}

} // namespace

size_t DibStride(int width, int bits) {
    return (static_cast<size_t>(width) * static_cast<size_t>(bits) + 31) / 32 * 4;
}

DibImage DecodeDib(std::span<const uint8_t> data, size_t header_at, size_t pixels_at,
                   int height_divisor, const char* what, size_t* end) {
    const Reader in(data, what);
    in.Need(header_at, 4, "the header is truncated");
    const uint32_t header_size = in.U32(header_at);
    const bool core = header_size == 12;
    if (!core && header_size != 40 && header_size != 52 && header_size != 56 &&
        header_size != 108 && header_size != 124)
        in.Fail("the header size " + std::to_string(header_size) + " is unknown");
    in.Need(header_at, header_size, "the header is truncated");

    int64_t width = 0;
    int64_t height = 0;
    unsigned planes = 0;
    unsigned bits = 0;
    uint32_t compression = 0;
    uint32_t colors_used = 0;
    if (core) {
        width = in.U16(header_at + 4);
        height = in.U16(header_at + 6);
        planes = in.U16(header_at + 8);
        bits = in.U16(header_at + 10);
    } else {
        width = in.I32(header_at + 4);
        height = in.I32(header_at + 8);
        planes = in.U16(header_at + 12);
        bits = in.U16(header_at + 14);
        compression = in.U32(header_at + 16);
        colors_used = in.U32(header_at + 32);
    }
    if (planes != 1)
        in.Fail("the plane count " + std::to_string(planes) + " is not 1");
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        in.Fail(std::to_string(bits) + " bits per pixel are not supported");
    if (compression != 0)
        in.Fail("compression " + std::to_string(compression) + " is not supported");
    const bool top_down = height < 0;
    const int64_t rows = (top_down ? -height : height) / height_divisor;
    if (width <= 0 || rows <= 0)
        in.Fail("the size " + std::to_string(width) + " x " + std::to_string(rows) + " is empty");
    if (width * rows > kMaxDibPixels)
        in.Fail("the size " + std::to_string(width) + " x " + std::to_string(rows) +
                " is too large");

    const size_t max_colors = bits <= 8 ? size_t{1} << bits : 0;
    if (bits <= 8 && colors_used > max_colors)
        in.Fail("the palette of " + std::to_string(colors_used) + " colours is too large");
    const size_t colors = bits <= 8 ? (colors_used ? colors_used : max_colors) : colors_used;
    const size_t entry = core ? 3 : 4;
    if (colors > (kMaxDibPixels / entry))
        in.Fail("the palette is too large");
    const size_t palette_at = header_at + header_size;
    in.Need(palette_at, colors * entry, "the palette runs past the end");
    std::vector<uint32_t> palette(max_colors, 0xFF000000);
    for (size_t i = 0; i < colors && i < max_colors; ++i) {
        const size_t at = palette_at + i * entry;
        palette[i] = 0xFF000000 | static_cast<uint32_t>(in.U8(at + 2)) << 16 |
                     static_cast<uint32_t>(in.U8(at + 1)) << 8 | in.U8(at);
    }

    if (pixels_at == 0)
        pixels_at = palette_at + colors * entry;
    else if (pixels_at > in.Size())
        in.Fail("the pixel offset lies past the end");
    else if (pixels_at < palette_at)
        in.Fail("the pixel offset lies inside the header");
    const size_t stride = DibStride(static_cast<int>(width), static_cast<int>(bits));
    in.Need(pixels_at, stride * static_cast<size_t>(rows), "the pixel data is truncated");

    DibImage image;
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(rows);
    image.bits = static_cast<int>(bits);
    image.pixels.resize(static_cast<size_t>(width * rows));
    for (int y = 0; y < image.height; ++y) {
        const int stored = top_down ? y : image.height - 1 - y;
        const uint8_t* row = in.At(pixels_at + static_cast<size_t>(stored) * stride);
        uint32_t* out = image.pixels.data() + static_cast<size_t>(y) * image.width;
        for (int x = 0; x < image.width; ++x) {
            switch (bits) {
            case 1:
                out[x] = palette[(row[x >> 3] >> (7 - (x & 7))) & 1];
                break;
            case 4:
                out[x] = palette[(row[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF];
                break;
            case 8:
                out[x] = palette[row[x]];
                break;
            case 16: {
                const uint32_t v = static_cast<uint32_t>(row[2 * x] | row[2 * x + 1] << 8);
                out[x] = 0xFF000000 | Expand5((v >> 10) & 31) << 16 | Expand5((v >> 5) & 31) << 8 |
                         Expand5(v & 31);
                break;
            }
            case 24: {
                const uint8_t* p = row + 3 * x;
                out[x] = 0xFF000000 | static_cast<uint32_t>(p[2]) << 16 |
                         static_cast<uint32_t>(p[1]) << 8 | p[0];
                break;
            }
            default: {
                const uint8_t* p = row + 4 * x;
                out[x] = static_cast<uint32_t>(p[3]) << 24 | static_cast<uint32_t>(p[2]) << 16 |
                         static_cast<uint32_t>(p[1]) << 8 | p[0];
                break;
            }
            }
        }
    }
    if (end)
        *end = pixels_at + stride * static_cast<size_t>(rows);
    return image;
}

DibImage DecodeBmpFile(std::span<const uint8_t> data) {
    const Reader in(data, "Bitmap");
    in.Need(0, 14, "the file header is truncated");
    if (in.U8(0) != 'B' || in.U8(1) != 'M')
        in.Fail("the file does not start with BM");
    return DecodeDib(data, 14, in.U32(10), 1, "Bitmap");
}

} // namespace dw

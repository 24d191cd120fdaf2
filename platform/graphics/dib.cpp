/*
 * Turns the bytes of an uncompressed device-independent bitmap into a top-first array of pixels.
 * DecodeDib runs its stages in a fixed order (header, soundness of its fields, palette, pixel
 * offset, rows), and each relies on what the earlier ones established. A Reader carries the bytes
 * and the image's name through them; its accessors do not check bounds, so a stage calls Need for
 * a range before reading it. A .bmp file adds a 14-byte header in front, which DecodeBmpFile
 * checks before handing over.
 */
#include "platform/graphics/dib.h"

#include <string>

#include "platform/system/exception.h"

namespace dw {

namespace {

// Holds a view of the bytes and a pointer to the name, owning neither, so both must outlive it.
class Reader {
public:
    Reader(std::span<const uint8_t> data, const char* what) : data_(data), what_(what) {}

    [[noreturn]] void Fail(const std::string& reason) const {
        throw Exception(std::string(what_) + " image is not valid: " + reason);
    }
    // Testing `at` first keeps the subtraction from wrapping, where `at + count` could overflow.
    // With 100 bytes, 20 bytes at offset 90 fail because only 10 are left.
    void Need(size_t at, size_t count, const char* reason) const {
        if (at > data_.size() || count > data_.size() - at)
            Fail(reason);
    }
    // Unchecked, like the readers below: the range must have passed Need. Wider values are put
    // together byte by byte, low byte first, so neither alignment nor the host's byte order
    // matters.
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

// Repeats the top bits in the low ones so the full range is reached: 31 gives 248 | 7 = 255, and 0
// stays 0.
uint32_t Expand5(uint32_t v) {
    return (v << 3) | (v >> 2);
}

// The lengths of the info headers there are: the core header, then the info header and its
// successors (v2, v3, v4, v5), which only add fields after the ones read here.
constexpr uint32_t kCoreHeaderSize = 12;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kV2HeaderSize = 52;
constexpr uint32_t kV3HeaderSize = 56;
constexpr uint32_t kV4HeaderSize = 108;
constexpr uint32_t kV5HeaderSize = 124;

// The size also places the palette, so a length outside this list is refused.
bool KnownHeaderSize(uint32_t size) {
    return size == kCoreHeaderSize || size == kInfoHeaderSize || size == kV2HeaderSize ||
           size == kV3HeaderSize || size == kV4HeaderSize || size == kV5HeaderSize;
}

// The fields of either header that decoding needs.
struct DibHeader {
    uint32_t size = 0;
    bool core = false;
    // 64 bits wide, so that negating the lowest 32-bit height and multiplying width by rows cannot
    // overflow.
    int64_t width = 0;
    int64_t height = 0; // negative: rows stored top first
    unsigned planes = 0;
    unsigned bits = 0;
    // Stays 0 for a core header, which has no such field; 0 is also the one value CheckedRows
    // accepts.
    uint32_t compression = 0;
    uint32_t colors_used = 0;
};

DibHeader ReadHeader(const Reader& in, size_t at) {
    // The size field comes first because it decides how many more bytes must be there and which
    // layout they follow.
    in.Need(at, 4, "the header is truncated");
    DibHeader h;
    h.size = in.U32(at);
    if (!KnownHeaderSize(h.size))
        in.Fail("the header size " + std::to_string(h.size) + " is unknown");
    in.Need(at, h.size, "the header is truncated");
    h.core = h.size == kCoreHeaderSize;
    if (h.core) {
        // Core dimensions are unsigned 16-bit values, so a core bitmap is never stored top first.
        h.width = in.U16(at + 4);
        h.height = in.U16(at + 6);
        h.planes = in.U16(at + 8);
        h.bits = in.U16(at + 10);
    } else {
        h.width = in.I32(at + 4);
        h.height = in.I32(at + 8);
        h.planes = in.U16(at + 12);
        h.bits = in.U16(at + 14);
        h.compression = in.U32(at + 16);
        h.colors_used = in.U32(at + 32);
    }
    return h;
}

// The number of pixel rows the header describes, once its fields are found sound.
int64_t CheckedRows(const Reader& in, const DibHeader& h, int height_divisor) {
    if (h.planes != 1)
        in.Fail("the plane count " + std::to_string(h.planes) + " is not 1");
    if (h.bits != 1 && h.bits != 4 && h.bits != 8 && h.bits != 16 && h.bits != 24 && h.bits != 32)
        in.Fail(std::to_string(h.bits) + " bits per pixel are not supported");
    if (h.compression != 0)
        in.Fail("compression " + std::to_string(h.compression) + " is not supported");
    // An icon header of 64 rows with divisor 2 gives 32. The division truncates, so a single row
    // halved becomes 0 and is refused as empty.
    const int64_t rows = (h.height < 0 ? -h.height : h.height) / height_divisor;
    if (h.width <= 0 || rows <= 0)
        in.Fail("the size " + std::to_string(h.width) + " x " + std::to_string(rows) + " is empty");
    // With both factors at least 1, this also caps each of them, which makes the later casts to
    // int lossless.
    if (h.width * rows > kMaxDibPixels)
        in.Fail("the size " + std::to_string(h.width) + " x " + std::to_string(rows) +
                " is too large");
    return rows;
}

// The colour table after the header. Depths of up to 8 bits get a palette of every index they
// can hold, opaque black where the table is shorter; deeper ones get none, though a table they
// carry is still skipped.
struct DibPalette {
    std::vector<uint32_t> colors;
    size_t stored_bytes = 0;
};

DibPalette ReadPalette(const Reader& in, const DibHeader& h, size_t at) {
    const size_t max_colors = h.bits <= 8 ? size_t{1} << h.bits : 0;
    if (h.bits <= 8 && h.colors_used > max_colors)
        in.Fail("the palette of " + std::to_string(h.colors_used) + " colours is too large");
    // A count of 0 means a full table at up to 8 bits (16 entries at 4 bits) but no table at
    // greater depths.
    const size_t colors =
        h.bits <= 8 ? (h.colors_used ? h.colors_used : max_colors) : h.colors_used;
    const size_t entry = h.core ? 3 : 4;
    // Dividing the limit bounds the count before `colors * entry` is formed.
    if (colors > (kMaxDibPixels / entry))
        in.Fail("the palette is too large");
    in.Need(at, colors * entry, "the palette runs past the end");
    DibPalette palette{std::vector<uint32_t>(max_colors, 0xFF000000), colors * entry};
    // The second limit matters above 8 bits, where the table may have entries but `palette.colors`
    // is empty.
    for (size_t i = 0; i < colors && i < max_colors; ++i) {
        const size_t e = at + i * entry;
        // Entries are stored blue, green, red; a fourth byte is ignored and the alpha is set to
        // opaque.
        palette.colors[i] = 0xFF000000 | static_cast<uint32_t>(in.U8(e + 2)) << 16 |
                            static_cast<uint32_t>(in.U8(e + 1)) << 8 | in.U8(e);
    }
    return palette;
}

// Where the pixel rows start: `pixels_at`, or right after the palette when it is 0.
size_t PixelStart(const Reader& in, size_t pixels_at, size_t palette_at, size_t palette_end) {
    if (pixels_at == 0)
        return palette_end;
    if (pixels_at > in.Size())
        in.Fail("the pixel offset lies past the end");
    // The lower limit is the start of the palette, not its end. Whether the rows fit after the
    // offset is checked later in DecodeDib.
    if (pixels_at < palette_at)
        in.Fail("the pixel offset lies inside the header");
    return pixels_at;
}

// Expects a whole stored row and an x inside the width. The palette holds every index the depth
// can express, so the lookups need no check.
uint32_t Pixel(const uint8_t* row, int x, unsigned bits, const std::vector<uint32_t>& palette) {
    const size_t at = static_cast<size_t>(x);
    switch (bits) {
    case 1:
        // The leftmost pixel is the highest bit: x = 10 reads byte 1, shifted right by 5.
        return palette[(row[x >> 3] >> (7 - (x & 7))) & 1];
    case 4:
        // Even pixels sit in the high half of the byte: x = 5 reads the low half of byte 2.
        return palette[(row[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF];
    case 8:
        return palette[row[x]];
    case 16: {
        // Five bits per channel with the top bit ignored, so 0x7C00 becomes 0xFFFF0000.
        const uint32_t v = static_cast<uint32_t>(row[2 * at] | row[2 * at + 1] << 8);
        return 0xFF000000 | Expand5((v >> 10) & 31) << 16 | Expand5((v >> 5) & 31) << 8 |
               Expand5(v & 31);
    }
    case 24: {
        const uint8_t* p = row + 3 * at;
        return 0xFF000000 | static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[1]) << 8 |
               p[0];
    }
    // Only 32 bits arrive here, since CheckedRows refused all other depths.
    default: {
        const uint8_t* p = row + 4 * at;
        return static_cast<uint32_t>(p[3]) << 24 | static_cast<uint32_t>(p[2]) << 16 |
               static_cast<uint32_t>(p[1]) << 8 | p[0];
    }
    }
}

} // namespace

// Rounds up to whole 32-bit units: 10 pixels at 24 bits are 240 bits, which take 8 units or 32
// bytes.
size_t DibStride(int width, int bits) {
    return (static_cast<size_t>(width) * static_cast<size_t>(bits) + 31) / 32 * 4;
}

DibImage DecodeDib(std::span<const uint8_t> data, size_t header_at, size_t pixels_at,
                   int height_divisor, const char* what, size_t* end) {
    const Reader in(data, what);
    const DibHeader header = ReadHeader(in, header_at);
    const int64_t rows = CheckedRows(in, header, height_divisor);
    const size_t palette_at = header_at + header.size;
    const DibPalette palette = ReadPalette(in, header, palette_at);
    pixels_at = PixelStart(in, pixels_at, palette_at, palette_at + palette.stored_bytes);
    const size_t stride = DibStride(static_cast<int>(header.width), static_cast<int>(header.bits));
    // This one check covers every row read in the loop below.
    in.Need(pixels_at, stride * static_cast<size_t>(rows), "the pixel data is truncated");

    DibImage image;
    image.width = static_cast<int>(header.width);
    image.height = static_cast<int>(rows);
    image.bits = static_cast<int>(header.bits);
    image.pixels.resize(static_cast<size_t>(header.width * rows));
    const bool top_down = header.height < 0;
    for (int y = 0; y < image.height; ++y) {
        // Rows are normally stored bottom first: in a picture of 3 rows, y = 0 reads stored row 2.
        const int stored = top_down ? y : image.height - 1 - y;
        const uint8_t* row = in.At(pixels_at + static_cast<size_t>(stored) * stride);
        uint32_t* out = image.pixels.data() + static_cast<size_t>(y) * image.width;
        for (int x = 0; x < image.width; ++x)
            out[x] = Pixel(row, x, header.bits, palette.colors);
    }
    // Written only on success, as each failure has thrown before this point.
    if (end)
        *end = pixels_at + stride * static_cast<size_t>(rows);
    return image;
}

DibImage DecodeBmpFile(std::span<const uint8_t> data) {
    const Reader in(data, "Bitmap");
    in.Need(0, 14, "the file header is truncated");
    if (in.U8(0) != 'B' || in.U8(1) != 'M')
        in.Fail("the file does not start with BM");
    // The info header follows the 14 bytes directly; the field at offset 10 gives the pixel
    // offset.
    return DecodeDib(data, 14, in.U32(10), 1, "Bitmap");
}

} // namespace dw

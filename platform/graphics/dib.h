#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace dw {

// A decoded device-independent bitmap, rows top first, each pixel 0xAARRGGBB. The alpha byte
// is the stored fourth byte for 32 bits per pixel, and 0xFF for every other depth.
struct DibImage {
    int width = 0;
    int height = 0;
    int bits = 0;
    std::vector<uint32_t> pixels;
};

// Bytes per row of a DIB: rows are padded to four bytes.
size_t DibStride(int width, int bits);

// Reads the DIB whose info header starts at `header_at`: a BITMAPCOREHEADER (12 bytes) or a
// BITMAPINFOHEADER (40 bytes, or one of its longer successors), its palette and its pixels,
// uncompressed at 1, 4, 8, 16, 24 or 32 bits per pixel. The pixels start at `pixels_at`, or
// right after the palette when it is 0. The header's height is divided by `height_divisor`
// (2 for an icon, whose header counts its mask's rows too). `end`, when given, receives the
// offset just past the pixel rows. Anything malformed throws Exception with the message
// "<what> image is not valid: <reason>"; nothing is read outside `data`.
DibImage DecodeDib(std::span<const uint8_t> data, size_t header_at, size_t pixels_at,
                   int height_divisor, const char* what, size_t* end = nullptr);

// A .bmp file: a BITMAPFILEHEADER, then the DIB.
DibImage DecodeBmpFile(std::span<const uint8_t> data);

// The largest picture accepted, in pixels.
inline constexpr int64_t kMaxDibPixels = int64_t{16} * 1024 * 1024;

} // namespace dw

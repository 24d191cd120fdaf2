#pragma once

#include <cstdint>
#include <vector>

// Builds device-independent bitmaps for the tests, byte by byte as the formats lay them out.
// A DibToBuild is the picture to write and the header choices to write it with.
struct DibToBuild {
    int width = 0;
    int height = 0; // negative: rows stored top first
    int bits = 24;
    // Pixel values, rows top first: palette indices up to 8 bits, else 0xAARRGGBB.
    std::vector<uint32_t> pixels;
    std::vector<uint32_t> palette; // 0x00RRGGBB
    bool core_header = false;
    uint32_t compression = 0;
    uint32_t colors_used = 0; // 0: the palette's size is written as 0 (all colours)
    int planes = 1;
};

class Bytes {
public:
    void U8(uint32_t v) { data.push_back(static_cast<uint8_t>(v)); }
    void U16(uint32_t v) {
        U8(v);
        U8(v >> 8);
    }
    void U32(uint32_t v) {
        U16(v);
        U16(v >> 16);
    }
    std::vector<uint8_t> data;
};

inline void PutInfoHeader(Bytes& b, const DibToBuild& s, int header_height) {
    if (s.core_header) {
        b.U32(12);
        b.U16(static_cast<uint32_t>(s.width));
        b.U16(static_cast<uint32_t>(header_height));
        b.U16(static_cast<uint32_t>(s.planes));
        b.U16(static_cast<uint32_t>(s.bits));
        return;
    }
    b.U32(40);
    b.U32(static_cast<uint32_t>(s.width));
    b.U32(static_cast<uint32_t>(header_height));
    b.U16(static_cast<uint32_t>(s.planes));
    b.U16(static_cast<uint32_t>(s.bits));
    b.U32(s.compression);
    b.U32(0);
    b.U32(2835);
    b.U32(2835);
    b.U32(s.colors_used);
    b.U32(0);
}

// Stores pixel x of a row at `bits` per pixel; other depths leave the row as it is.
inline void PackPixel(std::vector<uint8_t>& row, int bits, int x, uint32_t v) {
    const size_t at = static_cast<size_t>(x);
    switch (bits) {
    case 1:
        row[at / 8] |= static_cast<uint8_t>((v & 1) << (7 - x % 8));
        break;
    case 4:
        row[at / 2] |= static_cast<uint8_t>((v & 0xF) << (x % 2 ? 0 : 4));
        break;
    case 8:
        row[at] = static_cast<uint8_t>(v);
        break;
    case 24:
        row[3 * at] = static_cast<uint8_t>(v);
        row[3 * at + 1] = static_cast<uint8_t>(v >> 8);
        row[3 * at + 2] = static_cast<uint8_t>(v >> 16);
        break;
    case 32:
        for (size_t i = 0; i < 4; ++i)
            row[4 * at + i] = static_cast<uint8_t>(v >> (8 * i));
        break;
    }
}

// The AND mask: one bit per pixel, rows bottom first, each row padded to four bytes.
inline void PutMask(Bytes& b, const std::vector<bool>& mask, int width, int rows) {
    const size_t mask_stride = (static_cast<size_t>(width) + 31) / 32 * 4;
    for (int r = 0; r < rows; ++r) {
        const int y = rows - 1 - r;
        std::vector<uint8_t> row(mask_stride, 0);
        for (int x = 0; x < width; ++x)
            if (mask[static_cast<size_t>(y) * width + x])
                row[static_cast<size_t>(x / 8)] |= static_cast<uint8_t>(0x80 >> (x % 8));
        b.data.insert(b.data.end(), row.begin(), row.end());
    }
}

// The info header, palette and pixel rows; with `mask` (a transparent flag per pixel, rows
// top first) the header's height is doubled and the AND mask follows, as in an icon.
inline std::vector<uint8_t> BuildDib(const DibToBuild& s, const std::vector<bool>* mask = nullptr) {
    Bytes b;
    const int rows = s.height < 0 ? -s.height : s.height;
    PutInfoHeader(b, s, mask ? 2 * s.height : s.height);
    for (uint32_t c : s.palette) {
        b.U8(c);
        b.U8(c >> 8);
        b.U8(c >> 16);
        if (!s.core_header)
            b.U8(0);
    }
    const size_t stride = (static_cast<size_t>(s.width) * s.bits + 31) / 32 * 4;
    for (int r = 0; r < rows; ++r) {
        const int y = s.height < 0 ? r : rows - 1 - r;
        std::vector<uint8_t> row(stride, 0);
        for (int x = 0; x < s.width; ++x)
            PackPixel(row, s.bits, x,
                      s.pixels.empty() ? 0 : s.pixels[static_cast<size_t>(y) * s.width + x]);
        b.data.insert(b.data.end(), row.begin(), row.end());
    }
    if (mask)
        PutMask(b, *mask, s.width, rows);
    return b.data;
}

// A .bmp file: BITMAPFILEHEADER, then the DIB.
inline std::vector<uint8_t> BuildBmp(const DibToBuild& s) {
    const std::vector<uint8_t> dib = BuildDib(s);
    const size_t header = s.core_header ? 12 : 40;
    const size_t palette = s.palette.size() * (s.core_header ? 3 : 4);
    Bytes b;
    b.U8('B');
    b.U8('M');
    b.U32(static_cast<uint32_t>(14 + dib.size()));
    b.U32(0);
    b.U32(static_cast<uint32_t>(14 + header + palette));
    b.data.insert(b.data.end(), dib.begin(), dib.end());
    return b.data;
}

struct IconEntry {
    DibToBuild image;
    std::vector<bool> mask;
};

// An .ico file: ICONDIR, the entries, then each picture.
inline std::vector<uint8_t> BuildIco(const std::vector<IconEntry>& entries) {
    std::vector<std::vector<uint8_t>> images;
    images.reserve(entries.size());
    for (const IconEntry& e : entries)
        images.push_back(BuildDib(e.image, &e.mask));
    Bytes b;
    b.U16(0);
    b.U16(1);
    b.U16(static_cast<uint32_t>(entries.size()));
    size_t offset = 6 + 16 * entries.size();
    for (size_t i = 0; i < entries.size(); ++i) {
        const DibToBuild& s = entries[i].image;
        b.U8(static_cast<uint32_t>(s.width));
        b.U8(static_cast<uint32_t>(s.height));
        b.U8(s.bits <= 8 ? (1u << s.bits) & 0xFF : 0);
        b.U8(0);
        b.U16(1);
        b.U16(static_cast<uint32_t>(s.bits));
        b.U32(static_cast<uint32_t>(images[i].size()));
        b.U32(static_cast<uint32_t>(offset));
        offset += images[i].size();
    }
    for (const auto& image : images)
        b.data.insert(b.data.end(), image.begin(), image.end());
    return b.data;
}

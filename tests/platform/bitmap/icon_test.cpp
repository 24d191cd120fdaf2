/*
 * Builds icon files in memory from pictures with known pixels and masks, and checks what TIcon
 * makes of them: colour and alpha, the picture chosen for a wanted size, and drawing on a raster.
 * ToArgb returns the pixels and sets its first two arguments to the size of the picture it chose.
 * Malformed files are patched copies of a valid one and must throw an Exception and leave the icon
 * empty.
 */
#include "platform/graphics/icon.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dib_builder.h"
#include "platform/graphics/canvas.h"
#include "platform/system/exception.h"

namespace {

const std::vector<uint32_t> kPalette16 = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

// A 16 x 16 four-bit picture: index (x + y) % 16, the left half masked out.
IconEntry FourBit16() {
    IconEntry e;
    // The pixels are left empty here and pushed below together with the mask, top row first, so
    // the same index in both lists means the same pixel.
    e.image = {16, 16, 4, {}, kPalette16};
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            e.image.pixels.push_back(static_cast<uint32_t>((x + y) % 16));
            // True means transparent.
            e.mask.push_back(x < 8);
        }
    return e;
}

// A 32 x 32 picture with alpha: alpha = x * 8, red; the mask says nothing.
IconEntry Alpha32(bool with_alpha = true) {
    IconEntry e;
    e.image = {32, 32, 32};
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // x * 8 is at most 248 and fits the alpha byte. Without alpha that byte is 0 in the
            // whole picture, which the decoder has to take as no alpha stored, not as an invisible
            // picture.
            e.image.pixels.push_back((with_alpha ? static_cast<uint32_t>(x * 8) << 24 : 0) |
                                     0xFF0000);
            // Contradicts the stored alpha in the top four rows, so a test can tell which of the
            // two was used.
            e.mask.push_back(y < 4);
        }
    return e;
}

TEST(Icon, DecodesFourBitWithItsMask) {
    TIcon icon;
    icon.LoadFromBytes(BuildIco({FourBit16()}));
    int w = 0, h = 0;
    const std::vector<uint32_t> argb = icon.ToArgb(w, h, 16);
    ASSERT_EQ(w, 16);
    ASSERT_EQ(h, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const uint32_t p = argb[static_cast<size_t>(y) * 16 + x];
            EXPECT_EQ(p >> 24, x < 8 ? 0u : 255u) << "alpha at " << x << "," << y;
            // Checked in the masked half too: the mask changes the alpha and leaves the colour as
            // it was.
            EXPECT_EQ(p & 0xFFFFFF, kPalette16[static_cast<size_t>((x + y) % 16)])
                << "colour at " << x << "," << y;
        }
}

TEST(Icon, ThirtyTwoBitKeepsItsAlphaOrFallsBackToTheMask) {
    TIcon icon;
    icon.LoadFromBytes(BuildIco({Alpha32()}));
    int w = 0, h = 0;
    std::vector<uint32_t> argb = icon.ToArgb(w, h, 32);
    ASSERT_EQ(w, 32);
    // Row 0, column 10: the stored alpha is 80, where the mask would give 0.
    EXPECT_EQ(argb[10] >> 24, 80u) << "stored alpha kept, the mask ignored";
    EXPECT_EQ(argb[10] & 0xFFFFFF, 0xFF0000u) << "colour";

    TIcon old_style;
    old_style.LoadFromBytes(BuildIco({Alpha32(false)}));
    argb = old_style.ToArgb(w, h, 32);
    EXPECT_EQ(argb[0] >> 24, 0u) << "no alpha stored: the mask's transparent rows";
    EXPECT_EQ(argb[static_cast<size_t>(10 * 32)] >> 24, 255u) << "no alpha stored: opaque rows";
}

TEST(Icon, PicksThePictureNearestTheWantedSize) {
    TIcon icon;
    icon.LoadFromBytes(BuildIco({FourBit16(), Alpha32()}));
    EXPECT_EQ(icon.ImageCount(), 2);
    EXPECT_EQ(icon.Width(), 32) << "the standard size";
    // Pairs of wanted and chosen size. 20 is 4 away from 16 and 12 from 32; 24 is 8 away from
    // both, and the larger picture wins. 64 and 1 lie outside the sizes on offer and get the
    // nearest end.
    const std::vector<std::pair<int, int>> cases = {{16, 16}, {20, 16}, {24, 32},
                                                    {32, 32}, {64, 32}, {1, 16}};
    for (const auto& [want, got] : cases) {
        int w = 0, h = 0;
        icon.ToArgb(w, h, want);
        EXPECT_EQ(w, got) << "want " << want;
    }
}

TEST(Icon, DrawsBlendedByAlpha) {
    TIcon icon;
    icon.LoadFromBytes(BuildIco({FourBit16()}));
    dw::Raster raster(20, 20, 0x123456);
    dw::DeviceContext dc;
    // The context just points at the raster, which therefore has to outlive it.
    dc.raster = &raster;
    dc.clip = raster.Bounds();
    TCanvas canvas;
    canvas.SetHandle(&dc);
    canvas.Draw(2, 2, &icon);
    // The icon is drawn at 2, 2, so this is its pixel 1, 1, in the transparent half. The next
    // check reads its pixel 9, 0, whose index is 9.
    EXPECT_EQ(raster.Pixel(3, 3), 0x123456u) << "masked half left alone";
    EXPECT_EQ(raster.Pixel(2 + 9, 2), kPalette16[9]) << "opaque half drawn";
}

struct BadCase {
    const char* name;
    std::function<std::vector<uint8_t>()> bytes;
    const char* reason;
};

std::vector<uint8_t> Good() {
    return BuildIco({FourBit16()});
}

// Changes one byte of the valid file; at must lie inside it.
std::vector<uint8_t> Poke(size_t at, uint8_t value) {
    auto b = Good();
    b[at] = value;
    return b;
}

TEST(Icon, MalformedFilesThrowAClearException) {
    constexpr size_t image = 6 + 16; // the first picture's header
    // Byte 2 is the low byte of the file's type and byte 4 that of the picture count: 0xFF claims
    // 255 entries, or 4086 bytes of directory, more than the whole file has. Byte 6 + 15 is the
    // top byte of the first picture's offset. From image on, 14 is the bit count and 16 the
    // compression.
    const std::vector<BadCase> cases = {
        {"empty", [] { return std::vector<uint8_t>{}; }, "header is truncated"},
        {"a cursor", [] { return Poke(2, 2); }, "not an icon"},
        {"no pictures", [] { return Poke(4, 0); }, "no pictures"},
        {"truncated directory", [] { return Poke(4, 0xFF); }, "directory is truncated"},
        {"picture past the end", [] { return Poke(6 + 15, 0x7F); }, "runs past the end"},
        {"bad bit count", [] { return Poke(image + 14, 5); }, "5 bits per pixel"},
        {"compressed", [] { return Poke(image + 16, 1); }, "compression 1"},
        {"mask cut off",
         [] {
             // The mask comes last in the file, so the ten bytes are taken from it. With the old
             // size in the directory the picture would run past the end of the file, and the mask
             // would not be the reason given.
             auto b = Good();
             // The directory's size shrinks with the file, so the entry stays inside it.
             const uint32_t size = static_cast<uint32_t>(b.size() - 22 - 10);
             b.resize(b.size() - 10);
             for (int i = 0; i < 4; ++i)
                 b[6 + 8 + static_cast<size_t>(i)] = static_cast<uint8_t>(size >> (8 * i));
             return b;
         },
         "mask of picture 1 is truncated"},
        {"only PNG",
         [] {
             auto b = Good();
             const uint8_t png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
             // The signature covers the header's size and the width. It has to be recognised
             // before these bytes are read as a header, or the message would be about an unknown
             // size.
             std::copy(std::begin(png), std::end(png), b.begin() + static_cast<long>(image));
             return b;
         },
         "PNG pictures are not supported"},
    };
    for (const BadCase& c : cases) {
        TIcon icon;
        try {
            icon.LoadFromBytes(c.bytes());
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message.rfind("Icon image is not valid: ", 0), 0u)
                << c.name << ": " << e.Message;
            EXPECT_NE(e.Message.find(c.reason), std::string::npos) << c.name << ": " << e.Message;
        }
        EXPECT_TRUE(icon.Empty()) << c.name;
    }
}

TEST(Icon, DataPropertyLoadsTheFile) {
    TIcon icon;
    const dw::PropertyInfo* data = icon.ClassType().FindProperty("Data");
    ASSERT_NE(data, nullptr);
    dw::FormValue v;
    v.kind = dw::FormValue::Kind::Binary;
    v.bytes = Good();
    int changes = 0;
    icon.OnChange = [&](TObject*) { ++changes; };
    data->write(icon, v);
    EXPECT_EQ(changes, 1);
    // The single picture decides here, although an icon that has a 32 x 32 picture reports 32.
    EXPECT_EQ(icon.Width(), 16);
    EXPECT_TRUE(data->is_stored(icon));
}

} // namespace

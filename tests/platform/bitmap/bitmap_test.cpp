/*
 * Checks bitmap decoding with files built in memory from known pixels: each is loaded into a
 * TBitmap and read back pixel by pixel. Malformed files are made by patching or cutting one small
 * valid file; loading them must throw an Exception that names the reason, leave the earlier
 * picture in place and notify nobody. Loading through the Data property is tested too, and longer
 * info headers are given straight to DecodeDib.
 */
#include "platform/graphics/bitmap.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dib_builder.h"
#include "platform/graphics/dib.h"
#include "platform/system/exception.h"

namespace {

// The four-bit cases use 9 for red, 10 for green, 12 for blue, 15 for white, 7 for light grey and
// 0 for black.
const std::vector<uint32_t> kPalette16 = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

struct DecodeCase {
    const char* name;
    DibToBuild dib;
    std::vector<uint32_t> expected; // 0x00RRGGBB, rows top first
};

// Reads from the top row down whatever order the file stored, so that one expected list serves
// bottom-up and top-down files.
std::vector<uint32_t> Pixels(const TBitmap& b) {
    std::vector<uint32_t> out;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            out.push_back(b.Pixel(x, y));
    return out;
}

TEST(Bitmap, DecodesUncompressedDepthsAndRowOrders) {
    const uint32_t R = 0xFF0000, G = 0x00FF00, B = 0x0000FF, W = 0xFFFFFF, K = 0;
    // After the palette come core_header, compression and colors_used. A short palette needs
    // colors_used, as 0 means the full number for the depth, 256 at 8 bits. The widths are chosen
    // for their padding: 9 pixels of 1 bit take two bytes and two of padding, one pixel of 24 bits
    // takes three bytes and one of padding.
    const std::vector<DecodeCase> cases = {
        {"1 bit, 3 x 2, bottom-up", {3, 2, 1, {1, 0, 1, 0, 1, 0}, {K, W}}, {W, K, W, K, W, K}},
        {"1 bit, 9 wide: a second byte and padding",
         {9, 1, 1, {1, 0, 0, 0, 0, 0, 0, 0, 1}, {K, W}},
         {W, K, K, K, K, K, K, K, W}},
        {"4 bit, 3 x 2, odd width",
         {3, 2, 4, {9, 10, 12, 15, 0, 7}, kPalette16},
         {R, G, B, W, K, 0xC0C0C0}},
        {"4 bit, top-down",
         {3, -2, 4, {9, 10, 12, 15, 0, 7}, kPalette16},
         {R, G, B, W, K, 0xC0C0C0}},
        {"8 bit, 2 x 2, short palette",
         {2, 2, 8, {0, 1, 2, 1}, {R, G, B}, false, 0, 3},
         {R, G, B, G}},
        {"8 bit, index past the palette is black", {1, 1, 8, {200}, {R, G}, false, 0, 2}, {K}},
        {"24 bit, 1 x 3: each row padded", {1, 3, 24, {R, G, B}}, {R, G, B}},
        {"24 bit, 5 x 1, top-down", {5, -1, 24, {R, G, B, W, K}}, {R, G, B, W, K}},
        {"core header, 4 bit", {2, 2, 4, {9, 12, 15, 0}, kPalette16, true}, {R, B, W, K}},
        {"core header, 24 bit", {2, 1, 24, {G, R}, {}, true}, {G, R}},
    };
    for (const DecodeCase& c : cases) {
        TBitmap b;
        ASSERT_NO_THROW(b.LoadFromBytes(BuildBmp(c.dib))) << c.name;
        // The sign of the height tells the row order and is not part of the size.
        const int h = c.dib.height < 0 ? -c.dib.height : c.dib.height;
        EXPECT_EQ(b.Width(), c.dib.width) << c.name;
        EXPECT_EQ(b.Height(), h) << c.name;
        EXPECT_EQ(Pixels(b), c.expected) << c.name;
    }
}

TEST(Bitmap, AcceptsTheFormDataWithItsLengthFirst) {
    const std::vector<uint8_t> file = BuildBmp({2, 1, 24, {0xFF0000, 0x0000FF}});
    std::vector<uint8_t> data;
    data.reserve(4 + file.size());
    // The length is stored lowest byte first and counts the file without these four bytes.
    const uint32_t n = static_cast<uint32_t>(file.size());
    for (int i = 0; i < 4; ++i)
        data.push_back(static_cast<uint8_t>(n >> (8 * i)));
    data.insert(data.end(), file.begin(), file.end());
    TBitmap b;
    b.LoadFromBytes(data);
    EXPECT_EQ(b.Width(), 2);
    EXPECT_EQ(b.Pixel(1, 0), 0x0000FFu);
}

struct BadCase {
    const char* name;
    // Called inside the loop's try block, so each file is built when its case runs.
    std::function<std::vector<uint8_t>()> bytes;
    // A part of the message that must occur, so that a file refused for some other reason fails
    // the test.
    const char* reason;
};

// Field offsets in a file with a 40-byte header.
constexpr size_t kWidth = 18, kHeight = 22, kPlanes = 26, kBits = 28, kCompression = 30,
                 kColorsUsed = 46, kOffBits = 10;

// The file has 126 bytes: 14 of file header, 40 of info header, 64 of palette and two rows of 4,
// each row being 2 bytes of pixels padded to 4.
std::vector<uint8_t> Good() {
    return BuildBmp({3, 2, 4, {1, 2, 3, 4, 5, 6}, kPalette16});
}

// Overwrites size bytes from at on, lowest first, and drops the higher bytes of value. The range
// must lie within the 126 bytes of Good().
std::vector<uint8_t> With(size_t at, uint32_t value, int size = 4) {
    std::vector<uint8_t> b = Good();
    for (int i = 0; i < size; ++i)
        b[at + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
    return b;
}

std::vector<uint8_t> Cut(size_t size) {
    std::vector<uint8_t> b = Good();
    b.resize(size);
    return b;
}

TEST(Bitmap, MalformedPicturesThrowAClearException) {
    // The order of the decoder's checks shows in the reasons: the absurd sizes must be reported as
    // too large, not as truncated pixel data, although the file holds just 8 bytes of pixels. So
    // the size has to be judged before the data is measured against it.
    const std::vector<BadCase> cases = {
        {"empty", [] { return std::vector<uint8_t>{}; }, "file header is truncated"},
        {"truncated file header", [] { return Cut(10); }, "file header is truncated"},
        {"not BM", [] { return With(0, 'X', 1); }, "does not start with BM"},
        {"truncated info header", [] { return Cut(30); }, "header is truncated"},
        {"unknown header size", [] { return With(14, 64); }, "header size 64 is unknown"},
        {"truncated pixels", [] { return Cut(Good().size() - 1); }, "pixel data is truncated"},
        {"bad bit count", [] { return With(kBits, 7, 2); }, "7 bits per pixel"},
        {"zero bit count", [] { return With(kBits, 0, 2); }, "0 bits per pixel"},
        {"RLE compression", [] { return With(kCompression, 2); }, "compression 2"},
        {"two planes", [] { return With(kPlanes, 2, 2); }, "plane count 2"},
        {"zero width", [] { return With(kWidth, 0); }, "is empty"},
        {"zero height", [] { return With(kHeight, 0); }, "is empty"},
        {"negative width", [] { return With(kWidth, static_cast<uint32_t>(-3)); }, "is empty"},
        // Two rows of 2^24 pixels: twice the largest picture accepted.
        {"absurd size", [] { return With(kWidth, 1u << 24); }, "too large"},
        {"absurd top-down size",
         [] {
             // 65536 by 65536 is 2^32 pixels, which is 0 in 32-bit arithmetic and would pass a
             // limit checked that way.
             auto b = With(kWidth, 65536);
             for (int i = 0; i < 4; ++i)
                 b[kHeight + static_cast<size_t>(i)] =
                     static_cast<uint8_t>(static_cast<uint32_t>(-65536) >> (8 * i));
             return b;
         },
         "too large"},
        {"palette larger than the depth", [] { return With(kColorsUsed, 17); }, "too large"},
        {"palette past the end",
         [] {
             auto b = With(kColorsUsed, 16);
             // The palette starts at 54 and needs 64 bytes; this cut leaves 30 of them.
             b.resize(14 + 40 + 30);
             return b;
         },
         "palette runs past the end"},
        {"pixel offset past the end", [] { return With(kOffBits, 100000); }, "past the end"},
        {"pixel offset inside the header", [] { return With(kOffBits, 20); }, "inside the header"},
    };
    for (const BadCase& c : cases) {
        TBitmap b;
        // Gives the failing load a picture to leave alone. The handler is set after this load, so
        // changes counts the bad load alone.
        b.LoadFromBytes(BuildBmp({1, 1, 24, {0x00FF00}}));
        int changes = 0;
        b.OnChange = [&](TObject*) { ++changes; };
        try {
            b.LoadFromBytes(c.bytes());
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const Exception& e) {
            // A search backwards from position 0 can match just at the start, so 0 means that the
            // message begins with this prefix.
            EXPECT_EQ(e.Message.rfind("Bitmap image is not valid: ", 0), 0u)
                << c.name << ": " << e.Message;
            EXPECT_NE(e.Message.find(c.reason), std::string::npos) << c.name << ": " << e.Message;
        }
        EXPECT_EQ(b.Width(), 1) << c.name << ": the old picture stays";
        EXPECT_EQ(b.Pixel(0, 0), 0x00FF00u) << c.name << ": the old picture stays";
        EXPECT_EQ(changes, 0) << c.name << ": no notification";
    }
}

TEST(Bitmap, DataPropertyTransparentColourAndNotification) {
    TBitmap b;
    EXPECT_TRUE(b.Empty());
    EXPECT_EQ(b.TransparentColor(), clDefault) << "empty";
    const dw::PropertyInfo* data = b.ClassType().FindProperty("Data");
    ASSERT_NE(data, nullptr);
    EXPECT_FALSE(data->is_stored(b)) << "an empty bitmap is not stored";
    int changes = 0;
    b.OnChange = [&](TObject* s) {
        ++changes;
        EXPECT_EQ(s, &b);
    };
    dw::FormValue v;
    v.kind = dw::FormValue::Kind::Binary;
    // The rows are listed top first, so the third value, blue, is the bottom-left pixel.
    v.bytes = BuildBmp({2, 2, 24, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF}});
    data->write(b, v);
    EXPECT_EQ(changes, 1) << "loading notifies";
    EXPECT_EQ(b.Width(), 2);
    EXPECT_TRUE(data->is_stored(b));
    EXPECT_EQ(b.TransparentColor(), clBlue) << "the bottom-left pixel, as a TColor";
    // The bytes are still a valid file, so the exception below can come just from the kind.
    v.kind = dw::FormValue::Kind::String;
    v.line = 4;
    EXPECT_THROW(data->write(b, v), Exception) << "Data must be binary";
}

} // namespace

// The successors of the info header only add fields after the ones decoding reads: each
// known length is taken, and its palette is looked for right after it.
TEST(Bitmap, LongerInfoHeadersAreReadAsTheInfoHeader) {
    DibToBuild picture{2, 1, 8, {1, 0}, {0x112233, 0x445566}};
    picture.colors_used = 2;
    const std::vector<uint8_t> plain = BuildDib(picture);
    for (uint32_t size : {52u, 56u, 108u, 124u}) {
        std::vector<uint8_t> dib = plain;
        // The header starts with its own length, lowest byte first. The lengths tried here are
        // below 256, so the other three bytes stay 0.
        dib[0] = static_cast<uint8_t>(size);
        // The added fields go between the 40-byte header and the palette. They are not zero, so a
        // palette wrongly read at offset 40 would show up as colour 0xABABAB.
        dib.insert(dib.begin() + 40, size - 40, uint8_t{0xAB});
        const dw::DibImage image = dw::DecodeDib(dib, 0, 0, 1, "Test");
        EXPECT_EQ(image.width, 2) << size;
        // DecodeDib returns opaque pixels with FF in the alpha byte, unlike the 0x00RRGGBB of the
        // palette. The indices are 1, 0, so the second colour comes first.
        EXPECT_EQ(image.pixels, (std::vector<uint32_t>{0xFF445566, 0xFF112233})) << size;
    }
    std::vector<uint8_t> unknown = plain;
    // Between two known lengths: being at least 40 is not enough.
    unknown[0] = 41;
    EXPECT_THROW(dw::DecodeDib(unknown, 0, 0, 1, "Test"), Exception);
}

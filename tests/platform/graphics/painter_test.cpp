/*
 * Paints on small rasters through the painter and compares the pixels left behind, with cases for
 * raster fills, clipping, row copies, pen modes and stretching. Most painter cases start from a
 * Surface, whose raster is filled with a marker colour, so a pixel counts as touched when it no
 * longer holds the marker. Colours painted here therefore have to differ from the marker. Painter
 * calls take context coordinates, while direct raster reads take raster coordinates, and the two
 * differ by the context's origin. Rectangles exclude their right and bottom edges throughout.
 */
#include "platform/graphics/painter.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/graphics/pen.h"
#include "surface.h"

namespace {

TEST(RasterFill, FillsOnlyWhatLiesInsideTheRaster) {
    const std::vector<std::pair<const char*, TRect>> cases = {
        {"inside", {2, 3, 5, 7}},
        {"over the top-left corner", {-4, -4, 3, 2}},
        {"over the bottom-right corner", {8, 6, 20, 20}},
        {"outside", {11, 0, 15, 8}},
        {"inverted", {5, 5, 2, 2}},
    };
    for (const auto& [name, r] : cases) {
        dw::Raster raster(10, 8, 1);
        raster.Fill(r, 2);
        // The expected area comes from TRect itself, so the test takes Intersect and Contains as
        // given. For {-4, -4, 3, 2} it is {0, 0, 3, 2}, six pixels; the outside and inverted cases
        // expect no change.
        const TRect visible = r.Intersect(raster.Bounds());
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 10; ++x)
                ASSERT_EQ(raster.Pixel(x, y), visible.Contains({x, y}) ? 2u : 1u)
                    << name << " at " << x << "," << y;
    }
}

TEST(Painter, KeepsToTheClipAndMovesByTheOrigin) {
    // The clip is given in raster coordinates. Subtracting the origin (3, 4) from {5, 5, 12, 10}
    // gives {2, 1, 9, 6} in the context.
    Surface s(20, 20, {3, 4}, {5, 5, 12, 10});
    dw::Painter p(s.dc);
    EXPECT_EQ(p.Clip(), (TRect{2, 1, 9, 6})) << "the clip in context coordinates";
    p.Fill({-100, -100, 100, 100}, 0xFF0000);
    EXPECT_EQ(s.ChangedOutside(p.Clip()), 0) << "a huge fill stays in the clip";
    EXPECT_EQ(s.ChangedInside(p.Clip()), 7 * 5) << "and fills all of it";
    EXPECT_EQ(s.raster.Pixel(5, 5), 0xFF0000u) << "context (2, 1) is raster (5, 5)";

    // With the origin at (0, 0) context and raster coordinates agree, so the numbers below can be
    // compared directly.
    Surface t(20, 20, {0, 0}, {5, 5, 12, 10});
    dw::Painter narrow(t.dc, {0, 0, 7, 7});
    EXPECT_EQ(narrow.Clip(), (TRect{5, 5, 7, 7})) << "a further clip intersects";
    narrow.Plot(4, 4, 1);
    narrow.Plot(6, 6, 1);
    EXPECT_EQ(t.raster.Pixel(4, 4), Surface::kMarker) << "outside";
    EXPECT_EQ(t.raster.Pixel(6, 6), 1u) << "inside";
    EXPECT_FALSE(narrow.Get(4, 4)) << "reading outside the clip";
}

TEST(Painter, PaintsNothingWithoutARaster) {
    dw::DeviceContext dc;
    // The clip is not empty, so the painter can be empty here just because no raster was assigned.
    dc.clip = {0, 0, 100, 100};
    dw::Painter p(dc);
    EXPECT_TRUE(p.Empty());
    p.Fill({0, 0, 10, 10}, 0);
    p.Plot(1, 1, 0);
    EXPECT_FALSE(p.Get(1, 1));
}

TEST(Painter, PutCopiesARowCutToTheClip) {
    // The clip is context (2, 1) to (9, 6); the row holds the pixels 1, 2, 3, ...
    const std::vector<uint32_t> row = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    struct Case {
        const char* name;
        int x, y;
        // The range is half-open; equal values mean that nothing is put and the pixel loop below
        // does not run.
        int first, last; // the context columns that take a pixel
    };
    // The row is 12 long, so even "inside" is cut at column 9 and puts 1 to 6. Starting at -1,
    // columns -1 to 1 are dropped and column 2 takes row[3], the value 4. Row 6 and column 9 are
    // the excluded edges of the clip, hence the empty ranges there.
    const std::vector<Case> cases = {
        {"inside", 3, 2, 3, 9},
        {"over the left edge", -1, 3, 2, 9},
        {"over the right edge", 6, 4, 6, 9},
        {"above the clip", 3, 0, 0, 0},
        {"below the clip", 3, 6, 0, 0},
        {"right of the clip", 9, 2, 0, 0},
    };
    for (const Case& c : cases) {
        Surface s(20, 20, {3, 4}, {5, 5, 12, 10});
        dw::Painter p(s.dc);
        p.Put(c.x, c.y, row.data(), static_cast<int>(row.size()));
        EXPECT_EQ(s.ChangedInside(p.Clip()), c.last - c.first) << c.name << ": pixels put";
        EXPECT_EQ(s.ChangedOutside(p.Clip()), 0) << c.name << ": nothing outside the clip";
        for (int x = c.first; x < c.last; ++x)
            EXPECT_EQ(s.At(x, c.y), row[static_cast<size_t>(x - c.x)]) << c.name << " at " << x;
    }
}

TEST(PenModes, EachIsItsWindowsRasterOperation) {
    // In each byte P and D together show all four bit pairs (0,0), (0,1), (1,0) and (1,1). Two
    // different operations therefore cannot give the same result, and a swapped pair of modes is
    // noticed.
    const uint32_t P = 0xF0CC33;
    const uint32_t D = 0xAA0F55;
    // Inverting a 32-bit value also sets its top byte, which a pixel result must not carry: ~D & M
    // is 0x55F0AA.
    const uint32_t M = 0xFFFFFF;
    const std::vector<std::tuple<const char*, TPenMode, uint32_t>> cases = {
        {"pmBlack", pmBlack, 0},
        {"pmWhite", pmWhite, M},
        {"pmNop", pmNop, D},
        {"pmNot", pmNot, ~D & M},
        {"pmCopy", pmCopy, P},
        {"pmNotCopy", pmNotCopy, ~P & M},
        {"pmMergePenNot", pmMergePenNot, (P | ~D) & M},
        {"pmMaskPenNot", pmMaskPenNot, P & ~D & M},
        {"pmMergeNotPen", pmMergeNotPen, (~P | D) & M},
        {"pmMaskNotPen", pmMaskNotPen, ~P & D & M},
        {"pmMerge", pmMerge, P | D},
        {"pmNotMerge", pmNotMerge, ~(P | D) & M},
        {"pmMask", pmMask, P & D},
        {"pmNotMask", pmNotMask, ~(P & D) & M},
        {"pmXor", pmXor, P ^ D},
        {"pmNotXor", pmNotXor, ~(P ^ D) & M},
    };
    for (const auto& [name, mode, expected] : cases)
        EXPECT_EQ(dw::ApplyRop2(PenModeToRop2(mode), P, D), expected) << name;
}

TEST(Painter, StretchScalesKeysAndBlends) {
    // A 2 x 2 image: red, green / blue, half-transparent white.
    const uint32_t image[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0x80FFFFFF};
    Surface s(10, 10);
    dw::Painter p(s.dc);
    // Each source pixel becomes a 2 x 2 block, so columns 0 and 1 come from source column 0, and
    // columns 2 and 3 from column 1.
    p.Stretch(image, 2, 2, {0, 0, 2, 2}, {0, 0, 4, 4}, dw::Painter::Blend::Copy);
    EXPECT_EQ(s.At(1, 1), 0xFF0000u) << "doubled: top-left block";
    EXPECT_EQ(s.At(2, 1), 0x00FF00u) << "doubled: top-right block";
    EXPECT_EQ(s.At(3, 3), 0xFFFFFFu) << "copy ignores alpha";
    EXPECT_EQ(s.ChangedOutside({0, 0, 4, 4}), 0) << "nothing beyond the target";

    Surface k(10, 10);
    // The image holds green as 0xFF00FF00 and the key is 0x00FF00, so the match has to disregard
    // the alpha byte.
    dw::Painter(k.dc).Stretch(image, 2, 2, {0, 0, 2, 2}, {0, 0, 2, 2}, dw::Painter::Blend::ColorKey,
                              0x00FF00);
    EXPECT_EQ(k.At(1, 0), Surface::kMarker) << "the key colour is left out";
    EXPECT_EQ(k.At(0, 0), 0xFF0000u) << "other colours are copied";

    Surface a(10, 10);
    dw::Painter(a.dc).Stretch(image, 2, 2, {0, 0, 2, 2}, {0, 0, 2, 2}, dw::Painter::Blend::Alpha);
    EXPECT_EQ(a.At(1, 1), dw::BlendPixel(Surface::kMarker, 0xFFFFFF, 0x80)) << "half blended";
    EXPECT_EQ(a.At(0, 1), 0x0000FFu) << "opaque copied";
}

TEST(Painter, ShrinkingCombinesTheDroppedPixelsWithAnd) {
    // 4 x 1: a light face with a dark line at the right end; 3 x 3 of light with a dark
    // bottom row; both shrunk by one, where nearest-pixel drops the dark line.
    const uint32_t face = 0xC0C0C0, dark = 0x800000, key = 0x00FF00;
    const uint32_t row[] = {face, face, face, dark};
    const uint32_t square[] = {face, face, face, face, face, face, dark, dark, dark};
    // A plain AND of key and dark would be 0, black. Expecting dark shows that key pixels are left
    // out of the combination, and a target pixel made of keys alone stays the marker.
    const uint32_t keyed[] = {key, dark, key, key};
    const struct {
        const char* name;
        const uint32_t* image;
        int width, height;
        TRect dst;
        dw::Painter::Blend blend;
        std::vector<uint32_t> want; // the target's pixels, rows top first
    } cases[] = {
        {"a row of 4 into 3",
         row,
         4,
         1,
         {0, 0, 3, 1},
         dw::Painter::Blend::Copy,
         {face, face, dark}},
        {"a row of 4 into 1", row, 4, 1, {0, 0, 1, 1}, dw::Painter::Blend::Copy, {dark}},
        {"3 x 3 into 2 x 2",
         square,
         3,
         3,
         {0, 0, 2, 2},
         dw::Painter::Blend::Copy,
         {face, face, dark, dark}},
        {"3 x 3 into 3 x 2 keeps the columns",
         square,
         3,
         3,
         {0, 0, 3, 2},
         dw::Painter::Blend::Copy,
         {face, face, face, dark, dark, dark}},
        {"the key gives way to an opaque pixel",
         keyed,
         4,
         1,
         {0, 0, 2, 1},
         dw::Painter::Blend::ColorKey,
         {dark, Surface::kMarker}},
        {"a row of 4 into 8 is plain doubling",
         row,
         4,
         1,
         {0, 0, 8, 1},
         dw::Painter::Blend::Copy,
         {face, face, face, face, face, face, dark, dark}},
    };
    for (const auto& c : cases) {
        Surface s(10, 10);
        // The key is passed in all cases; neither row nor square contains it, so it has no bearing
        // on the Copy cases.
        dw::Painter(s.dc).Stretch(c.image, c.width, c.height, {0, 0, c.width, c.height}, c.dst,
                                  c.blend, key);
        std::vector<uint32_t> got;
        for (int y = c.dst.Top; y < c.dst.Bottom; ++y)
            for (int x = c.dst.Left; x < c.dst.Right; ++x)
                got.push_back(s.At(x, y));
        EXPECT_EQ(got, c.want) << c.name;
        EXPECT_EQ(s.ChangedOutside(c.dst), 0) << c.name << ": nothing beyond the target";
    }
}

} // namespace

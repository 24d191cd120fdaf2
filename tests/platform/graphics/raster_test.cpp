/*
 * Checks who owns a raster's pixels: the raster itself, or a lender whose memory it draws into. A
 * borrowed raster has a pitch, the distance between row starts, which may exceed its width.
 * Copying or calling Own gives the raster storage of its own, while moving keeps whatever storage
 * it had. The Lender fixture keeps the memory beside the raster, so tests can see which writes
 * reach it.
 */
#include "platform/graphics/raster.h"

#include <gtest/gtest.h>

#include <vector>

namespace dw {
namespace {

constexpr uint32_t kPad = 0xDEADBE;

// A window picture as a backend lends it: 3 x 2 pixels in rows of 5, the last two of each
// row not the raster's.
struct Lender {
    std::vector<uint32_t> memory = std::vector<uint32_t>(10, kPad);
    Raster raster;
    // The raster holds a pointer into the vector, so the vector must not reallocate while its
    // pixels are lent.
    Lender() { raster.Borrow(memory.data(), 3, 2, 5); }
};

TEST(RasterTest, BorrowedPixelsAreDrawnInPlaceRowsPitchApartAndThePaddingIsLeftAlone) {
    Lender l;
    EXPECT_TRUE(l.raster.Borrowed());
    EXPECT_EQ(l.raster.Pitch(), 5u);
    l.raster.Fill({-4, -4, 40, 40}, 0x000001);
    l.raster.SetPixel(2, 1, 0x123456);
    // Pixel (2, 1) is element 1 * 5 + 2 = 7; elements 3, 4, 8 and 9 are padding.
    EXPECT_EQ(l.memory, (std::vector<uint32_t>{1, 1, 1, kPad, kPad, 1, 1, 0x123456, kPad, kPad}));
    EXPECT_EQ(l.raster.Pixel(2, 1), 0x123456u);
    EXPECT_EQ(l.raster.Row(1), l.memory.data() + 5);
}

TEST(RasterTest, ACopyOwnsItsPixelsAndAMoveKeepsTheBorrowedOnes) {
    Lender l;
    l.raster.Fill(l.raster.Bounds(), 0x000007);
    Raster copy = l.raster;
    EXPECT_FALSE(copy.Borrowed());
    // A copy packs its rows, so the pitch drops from 5 to the width, 3.
    EXPECT_EQ(copy.Pitch(), 3u);
    copy.SetPixel(0, 0, 0x000009);
    EXPECT_EQ(l.memory[0], 7u);
    EXPECT_EQ(copy.Pixel(2, 1), 7u);

    Raster moved = std::move(l.raster);
    EXPECT_TRUE(moved.Borrowed());
    EXPECT_EQ(moved.Row(0), l.memory.data());
    Raster own(2, 2, 5);
    // The same address after the move shows that the buffer was handed over rather than copied.
    const uint32_t* first = own.Row(0);
    Raster moved_own = std::move(own);
    EXPECT_EQ(moved_own.Row(0), first);
    EXPECT_FALSE(moved_own.Borrowed());
}

TEST(RasterTest, OwnKeepsThePictureAfterTheLenderTakesItsPixelsBack) {
    Lender l;
    l.raster.SetPixel(1, 1, 0x00ABCD);
    l.raster.Own();
    // Overwriting the lent memory would show through if the raster still pointed at it.
    l.memory.assign(10, 0);
    EXPECT_FALSE(l.raster.Borrowed());
    EXPECT_EQ(l.raster.Width(), 3);
    EXPECT_EQ(l.raster.Pixel(1, 1), 0x00ABCDu);
    EXPECT_EQ(l.raster.Pixel(0, 0), kPad);
    // Resizing afterwards gives pixels of its own again.
    l.raster.Borrow(l.memory.data(), 3, 2, 5);
    l.raster.Resize(2, 2, 4);
    EXPECT_FALSE(l.raster.Borrowed());
    EXPECT_EQ(l.memory, std::vector<uint32_t>(10, 0));
}

} // namespace
} // namespace dw

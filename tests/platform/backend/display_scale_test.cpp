/*
 * Checks the arithmetic for showing logical pixels at a whole-number scale N: choosing N from
 * three settings, mapping points and rectangles between logical and physical pixels, and copying a
 * raster with each pixel repeated N by N. The settings arrive as plain strings and the pictures
 * are plain vectors, so neither the environment nor a display is involved. The cases sit where
 * rounding, clamping or falling through to the next setting changes the result.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/backend/display_scale.h"

namespace {

using dw::ChooseScale;
using dw::DisplayScale;
using dw::XftDpi;

// A null pointer stands for an unset source. The limits differ by source: an own setting of 9 is
// ignored and GDK_SCALE decides, while a GDK_SCALE of 16 is cut to 8. For the resources, 191.9 /
// 96 is just under 2 and gives 1, and 2000 / 96 is over 20 and gives 8.
TEST(DisplayScale, ChoosesTheOwnSettingThenGdkScaleThenXftDpi) {
    // Gives 192 / 96 = 2, so a row with this text that wants another number shows that an earlier
    // source won.
    const char* const dpi192 = "Xft.antialias:\t1\nXft.dpi:\t192\nXft.hinting:\t1\n";
    const struct {
        const char* own;
        const char* gdk;
        const char* resources;
        int want;
    } cases[] = {
        {nullptr, nullptr, nullptr, 1},
        {"2", nullptr, nullptr, 2},
        {"8", "3", dpi192, 8},
        {"3", "2", dpi192, 3},
        {"1", "2", dpi192, 1},
        // An own setting out of range or no whole number is ignored.
        {"0", "2", nullptr, 2},
        {"9", "3", nullptr, 3},
        {"2.5", nullptr, dpi192, 2},
        {"-2", nullptr, nullptr, 1},
        {" 2", nullptr, nullptr, 1},
        {"", "3", nullptr, 3},
        {"two", nullptr, "Xft.dpi: 288\n", 3},
        // GDK_SCALE counts when it is a whole number, at most the largest factor.
        {nullptr, "2", nullptr, 2},
        {nullptr, "16", nullptr, 8},
        {nullptr, "1.5", dpi192, 2},
        {nullptr, "0", dpi192, 2},
        {nullptr, "", "Xft.dpi: 144", 1},
        // Xft.dpi over 96, rounded down, at least 1.
        {nullptr, nullptr, "Xft.dpi:\t96\n", 1},
        {nullptr, nullptr, "Xft.dpi:\t191.9\n", 1},
        {nullptr, nullptr, "Xft.dpi:\t192.0\n", 2},
        {nullptr, nullptr, "Xft.dpi:\t72\n", 1},
        {nullptr, nullptr, "Xft.dpi:\t2000\n", 8},
        {nullptr, nullptr, "", 1},
    };
    for (const auto& c : cases) {
        const std::string name = std::string("own ") + (c.own ? c.own : "unset") + ", gdk " +
                                 (c.gdk ? c.gdk : "unset") + ", resources " +
                                 (c.resources ? c.resources : "none");
        EXPECT_EQ(ChooseScale(c.own, c.gdk, c.resources), c.want) << name;
        // Decided means that no resource text can change the result. Two probes are needed: with
        // nothing set, a wanted 1 also comes out without resources, and a wanted 8 also comes out
        // at 768 dpi, but neither matches both.
        const bool decided = c.want == ChooseScale(c.own, c.gdk, nullptr) &&
                             ChooseScale(c.own, c.gdk, "Xft.dpi: 768") == c.want;
        EXPECT_EQ(dw::ScaleDecided(c.own, c.gdk), decided) << name;
    }
}

TEST(DisplayScale, ReadsXftDpiFromTheResourceText) {
    // A result of 0 means no usable value. The name must match whole, with its colon and value on
    // the same line, and of two entries the later one wins.
    const struct {
        const char* text;
        double want;
    } cases[] = {
        {"Xft.dpi:\t192\n", 192},
        {"Xft.dpi: 144", 144},
        {"  Xft.dpi  :  120.5  \r\n", 120.5},
        {"*background:\tgrey\nXft.dpi:\t96\nXft.rgba:\tnone\n", 96},
        {"Xft.dpi:\t96\nXft.dpi:\t192\n", 192},
        {"Xft.dpis:\t192\n", 0},
        {"MyXft.dpi:\t192\n", 0},
        {"Xft.dpi:\tlarge\n", 0},
        {"Xft.dpi:\t-96\n", 0},
        {"Xft.dpi\n192\n", 0},
        {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(XftDpi(c.text), c.want) << "'" << c.text << "'";
}

TEST(DisplayScale, MapsScreenPointsBackRoundingDownAndRectanglesBothWays) {
    const DisplayScale three(3);
    EXPECT_EQ(three.ToLogical(Point(0, 2)), Point(0, 0));
    EXPECT_EQ(three.ToLogical(Point(3, 8)), Point(1, 2));
    // Outside the window on the left or above stays outside.
    EXPECT_EQ(three.ToLogical(Point(-1, -3)), Point(-1, -1));
    // Division that truncates would turn -4 / 3 into -1; rounding down gives -2.
    EXPECT_EQ(three.ToLogical(Point(-4, -6)), Point(-2, -2));
    EXPECT_EQ(three.ToPhysical(Bounds(192, 122, 326, 290)), Bounds(576, 366, 978, 870));
    // Origin and size are scaled separately: 578 / 3 rounds down to 192, and the width 978 / 3 is
    // exactly 326. Rounding the right edge, 1556, up to 519 would make the width 327.
    EXPECT_EQ(three.ToLogical(Bounds(578, 368, 978, 870)), Bounds(192, 122, 326, 290));
    // A window of a size that is no multiple of N is covered by the logical one.
    EXPECT_EQ(three.ToLogical(Bounds(577, 366, 979, 871)), Bounds(192, 122, 327, 291));
    // A work area keeps only the logical pixels wholly inside it.
    EXPECT_EQ(three.LogicalInside(Rect(1, 0, 1024, 768)), Rect(1, 0, 341, 256));
    // Left and top round up, right and bottom down: -5 / 3 becomes -1, and 10 / 3 and 11 / 3 both
    // become 3.
    EXPECT_EQ(three.LogicalInside(Rect(-5, -3, 10, 11)), Rect(-1, -1, 3, 3));
    // The constructor clamps a factor out of range instead of ignoring it as ChooseScale does with
    // an own setting.
    EXPECT_EQ(DisplayScale(0).Factor(), 1);
    EXPECT_EQ(DisplayScale(12).Factor(), DisplayScale::kLargest);
}

TEST(DisplayScale, CopiesARectangleNByNIntoAPictureAtItsOrigin) {
    dw::Raster raster(4, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            raster.SetPixel(x, y, static_cast<uint32_t>(0x10 * y + x + 1));
    // Every pixel gets a different value and none is 0, so a misplaced pixel shows and 0 in a
    // target means untouched. Pixel (2, 1) holds 0x13.
    for (const int n : {1, 2, 3}) {
        const DisplayScale scale(n);
        // The whole window, then only its part (1, 1)-(3, 3) into a picture of that part.
        std::vector<uint32_t> whole(static_cast<size_t>(4 * n) * 3 * n, 0);
        // The rectangle is larger than the 4 by 3 raster, and the target has room for the raster
        // only, so Copy must clip to it. The row stride is in bytes.
        scale.Copy(raster, Bounds(0, 0, 9, 9), whole.data(), sizeof(uint32_t) * 4 * n);
        for (int y = 0; y < 3 * n; ++y)
            for (int x = 0; x < 4 * n; ++x)
                ASSERT_EQ(whole[static_cast<size_t>(y) * 4 * n + x], raster.Pixel(x / n, y / n))
                    << "N = " << n << ", whole window at " << x << ", " << y;
        // The spare column makes the stride differ from the copied width, so a copy that confused
        // the two would shift its rows.
        const int w = 2 * n + 1; // a picture one column wider than the part
        std::vector<uint32_t> part(static_cast<size_t>(w) * 2 * n, 0);
        // The last argument is the picture's origin in physical pixels: logical (1, 1) lies at (N,
        // N), so it lands on the picture's first pixel.
        scale.Copy(raster, Rect(1, 1, 3, 3), part.data(), w * sizeof(uint32_t), Point(n, n));
        for (int y = 0; y < 2 * n; ++y)
            for (int x = 0; x < w; ++x) {
                // For N = 2, x = 3 and y = 0 this is raster pixel (2, 1), while column 4 must
                // still be 0.
                const uint32_t want = x < 2 * n ? raster.Pixel(1 + x / n, 1 + y / n) : 0;
                ASSERT_EQ(part[static_cast<size_t>(y) * w + x], want)
                    << "N = " << n << ", part at " << x << ", " << y;
            }
    }
}

} // namespace

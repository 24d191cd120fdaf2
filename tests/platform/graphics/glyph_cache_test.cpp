#include "platform/graphics/glyph_cache.h"

#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "font_support.h"

namespace {

// A bitmap face's bold is its regular glyph drawn twice, one pixel apart: one column wider,
// one pixel further to advance, each pixel the stronger of itself and its left neighbour.
TEST(GlyphCache, ABoldStrikeIsTheRegularGlyphDrawnTwiceOnePixelApart) {
    if (!HaveWineSansSerif())
        GTEST_SKIP() << "fonts-wine is not installed";
    const std::unique_ptr<dw::FreeTypeLibrary> ft = dw::FreeTypeLibrary::Open();
    FT_Face face = nullptr;
    ASSERT_EQ(FT_New_Face(ft->library, "/usr/share/wine/fonts/ms_sans_serif.ttf", 0, &face), 0);
    ASSERT_GT(face->num_fixed_sizes, 0);
    ASSERT_EQ(FT_Select_Size(face, 0), 0);
    FT_Reference_Face(face);
    const auto opener = [&ft, face] { return dw::GlyphCache::Renderer{ft.get(), face}; };
    {
        dw::GlyphCache regular(opener, true, false, false);
        dw::GlyphCache bold(opener, true, true, false);
        for (unsigned char c : std::string("A1|W .")) {
            const dw::Glyph& r = regular.Get(c);
            const dw::Glyph& b = bold.Get(c);
            const std::string name(1, static_cast<char>(c));
            EXPECT_EQ(b.advance, r.advance + 1) << name;
            EXPECT_EQ(b.left, r.left) << name;
            EXPECT_EQ(b.top, r.top) << name;
            EXPECT_EQ(b.rows, r.rows) << name;
            EXPECT_EQ(b.width, r.width > 0 ? r.width + 1 : 0) << name;
            ASSERT_EQ(b.coverage.size(), static_cast<size_t>(b.width) * b.rows) << name;
            for (int y = 0; y < b.rows; ++y)
                for (int x = 0; x < b.width; ++x) {
                    const auto at = [&](int column) -> int {
                        return column >= 0 && column < r.width
                                   ? r.coverage[static_cast<size_t>(y) * r.width + column]
                                   : 0;
                    };
                    EXPECT_EQ(b.coverage[static_cast<size_t>(y) * b.width + x],
                              std::max(at(x), at(x - 1)))
                        << name << " at " << x << ", " << y;
                }
        }
        // A glyph with ink is drawn at all, so the comparison above compares something.
        EXPECT_GT(regular.Get('W').width, 0);
    }
}

} // namespace

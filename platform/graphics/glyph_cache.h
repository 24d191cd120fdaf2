#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace dw {

// One rendered character, placed relative to the pen position on the baseline.
struct Glyph {
    int left = 0; // columns from the pen position to the first column of the bitmap
    int top = 0;  // rows from the baseline up to the first row of the bitmap
    int width = 0;
    int rows = 0;
    int advance = 0;
    std::vector<uint8_t> coverage; // width * rows values, 0 (none) or 255 (full)
};

// A face at one size and the Windows-1252 glyphs rendered from it so far. It owns the face,
// which comes already sized: a selected bitmap strike or a character size.
class GlyphCache {
public:
    GlyphCache(FT_Face face, bool strike, bool embolden, bool oblique);
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    const Glyph& Get(unsigned char c);

private:
    Glyph Render(unsigned char c) const;

    FT_Face face_;
    bool strike_;
    bool embolden_;
    bool oblique_;
    std::array<Glyph, 256> glyphs_;
    std::bitset<256> loaded_;
};

} // namespace dw

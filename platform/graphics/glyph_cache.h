#pragma once

#include <array>
#include <cstdint>
#include <deque>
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

// A face at one size and the Windows-1252 glyphs rendered from it so far. It holds a reference
// to the face, which comes already sized: a selected bitmap strike or a character size; caches
// of one size in other styles may share it.
class GlyphCache {
public:
    GlyphCache(FT_Face face, bool strike, bool embolden, bool oblique);
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    const Glyph& Get(unsigned char c);
    FT_Face Face() const { return face_; }

private:
    Glyph Render(unsigned char c) const;

    FT_Face face_;
    bool strike_;
    bool embolden_;
    bool oblique_;
    // Only what is drawn: a window shows a few dozen of the 256 characters. A deque keeps the
    // glyphs handed out where they are.
    std::deque<Glyph> glyphs_;
    std::array<uint8_t, 256> slot_{}; // where in glyphs_ a rendered character is
    std::array<bool, 256> loaded_{};
};

} // namespace dw

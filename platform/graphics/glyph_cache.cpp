#include "platform/graphics/glyph_cache.h"

#include <algorithm>

#include FT_SYNTHESIS_H

#include "platform/system/windows1252.h"

namespace dw {

namespace {

// One byte of coverage a pixel, rows top first, from a one-bit or grey bitmap.
void ReadCoverage(const FT_Bitmap& bm, bool mono, Glyph& g) {
    for (int y = 0; y < g.rows; ++y) {
        // A negative pitch means the rows are stored bottom first.
        const int stored = bm.pitch >= 0 ? y : g.rows - 1 - y;
        const unsigned char* row = bm.buffer + static_cast<ptrdiff_t>(stored) * std::abs(bm.pitch);
        uint8_t* out = g.coverage.data() + static_cast<size_t>(y) * g.width;
        for (int x = 0; x < g.width; ++x)
            out[x] = mono ? ((row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0) : row[x];
    }
}

// Windows emboldens a bitmap face by drawing it twice, one pixel apart.
void DrawTwiceOnePixelApart(Glyph& g) {
    ++g.advance;
    if (g.width <= 0)
        return;
    const size_t wide_width = static_cast<size_t>(g.width) + 1;
    std::vector<uint8_t> wide(wide_width * g.rows, 0);
    for (int y = 0; y < g.rows; ++y) {
        const uint8_t* row = g.coverage.data() + static_cast<size_t>(y) * g.width;
        uint8_t* out = wide.data() + static_cast<size_t>(y) * wide_width;
        for (int x = 0; x <= g.width; ++x) {
            const uint8_t here = x < g.width ? row[x] : 0;
            const uint8_t left = x > 0 ? row[x - 1] : 0;
            out[x] = std::max(here, left);
        }
    }
    g.coverage = std::move(wide);
    ++g.width;
}

} // namespace

GlyphCache::GlyphCache(FT_Face face, bool strike, bool embolden, bool oblique)
    : face_(face), strike_(strike), embolden_(embolden), oblique_(oblique) {}

GlyphCache::~GlyphCache() {
    FT_Done_Face(face_);
}

const Glyph& GlyphCache::Get(unsigned char c) {
    if (!loaded_[c]) {
        glyphs_.push_back(Render(c));
        slot_[c] = static_cast<uint8_t>(glyphs_.size() - 1);
        loaded_[c] = true;
    }
    return glyphs_[slot_[c]];
}

Glyph GlyphCache::Render(unsigned char c) const {
    Glyph g;
    const FT_UInt index = FT_Get_Char_Index(face_, Windows1252ToUnicode(c));
    // Strikes come as they are. Outlines are drawn as the classic desktop drew them, beside
    // its bitmap faces: fully hinted for one-bit output, so stems are whole pixels, no greys.
    const FT_Int32 flags =
        strike_ ? FT_LOAD_DEFAULT : FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_MONO;
    if (FT_Load_Glyph(face_, index, flags) != 0)
        return g;
    FT_GlyphSlot slot = face_->glyph;
    if (!strike_) {
        if (oblique_)
            FT_GlyphSlot_Oblique(slot);
        if (embolden_)
            FT_GlyphSlot_Embolden(slot);
    }
    if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0)
        return g;

    const FT_Bitmap& bm = slot->bitmap;
    g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.width = static_cast<int>(bm.width);
    g.rows = static_cast<int>(bm.rows);
    g.coverage.assign(static_cast<size_t>(g.width) * g.rows, 0);
    const bool mono = bm.pixel_mode == FT_PIXEL_MODE_MONO;
    if (!mono && bm.pixel_mode != FT_PIXEL_MODE_GRAY) {
        g.width = g.rows = 0;
        g.coverage.clear();
        return g;
    }
    ReadCoverage(bm, mono, g);
    if (strike_ && embolden_)
        DrawTwiceOnePixelApart(g);
    return g;
}

} // namespace dw

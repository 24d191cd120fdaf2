#include "platform/graphics/glyph_cache.h"

#include <algorithm>

#include "platform/graphics/glyph_store.h"
#include "platform/system/exception.h"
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

GlyphCache::GlyphCache(Opener open, bool strike, bool embolden, bool oblique)
    : open_(std::move(open)), strike_(strike), embolden_(embolden), oblique_(oblique) {}

GlyphCache::~GlyphCache() {
    if (renderer_.face != nullptr)
        renderer_.freetype->Done_Face(renderer_.face);
}

void GlyphCache::UseStored(const GlyphStore* store, size_t set) {
    store_ = store;
    stored_set_ = set;
}

FT_Face GlyphCache::Face() {
    if (!opened_) {
        opened_ = true;
        // A face that cannot be opened draws nothing: it was there when the font was made,
        // and a paint has no one to tell.
        try {
            renderer_ = open_();
        } catch (const Exception&) {
            renderer_ = {};
        }
    }
    return renderer_.face;
}

const Glyph& GlyphCache::Get(unsigned char c) {
    if (!loaded_[c]) {
        glyphs_.push_back(store_ != nullptr ? store_->SetGlyph(stored_set_, c) : Render(c));
        slot_[c] = static_cast<uint8_t>(glyphs_.size() - 1);
        loaded_[c] = true;
    }
    return glyphs_[slot_[c]];
}

Glyph GlyphCache::Render(unsigned char c) {
    Glyph g;
    FT_Face face = Face();
    if (face == nullptr)
        return g;
    const FreeTypeLibrary& ft = *renderer_.freetype;
    const FT_UInt index = ft.Get_Char_Index(face, Windows1252ToUnicode(c));
    // Strikes come as they are. Outlines are drawn as the classic desktop drew them, beside
    // its bitmap faces: fully hinted for one-bit output, so stems are whole pixels, no greys.
    const FT_Int32 flags =
        strike_ ? FT_LOAD_DEFAULT : FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_MONO;
    if (ft.Load_Glyph(face, index, flags) != 0)
        return g;
    FT_GlyphSlot slot = face->glyph;
    if (!strike_) {
        if (oblique_)
            ft.GlyphSlot_Oblique(slot);
        if (embolden_)
            ft.GlyphSlot_Embolden(slot);
    }
    if (slot->format != FT_GLYPH_FORMAT_BITMAP && ft.Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0)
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

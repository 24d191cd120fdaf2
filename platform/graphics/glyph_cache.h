#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>

#include "platform/graphics/freetype_library.h"
#include "platform/graphics/glyph.h"

namespace dw {

class GlyphStore;

// A face at one size and the Windows-1252 glyphs drawn from it so far: read from the glyph
// store where it holds them, rendered otherwise. The face is opened when a glyph is first
// rendered, so a cache that the store serves never starts FreeType; it comes already sized
// (a selected bitmap strike or a character size), and caches of one size in other styles may
// share it. The cache holds a reference to it.
class GlyphCache {
public:
    struct Renderer {
        const FreeTypeLibrary* freetype = nullptr;
        FT_Face face = nullptr;
    };
    // Gives the sized face, or throws Exception when it cannot.
    using Opener = std::function<Renderer()>;

    GlyphCache(Opener open, bool strike, bool embolden, bool oblique);
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    // The glyphs of `set` in `store`, which outlives the cache, before any is rendered.
    void UseStored(const GlyphStore* store, size_t set);
    const Glyph& Get(unsigned char c);
    // The face, opened if it is not yet; null when it cannot be.
    FT_Face Face();
    // The face if opened, else null.
    FT_Face OpenedFace() const { return renderer_.face; }

private:
    Glyph Render(unsigned char c);

    Opener open_;
    bool opened_ = false;
    Renderer renderer_;
    bool strike_;
    bool embolden_;
    bool oblique_;
    const GlyphStore* store_ = nullptr;
    size_t stored_set_ = 0;
    // Only what is drawn: a window shows a few dozen of the 256 characters. A deque keeps the
    // glyphs handed out where they are.
    std::deque<Glyph> glyphs_;
    std::array<uint8_t, 256> slot_{}; // where in glyphs_ a rendered character is
    std::array<bool, 256> loaded_{};
};

} // namespace dw

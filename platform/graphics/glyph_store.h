#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/graphics/font_handle.h"
#include "platform/graphics/glyph.h"

namespace dw {

// What tells a file from the one it was: a font file, the renderer library, the program.
struct FileMark {
    std::string path;
    uint64_t size = 0;
    int64_t modified_ns = 0;
    uint64_t inode = 0;
    uint64_t device = 0;

    // None when the file cannot be looked at.
    static std::optional<FileMark> Of(const std::string& path);
    bool operator==(const FileMark&) const = default;
};

// A face at one size and style, as the font engine keeps its glyphs.
struct GlyphSetKey {
    std::string file;
    int index = 0;
    int strike = -1; // the bitmap strike selected, or -1 for an outline at `size`
    long size = 0;   // an outline's size in 26.6 pixels
    bool embolden = false;
    bool oblique = false;
    bool operator==(const GlyphSetKey&) const = default;
    bool operator<(const GlyphSetKey& o) const {
        return std::tie(file, index, strike, size, embolden, oblique) <
               std::tie(o.file, o.index, o.strike, o.size, o.embolden, o.oblique);
    }
};

// A font the engine made: the request's key, the files its choice of face read, and what the
// engine made of them.
struct StoredFont {
    std::string family; // lower case
    int height = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike_out = false;
    std::vector<std::string> depends;
    std::string face_name;
    bool bitmap_strike = false;
    FontMetrics metrics;
    GlyphSetKey glyphs;
};

// What a store is written from: every glyph of each set, the Windows-1252 characters in order.
struct GlyphStoreContents {
    FileMark program;
    FileMark renderer;
    std::string library_path; // LD_LIBRARY_PATH, which may choose another renderer
    std::vector<FileMark> files;
    std::vector<StoredFont> fonts;
    std::vector<std::pair<GlyphSetKey, std::vector<Glyph>>> sets;
};

// The font engine's measures and rendered glyphs, kept in a file from one run to the next, so
// that a start draws its text without starting FreeType or reading a font file. Whatever
// the bytes hold, reading them either gives a store whose every glyph lies within them or
// nothing: a damaged or foreign file is no store, and the engine renders as without one.
class GlyphStore {
public:
    static std::string Encode(const GlyphStoreContents& contents);
    // A store's bytes around `body`: what Read checks before it reads the body.
    static std::string Sealed(std::string_view body);
    static std::optional<GlyphStore> Read(std::string bytes);

    const FileMark& Program() const { return program_; }
    const FileMark& Renderer() const { return renderer_; }
    const std::string& LibraryPath() const { return library_path_; }
    const std::vector<FileMark>& Files() const { return files_; }
    const std::vector<StoredFont>& Fonts() const { return fonts_; }
    const FileMark* File(const std::string& path) const;

    // The set of that key, if stored.
    std::optional<size_t> FindSet(const GlyphSetKey& key) const;
    const GlyphSetKey& SetKey(size_t set) const { return sets_[set].key; }
    Glyph SetGlyph(size_t set, unsigned char c) const;

private:
    struct Set {
        GlyphSetKey key;
        std::array<uint32_t, 256> at{}; // where each glyph's record starts in bytes_
    };

    std::string bytes_;
    FileMark program_;
    FileMark renderer_;
    std::string library_path_;
    std::vector<FileMark> files_;
    std::vector<StoredFont> fonts_;
    std::vector<Set> sets_;

    friend class GlyphStoreReader;
};

} // namespace dw

#pragma once

#include <memory>
#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

namespace dw {

// The calls of FreeType, from the library opened when a font must first be measured or a glyph
// rendered. With the glyph store (glyph_store.h) a start-up draws without it: loading it, with
// the PNG, zlib and Brotli libraries it brings, would cost more than the rest of the text.
struct FreeTypeLibrary {
    // Throws Exception, naming the library, when it cannot be opened, lacks a call or cannot
    // start. The library's code stays loaded for the rest of the process.
    static std::unique_ptr<FreeTypeLibrary> Open();
    FreeTypeLibrary() = default;
    ~FreeTypeLibrary();
    FreeTypeLibrary(const FreeTypeLibrary&) = delete;
    FreeTypeLibrary& operator=(const FreeTypeLibrary&) = delete;

    FT_Library library = nullptr;
    // The file the loader took it from.
    std::string path;

    decltype(&::FT_Init_FreeType) Init_FreeType = nullptr;
    decltype(&::FT_Done_FreeType) Done_FreeType = nullptr;
    decltype(&::FT_Open_Face) Open_Face = nullptr;
    decltype(&::FT_Done_Face) Done_Face = nullptr;
    decltype(&::FT_Reference_Face) Reference_Face = nullptr;
    decltype(&::FT_Select_Size) Select_Size = nullptr;
    decltype(&::FT_Set_Char_Size) Set_Char_Size = nullptr;
    decltype(&::FT_Get_Char_Index) Get_Char_Index = nullptr;
    decltype(&::FT_Load_Glyph) Load_Glyph = nullptr;
    decltype(&::FT_Render_Glyph) Render_Glyph = nullptr;
    decltype(&::FT_Get_Sfnt_Table) Get_Sfnt_Table = nullptr;
    decltype(&::FT_GlyphSlot_Embolden) GlyphSlot_Embolden = nullptr;
    decltype(&::FT_GlyphSlot_Oblique) GlyphSlot_Oblique = nullptr;
};

} // namespace dw

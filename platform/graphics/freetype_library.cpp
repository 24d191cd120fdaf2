/*
 * Binds FreeType's functions by name at run time and starts one FT_Library, which the returned
 * object owns and shuts down when destroyed.
 */
#include "platform/graphics/freetype_library.h"

#include "platform/graphics/shared_library.h"
#include "platform/system/exception.h"

namespace dw {

std::unique_ptr<FreeTypeLibrary> FreeTypeLibrary::Open() {
    // The library of the ABI the headers describe.
    const SharedLibrary library("libfreetype.so.6", "libfreetype6");
    auto ft = std::make_unique<FreeTypeLibrary>();
    library.Bind("FT_Init_FreeType", ft->Init_FreeType);
    library.Bind("FT_Done_FreeType", ft->Done_FreeType);
    library.Bind("FT_Open_Face", ft->Open_Face);
    library.Bind("FT_Done_Face", ft->Done_Face);
    library.Bind("FT_Reference_Face", ft->Reference_Face);
    library.Bind("FT_Select_Size", ft->Select_Size);
    library.Bind("FT_Set_Char_Size", ft->Set_Char_Size);
    library.Bind("FT_Get_Char_Index", ft->Get_Char_Index);
    library.Bind("FT_Load_Glyph", ft->Load_Glyph);
    library.Bind("FT_Render_Glyph", ft->Render_Glyph);
    library.Bind("FT_Get_Sfnt_Table", ft->Get_Sfnt_Table);
    library.Bind("FT_GlyphSlot_Embolden", ft->GlyphSlot_Embolden);
    library.Bind("FT_GlyphSlot_Oblique", ft->GlyphSlot_Oblique);
    ft->path = library.Path();
    // This runs through a pointer bound above, so it must follow the binding.
    if (ft->Init_FreeType(&ft->library) != 0)
        throw Exception("The font renderer cannot start");
    return ft;
}

// Ending the library also destroys faces still open in it, so no face may be used afterwards.
FreeTypeLibrary::~FreeTypeLibrary() {
    // When a Bind throws, library is still null and Done_FreeType may be too; the test avoids
    // calling it.
    if (library != nullptr)
        Done_FreeType(library);
}

} // namespace dw

#pragma once

#include <string>

#include "platform/graphics/freetype_library.h"

namespace dw {

// Opens a face of a font file that reads the file as the face needs it. FreeType's own way maps
// the whole file, and the kernel then counts the pages around each one read as the program's.
// The face owns the file: FT_Done_Face closes it. Returns FreeType's error code.
FT_Error OpenFontFile(const FreeTypeLibrary& freetype, const std::string& path, long index,
                      FT_Face* face);

} // namespace dw

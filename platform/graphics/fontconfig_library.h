#pragma once

#include <memory>

#include <fontconfig/fontconfig.h>

namespace dw {

// The calls of fontconfig, from the library opened when the first font request needs it. The
// window's own faces are found without fontconfig (see known_faces.h), so a start-up that
// linked it would load it and the library it reads its configuration with for nothing.
struct FontconfigLibrary {
    // Throws Exception, naming the library, when it cannot be opened or lacks a call. The
    // library stays loaded for the rest of the process: its caches live as long as it.
    static std::unique_ptr<FontconfigLibrary> Open();

    decltype(&::FcConfigCreate) ConfigCreate = nullptr;
    decltype(&::FcConfigDestroy) ConfigDestroy = nullptr;
    decltype(&::FcConfigGetFilename) ConfigGetFilename = nullptr;
    decltype(&::FcConfigParseAndLoadFromMemory) ConfigParseAndLoadFromMemory = nullptr;
    decltype(&::FcConfigBuildFonts) ConfigBuildFonts = nullptr;
    decltype(&::FcConfigAppFontAddDir) ConfigAppFontAddDir = nullptr;
    decltype(&::FcConfigSubstitute) ConfigSubstitute = nullptr;
    decltype(&::FcDefaultSubstitute) DefaultSubstitute = nullptr;
    decltype(&::FcFontMatch) FontMatch = nullptr;
    decltype(&::FcStrFree) StrFree = nullptr;
    decltype(&::FcPatternCreate) PatternCreate = nullptr;
    decltype(&::FcPatternDestroy) PatternDestroy = nullptr;
    decltype(&::FcPatternAddString) PatternAddString = nullptr;
    decltype(&::FcPatternAddDouble) PatternAddDouble = nullptr;
    decltype(&::FcPatternAddInteger) PatternAddInteger = nullptr;
    decltype(&::FcPatternAddBool) PatternAddBool = nullptr;
    decltype(&::FcPatternGetString) PatternGetString = nullptr;
    decltype(&::FcPatternGetInteger) PatternGetInteger = nullptr;
    decltype(&::FcPatternGetBool) PatternGetBool = nullptr;
};

} // namespace dw

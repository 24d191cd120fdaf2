/*
 * Looks up fontconfig's functions by name at run time and hands them back as a table of pointers,
 * through which callers then make their calls.
 */
#include "platform/graphics/fontconfig_library.h"

#include "platform/graphics/shared_library.h"

namespace dw {

std::unique_ptr<FontconfigLibrary> FontconfigLibrary::Open() {
    // The library of the ABI the headers describe.
    const SharedLibrary library("libfontconfig.so.1", "libfontconfig1");
    // The pointers outlive the local library object, so they stay valid only because the code
    // remains loaded after it goes.
    auto fc = std::make_unique<FontconfigLibrary>();
    // The compiler cannot check the quoted names against the members beside them. A call added to
    // the header needs its line here too, or its pointer stays null.
    library.Bind("FcConfigCreate", fc->ConfigCreate);
    library.Bind("FcConfigDestroy", fc->ConfigDestroy);
    library.Bind("FcConfigGetFilename", fc->ConfigGetFilename);
    library.Bind("FcConfigParseAndLoadFromMemory", fc->ConfigParseAndLoadFromMemory);
    library.Bind("FcConfigBuildFonts", fc->ConfigBuildFonts);
    library.Bind("FcConfigAppFontAddDir", fc->ConfigAppFontAddDir);
    library.Bind("FcConfigSubstitute", fc->ConfigSubstitute);
    library.Bind("FcDefaultSubstitute", fc->DefaultSubstitute);
    library.Bind("FcFontMatch", fc->FontMatch);
    library.Bind("FcStrFree", fc->StrFree);
    library.Bind("FcPatternCreate", fc->PatternCreate);
    library.Bind("FcPatternDestroy", fc->PatternDestroy);
    library.Bind("FcPatternAddString", fc->PatternAddString);
    library.Bind("FcPatternAddDouble", fc->PatternAddDouble);
    library.Bind("FcPatternAddInteger", fc->PatternAddInteger);
    library.Bind("FcPatternAddBool", fc->PatternAddBool);
    library.Bind("FcPatternGetString", fc->PatternGetString);
    library.Bind("FcPatternGetInteger", fc->PatternGetInteger);
    library.Bind("FcPatternGetBool", fc->PatternGetBool);
    return fc;
}

} // namespace dw

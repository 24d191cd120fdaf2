#include "platform/graphics/fontconfig_library.h"

#include <dlfcn.h>

#include <string>

#include "platform/system/exception.h"

namespace dw {

namespace {

// The library of the ABI the headers describe.
constexpr const char* kLibrary = "libfontconfig.so.1";

template <class Call> void Bind(void* library, const char* name, Call& call) {
    call = reinterpret_cast<Call>(dlsym(library, name));
    if (call == nullptr)
        throw Exception(std::string("The font library ") + kLibrary + " lacks " + name);
}

} // namespace

std::unique_ptr<FontconfigLibrary> FontconfigLibrary::Open() {
    void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        const char* why = dlerror();
        throw Exception(std::string("The font library ") + kLibrary + " cannot be loaded" +
                        (why ? std::string(": ") + why : std::string()) +
                        ".\nInstall Debian's libfontconfig1");
    }
    auto fc = std::make_unique<FontconfigLibrary>();
    Bind(library, "FcConfigCreate", fc->ConfigCreate);
    Bind(library, "FcConfigDestroy", fc->ConfigDestroy);
    Bind(library, "FcConfigGetFilename", fc->ConfigGetFilename);
    Bind(library, "FcConfigParseAndLoadFromMemory", fc->ConfigParseAndLoadFromMemory);
    Bind(library, "FcConfigBuildFonts", fc->ConfigBuildFonts);
    Bind(library, "FcConfigAppFontAddDir", fc->ConfigAppFontAddDir);
    Bind(library, "FcConfigSubstitute", fc->ConfigSubstitute);
    Bind(library, "FcDefaultSubstitute", fc->DefaultSubstitute);
    Bind(library, "FcFontMatch", fc->FontMatch);
    Bind(library, "FcStrFree", fc->StrFree);
    Bind(library, "FcPatternCreate", fc->PatternCreate);
    Bind(library, "FcPatternDestroy", fc->PatternDestroy);
    Bind(library, "FcPatternAddString", fc->PatternAddString);
    Bind(library, "FcPatternAddDouble", fc->PatternAddDouble);
    Bind(library, "FcPatternAddInteger", fc->PatternAddInteger);
    Bind(library, "FcPatternAddBool", fc->PatternAddBool);
    Bind(library, "FcPatternGetString", fc->PatternGetString);
    Bind(library, "FcPatternGetInteger", fc->PatternGetInteger);
    Bind(library, "FcPatternGetBool", fc->PatternGetBool);
    return fc;
}

} // namespace dw

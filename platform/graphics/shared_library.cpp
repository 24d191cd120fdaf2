/*
 * Loads a shared library at run time and looks up its symbols, turning each failure into an
 * Exception that names the library.
 */
#include "platform/graphics/shared_library.h"

#include <dlfcn.h>
#include <link.h>

#include "platform/system/exception.h"

namespace dw {

SharedLibrary::SharedLibrary(const char* name, const char* package) : name_(name) {
    // RTLD_NOW resolves the library's undefined functions here, so a missing dependency fails at
    // this call and not in the middle of drawing.
    handle_ = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
        const char* why = dlerror();
        throw Exception(std::string("The font library ") + name + " cannot be loaded" +
                        (why ? std::string(": ") + why : std::string()) + ".\nInstall Debian's " +
                        package);
    }
}

void* SharedLibrary::Symbol(const char* symbol) const {
    void* address = dlsym(handle_, symbol);
    if (address == nullptr)
        throw Exception(std::string("The font library ") + name_ + " lacks " + symbol);
    return address;
}

std::string SharedLibrary::Path() const {
    link_map* map = nullptr;
    // A failed query gives an empty path instead of an exception.
    if (dlinfo(handle_, RTLD_DI_LINKMAP, &map) != 0 || map == nullptr || map->l_name == nullptr)
        return {};
    return map->l_name;
}

} // namespace dw

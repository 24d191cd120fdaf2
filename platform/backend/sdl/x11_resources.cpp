#include "platform/backend/sdl/x11_resources.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

namespace dw {

std::string X11ResourceText(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) ||
        info.subsystem != SDL_SYSWM_X11 || info.info.x11.display == nullptr)
        return {};
    // The library SDL has loaded for its X11 driver; the program does not link it.
    void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    if (xlib == nullptr)
        return {};
    using ResourceString = char* (*)(Display*);
    const auto read = reinterpret_cast<ResourceString>(dlsym(xlib, "XResourceManagerString"));
    // Owned by the display: not to be freed.
    const char* text = read != nullptr ? read(info.info.x11.display) : nullptr;
    std::string result = text != nullptr ? text : "";
    dlclose(xlib);
    return result;
#else
    (void)window;
    return {};
#endif
}

} // namespace dw

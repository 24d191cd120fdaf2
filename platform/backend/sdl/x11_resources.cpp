/*
 * Fetches the X server's resource string through the Xlib display behind an SDL window, and gives
 * an empty string where X11 is absent.
 */
#include "platform/backend/sdl/x11_resources.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace dw {

std::string X11ResourceText(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL checks this version before it fills the struct.
    SDL_VERSION(&info.version);
    if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) ||
        info.subsystem != SDL_SYSWM_X11 || info.info.x11.display == nullptr)
        return {};
    // Owned by the display: not to be freed.
    const char* text = XResourceManagerString(info.info.x11.display);
    return text != nullptr ? text : "";
#else
    (void)window;
    return {};
#endif
}

} // namespace dw

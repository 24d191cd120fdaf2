#include "platform/backend/sdl/x11_resources.h"

#include <SDL.h>
#include <X11/Xlib.h>

#include "platform/backend/sdl/x11_window.h"

namespace dw {

std::string X11ResourceText(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    Display* display = X11DisplayOf(window);
    if (display == nullptr)
        return {};
    // Owned by the display: not to be freed.
    const char* text = XResourceManagerString(display);
    return text != nullptr ? text : "";
#else
    (void)window;
    return {};
#endif
}

} // namespace dw

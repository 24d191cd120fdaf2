/*
 * Reaches through SDL to the X window and display beneath it and sends Xlib requests there
 * directly. Each function that takes a window first passes it through Info, which fails for a null
 * window or another video driver, and then gives up with its neutral answer. The display
 * connection stays SDL's own, so nothing here opens or closes one.
 */
#include "platform/backend/sdl/x11_window.h"

#include <SDL.h>
#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace dw {
namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
// Fills `info` only on success; callers leave it uninitialised, so they must not read it after
// false.
bool Info(SDL_Window* window, SDL_SysWMinfo& info) {
    // SDL checks the version the caller was built with before filling the struct, so it must be
    // set first.
    SDL_VERSION(&info.version);
    return window != nullptr && SDL_GetWindowWMInfo(window, &info) == SDL_TRUE &&
           info.subsystem == SDL_SYSWM_X11;
}
#endif

} // namespace

unsigned long X11WindowOf(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    if (Info(window, info))
        return info.info.x11.window;
#else
    (void)window;
#endif
    return 0;
}

_XDisplay* X11DisplayOf(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    if (Info(window, info))
        return info.info.x11.display;
#else
    (void)window;
#endif
    return nullptr;
}

unsigned long X11EventWindow(const SDL_Event& event) {
#if defined(SDL_VIDEO_DRIVER_X11)
    // The subsystem is tested before the union is read, as `msg.x11` holds an X event only under
    // X11.
    if (event.type == SDL_SYSWMEVENT && event.syswm.msg->subsystem == SDL_SYSWM_X11)
        return event.syswm.msg->msg.x11.event.xany.window;
#else
    (void)event;
#endif
    return 0;
}

void X11MarkAsDialog(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    if (!Info(window, info))
        return;
    Display* display = info.info.x11.display;
    const Atom type = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
    const Atom value = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
    // Format 32 data is handed to Xlib as an array of longs, which an Atom matches even where long
    // has 64 bits; the 1 counts items, not bytes.
    XChangeProperty(display, info.info.x11.window, type, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&value), 1);
    XFlush(display);
#else
    (void)window;
#endif
}

bool X11Raise(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    if (!Info(window, info))
        return false;
    XRaiseWindow(info.info.x11.display, info.info.x11.window);
    // Xlib buffers requests; without the flush this could wait until something else uses the
    // connection.
    XFlush(info.info.x11.display);
    // True means the request was sent, not that a window manager has honoured it.
    return true;
#else
    (void)window;
    return false;
#endif
}

bool X11Map(SDL_Window* window, bool mapped) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    if (!Info(window, info))
        return false;
    if (mapped)
        XMapRaised(info.info.x11.display, info.info.x11.window);
    else
        XUnmapWindow(info.info.x11.display, info.info.x11.window);
    XFlush(info.info.x11.display);
    return true;
#else
    (void)window;
    (void)mapped;
    return false;
#endif
}

} // namespace dw

#include "platform/backend/sdl/x11_errors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <dlfcn.h>

namespace dw {
namespace {

using ErrorHandler = int (*)(Display*, XErrorEvent*);
using SetErrorHandler = ErrorHandler (*)(ErrorHandler);

// Xlib's handler, which reports the error and ends the process: set once, before SDL starts.
ErrorHandler& Previous() {
    static ErrorHandler previous = nullptr;
    return previous;
}

// An event sent to a window that has just gone away is lost, which is all it deserves.
int OnError(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow && error->request_code == X_SendEvent)
        return 0;
    return Previous() != nullptr ? Previous()(display, error) : 0;
}

} // namespace

void TolerateStaleWindowErrors() {
    if (Previous() != nullptr)
        return;
    // The library SDL loads for its X11 driver; the handler is one per process.
    void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    if (xlib == nullptr)
        return;
    const auto set = reinterpret_cast<SetErrorHandler>(dlsym(xlib, "XSetErrorHandler"));
    if (set == nullptr)
        return;
    Previous() = set(OnError);
}

} // namespace dw

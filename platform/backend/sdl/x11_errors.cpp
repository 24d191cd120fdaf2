#include "platform/backend/sdl/x11_errors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <errno.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace dw {
namespace {

using ErrorHandler = int (*)(Display*, XErrorEvent*);

// Xlib's handlers are plain functions, so what they need lives here, set once.
struct Handlers {
    ErrorHandler previous = nullptr; // Xlib's, which reports the error and ends the process
    pid_t process = 0;               // the process that installed them
    bool installed = false;
};

Handlers& Installed() {
    static Handlers handlers;
    return handlers;
}

bool RequestToAnotherWindow(unsigned char request) {
    return request == X_SendEvent || request == X_ChangeProperty ||
           request == X_ChangeWindowAttributes;
}

int OnError(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow && RequestToAnotherWindow(error->request_code))
        return 0;
    // A requestor may name no valid property, or ask for more than the server can store.
    if ((error->error_code == BadAlloc || error->error_code == BadAtom) &&
        error->request_code == X_ChangeProperty)
        return 0;
    return Installed().previous != nullptr ? Installed().previous(display, error) : 0;
}

void WriteAll(int fd, const char* text, size_t length) {
    while (length > 0) {
        const ssize_t n = write(fd, text, length);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        text += n;
        length -= static_cast<size_t>(n);
    }
}

[[noreturn]] void LoseDisplay(Display* display) {
    // SDL shows its message boxes from a forked child with a connection of its own: the child
    // ends quietly and its parent reports the loss once it notices.
    if (getpid() == Installed().process) {
        std::fflush(stdout);
        const char* name = display != nullptr ? DisplayString(display) : nullptr;
        char line[512];
        const int n = std::snprintf(
            line, sizeof line, "%s: the connection to the X display %s was lost\n",
            program_invocation_short_name, name != nullptr && *name != '\0' ? name : "(unnamed)");
        if (n > 0)
            WriteAll(STDERR_FILENO, line, std::min(static_cast<size_t>(n), sizeof line - 1));
    }
    _exit(1);
}

int OnIOError(Display* display) {
    LoseDisplay(display);
}

// Writes to a broken connection fail with EPIPE instead of killing the process, so that the loss
// is reported through Xlib. A handler rather than SIG_IGN: a caught signal is reset in the
// programs we start, an ignored one would be inherited.
void OnBrokenPipe(int) {}

} // namespace

void InstallX11ErrorHandlers() {
    Handlers& handlers = Installed();
    if (handlers.installed)
        return;
    handlers.installed = true;
    handlers.process = getpid();
    handlers.previous = XSetErrorHandler(OnError);
    XSetIOErrorHandler(OnIOError);
    struct sigaction current {};
    if (sigaction(SIGPIPE, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) {
        struct sigaction quiet {};
        quiet.sa_handler = OnBrokenPipe;
        sigemptyset(&quiet.sa_mask);
        quiet.sa_flags = SA_RESTART;
        sigaction(SIGPIPE, &quiet, nullptr);
    }
}

} // namespace dw

#include "platform/backend/sdl/x11_errors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <errno.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/system/write_all.h"

// The display's record, for the names of its extensions; it defines min and max as macros.
#include <X11/Xlibint.h>
#undef min
#undef max

namespace dw {
namespace {

// Xlib's handlers are plain functions, so what they need lives here, set once.
struct Handlers {
    pid_t process = 0; // the process that installed them
    bool installed = false;
};

Handlers& Installed() {
    static Handlers handlers;
    return handlers;
}

bool RequestToAnotherWindow(unsigned char request) {
    return request == X_SendEvent || request == X_ChangeProperty ||
           request == X_ChangeWindowAttributes || request == X_GetProperty;
}

// The request's name as Xlib's error database knows it: the core request by its number, an
// extension's by the name it registered with the display and its minor number. No request goes
// to the server: a handler must not make one.
void RequestName(Display* display, const XErrorEvent& error, char* name, int size) {
    char key[64];
    if (error.request_code < 128) {
        std::snprintf(key, sizeof key, "%d", error.request_code);
    } else {
        const _XExtension* extension = display->ext_procs;
        while (extension != nullptr && extension->codes.major_opcode != error.request_code)
            extension = extension->next;
        if (extension == nullptr || extension->name == nullptr) {
            std::snprintf(name, static_cast<size_t>(size), "request %d.%d", error.request_code,
                          error.minor_code);
            return;
        }
        std::snprintf(key, sizeof key, "%s.%d", extension->name, error.minor_code);
    }
    // The database lacks the newer extensions' requests: those go by extension and number.
    char fallback[80];
    if (error.request_code < 128)
        std::snprintf(fallback, sizeof fallback, "request %d", error.request_code);
    else
        std::snprintf(fallback, sizeof fallback, "%s", key);
    XGetErrorDatabaseText(display, "XRequest", key, fallback, name, size);
}

int OnError(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow && RequestToAnotherWindow(error->request_code))
        return 0;
    // A requestor may name no valid property, or ask for more than the server can store.
    if ((error->error_code == BadAlloc || error->error_code == BadAtom) &&
        error->request_code == X_ChangeProperty)
        return 0;
    // Anything else is a fault that leaves the program's picture of the server wrong: it ends
    // as a lost connection does, and as at once, since every destructor would talk to X.
    if (getpid() == Installed().process) {
        std::fflush(stdout);
        char code[128];
        char request[128];
        XGetErrorText(display, error->error_code, code, sizeof code);
        // The name alone, without the explanation in brackets that follows it.
        if (char* space = std::strchr(code, ' '))
            *space = '\0';
        RequestName(display, *error, request, sizeof request);
        char line[320];
        const int n = std::snprintf(line, sizeof line, "%s: X error %s on %s\n",
                                    program_invocation_short_name, code, request);
        if (n > 0)
            WriteAll(STDERR_FILENO, line, std::min(static_cast<size_t>(n), sizeof line - 1));
    }
    _exit(1);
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

bool SystemReason(int reason) {
    switch (reason) {
    case EMFILE:
    case ENFILE:
    case ENOMEM:
    case ENOBUFS:
    case EACCES:
    case EPERM:
        return true;
    default:
        return false;
    }
}

} // namespace

std::string X11ConnectionFailure(const std::string& display, int failed_with) {
    errno = 0;
    Display* connection = XOpenDisplay(display.c_str());
    int reason = errno;
    if (connection != nullptr) {
        // SDL makes a second connection beside its first.
        errno = 0;
        Display* second = XOpenDisplay(display.c_str());
        reason = second == nullptr ? errno : failed_with;
        if (second != nullptr)
            XCloseDisplay(second);
        XCloseDisplay(connection);
        if (!SystemReason(reason))
            return "cannot open the X display \"" + display + "\"";
    }
    if (SystemReason(reason))
        return "cannot connect to the X display \"" + display + "\": " + std::strerror(reason);
    return "no X server answers at display \"" + display + "\"";
}

void InstallX11ErrorHandlers() {
    Handlers& handlers = Installed();
    if (handlers.installed)
        return;
    handlers.installed = true;
    handlers.process = getpid();
    XSetErrorHandler(OnError);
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

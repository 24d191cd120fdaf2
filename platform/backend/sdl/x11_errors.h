#pragma once

#include <string>

namespace dw {

// Puts in this process's answers to the two kinds of trouble Xlib reports. Call it before SDL
// starts, so that SDL's own error handler hands the errors it does not care about on to ours.
//
// An error from a request: SDL 2 wakes its own event wait by sending an event, through a second
// connection, to the window that waits; when that window is destroyed before the server gets to
// the event, the server answers BadWindow. Requests to other programs' windows (serving and
// fetching the clipboard) meet the same race. Those errors are harmless and are ignored; any
// other is a fault: one line on standard error names the error and the request, then the
// process ends at once with exit code 1, as for a lost connection.
//
// The loss of the connection (the server ended or the socket broke): one line on standard
// error, then the process ends at once with exit code 1. No destructor runs, since every one of
// SDL's would wait on the dead connection.
void InstallX11ErrorHandlers();

// Why no connection to the X display `display` could be made, for the user: the system's
// reason where it has one (too many open files, no memory), else that no server answers.
// `failed_with` is errno as the failed attempt left it.
std::string X11ConnectionFailure(const std::string& display, int failed_with);

} // namespace dw

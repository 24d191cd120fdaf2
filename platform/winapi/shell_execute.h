#pragma once

#include <functional>
#include <string>

#include "platform/winapi/handles.h"

// Asks the desktop to open `file` with the verb "open" (xdg-open), never through a shell: the
// address is one argument. An address that starts with "www." is opened as "http://" plus
// the address, as the Windows shell does. Returns a value above 32 when the opener started
// and did not fail within its first second, 32 or less otherwise.
HINSTANCE ShellExecuteA(HWND owner, const char* operation, const char* file, const char* parameters,
                        const char* directory, int show_command);

namespace dw {

// What ShellExecuteA runs: the real opener by default; tests put a recorder in its place.
using ShellOpener = std::function<intptr_t(const std::string& operation, const std::string& file)>;
// Returns the previous opener; an empty one restores the real opener.
ShellOpener SetShellOpener(ShellOpener opener);
// The real opener: spawns xdg-open (found on PATH) with the address as its only argument.
intptr_t OpenWithDesktop(const std::string& operation, const std::string& file);

} // namespace dw

#pragma once

#include "platform/winapi/handles.h"

// Asks the desktop to open `file` with the verb "open". An address that starts with "www." is
// opened as "http://" plus the address, as the Windows shell does. Returns a value above 32
// when the opener started and did not fail within its first second, 32 or less otherwise.
// Meanwhile the windows keep painting and their timers run; input waits until the verdict,
// and a click held meanwhile that asks for the same address again starts no second opener.
HINSTANCE ShellExecuteA(HWND owner, const char* operation, const char* file, const char* parameters,
                        const char* directory, int show_command);

#pragma once

#include "platform/winapi/handles.h"

// Asks the desktop to open `file` with the verb "open". An address that starts with "www." is
// opened as "http://" plus the address, as the Windows shell does. Returns a value above 32
// when the opener started and did not fail, 32 or less otherwise.
HINSTANCE ShellExecuteA(HWND owner, const char* operation, const char* file, const char* parameters,
                        const char* directory, int show_command);

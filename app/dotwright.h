#pragma once

#include "platform/winapi/handles.h"

// The program's entry point: start the application object, create the main window from its
// stored layout, run the message loop until the window closes. Always returns 0.
int WinMain(HINSTANCE instance, HINSTANCE previous, char* command_line, int show_command);

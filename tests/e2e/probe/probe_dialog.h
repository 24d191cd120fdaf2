#pragma once

#include "platform/winapi/window.h"

// A modal dialog of the window system's own over `owner`: it says on stdout what reached it,
// Enter closes it, and the call returns once it is gone. Meanwhile the owner takes no input.
void RunProbeDialog(HWND owner);

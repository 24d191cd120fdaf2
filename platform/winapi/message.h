#pragma once

#include "platform/system/geometry.h"
#include "platform/winapi/handles.h"
#include "platform/winapi/win_types.h"

// A message as a window procedure of the component library sees it. Result is what the
// handler answers; it starts at 0.
struct TMessage {
    UINT Msg = 0;
    WPARAM WParam = 0;
    LPARAM LParam = 0;
    LRESULT Result = 0;

    WORD WParamLo() const { return LOWORD(WParam); }
    WORD WParamHi() const { return HIWORD(WParam); }
    WORD LParamLo() const { return LOWORD(static_cast<uintptr_t>(LParam)); }
    WORD LParamHi() const { return HIWORD(static_cast<uintptr_t>(LParam)); }
};

// A queued message, as the message loop takes it from the queue.
struct MSG {
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    DWORD time = 0;
    TPoint pt; // the pointer on the screen when the message was queued
};

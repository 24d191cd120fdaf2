#pragma once

#include "platform/winapi/window_record.h"

namespace dw {

// Making, destroying and re-parenting windows, with their messages.
class WindowLifecycle {
public:
    static HWND Create(DWORD ex_style, LPCSTR class_name, LPCSTR window_name, DWORD style, int x,
                       int y, int width, int height, HWND parent, WNDPROC proc);
    static BOOL Destroy(HWND hwnd);
    static HWND SetParent(HWND hwnd, HWND new_parent);

private:
    static void SendDestroy(HWND hwnd);
    static void SendNcDestroy(HWND hwnd);
    // Drops every reference the window system keeps to the window and its children.
    static void Forget(WindowRecord& window);
    static void Free(WindowRecord& window);
};

} // namespace dw

#pragma once

#include "platform/system/geometry.h"
#include "platform/winapi/menu_calls.h"

namespace dw {

// The window menu of a framed window: its standard items, greyed from the window's state
// as it opens, and the places it opens from (the icon, Alt+Space, the caption).
class WindowMenu {
public:
    // Makes the window's copy with the standard items, or returns the one it has.
    static HMENU Of(HWND hwnd);
    static void Revert(HWND hwnd);
    // Greys the standard items the window's state and styles leave no use for.
    static void Update(HWND hwnd, HMENU menu);

    // Opens the menu below the icon (`keyboard`: with its first item highlighted), or at a
    // point on the screen; nothing for a window without a window menu.
    static void OpenBelowIcon(HWND hwnd, bool keyboard);
    static void OpenAt(HWND hwnd, TPoint screen);

private:
    static void Open(HWND hwnd, TPoint screen, bool keyboard, TRect anchor);
};

} // namespace dw

#pragma once

#include <functional>

#include "platform/system/geometry.h"
#include "platform/winapi/menu_calls.h"

namespace dw {

// What shows a popup menu and runs it while it is open. The window system holds one; the
// popup menu control of the controls layer is it. Only one menu, with its open submenus, is
// open at a time: opening one closes the other.
class MenuTracker {
public:
    struct Request {
        HWND owner = nullptr; // gets WM_INITMENUPOPUP before each level opens
        HMENU menu = nullptr;
        TPoint screen;         // the top-left corner where it fits
        bool keyboard = false; // opened by a key: the first usable item starts highlighted
        bool window_menu = false;
        // A press here while the menu is open, within the double-click time of the press
        // that opened it, closes the menu and calls `anchor_double_click`.
        TRect anchor;
        std::function<void()> anchor_double_click;
        // Called with the chosen item's id after every level has closed.
        std::function<void(UINT id)> chosen;
    };

    virtual ~MenuTracker() = default;
    virtual void Open(Request request) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    virtual HWND Owner() const = 0;
    // The open levels: 0 is the menu itself, then each open submenu.
    virtual int Levels() const = 0;
    virtual HMENU LevelMenu(int level) const = 0;
    virtual HWND LevelWindow(int level) const = 0;
    // The hot item of a level, or -1.
    virtual int Hot(int level) const = 0;
    // Where an item of a level lies, in that level's client coordinates.
    virtual TRect ItemRect(int level, int position) const = 0;
};

} // namespace dw

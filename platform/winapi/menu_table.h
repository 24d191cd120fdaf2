#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/winapi/menu_calls.h"

namespace dw {

// The menus of the window system. A menu is owned by nobody (made by CreatePopupMenu and
// not yet appended), by its parent menu (a submenu) or by a window (its window menu); freeing
// a menu frees its submenus.
class MenuTable {
public:
    struct Item {
        UINT flags = 0; // MF_* type and state bits
        UINT id = 0;
        HMENU submenu = nullptr;
        std::string text;
    };
    struct Menu {
        HMENU handle = nullptr;
        HMENU parent = nullptr;
        HWND window = nullptr;
        std::vector<Item> items;
    };

    HMENU Create();
    Menu* Find(HMENU menu) const;
    void Free(HMENU handle);
    // Makes a menu the window menu of a window.
    void GiveTo(HMENU handle, HWND window);
    // The window menu of a window, or nullptr.
    HMENU OfWindow(HWND window) const;
    // Frees the window menu of a window that goes.
    void FreeOf(HWND window);
    void Clear();

    // The item named by id (MF_BYCOMMAND, searched through the submenus too) or by position;
    // nullptr when there is none.
    Item* Lookup(HMENU handle, UINT item, UINT flags) const;

private:
    static constexpr uintptr_t kFirstHandle = 0x20000;
    std::vector<std::unique_ptr<Menu>> slots_; // indexed by handle - kFirstHandle
    // Handles are never used again, so the slots only grow; every window that goes asks for
    // its menu, which a scan of them all would make slower the longer the program runs.
    std::unordered_map<HWND, HMENU> window_menus_;
};

} // namespace dw

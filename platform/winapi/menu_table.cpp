/*
 * Stores menus in slots indexed by their handles, so finding one is a range check and an array
 * access. Freeing empties a slot but keeps its place, which is why an old handle finds nullptr. A
 * second map leads from windows to their menus, and Free and GiveTo keep it in step.
 */
#include "platform/winapi/menu_table.h"

namespace dw {

HMENU MenuTable::Create() {
    auto menu = std::make_unique<Menu>();
    // The first menu gets 0x20000, the next 0x20001.
    menu->handle = reinterpret_cast<HMENU>(kFirstHandle + slots_.size());
    const HMENU handle = menu->handle;
    slots_.push_back(std::move(menu));
    return handle;
}

MenuTable::Menu* MenuTable::Find(HMENU menu) const {
    const auto value = reinterpret_cast<uintptr_t>(menu);
    if (value < kFirstHandle || value - kFirstHandle >= slots_.size())
        return nullptr;
    return slots_[value - kFirstHandle].get();
}

void MenuTable::Free(HMENU handle) {
    Menu* menu = Find(handle);
    if (menu == nullptr)
        return;
    // The items are moved out because the reset below destroys the menu, while their submenus
    // still have to be freed. Plain items pass nullptr, which ends the recursion.
    const std::vector<Item> items = std::move(menu->items);
    if (const auto it = window_menus_.find(menu->window);
        it != window_menus_.end() && it->second == handle)
        window_menus_.erase(it);
    slots_[reinterpret_cast<uintptr_t>(handle) - kFirstHandle].reset();
    for (const Item& item : items)
        Free(item.submenu);
}

void MenuTable::GiveTo(HMENU handle, HWND window) {
    Menu* menu = Find(handle);
    if (menu == nullptr)
        return;
    if (const auto it = window_menus_.find(menu->window);
        it != window_menus_.end() && it->second == handle)
        window_menus_.erase(it);
    menu->window = window;
    window_menus_[window] = handle;
}

HMENU MenuTable::OfWindow(HWND window) const {
    const auto it = window_menus_.find(window);
    return it != window_menus_.end() ? it->second : nullptr;
}

void MenuTable::FreeOf(HWND window) {
    Free(OfWindow(window));
}

void MenuTable::Clear() {
    // Numbering starts over after this, so no handle from before may be kept.
    slots_.clear();
    window_menus_.clear();
}

MenuTable::Item* MenuTable::Lookup(HMENU handle, UINT item, UINT flags) const {
    Menu* menu = Find(handle);
    if (menu == nullptr)
        return nullptr;
    if (flags & MF_BYPOSITION)
        return item < menu->items.size() ? &menu->items[item] : nullptr;
    // This menu's own items go first, so they win over an equal id in a submenu.
    for (Item& i : menu->items)
        if (i.submenu == nullptr && (i.flags & MF_SEPARATOR) == 0 && i.id == item)
            return &i;
    for (Item& i : menu->items)
        if (Item* found = Lookup(i.submenu, item, flags))
            return found;
    return nullptr;
}

} // namespace dw

/*
 * Builds, changes and queries menus held in the window system's MenuTable. A call fetches the
 * table, turns a handle into a Menu with Find or into an Item with Lookup, and then works on that
 * entry in place; a handle that finds nothing gives the call's failure value. The tie between a
 * menu and its submenu is stored on both sides, as the parent's item and the child's parent field.
 * AppendMenuA sets both and DestroyMenu removes the item again, so neither side is left naming a
 * menu that is gone.
 */
#include "platform/winapi/menu_calls.h"

#include <algorithm>
#include <cstring>

#include "platform/winapi/window_menu.h"
#include "platform/winapi/window_system.h"

namespace {

dw::MenuTable* Table() {
    dw::WindowSystem* system = dw::WindowSystem::Get();
    return system != nullptr ? &system->menus() : nullptr;
}

// The state bits GetMenuState lets through; other stored bits stay hidden, apart from the two type
// bits it adds itself.
constexpr UINT kStateBits = MF_GRAYED | MF_DISABLED | MF_CHECKED | MFT_RADIOCHECK | MF_DEFAULT;

} // namespace

HMENU GetSystemMenu(HWND hwnd, BOOL revert) {
    if (dw::WindowSystem::Lookup(hwnd) == nullptr)
        return nullptr;
    if (revert) {
        dw::WindowMenu::Revert(hwnd);
        return nullptr;
    }
    return dw::WindowMenu::Of(hwnd);
}

HMENU CreatePopupMenu() {
    dw::MenuTable* table = Table();
    return table != nullptr ? table->Create() : nullptr;
}

BOOL AppendMenuA(HMENU menu, UINT flags, UINT_PTR id_or_submenu, LPCSTR text) {
    dw::MenuTable* table = Table();
    dw::MenuTable::Menu* m = table != nullptr ? table->Find(menu) : nullptr;
    if (m == nullptr)
        return FALSE;
    dw::MenuTable::Item item;
    // MF_BYPOSITION says how a call names an item and is no property of the item, so it is not
    // stored.
    item.flags = flags & ~MF_BYPOSITION;
    if (flags & MF_POPUP) {
        const auto sub = reinterpret_cast<HMENU>(id_or_submenu);
        dw::MenuTable::Menu* s = table->Find(sub);
        // A submenu has one parent, and a menu cannot hold itself.
        if (s == nullptr || s->parent != nullptr || s->window != nullptr || sub == menu)
            return FALSE;
        // Appending an ancestor would close a ring, and the recursion in MenuTable's Free and
        // Lookup would not end. If A holds B, appending A to B passes the tests above, as A has no
        // parent, and is stopped here. Find(up) needs no null test because freeing a menu frees
        // its submenus, so the parent of a live menu is live too.
        for (HMENU up = m->parent; up != nullptr; up = table->Find(up)->parent)
            if (up == sub)
                return FALSE;
        // Linked only after every check has passed, so a refused append leaves both menus as they
        // were.
        s->parent = menu;
        item.submenu = sub;
    } else if ((flags & MF_SEPARATOR) == 0) {
        item.id = static_cast<UINT>(id_or_submenu);
    }
    if ((flags & MF_SEPARATOR) == 0 && text != nullptr)
        item.text = text;
    // Growing the vector can move its items, so an Item pointer obtained earlier must not be used
    // after an append.
    m->items.push_back(std::move(item));
    return TRUE;
}

DWORD CheckMenuItem(HMENU menu, UINT id, UINT check) {
    dw::MenuTable* table = Table();
    // `check` does two jobs: its MF_BYPOSITION bit tells Lookup how to read `id`, and its
    // MF_CHECKED bit is the new state.
    dw::MenuTable::Item* item = table != nullptr ? table->Lookup(menu, id, check) : nullptr;
    if (item == nullptr)
        return static_cast<DWORD>(-1);
    const DWORD before = item->flags & MF_CHECKED;
    // Only the check bit changes: flags 0x9 with `check` 0 become 0x1, and 0x8 is returned.
    item->flags = (item->flags & ~MF_CHECKED) | (check & MF_CHECKED);
    return before;
}

BOOL CheckMenuRadioItem(HMENU menu, UINT first, UINT last, UINT check, UINT flags) {
    dw::MenuTable* table = Table();
    dw::MenuTable::Menu* m = table != nullptr ? table->Find(menu) : nullptr;
    if (m == nullptr)
        return FALSE;
    bool found = false;
    // Clears both bits on each item it is given and sets them again on the chosen one. If `check`
    // lies outside first..last, the whole range ends up unmarked and the call returns FALSE.
    auto mark = [&](dw::MenuTable::Item& item, bool on) {
        item.flags &= ~(MF_CHECKED | MFT_RADIOCHECK);
        if (on) {
            item.flags |= MF_CHECKED | MFT_RADIOCHECK;
            found = true;
        }
    };
    if (flags & MF_BYPOSITION) {
        // The size test ends the loop when `last` lies beyond the menu, even at the largest UINT.
        for (UINT i = first; i <= last && i < m->items.size(); ++i)
            mark(m->items[i], i == check);
    } else {
        // Ids are matched among this menu's own items only; submenus are not searched, as Lookup
        // would do.
        for (dw::MenuTable::Item& item : m->items)
            if (item.submenu == nullptr && item.id >= first && item.id <= last)
                mark(item, item.id == check);
    }
    return found ? TRUE : FALSE;
}

BOOL EnableMenuItem(HMENU menu, UINT id, UINT enable) {
    dw::MenuTable* table = Table();
    dw::MenuTable::Item* item = table != nullptr ? table->Lookup(menu, id, enable) : nullptr;
    if (item == nullptr)
        return -1;
    const UINT before = item->flags & (MF_GRAYED | MF_DISABLED);
    // Both bits are replaced together, so MF_ENABLED, being 0, clears them. A grayed item enabled
    // this way returns 1, its state before.
    item->flags = (item->flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
    return static_cast<BOOL>(before);
}

BOOL SetMenuDefaultItem(HMENU menu, UINT item, UINT by_position) {
    dw::MenuTable* table = Table();
    dw::MenuTable::Menu* m = table != nullptr ? table->Find(menu) : nullptr;
    if (m == nullptr)
        return FALSE;
    dw::MenuTable::Item* chosen = nullptr;
    // For -1 no item is looked for: `chosen` stays null, and the loop further down just clears the
    // old default.
    if (item != static_cast<UINT>(-1)) {
        if (by_position)
            chosen = item < m->items.size() ? &m->items[item] : nullptr;
        else
            for (dw::MenuTable::Item& i : m->items)
                if (i.submenu == nullptr && (i.flags & MF_SEPARATOR) == 0 && i.id == item)
                    chosen = &i;
        // Refused before any flag is touched, so the old default item survives a failed call. A
        // separator can get this far only by position.
        if (chosen == nullptr || (chosen->flags & MF_SEPARATOR) != 0)
            return FALSE;
    }
    for (dw::MenuTable::Item& i : m->items)
        i.flags &= ~MF_DEFAULT;
    if (chosen != nullptr)
        chosen->flags |= MF_DEFAULT;
    return TRUE;
}

BOOL DestroyMenu(HMENU menu) {
    dw::MenuTable* table = Table();
    dw::MenuTable::Menu* m = table != nullptr ? table->Find(menu) : nullptr;
    if (m == nullptr)
        return FALSE;
    dw::WindowSystem* system = dw::WindowSystem::Get();
    // If the menu is open at some level, tracking is closed while the handle still finds its menu,
    // which means before Free. One Close is enough, so the search stops there.
    if (dw::MenuTracker* tracker = system->menu_tracker())
        for (int level = 0; level < tracker->Levels(); ++level)
            if (tracker->LevelMenu(level) == menu) {
                tracker->Close();
                break;
            }
    // A submenu that goes leaves its parent's item without one.
    if (dw::MenuTable::Menu* parent = table->Find(m->parent))
        std::erase_if(parent->items,
                      [menu](const dw::MenuTable::Item& item) { return item.submenu == menu; });
    // Frees the submenus along with the menu, and drops the window's entry if this was a window
    // menu.
    table->Free(menu);
    return TRUE;
}

BOOL IsMenu(HMENU menu) {
    dw::MenuTable* table = Table();
    return table != nullptr && table->Find(menu) != nullptr ? TRUE : FALSE;
}

int GetMenuItemCount(HMENU menu) {
    dw::MenuTable* table = Table();
    const dw::MenuTable::Menu* m = table != nullptr ? table->Find(menu) : nullptr;
    return m != nullptr ? static_cast<int>(m->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position) {
    dw::MenuTable* table = Table();
    const dw::MenuTable::Item* item =
        table != nullptr && position >= 0
            ? table->Lookup(menu, static_cast<UINT>(position), MF_BYPOSITION)
            : nullptr;
    // A submenu item has no id to give. A separator made by AppendMenuA does not fail here but
    // reports 0, the id it was left with.
    if (item == nullptr || item->submenu != nullptr)
        return static_cast<UINT>(-1);
    return item->id;
}

HMENU GetSubMenu(HMENU menu, int position) {
    dw::MenuTable* table = Table();
    const dw::MenuTable::Item* item =
        table != nullptr && position >= 0
            ? table->Lookup(menu, static_cast<UINT>(position), MF_BYPOSITION)
            : nullptr;
    return item != nullptr ? item->submenu : nullptr;
}

UINT GetMenuState(HMENU menu, UINT id, UINT flags) {
    dw::MenuTable* table = Table();
    const dw::MenuTable::Item* item = table != nullptr ? table->Lookup(menu, id, flags) : nullptr;
    if (item == nullptr)
        return static_cast<UINT>(-1);
    return item->flags & (kStateBits | MF_POPUP | MF_SEPARATOR);
}

int GetMenuStringA(HMENU menu, UINT id, LPSTR buffer, int max_count, UINT flags) {
    dw::MenuTable* table = Table();
    const dw::MenuTable::Item* item = table != nullptr ? table->Lookup(menu, id, flags) : nullptr;
    if (item == nullptr)
        return 0;
    // Without a buffer the full length is returned, not counting the final zero, so a caller can
    // size one.
    if (buffer == nullptr || max_count <= 0)
        return static_cast<int>(item->text.size());
    // Leaves room for the final zero: "Open" with max_count 3 copies "Op" and returns 2. The check
    // above keeps the subtraction from wrapping below zero.
    const size_t n = std::min(item->text.size(), static_cast<size_t>(max_count) - 1);
    std::memcpy(buffer, item->text.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

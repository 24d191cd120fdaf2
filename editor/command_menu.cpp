/*
 * Turns the table from WindowCommands() into menu items and turns a chosen id back into a table
 * row. Append has to come first: it fills levels_, by which Refresh recognises the menu being
 * opened. The table's order fixes the ids, so Append, Refresh and Run must see the same table.
 */
#include "editor/command_menu.h"

#include <vector>

namespace {

constexpr UINT kFirstId = 0x0100;

// Row 0 gets 0x100 and row 3 gets 0x130. The low four bits stay clear because Windows uses them
// itself in WM_SYSCOMMAND.
UINT IdOf(size_t index) {
    return kFirstId + 16 * static_cast<UINT>(index);
}

size_t LevelIndex(MenuLevel level) {
    return static_cast<size_t>(level);
}

} // namespace

void CommandMenu::Append(HMENU window_menu) {
    const std::vector<WindowCommand>& commands = WindowCommands();
    levels_[LevelIndex(MenuLevel::Window)] = window_menu;
    // Submenus are created in a pass of their own, so a row may refer to one whatever the order of
    // the table.
    for (const WindowCommand& c : commands)
        if (c.kind == WindowCommand::Kind::Submenu)
            levels_[LevelIndex(c.opens)] = CreatePopupMenu();
    for (size_t i = 0; i < commands.size(); ++i) {
        const WindowCommand& c = commands[i];
        const HMENU menu = levels_[LevelIndex(c.level)];
        switch (c.kind) {
        case WindowCommand::Kind::Separator:
            AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
            break;
        case WindowCommand::Kind::Submenu:
            AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(levels_[LevelIndex(c.opens)]),
                        c.caption);
            break;
        case WindowCommand::Kind::Item: {
            AnsiString caption = c.caption;
            if (c.shortcut)
                caption += "\t" + ShortcutText(c.shortcut);
            AppendMenuA(menu, MF_STRING, IdOf(i), caption.c_str());
            break;
        }
        }
    }
}

void CommandMenu::Refresh(HMENU menu, const Tcustom& window) const {
    size_t level = 0;
    while (level < levels_.size() && (menu == nullptr || levels_[level] != menu))
        ++level;
    // A null menu or one that is not ours changes nothing.
    if (level == levels_.size())
        return;
    const std::vector<WindowCommand>& commands = WindowCommands();
    // The radio items of a level are one group: the one checked has the mark.
    UINT first = 0, last = 0, checked = 0;
    for (size_t i = 0; i < commands.size(); ++i) {
        const WindowCommand& c = commands[i];
        if (LevelIndex(c.level) != level || c.kind != WindowCommand::Kind::Item)
            continue;
        if (c.enabled)
            EnableMenuItem(menu, IdOf(i),
                           MF_BYCOMMAND | (c.enabled(window) ? MF_ENABLED : MF_GRAYED));
        if (c.ticked)
            CheckMenuItem(menu, IdOf(i),
                          MF_BYCOMMAND | (c.ticked(window) ? MF_CHECKED : MF_UNCHECKED));
        if (!c.checked)
            continue;
        // 0 can mean "none yet", as ids start at 0x100.
        first = first == 0 ? IdOf(i) : first;
        last = IdOf(i);
        if (c.checked(window))
            checked = IdOf(i);
    }
    if (first != 0)
        CheckMenuRadioItem(menu, first, last, checked, MF_BYCOMMAND);
}

bool CommandMenu::Run(UINT id, Tcustom& window) const {
    const std::vector<WindowCommand>& commands = WindowCommands();
    // The lower bound is tested before the unsigned subtraction could wrap. 0x120 gives row 2,
    // 0x125 gives none, and SC_CLOSE (0xF060) gives row 3830, past the end of any shorter table.
    if (id < kFirstId || (id - kFirstId) % 16 != 0)
        return false;
    const size_t index = (id - kFirstId) / 16;
    if (index >= commands.size() || commands[index].kind != WindowCommand::Kind::Item)
        return false;
    commands[index].run(window);
    return true;
}

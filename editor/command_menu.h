#pragma once

#include <array>

#include "editor/window_commands.h"
#include "platform/winapi/menu_calls.h"

class Tcustom;

// The window's commands at the end of its window menu, made from the table of commands: each
// item's id is its place in the table, a multiple of 16 below the system's ids, as the window
// menu expects of a program's items.
class CommandMenu {
public:
    // Appends the items after the window menu's own.
    void Append(HMENU window_menu);
    // Greys and marks the items of a level of the menu from the state of the moment it opens.
    void Refresh(HMENU menu, const Tcustom& window) const;
    // Runs the command of a WM_SYSCOMMAND id; false when the id is none of the commands'.
    bool Run(UINT id, Tcustom& window) const;

private:
    std::array<HMENU, kMenuLevelCount> levels_{}; // the submenus are owned by the window menu
};

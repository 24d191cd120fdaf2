#pragma once

#include <functional>
#include <vector>

#include "platform/system/ansi_string.h"
#include "platform/winapi/win_types.h"

class Tcustom;

// The main window's own commands (undo, copy, paste, glyph, roll ...) in one table: each with
// its caption and access letter, its shortcut, when it is enabled and what it does. The window
// menu is made from it and the window-wide keys are looked up in it, so the two cannot differ.

// A key and the modifiers held with it: the key that runs a command, and the text the menu
// shows for it.
struct Shortcut {
    static constexpr unsigned kCtrl = 1;
    static constexpr unsigned kShift = 2;
    static constexpr unsigned kAlt = 4;

    WORD key = 0; // a virtual key; 0 for none
    unsigned mods = 0;

    explicit operator bool() const { return key != 0; }
    bool operator==(const Shortcut&) const = default;
};

// "Ctrl+Shift+C", "Ctrl+PgDn", "Alt+Up"; empty for no shortcut.
AnsiString ShortcutText(Shortcut shortcut);

// The levels of the window menu that the commands are on.
enum class MenuLevel { Window, Formats, Glyph, Roll };
inline constexpr int kMenuLevelCount = 4;

struct WindowCommand {
    enum class Kind { Item, Separator, Submenu };

    Kind kind = Kind::Item;
    MenuLevel level = MenuLevel::Window;
    // With its access letter ("Re&do"); the menu adds the shortcut's text after a tab.
    const char* caption = "";
    Shortcut shortcut;
    // A second key for the command, which the menu does not show (Ctrl+Shift+Z for Redo).
    Shortcut also;
    // For a submenu: the level it opens.
    MenuLevel opens = MenuLevel::Window;
    // Whether the menu offers it (always when empty). A key runs the command even when the
    // menu would grey it: the command then does nothing, or says why it cannot.
    std::function<bool(const Tcustom&)> enabled;
    // Whether the menu shows it with the radio mark of its level (never when empty).
    std::function<bool(const Tcustom&)> checked;
    // Whether the menu shows it with a check mark, on its own (never when empty).
    std::function<bool(const Tcustom&)> ticked;
    std::function<void(Tcustom&)> run;
};

// The commands in the order of the window menu: each level's items in their order.
const std::vector<WindowCommand>& WindowCommands();

// The command that a key with its modifiers runs, or nullptr.
const WindowCommand* CommandOfKey(Shortcut key);

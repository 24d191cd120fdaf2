#pragma once

#include <optional>

#include "editor/display_line.h"

// The keys of the simulated display while its window has the focus, as one table of small
// named actions: characters (WM_CHAR) type into the line, keys (WM_KEYDOWN) move its cursor.
namespace preview {

enum class DisplayAction {
    PutGlyph,
    Blank,
    Backspace,
    MoveLeft,
    MoveRight,
    MoveUp,
    MoveDown,
    MoveHome,
    MoveEnd,
    NextLine,
};

struct DisplayCommand {
    DisplayAction action;
    int glyph = 0; // PutGlyph's
    friend bool operator==(const DisplayCommand&, const DisplayCommand&) = default;
};

// The command of a character message; nothing for a character the display leaves alone.
std::optional<DisplayCommand> DisplayCharCommand(unsigned char c);
// The command of a key press without Ctrl or Alt; nothing for another key.
std::optional<DisplayCommand> DisplayKeyCommand(int vk);
void Apply(DisplayLine& line, const DisplayCommand& command);

} // namespace preview

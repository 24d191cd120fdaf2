/*
 * Turns character codes and virtual keys into commands, and carries commands out on a DisplayLine.
 * The two lookups only read constant tables, and an empty result leaves the message to the caller.
 * Apply alone touches the line, and it leaves the limits at the display's edges to the line's own
 * methods.
 */
#include "editor/display_keys.h"

#include "platform/winapi/virtual_keys.h"

namespace preview {

namespace {

struct KeyEntry {
    int code;
    DisplayAction action;
};

// Character codes as WM_CHAR delivers them: Backspace and Enter arrive as '\b' and '\r', not as
// virtual keys.
constexpr KeyEntry kCharTable[] = {
    {' ', DisplayAction::Blank},
    {'\b', DisplayAction::Backspace},
    {'\r', DisplayAction::NextLine},
};

constexpr KeyEntry kKeyTable[] = {
    {VK_LEFT, DisplayAction::MoveLeft}, {VK_RIGHT, DisplayAction::MoveRight},
    {VK_UP, DisplayAction::MoveUp},     {VK_DOWN, DisplayAction::MoveDown},
    {VK_HOME, DisplayAction::MoveHome}, {VK_END, DisplayAction::MoveEnd},
};

} // namespace

std::optional<DisplayCommand> DisplayCharCommand(unsigned char c) {
    // '3' gives glyph 3; '8' and '9' are past the eight glyphs, match no table entry and give
    // nothing.
    if (c >= '0' && c < '0' + kGlyphs)
        return DisplayCommand{DisplayAction::PutGlyph, c - '0'};
    for (const KeyEntry& entry : kCharTable)
        if (entry.code == c)
            return DisplayCommand{entry.action};
    return std::nullopt;
}

std::optional<DisplayCommand> DisplayKeyCommand(int vk) {
    for (const KeyEntry& entry : kKeyTable)
        if (entry.code == vk)
            return DisplayCommand{entry.action};
    return std::nullopt;
}

void Apply(DisplayLine& line, const DisplayCommand& command) {
    // There is no default case: an action without a case here does nothing.
    switch (command.action) {
    case DisplayAction::PutGlyph:
        line.Put(command.glyph);
        break;
    case DisplayAction::Blank:
        line.Blank();
        break;
    case DisplayAction::Backspace:
        line.Backspace();
        break;
    case DisplayAction::MoveLeft:
        line.MoveLeft();
        break;
    case DisplayAction::MoveRight:
        line.MoveRight();
        break;
    case DisplayAction::MoveUp:
        line.MoveUp();
        break;
    case DisplayAction::MoveDown:
        line.MoveDown();
        break;
    case DisplayAction::MoveHome:
        line.MoveHome();
        break;
    case DisplayAction::MoveEnd:
        line.MoveEnd();
        break;
    case DisplayAction::NextLine:
        line.NextLine();
        break;
    }
}

} // namespace preview

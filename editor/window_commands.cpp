/*
 * Builds one list of menu entries the first time it is asked for and hands out that same list from
 * then on. Small makers fill in an entry's kind, level, caption and action. MakeCommands then sets
 * the conditions, marks and second key on a local copy before adding it, because nothing changes
 * an entry once it is in the list. Key lookup walks this list, while the shortcut text is put
 * together from a Shortcut alone.
 */
#include "editor/window_commands.h"

#include <string>

#include "editor/custom.h"
#include "editor/glyph_set.h"
#include "editor/pattern_roll.h"
#include "platform/winapi/virtual_keys.h"

namespace {

using Kind = WindowCommand::Kind;
constexpr unsigned kCtrl = Shortcut::kCtrl;
constexpr unsigned kShift = Shortcut::kShift;
constexpr unsigned kAlt = Shortcut::kAlt;

// The key names of the classic menus.
const char* KeyName(WORD key) {
    switch (key) {
    case VK_NEXT:
        return "PgDn";
    case VK_PRIOR:
        return "PgUp";
    case VK_UP:
        return "Up";
    case VK_DOWN:
        return "Down";
    case VK_LEFT:
        return "Left";
    case VK_RIGHT:
        return "Right";
    // Null tells ShortcutText that the key has no name here and that its code is to be shown as a
    // character.
    default:
        return nullptr;
    }
}

WindowCommand Item(MenuLevel level, const char* caption, Shortcut shortcut,
                   std::function<void(Tcustom&)> run) {
    WindowCommand c;
    c.level = level;
    c.caption = caption;
    c.shortcut = shortcut;
    c.run = std::move(run);
    return c;
}

// Leaves `run` empty, so an entry of this kind must not be run; CommandOfKey passes over it by its
// kind.
WindowCommand Separator(MenuLevel level) {
    WindowCommand c;
    c.kind = Kind::Separator;
    c.level = level;
    return c;
}

// The level stays at its default, Window, so a submenu made here sits in the top menu.
WindowCommand Submenu(const char* caption, MenuLevel opens) {
    WindowCommand c;
    c.kind = Kind::Submenu;
    c.caption = caption;
    c.opens = opens;
    return c;
}

bool HasText(const Tcustom& w) {
    return w.ClipboardHasText();
}

std::vector<WindowCommand> MakeCommands() {
    using pattern::Roll;
    std::vector<WindowCommand> commands;
    auto add = [&](WindowCommand c) { commands.push_back(std::move(c)); };

    add(Separator(MenuLevel::Window));
    WindowCommand undo = Item(MenuLevel::Window, "&Undo", {'Z', kCtrl}, &Tcustom::UndoPattern);
    undo.enabled = &Tcustom::CanUndoPattern;
    add(undo);
    WindowCommand redo = Item(MenuLevel::Window, "Re&do", {'Y', kCtrl}, &Tcustom::RedoPattern);
    // Shortcuts are compared with all their modifiers, so this does not collide with Undo: Undo's
    // mods are 1, these are 1 | 2 = 3.
    redo.also = {'Z', kCtrl | kShift};
    redo.enabled = &Tcustom::CanRedoPattern;
    add(redo);
    add(Separator(MenuLevel::Window));
    add(Item(MenuLevel::Window, "Cop&y pattern", {'C', kCtrl | kShift}, &Tcustom::CopyPattern));
    add(Submenu("Copy &pattern as", MenuLevel::Formats));
    WindowCommand paste =
        Item(MenuLevel::Window, "P&aste pattern", {'V', kCtrl | kShift}, &Tcustom::PastePattern);
    paste.enabled = HasText;
    add(paste);
    add(Item(MenuLevel::Window, "Copy a&ll glyphs", {'A', kCtrl | kShift},
             &Tcustom::CopyAllGlyphs));
    WindowCommand paste_set =
        Item(MenuLevel::Window, "Paste glyp&hs", {'G', kCtrl | kShift}, &Tcustom::PasteGlyphs);
    paste_set.enabled = HasText;
    add(paste_set);
    add(Submenu("&Glyph", MenuLevel::Glyph));
    add(Submenu("R&oll", MenuLevel::Roll));
    WindowCommand preview =
        Item(MenuLevel::Window, "Pre&view", {'P', kCtrl}, &Tcustom::TogglePreview);
    preview.ticked = &Tcustom::PreviewShown;
    add(preview);

    for (const pattern::TextFormat format : pattern::kTextFormats) {
        // The actions outlive this loop, so they capture `format` by value; a reference would
        // dangle.
        WindowCommand c = Item(MenuLevel::Formats, pattern::Caption(format), {},
                               [format](Tcustom& w) { w.CopyPatternAs(format); });
        c.checked = [format](const Tcustom& w) { return w.LastPatternFormat() == format; };
        add(c);
    }

    // The array has kCount places. Raising kCount without adding captions would leave null
    // pointers at its end.
    static const char* const kGlyphCaptions[pattern::GlyphSet::kCount] = {
        "Glyph &0", "Glyph &1", "Glyph &2", "Glyph &3",
        "Glyph &4", "Glyph &5", "Glyph &6", "Glyph &7"};
    // The virtual key of a digit is its character code, so glyph 3 gets '0' + 3 = '3'. This works
    // for single digits only.
    for (int i = 0; i < pattern::GlyphSet::kCount; ++i) {
        WindowCommand c =
            Item(MenuLevel::Glyph, kGlyphCaptions[i], {static_cast<WORD>('0' + i), kCtrl},
                 [i](Tcustom& w) { w.ChooseGlyph(i); });
        c.checked = [i](const Tcustom& w) { return w.CurrentGlyph() == i; };
        add(c);
    }
    add(Separator(MenuLevel::Glyph));
    add(Item(MenuLevel::Glyph, "&Next", {VK_NEXT, kCtrl}, &Tcustom::NextGlyph));
    add(Item(MenuLevel::Glyph, "&Previous", {VK_PRIOR, kCtrl}, &Tcustom::PreviousGlyph));

    const struct {
        const char* caption;
        WORD key;
        Roll roll;
    } rolls[] = {{"&Up", VK_UP, Roll::Up},
                 {"&Down", VK_DOWN, Roll::Down},
                 {"&Left", VK_LEFT, Roll::Left},
                 {"&Right", VK_RIGHT, Roll::Right}};
    // `rolls` is gone when the function returns, so each action keeps its own copy of the
    // direction.
    for (const auto& r : rolls)
        add(Item(MenuLevel::Roll, r.caption, {r.key, kAlt},
                 [roll = r.roll](Tcustom& w) { w.RollPattern(roll); }));
    return commands;
}

} // namespace

// For key 'G' with mods 3, the Ctrl and Shift bits are set and Alt's is not, and KeyName gives
// null, so the text is "Ctrl+Shift+G".
AnsiString ShortcutText(Shortcut shortcut) {
    if (!shortcut)
        return {};
    AnsiString text;
    if (shortcut.mods & kCtrl)
        text += "Ctrl+";
    if (shortcut.mods & kShift)
        text += "Shift+";
    if (shortcut.mods & kAlt)
        text += "Alt+";
    if (const char* name = KeyName(shortcut.key))
        text += name;
    else
        text += static_cast<char>(shortcut.key);
    return text;
}

const std::vector<WindowCommand>& WindowCommands() {
    // The list is never changed after this, so pointers from CommandOfKey stay good until the
    // program ends.
    static const std::vector<WindowCommand> commands = MakeCommands();
    return commands;
}

const WindowCommand* CommandOfKey(Shortcut key) {
    // The first match wins, so a shortcut used twice would reach only the earlier entry. The test
    // of `key` matters: entries without a shortcut or second key hold an empty one, which would
    // equal an empty key.
    for (const WindowCommand& c : WindowCommands())
        if (c.kind == Kind::Item && key && (c.shortcut == key || c.also == key))
            return &c;
    return nullptr;
}

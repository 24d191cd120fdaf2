#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls/edit_buffer.h"
#include "platform/controls/edit_keys.h"

struct StringClipboard : dw::EditClipboard {
    std::string text;

    std::string Text() const override { return text; }
    void SetText(const std::string& t) override { text = t; }
};

struct ScriptResult {
    int changes = 0;
};

// Plays keystrokes on a buffer the way the edit control routes them: key presses through
// KeyAction, character messages through CharAction or InsertChar. Plain characters are typed;
// <...> names a key, with an optional S-, C- or CS- prefix for Shift and Ctrl: L R U D Home
// End Del Ins; or a character message: BS, ^A to ^Z, #n for the code n.
ScriptResult PlayKeys(dw::EditBuffer& buffer, dw::EditClipboard& clipboard,
                      std::string_view script);

struct KeyExpect {
    std::string text;
    int anchor;
    int caret;
    int changes;
};

// A buffer set up with `text`, the selection (anchor, caret) and the options, then given `keys`.
struct KeyCase {
    const char* name;
    std::string text;
    int anchor = 0;
    int caret = 0;
    std::string keys;
    KeyExpect expect;
    std::string clipboard = {};
    // Unset: the clipboard keeps what it held.
    std::optional<std::string> clipboard_after = {};
    int max_length = 0;
    dw::LetterCase letter_case = dw::LetterCase::Normal;
    bool password = false;
    bool read_only = false;
};

void RunKeyCases(const std::vector<KeyCase>& cases);

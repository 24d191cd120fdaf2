#pragma once

#include <string>

#include "platform/system/ansi_string.h"

// The system clipboard's text, as the classic clipboard object offers it. It holds nothing of
// its own: every call opens the clipboard, and without a window system it is empty.
class TClipboard {
public:
    AnsiString AsText() const;
    // The desktop's text as it is, in UTF-8, with the characters that AsText turns into '?'.
    std::string AsUtf8Text() const;
    void SetAsText(const AnsiString& text);
    // True when the clipboard holds some text; the text itself is not fetched.
    bool HasText() const;
};

inline TClipboard Clipboard() {
    return TClipboard();
}

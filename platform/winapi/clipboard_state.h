#pragma once

#include "platform/winapi/handles.h"
#include "platform/winapi/win_types.h"

namespace dw {

// The clipboard as the Windows calls see it between OpenClipboard and CloseClipboard: who has it
// open, and the one block of text it holds meanwhile (fetched from the desktop for
// GetClipboardData, or given by SetClipboardData), which is the clipboard's own and is freed
// when it is emptied or closed.
struct ClipboardState {
    bool open = false;
    HWND opener = nullptr;
    HGLOBAL held = nullptr;
    // The format of what `held` holds, or of the fetch that found no text.
    UINT held_format = 0;
    // The desktop's text was fetched in this opening, whether or not it had any: a fetch may
    // take seconds.
    bool fetched = false;
    // Emptied, and nothing set since: the desktop's clipboard is emptied on closing.
    bool emptied = false;
};

} // namespace dw

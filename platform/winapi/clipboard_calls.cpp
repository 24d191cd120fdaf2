/*
 * Carries text between memory blocks and the desktop's clipboard, through the backend. The state
 * of one opening lives in the window system's ClipboardState: OpenClipboard starts it, reading,
 * emptying and setting work only while it is open, and CloseClipboard frees the held block and
 * resets it. Text is translated on its way through, and running out of memory during a translation
 * becomes a runtime_error with a message for the user.
 */
#include "platform/winapi/clipboard_calls.h"

#include <new>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/backend/clipboard_memory.h"
#include "platform/winapi/backend_translation.h"
#include "platform/winapi/window_system.h"

using dw::WindowSystem;

namespace {

// Drops the block the clipboard holds.
void Release(WindowSystem& system) {
    // Clears only the handle; the format and the flags stay, and callers set those themselves.
    dw::ClipboardState& clipboard = system.clipboard();
    if (clipboard.held != nullptr)
        system.memory().Free(clipboard.held);
    clipboard.held = nullptr;
}

// The classic clipboard's text ends at its first NUL, whatever follows it, both ways.
std::string_view UpToNul(std::string_view text) {
    // Without a NUL, find() gives npos and substr keeps the whole text.
    return text.substr(0, text.find('\0'));
}

// The system while the clipboard is open, else nullptr.
WindowSystem* OpenSystem() {
    WindowSystem* system = WindowSystem::Get();
    return system != nullptr && system->clipboard().open ? system : nullptr;
}

} // namespace

HGLOBAL GlobalAlloc(UINT /*flags*/, SIZE_T bytes) {
    WindowSystem* system = WindowSystem::Get();
    // As on Windows, no memory is a null handle.
    try {
        return system != nullptr ? system->memory().Alloc(bytes) : nullptr;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* GlobalLock(HGLOBAL block) {
    WindowSystem* system = WindowSystem::Get();
    std::string* bytes = system != nullptr ? system->memory().Find(block) : nullptr;
    return bytes != nullptr ? bytes->data() : nullptr;
}

BOOL GlobalUnlock(HGLOBAL /*block*/) {
    // Nothing is ever locked in place, so no block stays locked.
    return FALSE;
}

SIZE_T GlobalSize(HGLOBAL block) {
    WindowSystem* system = WindowSystem::Get();
    const std::string* bytes = system != nullptr ? system->memory().Find(block) : nullptr;
    return bytes != nullptr ? bytes->size() : 0;
}

HGLOBAL GlobalFree(HGLOBAL block) {
    WindowSystem* system = WindowSystem::Get();
    // The clipboard's own block is refused here, or closing would free it a second time. A null
    // block gives null either way.
    if (system == nullptr || block == system->clipboard().held || !system->memory().Free(block))
        return block;
    return nullptr;
}

BOOL OpenClipboard(HWND owner) {
    WindowSystem* system = WindowSystem::Get();
    if (system == nullptr)
        return FALSE;
    dw::ClipboardState& clipboard = system->clipboard();
    // The window that already has it open may open it again; the held block and flags are kept.
    if (clipboard.open && clipboard.opener != owner)
        return FALSE;
    clipboard.open = true;
    clipboard.opener = owner;
    return TRUE;
}

BOOL CloseClipboard() {
    WindowSystem* system = OpenSystem();
    if (system == nullptr)
        return FALSE;
    Release(*system);
    dw::ClipboardState& clipboard = system->clipboard();
    // Read before the reset below wipes it. The desktop's text is cleared only if nothing was set
    // after EmptyClipboard.
    const bool emptied = clipboard.emptied;
    clipboard = {};
    if (emptied)
        system->backend().SetClipboardText({});
    return TRUE;
}

BOOL EmptyClipboard() {
    WindowSystem* system = OpenSystem();
    if (system == nullptr)
        return FALSE;
    Release(*system);
    system->clipboard().emptied = true;
    return TRUE;
}

BOOL IsClipboardFormatAvailable(UINT format) {
    WindowSystem* system = WindowSystem::Get();
    return system != nullptr && (format == CF_TEXT || format == CF_UTF8TEXT) &&
                   system->backend().HasClipboardText()
               ? TRUE
               : FALSE;
}

HANDLE GetClipboardData(UINT format) {
    WindowSystem* system = OpenSystem();
    if (system == nullptr || (format != CF_TEXT && format != CF_UTF8TEXT))
        return nullptr;
    dw::ClipboardState& clipboard = system->clipboard();
    // A repeated request is answered from the first fetch, including a null answer when that fetch
    // found no text.
    if (clipboard.held_format == format && (clipboard.held != nullptr || clipboard.fetched))
        return clipboard.held;
    // After EmptyClipboard the desktop still has its old text until closing, so it must not be
    // fetched here.
    if (clipboard.emptied)
        return clipboard.held_format == format ? clipboard.held : nullptr;
    Release(*system);
    std::string desktop = system->backend().ClipboardText();
    // Kept for the error message, as `desktop` is cut and emptied before a later allocation can
    // fail.
    const size_t size = desktop.size();
    desktop.resize(UpToNul(desktop).size());
    try {
        std::string text = format == CF_TEXT ? dw::PastedText(desktop) : std::move(desktop);
        // Gives back the UTF-8 copy before the block is made, so that a large text is not held in
        // more copies than needed.
        std::string().swap(desktop);
        clipboard.fetched = true;
        clipboard.held_format = format;
        if (text.empty())
            return nullptr;
        // Readers of the block look for a terminating NUL, so it is part of the block and counts
        // in GlobalSize: "abc" gives 4.
        text += '\0';
        clipboard.held = system->memory().Adopt(std::move(text));
        return clipboard.held;
    } catch (const std::bad_alloc&) {
        throw std::runtime_error(dw::ClipboardMemoryMessage(size));
    }
}

HANDLE SetClipboardData(UINT format, HANDLE data) {
    WindowSystem* system = OpenSystem();
    const std::string* bytes = system != nullptr ? system->memory().Find(data) : nullptr;
    if (bytes == nullptr || format != CF_TEXT)
        return nullptr;
    // A view into the caller's block, valid because the block is freed neither here nor before the
    // text is sent.
    const std::string_view text = UpToNul(*bytes);
    try {
        // Sent before the block changes hands, so that an exception leaves the block with the
        // caller and the clipboard's state as it was.
        system->backend().SetClipboardText(dw::DesktopText(text));
    } catch (const std::bad_alloc&) {
        throw std::runtime_error(dw::ClipboardMemoryMessage(text.size()));
    }
    dw::ClipboardState& clipboard = system->clipboard();
    // Setting the block that is already held must not free it.
    if (clipboard.held != data)
        Release(*system);
    clipboard.held = data;
    clipboard.held_format = CF_TEXT;
    clipboard.emptied = false;
    return data;
}

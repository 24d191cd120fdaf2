#include "platform/controls/clipboard.h"

#include <cstring>
#include <new>
#include <stdexcept>
#include <string>

#include "platform/backend/clipboard_memory.h"
#include "platform/winapi/clipboard_calls.h"

namespace {

// The clipboard open for one call, and closed again however the call ends: fetching the text
// may throw.
class OpenClipboardScope {
public:
    OpenClipboardScope() : open_(OpenClipboard(nullptr) != FALSE) {}
    ~OpenClipboardScope() {
        if (open_)
            CloseClipboard();
    }
    OpenClipboardScope(const OpenClipboardScope&) = delete;
    OpenClipboardScope& operator=(const OpenClipboardScope&) = delete;

    bool IsOpen() const { return open_; }

private:
    bool open_;
};

// The clipboard's text in a format, or nothing.
std::string TextIn(UINT format) {
    OpenClipboardScope clipboard;
    if (!clipboard.IsOpen())
        return {};
    const HANDLE data = GetClipboardData(format);
    const auto* bytes = static_cast<const char*>(GlobalLock(data));
    if (bytes == nullptr)
        return {};
    const size_t size = strnlen(bytes, GlobalSize(data));
    try {
        std::string text(bytes, size);
        GlobalUnlock(data);
        return text;
    } catch (const std::bad_alloc&) {
        GlobalUnlock(data);
        throw std::runtime_error(dw::ClipboardMemoryMessage(size));
    }
}

} // namespace

AnsiString TClipboard::AsText() const {
    return TextIn(CF_TEXT);
}

std::string TClipboard::AsUtf8Text() const {
    return TextIn(CF_UTF8TEXT);
}

void TClipboard::SetAsText(const AnsiString& text) {
    OpenClipboardScope clipboard;
    if (!clipboard.IsOpen())
        return;
    // Made before the clipboard is emptied: a copy that fails changes nothing.
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    if (block == nullptr)
        throw std::runtime_error(dw::ClipboardMemoryMessage(text.size()));
    if (!EmptyClipboard()) {
        GlobalFree(block);
        return;
    }
    auto* bytes = static_cast<char*>(GlobalLock(block));
    if (bytes == nullptr)
        return;
    std::memcpy(bytes, text.data(), text.size());
    bytes[text.size()] = '\0';
    GlobalUnlock(block);
    if (SetClipboardData(CF_TEXT, block) == nullptr)
        GlobalFree(block);
}

bool TClipboard::HasText() const {
    // Asked of the desktop without fetching the text, which may be large or slow to come.
    return IsClipboardFormatAvailable(CF_TEXT) != FALSE;
}

#include "platform/controls/clipboard.h"

#include <cstring>
#include <string>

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
    std::string text(bytes, strnlen(bytes, GlobalSize(data)));
    GlobalUnlock(data);
    return text;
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
    if (!clipboard.IsOpen() || !EmptyClipboard())
        return;
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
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

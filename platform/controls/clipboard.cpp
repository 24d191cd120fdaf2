#include "platform/controls/clipboard.h"

#include "platform/winapi/window_system.h"

AnsiString TClipboard::AsText() const {
    dw::WindowSystem* system = dw::WindowSystem::Get();
    return system != nullptr ? system->backend().ClipboardText() : AnsiString();
}

void TClipboard::SetAsText(const AnsiString& text) {
    if (dw::WindowSystem* system = dw::WindowSystem::Get())
        system->backend().SetClipboardText(text);
}

bool TClipboard::HasText() const {
    // Asked of the desktop without fetching the text, which may be large or slow to come.
    dw::WindowSystem* system = dw::WindowSystem::Get();
    return system != nullptr && system->backend().HasClipboardText();
}

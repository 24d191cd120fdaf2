#include "platform/winapi/window.h"
#include "platform/winapi/window_system.h"

// The desktop's box shows one kind only: an error with an OK button.
int MessageBoxA(HWND /*owner*/, LPCSTR text, LPCSTR caption, UINT /*type*/) {
    dw::WindowSystem* system = dw::WindowSystem::Get();
    if (system == nullptr)
        return 0;
    system->ShowMessageBox(caption != nullptr ? caption : "Error", text != nullptr ? text : "");
    return IDOK;
}

#include <string>

#include "platform/winapi/message_box_window.h"
#include "platform/winapi/window.h"
#include "platform/winapi/window_system.h"

namespace {

TRect WorkArea() {
    RECT area;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

} // namespace

// The platform's own box wherever a window can be drawn; the desktop's box, which shows OK
// alone, only where the box's font is missing.
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    dw::WindowSystem* system = dw::WindowSystem::Get();
    if (system == nullptr)
        return 0;
    const std::string shown_caption = caption != nullptr ? caption : "Error";
    const std::string shown_text = text != nullptr ? text : "";
    if (owner == nullptr)
        owner = GetActiveWindow();
    owner = owner != nullptr ? GetAncestor(owner, GA_ROOT) : nullptr;
    const TRect work_area = WorkArea();
    RECT over = work_area;
    if (owner != nullptr && IsWindowVisible(owner) && !IsIconic(owner))
        GetWindowRect(owner, &over);

    dw::MessageBoxWindow box(shown_text, shown_caption, type);
    if (!box.Create(owner, over, work_area)) {
        system->ShowMessageBox(shown_caption, shown_text);
        return IDOK;
    }
    const HWND hwnd = box.Handle();
    const HWND was_active = GetActiveWindow();
    ShowWindow(hwnd, SW_SHOW);
    system->RunModal(hwnd, [&] { return box.Answer().has_value(); });
    // Destroyed after the owner is enabled again; the activation goes back where it was.
    if (IsWindow(hwnd))
        DestroyWindow(hwnd);
    if (was_active != nullptr && IsWindow(was_active) && GetActiveWindow() != was_active)
        SetActiveWindow(was_active);
    // A box closed by the end of the program answers as Esc would, or 0 where Esc does nothing.
    return box.Answer().value_or(box.Kind().cancel.value_or(0));
}

/*
 * Serves timers, the clock and system settings. Timers and the clock go through the window system
 * and share its Now(), while the screen size and work area come from its backend; without a window
 * system these calls return 0 or FALSE. The remaining metrics are constants and can be asked for
 * at any time.
 */
#include "platform/winapi/system_metrics.h"
#include "platform/winapi/window_system.h"

// The Windows calls of the system: timers, the clock, metrics and settings.
using dw::WindowSystem;

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc) {
    WindowSystem* system = WindowSystem::Get();
    // A null handle is allowed and sets a timer that belongs to no window; any other handle must
    // name an existing one.
    if (system == nullptr || (hwnd != nullptr && system->Find(hwnd) == nullptr))
        return 0;
    return system->timers().Set(hwnd, id, elapse, std::move(proc), system->Now());
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
    WindowSystem* system = WindowSystem::Get();
    return system != nullptr && system->timers().Kill(hwnd, id) ? TRUE : FALSE;
}

DWORD GetTickCount() {
    WindowSystem* system = WindowSystem::Get();
    // Cut to 32 bits, so the count wraps to 0 after about 49.7 days; differences are right only in
    // unsigned arithmetic.
    return system != nullptr ? static_cast<DWORD>(system->Now()) : 0;
}

int GetSystemMetrics(int index) {
    using namespace dw::metrics;
    switch (index) {
    case SM_CXSCREEN:
    case SM_CYSCREEN:
    case SM_CXFULLSCREEN:
    case SM_CYFULLSCREEN: {
        WindowSystem* system = WindowSystem::Get();
        if (system == nullptr)
            return 0;
        // The work area stands in for the whole screen, so the SM_CXSCREEN and SM_CXFULLSCREEN
        // widths are the same, and so are the two heights.
        const TRect area = system->backend().WorkArea();
        return index == SM_CXSCREEN || index == SM_CXFULLSCREEN ? area.Width() : area.Height();
    }
    case SM_CXFRAME:
    case SM_CYFRAME:
        return kFrame;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
        return kDlgFrame;
    case SM_CXBORDER:
    case SM_CYBORDER:
        return kBorder;
    case SM_CXEDGE:
    case SM_CYEDGE:
        return kEdge;
    case SM_CYCAPTION:
        return kCaption;
    case SM_CXSIZE:
    case SM_CYSIZE:
        return kCaptionButton;
    case SM_CXSMICON:
    case SM_CYSMICON:
        return kSmallIcon;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR:
        return kIcon;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
        return kDoubleClickArea;
    case SM_CXMINTRACK:
        return kMinTrackWidth;
    case SM_CYMINTRACK:
        return kMinTrackHeight;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
        return kScrollBar;
    case SM_CYMENU:
        return kMenu;
    case SM_CYSMCAPTION:
        return kSmallCaption;
    case SM_CXDRAG:
    case SM_CYDRAG:
        return kDrag;
    case SM_MOUSEPRESENT:
        return 1;
    case SM_CMOUSEBUTTONS:
        return 3;
    // An index not listed above gives 0, the same answer as a missing window system.
    default:
        return 0;
    }
}

UINT GetDoubleClickTime() {
    return dw::metrics::kDoubleClickTime;
}

UINT GetCaretBlinkTime() {
    return dw::metrics::kCaretBlinkTime;
}

// Makes no sound, yet reports success.
BOOL MessageBeep(UINT /*type*/) {
    return TRUE;
}

BOOL SystemParametersInfoA(UINT action, UINT /*param*/, void* value, UINT /*update*/) {
    WindowSystem* system = WindowSystem::Get();
    // SPI_GETWORKAREA is the one action supported; `value` must point to a RECT.
    if (system == nullptr || action != SPI_GETWORKAREA || value == nullptr)
        return FALSE;
    *static_cast<RECT*>(value) = system->backend().WorkArea();
    return TRUE;
}

/*
 * Forwards the painting calls to the window system's one paint scheduler. Most calls resolve the
 * handle to a window record first and fail when there is none; GetDC and GetWindowDC also accept a
 * null handle, and EndPaint and ReleaseDC go by the device context alone. Invalidating and
 * validating only change a window's update state, while UpdateWindow and RDW_UPDATENOW paint at
 * once.
 */
#include "platform/winapi/window_system.h"

// The Windows calls of painting: update rectangles and device contexts.
using dw::WindowRecord;
using dw::WindowSystem;

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
    WindowRecord* w = WindowSystem::Lookup(hwnd);
    if (w == nullptr)
        return FALSE;
    WindowSystem::Get()->paint_scheduler().Invalidate(*w, rect, erase != FALSE);
    return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT* rect) {
    WindowRecord* w = WindowSystem::Lookup(hwnd);
    if (w == nullptr)
        return FALSE;
    WindowSystem::Get()->paint_scheduler().Validate(*w, rect);
    return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL /*erase*/) {
    const WindowRecord* w = WindowSystem::Lookup(hwnd);
    if (w == nullptr)
        return FALSE;
    // The rectangle is in client coordinates and is written even when it is empty; the return
    // value tells the two cases apart.
    if (rect != nullptr)
        *rect = w->update;
    return w->update.IsEmpty() ? FALSE : TRUE;
}

BOOL UpdateWindow(HWND hwnd) {
    WindowRecord* w = WindowSystem::Lookup(hwnd);
    if (w == nullptr)
        return FALSE;
    WindowSystem::Get()->paint_scheduler().PaintNow(*w);
    return TRUE;
}

namespace {

// Applies the flags to one window and, with RDW_ALLCHILDREN, to its whole subtree. `rect` is in
// the client coordinates of the top window, so it means nothing to a child: children are
// invalidated or validated whole.
void Redraw(WindowRecord& w, const RECT* rect, UINT flags, bool top) {
    dw::PaintScheduler& scheduler = WindowSystem::Get()->paint_scheduler();
    if (flags & RDW_INVALIDATE)
        scheduler.Invalidate(w, top ? rect : nullptr, (flags & RDW_ERASE) != 0);
    // RDW_FRAME has an effect only together with RDW_INVALIDATE.
    if ((flags & RDW_INVALIDATE) && (flags & RDW_FRAME))
        scheduler.InvalidateFrame(w);
    if (flags & RDW_VALIDATE) {
        scheduler.Validate(w, top ? rect : nullptr);
        if (flags & RDW_NOFRAME)
            w.frame_dirty = false;
    }
    if (flags & RDW_ALLCHILDREN)
        for (WindowRecord* c : w.children)
            Redraw(*c, nullptr, flags, false);
}

} // namespace

BOOL RedrawWindow(HWND hwnd, const RECT* rect, const void* /*region*/, UINT flags) {
    WindowRecord* w = WindowSystem::Lookup(hwnd);
    if (w == nullptr)
        return FALSE;
    Redraw(*w, rect, flags, true);
    // Only the named window is painted here; children marked by Redraw keep their update
    // rectangles for a later paint.
    if ((flags & RDW_UPDATENOW) && (w = WindowSystem::Lookup(hwnd)) != nullptr)
        WindowSystem::Get()->paint_scheduler().PaintNow(*w);
    return TRUE;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint) {
    WindowRecord* w = WindowSystem::Lookup(hwnd);
    if (w == nullptr)
        return nullptr;
    return WindowSystem::Get()->paint_scheduler().BeginPaint(*w, paint);
}

BOOL EndPaint(HWND /*hwnd*/, const PAINTSTRUCT* paint) {
    WindowSystem* system = WindowSystem::Get();
    if (system == nullptr || paint == nullptr)
        return FALSE;
    // BeginPaint has already cleared the update rectangle, so all that is left is to release the
    // context.
    return system->paint_scheduler().ReleaseDC(paint->hdc) ? TRUE : FALSE;
}

HDC GetDC(HWND hwnd) {
    WindowSystem* system = WindowSystem::Get();
    if (system == nullptr)
        return nullptr;
    WindowRecord* w = system->Find(hwnd);
    if (hwnd != nullptr && w == nullptr)
        return nullptr;
    return system->paint_scheduler().GetDC(w, false);
}

HDC GetWindowDC(HWND hwnd) {
    WindowSystem* system = WindowSystem::Get();
    if (system == nullptr)
        return nullptr;
    WindowRecord* w = system->Find(hwnd);
    if (hwnd != nullptr && w == nullptr)
        return nullptr;
    return system->paint_scheduler().GetDC(w, true);
}

int ReleaseDC(HWND /*hwnd*/, HDC dc) {
    WindowSystem* system = WindowSystem::Get();
    return system != nullptr && system->paint_scheduler().ReleaseDC(dc) ? 1 : 0;
}

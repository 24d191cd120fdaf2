/*
 * Answers Win32 input functions by passing them on to one WindowSystem, whose focus, key, mouse,
 * caret and cursor parts hold the state; nothing is stored here. A call that needs the system
 * fetches it anew and reports nullptr, zero or FALSE when there is none. Window handles kept by
 * the focus part are looked up again before they are returned, and cursor handles are only shape
 * numbers with an offset, so LoadCursorA, SetCursor and GetCursor must agree on that numbering.
 */
#include "platform/winapi/window_system.h"

// The Windows calls of input: focus, activation, capture, key state, cursor and caret.
using dw::WindowRecord;
using dw::WindowSystem;

HWND SetFocus(HWND hwnd) {
    WindowSystem* system = WindowSystem::Get();
    return system != nullptr ? system->focus().SetFocus(hwnd) : nullptr;
}

HWND GetFocus() {
    WindowSystem* system = WindowSystem::Get();
    // The remembered handle may name a window that is gone by now, so it counts only while Find
    // still knows it; otherwise the answer is nullptr. GetActiveWindow and GetCapture do the same.
    return system != nullptr && system->Find(system->focus().Focus()) != nullptr
               ? system->focus().Focus()
               : nullptr;
}

HWND GetActiveWindow() {
    WindowSystem* system = WindowSystem::Get();
    return system != nullptr && system->Find(system->focus().Active()) != nullptr
               ? system->focus().Active()
               : nullptr;
}

HWND SetActiveWindow(HWND hwnd) {
    WindowSystem* system = WindowSystem::Get();
    WindowRecord* w = WindowSystem::Lookup(hwnd);
    // Only a window without a parent can be activated; a child gives nullptr and changes nothing.
    // The line below uses the system without a null test, relying on a found window to mean that
    // there is a system.
    if (w == nullptr || w->parent != nullptr)
        return nullptr;
    return system->focus().Activate(hwnd);
}

HWND SetCapture(HWND hwnd) {
    WindowSystem* system = WindowSystem::Get();
    return system != nullptr ? system->focus().SetCapture(hwnd) : nullptr;
}

BOOL ReleaseCapture() {
    WindowSystem* system = WindowSystem::Get();
    return system != nullptr && system->focus().ReleaseCapture() ? TRUE : FALSE;
}

HWND GetCapture() {
    WindowSystem* system = WindowSystem::Get();
    return system != nullptr && system->Find(system->focus().Capture()) != nullptr
               ? system->focus().Capture()
               : nullptr;
}

SHORT GetKeyState(int vk) {
    WindowSystem* system = WindowSystem::Get();
    return system != nullptr ? system->keys().State(vk) : 0;
}

SHORT GetAsyncKeyState(int vk) {
    WindowSystem* system = WindowSystem::Get();
    // Only the high bit is reported, which makes the SHORT negative (-32768) while the key is
    // down. The answer is as of the last input handled, because it comes from the same
    // KeyboardState as GetKeyState.
    return system != nullptr && system->keys().Down(vk) ? static_cast<SHORT>(0x8000) : 0;
}

BOOL GetCursorPos(POINT* point) {
    WindowSystem* system = WindowSystem::Get();
    if (system == nullptr || point == nullptr)
        return FALSE;
    *point = system->mouse().CursorPos();
    return TRUE;
}

BOOL SetCursorPos(int x, int y) {
    WindowSystem* system = WindowSystem::Get();
    if (system == nullptr)
        return FALSE;
    // Both sides have to be told: GetCursorPos reads the position kept by mouse(), while the
    // backend moves the pointer itself.
    system->mouse().Warped({x, y});
    system->backend().WarpPointer({x, y});
    return TRUE;
}

namespace {

// The offset keeps a shape numbered 0 from becoming a null handle, which callers take as no
// cursor.
constexpr uintptr_t kFirstCursor = 0x100;

HCURSOR CursorHandle(dw::CursorShape shape) {
    return reinterpret_cast<HCURSOR>(kFirstCursor + static_cast<uintptr_t>(shape));
}

} // namespace

HCURSOR LoadCursorA(HINSTANCE /*instance*/, LPCSTR name) {
    // The name is compared as a number held in a pointer and is never read as a string, so the
    // address of real text ends in the default case. 32512 and 32515 share the arrow, and their
    // handles are equal.
    switch (reinterpret_cast<uintptr_t>(name)) {
    case 32512:
        return CursorHandle(dw::CursorShape::Arrow);
    case 32513:
        return CursorHandle(dw::CursorShape::IBeam);
    case 32514:
        return CursorHandle(dw::CursorShape::Wait);
    case 32515:
        return CursorHandle(dw::CursorShape::Arrow);
    case 32642:
        return CursorHandle(dw::CursorShape::SizeNWSE);
    case 32643:
        return CursorHandle(dw::CursorShape::SizeNESW);
    case 32644:
        return CursorHandle(dw::CursorShape::SizeWE);
    case 32645:
        return CursorHandle(dw::CursorShape::SizeNS);
    case 32646:
        return CursorHandle(dw::CursorShape::SizeAll);
    case 32649:
        return CursorHandle(dw::CursorShape::HandPoint);
    default:
        return nullptr;
    }
}

HCURSOR SetCursor(HCURSOR cursor) {
    WindowSystem* system = WindowSystem::Get();
    if (system == nullptr)
        return nullptr;
    const HCURSOR old = CursorHandle(system->Cursor());
    const auto value = reinterpret_cast<uintptr_t>(cursor);
    // Only handles made by CursorHandle fall in this range; 0x102, for example, becomes shape 2.
    // Any other value, nullptr included, leaves the shape alone, and the current one is still
    // returned. A shape numbered above Wait would be ignored here.
    if (value >= kFirstCursor &&
        value <= kFirstCursor + static_cast<uintptr_t>(dw::CursorShape::Wait))
        system->SetCursorShape(static_cast<dw::CursorShape>(value - kFirstCursor));
    return old;
}

HCURSOR GetCursor() {
    WindowSystem* system = WindowSystem::Get();
    return system != nullptr ? CursorHandle(system->Cursor()) : nullptr;
}

BOOL CreateCaret(HWND hwnd, int width, int height) {
    WindowSystem* system = WindowSystem::Get();
    if (WindowSystem::Lookup(hwnd) == nullptr)
        return FALSE;
    system->caret().Create(hwnd, width, height, system->Now());
    return TRUE;
}

BOOL DestroyCaret() {
    WindowSystem* system = WindowSystem::Get();
    if (system == nullptr || !system->caret().Exists())
        return FALSE;
    system->caret().Destroy();
    return TRUE;
}

BOOL ShowCaret(HWND hwnd) {
    WindowSystem* system = WindowSystem::Get();
    return system != nullptr && system->caret().Show(hwnd, system->Now()) ? TRUE : FALSE;
}

BOOL HideCaret(HWND hwnd) {
    WindowSystem* system = WindowSystem::Get();
    return system != nullptr && system->caret().Hide(hwnd) ? TRUE : FALSE;
}

BOOL SetCaretPos(int x, int y) {
    WindowSystem* system = WindowSystem::Get();
    // The position belongs to the one caret of the system, whichever window created it, so the
    // call takes no window and needs only that a caret exists.
    if (system == nullptr || !system->caret().Exists())
        return FALSE;
    system->caret().SetPos({x, y}, system->Now());
    return TRUE;
}

BOOL GetCaretPos(POINT* point) {
    WindowSystem* system = WindowSystem::Get();
    // On FALSE the caller's point is left unwritten.
    if (system == nullptr || point == nullptr || !system->caret().Exists())
        return FALSE;
    *point = system->caret().Pos();
    return TRUE;
}

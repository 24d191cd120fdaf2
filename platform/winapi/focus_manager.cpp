/*
 * Keeps three handles, for the focus, the active window and the capture, and sends the messages
 * for their changes. SetFocus activates the target's top-level window first, while Activate and
 * Deactivate store the old focus in the window that loses, for TakeSavedFocus to hand back later.
 * Handlers may call in again or destroy windows, so the fields are set before the messages that
 * announce them, and handles are looked up again after sending.
 */
#include "platform/winapi/focus_manager.h"

#include "platform/winapi/window_system.h"

namespace dw {

bool FocusManager::Inside(HWND hwnd, const WindowRecord& window) const {
    const WindowRecord* w = system_.Find(hwnd);
    return w != nullptr && WindowTree::Within(*w, window);
}

HWND FocusManager::SetFocus(HWND hwnd) {
    if (hwnd != nullptr) {
        WindowRecord* w = system_.Find(hwnd);
        if (w == nullptr || !WindowTree::ShownDeep(*w) || !WindowTree::EnabledDeep(*w))
            return nullptr;
        const HWND root = WindowTree::Root(*w).handle;
        if (root != active_)
            Activate(root);
        // Activation runs handlers, which may have destroyed the window.
        if (system_.Find(hwnd) == nullptr)
            return nullptr;
    }
    // Read only now, because a WM_ACTIVATE handler may have moved the focus already, perhaps to
    // this very window; then nothing is left to do.
    const HWND old = focus_;
    if (old == hwnd)
        return old;
    focus_ = hwnd;
    if (system_.Find(old) != nullptr)
        SendMessageA(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
    // The window that lost the focus may have given it elsewhere, or destroyed the new one.
    if (focus_ == hwnd && hwnd != nullptr) {
        if (system_.Find(hwnd) == nullptr) {
            focus_ = nullptr;
        } else {
            const HWND previous = system_.Find(old) != nullptr ? old : nullptr;
            SendMessageA(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
        }
    }
    return old;
}

HWND FocusManager::SetCapture(HWND hwnd) {
    const HWND old = capture_;
    // A null handle does not release the capture; ReleaseCapture does that.
    if (hwnd == nullptr || system_.Find(hwnd) == nullptr)
        return old;
    capture_ = hwnd;
    if (old != hwnd && system_.Find(old) != nullptr)
        SendMessageA(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
    system_.SyncBackendCapture();
    return old;
}

bool FocusManager::ReleaseCapture() {
    const HWND old = capture_;
    capture_ = nullptr;
    if (old != nullptr)
        system_.mouse().WindowsChanged();
    if (system_.Find(old) != nullptr)
        SendMessageA(old, WM_CAPTURECHANGED, 0, 0);
    system_.SyncBackendCapture();
    return true;
}

HWND FocusManager::Activate(HWND hwnd) {
    const HWND old = active_;
    if (old == hwnd)
        return old;
    if (WindowRecord* o = system_.Find(old)) {
        // Remembered before the messages, whose handlers may move the focus.
        if (Inside(focus_, *o))
            o->saved_focus = focus_;
        SendMessageA(old, WM_NCACTIVATE, FALSE, 0);
        SendMessageA(old, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(hwnd));
    }
    // Set before WM_ACTIVATE, so that a SetFocus from its handler finds the root active and does
    // not activate it again.
    active_ = hwnd;
    if (WindowRecord* w = system_.Find(hwnd)) {
        // Goes into the high word: a minimized window gets 0x10001, and the default handler then
        // leaves the focus alone.
        const WPARAM minimized = (w->style & WS_MINIMIZE) ? 1 : 0;
        SendMessageA(hwnd, WM_NCACTIVATE, TRUE, 0);
        SendMessageA(hwnd, WM_ACTIVATE, WA_ACTIVE | (minimized << 16),
                     reinterpret_cast<LPARAM>(system_.Find(old) != nullptr ? old : nullptr));
    }
    return old;
}

void FocusManager::Deactivate() {
    const HWND old = active_;
    WindowRecord* o = system_.Find(old);
    if (o == nullptr)
        return;
    if (Inside(focus_, *o))
        o->saved_focus = focus_;
    active_ = nullptr;
    SendMessageA(old, WM_NCACTIVATE, FALSE, 0);
    SendMessageA(old, WM_ACTIVATE, WA_INACTIVE, 0);
    // If a handler has activated a window meanwhile, the focus is that window's affair and stays.
    if (focus_ != nullptr && active_ == nullptr)
        SetFocus(nullptr);
}

HWND FocusManager::TakeSavedFocus(WindowRecord& window) {
    const HWND saved = window.saved_focus;
    // Cleared even when the handle proves unusable, so a saved focus is offered once. It is
    // checked again because the window may since have been destroyed, moved elsewhere, hidden or
    // disabled.
    window.saved_focus = nullptr;
    WindowRecord* s = system_.Find(saved);
    if (s == nullptr || !WindowTree::Within(*s, window) || !WindowTree::ShownDeep(*s) ||
        !WindowTree::EnabledDeep(*s))
        return nullptr;
    return saved;
}

// Must run while the windows can still be found: Inside is false for an unknown handle, and the
// reference would then stay.
void FocusManager::Forget(const WindowRecord& window) {
    if (Inside(focus_, window))
        focus_ = nullptr;
    if (Inside(capture_, window)) {
        capture_ = nullptr;
        system_.SyncBackendCapture();
    }
    if (Inside(active_, window))
        active_ = nullptr;
}

void FocusManager::LeaveWindow(const WindowRecord& window, bool to_parent) {
    if (!Inside(focus_, window))
        return;
    const HWND parent = to_parent && window.parent != nullptr ? window.parent->handle : nullptr;
    // SetFocus also returns nullptr when there was no earlier focus, so the check that follows
    // looks at where the focus is now.
    if (parent == nullptr || SetFocus(parent) == nullptr)
        if (focus_ != nullptr && Inside(focus_, window))
            SetFocus(nullptr);
}

} // namespace dw

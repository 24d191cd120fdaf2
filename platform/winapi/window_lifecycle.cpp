/*
 * Creates, destroys and re-parents windows, sending the messages that go with each step. A window
 * procedure may destroy windows while it handles a message, so the code keeps handles across sends
 * and looks the record up again afterwards. Destruction runs in a fixed order: owned windows, the
 * destroying marks, release of focus, mouse, menu, caret and timers, the two message passes, then
 * unlinking and freeing. Create takes the same path when a procedure refuses the window.
 */
#include "platform/winapi/window_lifecycle.h"

#include <algorithm>

#include "platform/winapi/window_placement.h"
#include "platform/winapi/window_system.h"

namespace dw {
namespace {

// A snapshot by handle, since the child list can change while messages are sent to its members.
std::vector<HWND> ChildHandles(const WindowRecord& w) {
    std::vector<HWND> handles;
    for (const WindowRecord* c : w.children)
        handles.push_back(c->handle);
    return handles;
}

// Marks the whole subtree, so that a DestroyWindow call on any of these windows from a message
// handler returns FALSE and does not start a second teardown.
void MarkDestroying(WindowRecord& w) {
    w.destroying = true;
    for (WindowRecord* c : w.children)
        MarkDestroying(*c);
}

} // namespace

HWND WindowLifecycle::Create(DWORD ex_style, LPCSTR class_name, LPCSTR window_name, DWORD style,
                             int x, int y, int width, int height, HWND parent, WNDPROC proc) {
    WindowSystem* system = WindowSystem::Get();
    if (system == nullptr)
        return nullptr;
    WindowRecord* parent_record = system->Find(parent);
    if (parent != nullptr && parent_record == nullptr)
        return nullptr;
    // A child needs a live parent, while a top-level window may do without an owner. Both are
    // checked before a record exists, so these failures leave nothing to undo.
    const bool child = (style & WS_CHILD) != 0;
    if (child && parent_record == nullptr)
        return nullptr;

    WindowRecord& w = system->tree().Create();
    w.class_name = class_name != nullptr ? class_name : "";
    w.text = window_name != nullptr ? window_name : "";
    // The window stays hidden during the creation messages; Show at the end makes it visible. The
    // CREATESTRUCTA still carries the style as requested.
    w.style = style & ~WS_VISIBLE;
    w.ex_style = ex_style;
    w.proc = std::move(proc);
    if (!child) {
        const TSize most = WindowPlacement::MaxTrackSize();
        width = std::min(width, most.cx);
        height = std::min(height, most.cy);
    }
    w.rect = WindowPlacement::Limit(x, y, width, height);
    // The client area starts as the whole window; RecalcClient sets the real one once WM_NCCREATE
    // has been accepted.
    w.client = Bounds(0, 0, w.rect.Width(), w.rect.Height());
    system->tree().Link(w, child ? parent_record : nullptr);
    if (!child)
        w.owner = parent;
    const HWND hwnd = w.handle;

    CREATESTRUCTA cs;
    cs.hwndParent = parent;
    cs.cx = w.rect.Width();
    cs.cy = w.rect.Height();
    cs.x = x;
    cs.y = y;
    cs.style = static_cast<LONG>(style);
    cs.lpszName = window_name;
    cs.lpszClass = class_name;
    cs.dwExStyle = ex_style;
    const auto create = reinterpret_cast<LPARAM>(&cs);
    if (!SendMessageA(hwnd, WM_NCCREATE, 0, create)) {
        Destroy(hwnd);
        return nullptr;
    }
    WindowPlacement::RecalcClient(hwnd);
    // Recalculating the client area can run the window's procedure, which may have destroyed the
    // window.
    if (system->Find(hwnd) == nullptr)
        return nullptr;
    if (SendMessageA(hwnd, WM_CREATE, 0, create) == -1) {
        Destroy(hwnd);
        return nullptr;
    }
    WindowRecord* created = system->Find(hwnd);
    if (created == nullptr)
        return nullptr;
    const TRect c = created->client;
    SendMessageA(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(c.Width(), c.Height()));
    if ((created = system->Find(hwnd)) == nullptr)
        return nullptr;
    // WM_MOVE reports the client area's origin, not the window's: a window at 100 whose client
    // area begins 4 pixels in reports 104.
    SendMessageA(hwnd, WM_MOVE, 0,
                 MAKELPARAM(created->rect.Left + c.Left, created->rect.Top + c.Top));
    if (style & WS_VISIBLE)
        WindowPlacement::Show(hwnd, (style & WS_MAXIMIZE) ? SW_MAXIMIZE : SW_SHOW);
    // Showing sends messages too, so the handle is returned only if the window outlived them.
    return system->Find(hwnd) != nullptr ? hwnd : nullptr;
}

BOOL WindowLifecycle::Destroy(HWND hwnd) {
    WindowSystem* system = WindowSystem::Get();
    WindowRecord* w = WindowSystem::Lookup(hwnd);
    if (w == nullptr || w->destroying)
        return FALSE;
    // Windows it owns go first.
    std::vector<HWND> owned;
    // Collected first, because each Destroy below changes the list of top-level windows.
    for (const WindowRecord* t : system->tree().TopLevels())
        if (t->owner == hwnd)
            owned.push_back(t->handle);
    for (HWND o : owned)
        Destroy(o);
    // The owned windows' handlers may have destroyed this window or begun to.
    if ((w = WindowSystem::Lookup(hwnd)) == nullptr || w->destroying)
        return FALSE;

    // The activation of an owned window goes back to its owner.
    const HWND owner = system->focus().Active() == hwnd ? w->owner : nullptr;
    MarkDestroying(*w);
    // The parent must repaint the uncovered area. This has to happen while the window is still
    // linked and counts as shown.
    if (w->parent != nullptr && WindowTree::ShownDeep(*w))
        system->paint_scheduler().Invalidate(*w->parent, &w->rect, true);
    Forget(*w);
    system->UnbindWindow(hwnd);
    SendDestroy(hwnd);
    SendNcDestroy(hwnd);
    if ((w = WindowSystem::Lookup(hwnd)) == nullptr)
        return TRUE;
    // Once more, since the WM_DESTROY and WM_NCDESTROY handlers could have set a timer, taken the
    // focus or created a caret.
    Forget(*w);
    system->tree().Unlink(*w);
    Free(*w);
    const WindowRecord* o = system->Find(owner);
    // The owner is activated only if nothing else became active meanwhile and it can take input.
    // `w` is gone by now, so only handles are used.
    if (o != nullptr && o->Visible() && o->Enabled() && system->focus().Active() == nullptr)
        system->focus().Activate(owner);
    return TRUE;
}

// Parent first: for P with children A and B the order is P, A, B. SendNcDestroy then runs A, B, P.
void WindowLifecycle::SendDestroy(HWND hwnd) {
    if (WindowSystem::Lookup(hwnd) == nullptr)
        return;
    SendMessageA(hwnd, WM_DESTROY, 0, 0);
    if (WindowRecord* w = WindowSystem::Lookup(hwnd))
        for (HWND child : ChildHandles(*w))
            SendDestroy(child);
}

void WindowLifecycle::SendNcDestroy(HWND hwnd) {
    WindowRecord* w = WindowSystem::Lookup(hwnd);
    if (w == nullptr)
        return;
    for (HWND child : ChildHandles(*w))
        SendNcDestroy(child);
    if (WindowSystem::Lookup(hwnd) != nullptr)
        SendMessageA(hwnd, WM_NCDESTROY, 0, 0);
}

void WindowLifecycle::Forget(WindowRecord& window) {
    WindowSystem* system = WindowSystem::Get();
    system->focus().Forget(window);
    system->mouse().Forget(window);
    system->tracker().Forget(window);
    // An open menu is closed when its owner is gone or lies within the window being destroyed.
    if (MenuTracker* menu = system->menu_tracker(); menu != nullptr && menu->IsOpen()) {
        const WindowRecord* owner = system->Find(menu->Owner());
        if (owner == nullptr || WindowTree::Within(*owner, window))
            menu->Close();
    }
    const WindowRecord* caret = system->Find(system->caret().Owner());
    if (caret != nullptr && WindowTree::Within(*caret, window))
        system->caret().Destroy();
    system->timers().KillAll(window.handle);
    for (WindowRecord* c : window.children)
        system->timers().KillAll(c->handle);
}

void WindowLifecycle::Free(WindowRecord& window) {
    WindowSystem* system = WindowSystem::Get();
    // Children are freed before their parent, each cut from it first, so that freeing a child has
    // no link back to the list being walked here.
    for (WindowRecord* c : window.children) {
        c->parent = nullptr;
        Free(*c);
    }
    system->timers().KillAll(window.handle);
    system->menus().FreeOf(window.handle);
    system->tree().Free(window);
}

// Returns nullptr on failure, but also when the window was top-level before. A window cannot move
// into itself or its own descendants, which would close the tree into a loop.
HWND WindowLifecycle::SetParent(HWND hwnd, HWND new_parent) {
    WindowSystem* system = WindowSystem::Get();
    WindowRecord* w = WindowSystem::Lookup(hwnd);
    WindowRecord* np = WindowSystem::Lookup(new_parent);
    if (w == nullptr || (new_parent != nullptr && np == nullptr) ||
        (np != nullptr && WindowTree::Within(*np, *w)))
        return nullptr;
    WindowRecord* old = w->parent;
    const HWND old_handle = old != nullptr ? old->handle : nullptr;
    if (old == np)
        return old_handle;
    // The old parent repaints the place left behind, so this comes before the unlinking.
    if (old != nullptr && WindowTree::ShownDeep(*w))
        system->paint_scheduler().Invalidate(*old, &w->rect, true);
    // A window that becomes a child gives up its binding to the backend's window.
    if (np != nullptr)
        system->UnbindWindow(hwnd);
    system->tree().Unlink(*w);
    system->tree().Link(*w, np);
    if (WindowTree::ShownDeep(*w))
        system->paint_scheduler().InvalidateWhole(*w);
    return old_handle;
}

} // namespace dw

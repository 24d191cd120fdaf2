/*
 * Serves the Win32-style window calls by looking up the handle's WindowRecord and reading or
 * changing it, or by passing the work to WindowLifecycle, WindowPlacement or the window's own
 * procedure. A dead handle looks up as nullptr, which is tested before the record is touched.
 * DispatchMessageA and the text calls meet in SendMessageA, which runs the procedure at once,
 * while PostMessageA leaves the message with the WindowSystem. Procedures read or set as long
 * values share the copies kept in the record's proc_values.
 */
#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/winapi/window_lifecycle.h"
#include "platform/winapi/window_placement.h"
#include "platform/winapi/window_system.h"

// The Windows calls about windows as such: creation, relations, procedures, messages, long
// values and text.
using dw::WindowRecord;
using dw::WindowSystem;

namespace {

using PlainProc = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

// A procedure as a long value: a plain function is its address; anything else is kept with
// the window and handed out as the address of the copy, which SetWindowLongPtrA takes back.
LONG_PTR ProcValue(WindowRecord& w) {
    if (!w.proc)
        return 0;
    // target() answers only when the function object holds exactly a PlainProc. A lambda with
    // captures has no plain address to give and takes the path below.
    if (const PlainProc* plain = w.proc.target<PlainProc>())
        return reinterpret_cast<LONG_PTR>(*plain);
    // Each read of such a procedure keeps another copy, so two reads give two different values.
    // The copies are held by unique_ptr, so they stay at their addresses when the vector grows and
    // values handed out earlier still match.
    w.proc_values.push_back(std::make_unique<WNDPROC>(w.proc));
    return reinterpret_cast<LONG_PTR>(w.proc_values.back().get());
}

// The way back from ProcValue. The kept copies are searched first, because their values are
// addresses of WNDPROC objects and must not be called as code; a value that matches none is taken
// for a function's address. 0 gives an empty procedure, which CallWindowProcA turns into the
// default handling.
WNDPROC ProcOfValue(const WindowRecord& w, LONG_PTR value) {
    if (value == 0)
        return {};
    for (const auto& kept : w.proc_values)
        if (reinterpret_cast<LONG_PTR>(kept.get()) == value)
            return *kept;
    return reinterpret_cast<PlainProc>(value);
}

} // namespace

HWND CreateWindowExA(DWORD ex_style, LPCSTR class_name, LPCSTR window_name, DWORD style, int x,
                     int y, int width, int height, HWND parent, WNDPROC proc) {
    return dw::WindowLifecycle::Create(ex_style, class_name, window_name, style, x, y, width,
                                       height, parent, std::move(proc));
}

BOOL DestroyWindow(HWND hwnd) {
    return dw::WindowLifecycle::Destroy(hwnd);
}

BOOL IsWindow(HWND hwnd) {
    return WindowSystem::Lookup(hwnd) != nullptr ? TRUE : FALSE;
}

// The test w != p keeps a window from counting as its own child.
BOOL IsChild(HWND parent, HWND hwnd) {
    const WindowRecord* p = WindowSystem::Lookup(parent);
    const WindowRecord* w = WindowSystem::Lookup(hwnd);
    return p != nullptr && w != nullptr && w != p && dw::WindowTree::Within(*w, *p) ? TRUE : FALSE;
}

HWND GetParent(HWND hwnd) {
    const WindowRecord* w = WindowSystem::Lookup(hwnd);
    if (w == nullptr)
        return nullptr;
    return w->parent != nullptr ? w->parent->handle : w->owner;
}

HWND SetParent(HWND hwnd, HWND new_parent) {
    return dw::WindowLifecycle::SetParent(hwnd, new_parent);
}

// GA_PARENT gives nullptr for a top-level window, where GetParent would give its owner. Any flag
// other than GA_PARENT and GA_ROOTOWNER is answered with the root.
HWND GetAncestor(HWND hwnd, UINT flags) {
    WindowRecord* w = WindowSystem::Lookup(hwnd);
    if (w == nullptr)
        return nullptr;
    if (flags == GA_PARENT)
        return w->parent != nullptr ? w->parent->handle : nullptr;
    WindowRecord& root = dw::WindowTree::Root(*w);
    if (flags == GA_ROOTOWNER) {
        HWND top = root.handle;
        // Climbs from owner to owner and stops at the last one that is still a live window. With a
        // dialog owned by a frame that has no owner, the dialog's buttons all lead to the frame.
        while (const WindowRecord* r = WindowSystem::Lookup(top)) {
            if (WindowSystem::Lookup(r->owner) == nullptr)
                break;
            top = r->owner;
        }
        return top;
    }
    return root.handle;
}

// The z-order as Windows lists it: the topmost first.
HWND GetWindow(HWND hwnd, UINT relation) {
    WindowSystem* system = WindowSystem::Get();
    const WindowRecord* w = WindowSystem::Lookup(hwnd);
    if (w == nullptr)
        return nullptr;
    if (relation == GW_OWNER)
        return w->parent == nullptr ? w->owner : nullptr;
    // The children are stored bottom to top, so the topmost child is the last element.
    if (relation == GW_CHILD)
        return w->children.empty() ? nullptr : w->children.back()->handle;
    // A live record implies a window system, so `system` needs no test of its own here.
    const auto& siblings = system->tree().Siblings(*w);
    const auto it = std::find(siblings.begin(), siblings.end(), w);
    switch (relation) {
    case GW_HWNDFIRST:
        return siblings.back()->handle;
    case GW_HWNDLAST:
        return siblings.front()->handle;
    // "Next" means further down the z-order, hence one step towards the front of the list. With
    // siblings stored as {A, B, C}, C is the topmost: next of C is B, previous of A is B, and next
    // of A is nullptr.
    case GW_HWNDNEXT:
        return it == siblings.begin() ? nullptr : (*(it - 1))->handle;
    case GW_HWNDPREV:
        return it + 1 == siblings.end() ? nullptr : (*(it + 1))->handle;
    default:
        return nullptr;
    }
}

int GetClassNameA(HWND hwnd, LPSTR buffer, int max_count) {
    const WindowRecord* w = WindowSystem::Lookup(hwnd);
    if (w == nullptr || buffer == nullptr || max_count <= 0)
        return 0;
    // One byte is kept for the terminator. With max_count 4 the class name "Button" is cut to
    // "But" and 3 is returned.
    const size_t n = std::min(w->class_name.size(), static_cast<size_t>(max_count - 1));
    std::memcpy(buffer, w->class_name.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

WNDPROC GetWindowProc(HWND hwnd) {
    const WindowRecord* w = WindowSystem::Lookup(hwnd);
    return w != nullptr ? w->proc : WNDPROC{};
}

WNDPROC SetWindowProc(HWND hwnd, WNDPROC proc) {
    WindowRecord* w = WindowSystem::Lookup(hwnd);
    if (w == nullptr)
        return {};
    // After the swap the parameter holds the old procedure, which is what the caller gets to chain
    // to.
    std::swap(w->proc, proc);
    return proc;
}

// An empty procedure means the default one, so a window created without a procedure still gets
// standard behaviour.
LRESULT CallWindowProcA(const WNDPROC& proc, HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
    if (proc)
        return proc(hwnd, msg, wparam, lparam);
    return DefWindowProcA(hwnd, msg, wparam, lparam);
}

LRESULT CallWindowProcA(LONG_PTR proc, HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
    const WindowRecord* w = WindowSystem::Lookup(hwnd);
    // Without a record there are no kept copies to search, so a nonzero value has to be a plain
    // function here.
    if (w == nullptr)
        return proc != 0 ? reinterpret_cast<PlainProc>(proc)(hwnd, msg, wparam, lparam) : 0;
    return CallWindowProcA(ProcOfValue(*w, proc), hwnd, msg, wparam, lparam);
}

LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
    const WindowRecord* w = WindowSystem::Lookup(hwnd);
    if (w == nullptr)
        return 0;
    // A copy, so the procedure may replace itself or destroy its window while it runs.
    const WNDPROC proc = w->proc;
    return CallWindowProcA(proc, hwnd, msg, wparam, lparam);
}

BOOL PostMessageA(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
    WindowSystem* system = WindowSystem::Get();
    // A null handle is accepted and posts a message that belongs to no window; a handle that is
    // not null must be live.
    if (system == nullptr || (hwnd != nullptr && system->Find(hwnd) == nullptr))
        return FALSE;
    // Quitting is a state of the window system, so WM_QUIT goes the same way as PostQuitMessage,
    // with wparam as the exit code, and is not posted to the window.
    if (msg == WM_QUIT) {
        system->PostQuit(static_cast<int>(wparam));
        return TRUE;
    }
    system->Post(hwnd, msg, wparam, lparam);
    return TRUE;
}

void PostQuitMessage(int exit_code) {
    if (WindowSystem* system = WindowSystem::Get())
        system->PostQuit(exit_code);
}

LRESULT DispatchMessageA(const MSG* msg) {
    if (msg == nullptr)
        return 0;
    return SendMessageA(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

// The result is narrowed to LONG. Where LONG_PTR is wider, pointers and procedure values need the
// Ptr variant to survive.
LONG GetWindowLongA(HWND hwnd, int index) {
    return static_cast<LONG>(GetWindowLongPtrA(hwnd, index));
}

LONG SetWindowLongA(HWND hwnd, int index, LONG value) {
    return static_cast<LONG>(SetWindowLongPtrA(hwnd, index, value));
}

LONG_PTR GetWindowLongPtrA(HWND hwnd, int index) {
    WindowRecord* w = WindowSystem::Lookup(hwnd);
    if (w == nullptr)
        return 0;
    switch (index) {
    case GWL_STYLE:
        // The cast to LONG comes before the widening to LONG_PTR, so a style with its top bit set
        // reads as a negative number.
        return static_cast<LONG>(w->style);
    case GWL_EXSTYLE:
        return static_cast<LONG>(w->ex_style);
    case GWL_ID:
        return w->id;
    case GWL_USERDATA:
        return w->user_data;
    case GWL_HWNDPARENT:
        return reinterpret_cast<LONG_PTR>(GetParent(hwnd));
    case GWLP_WNDPROC:
        return ProcValue(*w);
    default:
        return 0;
    }
}

LONG_PTR SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value) {
    WindowRecord* w = WindowSystem::Lookup(hwnd);
    if (w == nullptr)
        return 0;
    LONG_PTR old = 0;
    switch (index) {
    case GWL_STYLE:
    case GWL_EXSTYLE:
        // Style changes are left to WindowPlacement, unlike the id and user data, which are simply
        // stored.
        return dw::WindowPlacement::SetStyle(hwnd, index, static_cast<LONG>(value));
    case GWL_ID:
        old = w->id;
        w->id = static_cast<LONG>(value);
        return old;
    case GWL_USERDATA:
        old = w->user_data;
        w->user_data = value;
        return old;
    case GWLP_WNDPROC: {
        // The old value is taken before the procedure is replaced. If it is not a plain function,
        // this keeps the copy that the caller can later pass to CallWindowProcA or set again.
        old = ProcValue(*w);
        w->proc = ProcOfValue(*w, value);
        return old;
    }
    default:
        return 0;
    }
}

BOOL SetWindowTextA(HWND hwnd, LPCSTR text) {
    if (WindowSystem::Lookup(hwnd) == nullptr)
        return FALSE;
    // The text travels as a message, so the window's procedure can see, change or refuse it.
    return SendMessageA(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) ? TRUE : FALSE;
}

int GetWindowTextA(HWND hwnd, LPSTR buffer, int max_count) {
    if (buffer == nullptr || max_count <= 0)
        return 0;
    // Terminated beforehand, so the caller reads an empty string when the handle is dead or the
    // procedure writes nothing.
    buffer[0] = '\0';
    return static_cast<int>(SendMessageA(hwnd, WM_GETTEXT, static_cast<WPARAM>(max_count),
                                         reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLengthA(HWND hwnd) {
    return static_cast<int>(SendMessageA(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

void SetWindowIcon(HWND hwnd, int width, int height, const std::vector<uint32_t>& argb) {
    WindowSystem* system = WindowSystem::Get();
    WindowRecord* w = WindowSystem::Lookup(hwnd);
    if (w == nullptr)
        return;
    // The pixel count must match the size exactly: 16 by 16 needs 256 entries. Anything else
    // clears the icon. The factors are widened before multiplying so that large sizes do not
    // overflow int.
    const bool valid = width > 0 && height > 0 &&
                       argb.size() == static_cast<size_t>(width) * static_cast<size_t>(height);
    w->icon_width = valid ? width : 0;
    w->icon_height = valid ? height : 0;
    w->icon = valid ? argb : std::vector<uint32_t>{};
    // Only a window with a native window of its own has an icon to hand to the backend. The frame
    // is invalidated in either case, since the caption shows the icon.
    if (const dw::WindowId native = dw::WindowPlacement::OwnNative(hwnd); native != dw::kNoWindow)
        system->backend().SetIcon(native, w->icon_width, w->icon_height, w->icon);
    system->paint_scheduler().InvalidateFrame(*w);
}

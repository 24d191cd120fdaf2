/*
 * Answers the messages a window procedure passes on. DefWindowProcA looks up the window's record
 * and picks a handler; many handlers do their work by sending a further message, so that the
 * window's own procedure can step in: a double click on the caption becomes WM_SYSCOMMAND, and
 * SC_CLOSE becomes WM_CLOSE, which by default destroys the window. Frame geometry comes from
 * FrameLayout for sizing and hit tests alike. A sent message may destroy the window, so handlers
 * that go on afterwards look the record up again.
 */
#include <algorithm>
#include <cstring>

#include "platform/winapi/backend_translation.h"
#include "platform/winapi/frame_layout.h"
#include "platform/winapi/frame_painter.h"
#include "platform/winapi/virtual_keys.h"
#include "platform/winapi/window_menu.h"
#include "platform/winapi/window_placement.h"
#include "platform/winapi/window_system.h"

// The default behaviour of every window: its frame (size, hit test, painting, dragging, the
// caption buttons), closing, text, cursors and the activation's focus.
namespace {

using dw::WindowRecord;
using dw::WindowSystem;

dw::FrameLayout LayoutOf(const WindowRecord& w) {
    return dw::FrameLayout(w.style, w.ex_style, w.rect.Width(), w.rect.Height());
}

// The GET_ macros keep the sign of each 16-bit half, which matters for points left of or above the
// screen's origin.
TPoint LParamPoint(LPARAM lparam) {
    return {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
}

// `rect` comes in as the proposed window rectangle and goes out as the client area in the same
// coordinates. The layout uses the size in `rect`, not the record's, which may still be the old
// one.
LRESULT NcCalcSize(WindowRecord& w, LPARAM lparam) {
    auto* rect = reinterpret_cast<RECT*>(lparam);
    if (rect == nullptr)
        return 0;
    const dw::FrameLayout layout(w.style, w.ex_style, rect->Width(), rect->Height());
    *rect = layout.Client().Offset(rect->Left, rect->Top);
    return 0;
}

// The point arrives in screen coordinates and the layout counts from the window's corner: a window
// at (100, 50) tests screen point (110, 60) as (10, 10).
LRESULT NcHitTest(WindowRecord& w, LPARAM lparam) {
    const TPoint screen = LParamPoint(lparam);
    const TPoint o = dw::WindowTree::ScreenOrigin(w);
    return LayoutOf(w).HitTest({screen.x - o.x, screen.y - o.y});
}

void PaintFrame(HWND hwnd) {
    WindowSystem* system = WindowSystem::Get();
    WindowRecord* w = system->Find(hwnd);
    if (w == nullptr || !w->HasNonClient())
        return;
    // The frame lies outside the client area, so the DC is asked for the whole window. It has to
    // be released after painting.
    HDC dc = system->paint_scheduler().GetDC(w, true);
    dw::FramePainter::Paint(*w, *dc, system->tracker().PressedButton(hwnd));
    system->paint_scheduler().ReleaseDC(dc);
}

LRESULT NcActivate(HWND hwnd, WindowRecord& w, WPARAM wparam) {
    // Stored before painting, as the painter reads the record to choose the active or inactive
    // look.
    w.nc_active = wparam != 0;
    PaintFrame(hwnd);
    return TRUE;
}

// Paints nothing, but the BeginPaint and EndPaint pair marks the window as painted; as on Windows,
// WM_PAINT would otherwise keep coming.
LRESULT Paint(HWND hwnd) {
    PAINTSTRUCT ps;
    BeginPaint(hwnd, &ps);
    EndPaint(hwnd, &ps);
    return 0;
}

LRESULT SetText(HWND hwnd, WindowRecord& w, LPARAM lparam) {
    const char* text = reinterpret_cast<const char*>(lparam);
    w.text = text != nullptr ? text : "";
    WindowSystem* system = WindowSystem::Get();
    // WS_CAPTION is two bits, one of them WS_BORDER, so a plain non-zero test would also match a
    // window with just a border.
    if ((w.style & WS_CAPTION) == WS_CAPTION)
        system->paint_scheduler().InvalidateFrame(w);
    // Only a window with a native window of its own has a title on the desktop.
    if (const dw::WindowId native = dw::WindowPlacement::OwnNative(hwnd); native != dw::kNoWindow)
        system->backend().SetTitle(native, dw::DesktopText(w.text));
    return TRUE;
}

LRESULT GetText(const WindowRecord& w, WPARAM wparam, LPARAM lparam) {
    char* buffer = reinterpret_cast<char*>(lparam);
    if (buffer == nullptr || wparam == 0)
        return 0;
    // `wparam` counts the terminator: for "Notes" and a size of 4, three characters are copied,
    // then the NUL, and 3 is returned. The zero check above keeps the subtraction from wrapping.
    const size_t n = std::min(w.text.size(), static_cast<size_t>(wparam) - 1);
    std::memcpy(buffer, w.text.data(), n);
    buffer[n] = '\0';
    return static_cast<LRESULT>(n);
}

LRESULT SysCommand(HWND hwnd, WPARAM wparam, LPARAM lparam) {
    // The low four bits can carry extra detail, such as which edge is dragged, so they are masked
    // off: 0xF012 is handled as SC_MOVE, 0xF010.
    switch (wparam & 0xFFF0) {
    case SC_MOVE:
    case SC_SIZE:
        WindowSystem::Get()->tracker().StartKeyboard(hwnd, wparam & 0xFFF0);
        break;
    case SC_KEYMENU:
        // SysChar passes the space in `lparam`; other keys open no menu here.
        if (lparam == ' ')
            dw::WindowMenu::OpenBelowIcon(hwnd, true);
        break;
    case SC_CLOSE:
        // Goes through WM_CLOSE so that the window can ask the user or refuse.
        SendMessageA(hwnd, WM_CLOSE, 0, 0);
        break;
    case SC_MINIMIZE:
        ShowWindow(hwnd, SW_MINIMIZE);
        break;
    case SC_MAXIMIZE:
        ShowWindow(hwnd, SW_MAXIMIZE);
        break;
    case SC_RESTORE:
        ShowWindow(hwnd, SW_RESTORE);
        break;
    default:
        break;
    }
    return 0;
}

LRESULT NcButtonDown(HWND hwnd, WPARAM wparam, LPARAM lparam) {
    if (wparam == HTSYSMENU) {
        dw::WindowMenu::OpenBelowIcon(hwnd, false);
        return 0;
    }
    WindowSystem::Get()->tracker().Start(hwnd, static_cast<int>(wparam), LParamPoint(lparam));
    return 0;
}

LRESULT NcButtonDblClk(HWND hwnd, const WindowRecord& w, WPARAM wparam, LPARAM lparam) {
    const int hit = static_cast<int>(wparam);
    if (hit == HTCAPTION) {
        // Without a maximize box and a system menu, a double click on the caption does nothing.
        if ((w.style & WS_MAXIMIZEBOX) && (w.style & WS_SYSMENU))
            SendMessageA(hwnd, WM_SYSCOMMAND, (w.style & WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE,
                         lparam);
        return 0;
    }
    if (hit == HTSYSMENU) {
        SendMessageA(hwnd, WM_SYSCOMMAND, SC_CLOSE, lparam);
        return 0;
    }
    // The second press on a caption button or a border is a press of its own.
    return NcButtonDown(hwnd, wparam, lparam);
}

LRESULT SysKeyDown(HWND hwnd, WPARAM wparam, LPARAM lparam) {
    // Posted, not sent, so the closing starts after this key message is done. It goes to the
    // top-level window, as the focus may be in a child.
    if (wparam == VK_F4 && (lparam & KF_ALTDOWN_BIT))
        PostMessageA(GetAncestor(hwnd, GA_ROOT), WM_SYSCOMMAND, SC_CLOSE, 0);
    else if (wparam == VK_F10 && GetKeyState(VK_SHIFT) < 0)
        SendMessageA(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), -1);
    return 0;
}

// Alt+Space opens the window menu of the top-level window, wherever the focus is.
LRESULT SysChar(HWND hwnd, WPARAM wparam) {
    if (wparam == ' ')
        SendMessageA(GetAncestor(hwnd, GA_ROOT), WM_SYSCOMMAND, SC_KEYMENU, ' ');
    return 0;
}

LRESULT NcRButtonUp(HWND hwnd, LPARAM lparam) {
    SendMessageA(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), lparam);
    return 0;
}

// A child hands the menu request on to its parent; a top-level window opens its window menu
// for a point on its caption.
LRESULT ContextMenu(HWND hwnd, WindowRecord& w, WPARAM wparam, LPARAM lparam) {
    // Sent, not called directly, so each parent's procedure can show a menu of its own. `wparam`
    // still names the window where the request began.
    if (w.parent != nullptr)
        return SendMessageA(w.parent->handle, WM_CONTEXTMENU, wparam, lparam);
    if (lparam == -1)
        return 0;
    // Asked of the window, so that what a hook answers for its own part of the caption (the
    // title-bar button) is not taken for the caption.
    switch (SendMessageA(hwnd, WM_NCHITTEST, 0, lparam)) {
    case HTCAPTION:
    case HTSYSMENU:
    case HTMINBUTTON:
    case HTMAXBUTTON:
    case HTCLOSE:
        dw::WindowMenu::OpenAt(hwnd, LParamPoint(lparam));
        break;
    default:
        break;
    }
    return 0;
}

LRESULT RButtonUp(HWND hwnd, LPARAM lparam) {
    POINT p = LParamPoint(lparam);
    // WM_CONTEXTMENU carries screen coordinates, while WM_RBUTTONUP gives client ones.
    ClientToScreen(hwnd, &p);
    SendMessageA(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(p.x, p.y));
    return 0;
}

dw::CursorShape SizeCursor(int hit) {
    switch (hit) {
    case HTLEFT:
    case HTRIGHT:
        return dw::CursorShape::SizeWE;
    case HTTOP:
    case HTBOTTOM:
        return dw::CursorShape::SizeNS;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT:
        return dw::CursorShape::SizeNWSE;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT:
        return dw::CursorShape::SizeNESW;
    default:
        return dw::CursorShape::Arrow;
    }
}

// The parent decides first; a window only sets the cursor for a pointer over itself.
LRESULT SetCursorMessage(HWND hwnd, const WindowRecord& w, WPARAM wparam, LPARAM lparam) {
    if (w.parent != nullptr) {
        const HWND parent = w.parent->handle;
        // A parent that returns TRUE has chosen the cursor. The default answer of a parent is
        // FALSE unless one further up returns TRUE, since `wparam` names the child.
        if (SendMessageA(parent, WM_SETCURSOR, wparam, lparam))
            return TRUE;
    }
    // The parent's handler may have destroyed this window, hence the new lookup.
    if (reinterpret_cast<HWND>(wparam) != hwnd || WindowSystem::Lookup(hwnd) == nullptr)
        return FALSE;
    // Hit codes can be negative: HTERROR is -2 and arrives as 0xFFFE, so the word must be read as
    // signed.
    const int hit = static_cast<SHORT>(LOWORD(lparam));
    const UINT mouse = HIWORD(lparam);
    if (hit == HTERROR &&
        (mouse == WM_LBUTTONDOWN || mouse == WM_RBUTTONDOWN || mouse == WM_MBUTTONDOWN))
        MessageBeep(0);
    WindowSystem::Get()->SetCursorShape(SizeCursor(hit));
    return TRUE;
}

LRESULT Activate(HWND hwnd, WindowRecord& w, WPARAM wparam) {
    // A non-zero high word means the window is minimized, and then it takes no focus.
    if (LOWORD(wparam) == WA_INACTIVE || HIWORD(wparam) != 0)
        return 0;
    WindowSystem* system = WindowSystem::Get();
    const WindowRecord* focus = system->Find(system->focus().Focus());
    // Focus already inside the window stays where it is. Otherwise it returns to the saved window,
    // or to the window itself when none was saved.
    if (focus != nullptr && dw::WindowTree::Within(*focus, w))
        return 0;
    const HWND saved = system->focus().TakeSavedFocus(w);
    SetFocus(saved != nullptr ? saved : hwnd);
    return 0;
}

LRESULT WindowPosChanged(HWND hwnd, LPARAM lparam) {
    const auto* pos = reinterpret_cast<const WINDOWPOS*>(lparam);
    WindowRecord* w = WindowSystem::Lookup(hwnd);
    if (pos == nullptr || w == nullptr)
        return 0;
    const TRect c = w->client;
    // The client rectangle counts from the window's corner, so both are added: a window at 100
    // with its client area at 4 reports 104.
    if (!(pos->flags & SWP_NOMOVE))
        SendMessageA(hwnd, WM_MOVE, 0, MAKELPARAM(w->rect.Left + c.Left, w->rect.Top + c.Top));
    // The WM_MOVE handler may have destroyed the window, so `w` cannot be used again without a
    // lookup.
    if ((w = WindowSystem::Lookup(hwnd)) == nullptr)
        return 0;
    if (!(pos->flags & SWP_NOSIZE)) {
        // Minimized is tested first, so a maximized window that is then minimized reports
        // SIZE_MINIMIZED.
        const WPARAM kind = (w->style & WS_MINIMIZE)   ? SIZE_MINIMIZED
                            : (w->style & WS_MAXIMIZE) ? SIZE_MAXIMIZED
                                                       : SIZE_RESTORED;
        SendMessageA(hwnd, WM_SIZE, kind, MAKELPARAM(c.Width(), c.Height()));
    }
    return 0;
}

} // namespace

// The record in `w` is good for the first step of a handler, not after a message it sends. An
// unknown or destroyed window gets 0, as does a message without a case here.
LRESULT DefWindowProcA(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
    WindowRecord* w = WindowSystem::Lookup(hwnd);
    if (w == nullptr)
        return 0;
    switch (msg) {
    case WM_NCCREATE:
        // Zero would make the creation of the window fail, as on Windows.
        return TRUE;
    case WM_NCCALCSIZE:
        return NcCalcSize(*w, lparam);
    case WM_NCHITTEST:
        return NcHitTest(*w, lparam);
    case WM_NCPAINT:
        PaintFrame(hwnd);
        return 0;
    case WM_NCACTIVATE:
        return NcActivate(hwnd, *w, wparam);
    case WM_PAINT:
        return Paint(hwnd);
    case WM_SETTEXT:
        return SetText(hwnd, *w, lparam);
    case WM_GETTEXT:
        return GetText(*w, wparam, lparam);
    case WM_GETTEXTLENGTH:
        // Leaves out the terminator, so a caller needs a buffer one byte larger for WM_GETTEXT.
        return static_cast<LRESULT>(w->text.size());
    case WM_CLOSE:
        DestroyWindow(hwnd);
        return 0;
    case WM_SYSCOMMAND:
        return SysCommand(hwnd, wparam, lparam);
    case WM_NCLBUTTONDOWN:
        return NcButtonDown(hwnd, wparam, lparam);
    case WM_NCLBUTTONDBLCLK:
        return NcButtonDblClk(hwnd, *w, wparam, lparam);
    case WM_SYSKEYDOWN:
        return SysKeyDown(hwnd, wparam, lparam);
    case WM_SYSCHAR:
        return SysChar(hwnd, wparam);
    case WM_NCRBUTTONUP:
        return NcRButtonUp(hwnd, lparam);
    case WM_KEYUP:
        if (wparam == VK_APPS)
            SendMessageA(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), -1);
        return 0;
    case WM_RBUTTONUP:
        return RButtonUp(hwnd, lparam);
    case WM_CONTEXTMENU:
        return ContextMenu(hwnd, *w, wparam, lparam);
    case WM_SETCURSOR:
        return SetCursorMessage(hwnd, *w, wparam, lparam);
    case WM_MOUSEACTIVATE:
        return MA_ACTIVATE;
    case WM_ACTIVATE:
        return Activate(hwnd, *w, wparam);
    case WM_WINDOWPOSCHANGED:
        return WindowPosChanged(hwnd, lparam);
    case WM_CANCELMODE:
        // A capture held by another window is left alone.
        if (GetCapture() == hwnd)
            ReleaseCapture();
        return 0;
    default:
        return 0;
    }
}

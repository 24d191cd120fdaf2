#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/graphics/device_context.h"
#include "platform/system/geometry.h"
#include "platform/winapi/handles.h"
#include "platform/winapi/menu_calls.h"
#include "platform/winapi/messages.h"
#include "platform/winapi/win_types.h"
#include "platform/winapi/window_styles.h"

// The Windows calls of the window system, with Win32 names and semantics. They act on the
// one dw::WindowSystem; without one they do nothing and return 0, FALSE or nullptr.

using RECT = TRect;
using POINT = TPoint;

using WNDPROC = std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)>;
// Called in place of the window procedure for a timer that has one.
using TIMERPROC = std::function<void(HWND, UINT, UINT_PTR, DWORD)>;

struct PAINTSTRUCT {
    HDC hdc = nullptr;
    BOOL fErase = FALSE; // the background still needs erasing: WM_ERASEBKGND returned 0
    RECT rcPaint;        // the update rectangle, in client coordinates
};

struct CREATESTRUCTA {
    HWND hwndParent = nullptr;
    int cy = 0;
    int cx = 0;
    int y = 0;
    int x = 0;
    LONG style = 0;
    LPCSTR lpszName = nullptr;
    LPCSTR lpszClass = nullptr;
    DWORD dwExStyle = 0;
};

struct WINDOWPOS {
    HWND hwnd = nullptr;
    HWND hwndInsertAfter = nullptr;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    UINT flags = 0;
};

// Creation and destruction. A window with WS_CHILD lives in `parent`'s client area; without it
// the window is top-level and `parent` is its owner. The first top-level window that is shown
// becomes the backend's window. WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE and WM_MOVE
// go to `proc` before this returns; WM_CREATE answering -1 fails the creation.
HWND CreateWindowExA(DWORD ex_style, LPCSTR class_name, LPCSTR window_name, DWORD style, int x,
                     int y, int width, int height, HWND parent, WNDPROC proc);
// WM_DESTROY to the window, then to its children, parent before child; WM_NCDESTROY children
// first. The window and its children are gone when it returns.
BOOL DestroyWindow(HWND hwnd);
BOOL IsWindow(HWND hwnd);
BOOL IsChild(HWND parent, HWND hwnd);
// The parent of a child window, the owner of a top-level one.
HWND GetParent(HWND hwnd);
HWND SetParent(HWND hwnd, HWND new_parent);
HWND GetAncestor(HWND hwnd, UINT flags);
HWND GetWindow(HWND hwnd, UINT relation);
int GetClassNameA(HWND hwnd, LPSTR buffer, int max_count);

// The window procedure: replaceable, so a component can watch another window's messages.
WNDPROC GetWindowProc(HWND hwnd);
WNDPROC SetWindowProc(HWND hwnd, WNDPROC proc); // returns the previous one
LRESULT CallWindowProcA(const WNDPROC& proc, HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);
// With a procedure read through GWLP_WNDPROC: a plain function, or a value standing for one.
LRESULT CallWindowProcA(LONG_PTR proc, HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);
LRESULT DefWindowProcA(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);

// Messages.
LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);
BOOL PostMessageA(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);
inline LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
    return SendMessageA(hwnd, msg, wparam, lparam);
}
inline BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
    return PostMessageA(hwnd, msg, wparam, lparam);
}
void PostQuitMessage(int exit_code);
LRESULT DispatchMessageA(const MSG* msg);

// Long values, text and icon.
LONG GetWindowLongA(HWND hwnd, int index);
LONG SetWindowLongA(HWND hwnd, int index, LONG value);
LONG_PTR GetWindowLongPtrA(HWND hwnd, int index);
LONG_PTR SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value);
BOOL SetWindowTextA(HWND hwnd, LPCSTR text);
int GetWindowTextA(HWND hwnd, LPSTR buffer, int max_count);
int GetWindowTextLengthA(HWND hwnd);
// The small icon of the caption: 0xAARRGGBB pixels, row by row; also handed to the backend.
void SetWindowIcon(HWND hwnd, int width, int height, const std::vector<uint32_t>& argb);

// Place, size, visibility, state.
BOOL SetWindowPos(HWND hwnd, HWND insert_after, int x, int y, int cx, int cy, UINT flags);
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
BOOL BringWindowToTop(HWND hwnd);
BOOL ShowWindow(HWND hwnd, int command); // returns whether it was visible before
BOOL IsWindowVisible(HWND hwnd);         // visible, and every parent too
BOOL IsIconic(HWND hwnd);
BOOL IsZoomed(HWND hwnd);
BOOL EnableWindow(HWND hwnd, BOOL enable); // returns whether it was disabled before
BOOL IsWindowEnabled(HWND hwnd);
BOOL GetClientRect(HWND hwnd, RECT* rect);
BOOL GetWindowRect(HWND hwnd, RECT* rect); // on the screen
BOOL ClientToScreen(HWND hwnd, POINT* point);
BOOL ScreenToClient(HWND hwnd, POINT* point);
// From one window's client coordinates to another's; nullptr stands for the screen.
int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count);

// Painting.
BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase); // nullptr: the whole client area
BOOL ValidateRect(HWND hwnd, const RECT* rect);
BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase);
BOOL UpdateWindow(HWND hwnd);
BOOL RedrawWindow(HWND hwnd, const RECT* rect, const void* region, UINT flags);
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint);
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint);
HDC GetDC(HWND hwnd);       // the client area; nullptr: a measuring context that draws nothing
HDC GetWindowDC(HWND hwnd); // the whole window, frame included
int ReleaseDC(HWND hwnd, HDC dc);

// Keyboard focus, activation, mouse capture.
HWND SetFocus(HWND hwnd); // returns the window that had the focus
HWND GetFocus();
HWND GetActiveWindow();
HWND SetActiveWindow(HWND hwnd);
HWND SetCapture(HWND hwnd);
BOOL ReleaseCapture();
HWND GetCapture();
SHORT GetKeyState(int vk); // negative while the key is down; bit 0 the toggle state
SHORT GetAsyncKeyState(int vk);
BOOL GetCursorPos(POINT* point);
BOOL SetCursorPos(int x, int y); // moves the pointer to a point of the screen

// The mouse cursor.
inline LPCSTR MAKEINTRESOURCEA(WORD id) {
    return reinterpret_cast<LPCSTR>(uintptr_t{id});
}
inline const LPCSTR IDC_ARROW = MAKEINTRESOURCEA(32512);
inline const LPCSTR IDC_IBEAM = MAKEINTRESOURCEA(32513);
inline const LPCSTR IDC_WAIT = MAKEINTRESOURCEA(32514);
inline const LPCSTR IDC_CROSS = MAKEINTRESOURCEA(32515);
inline const LPCSTR IDC_SIZENWSE = MAKEINTRESOURCEA(32642);
inline const LPCSTR IDC_SIZENESW = MAKEINTRESOURCEA(32643);
inline const LPCSTR IDC_SIZEWE = MAKEINTRESOURCEA(32644);
inline const LPCSTR IDC_SIZENS = MAKEINTRESOURCEA(32645);
inline const LPCSTR IDC_SIZEALL = MAKEINTRESOURCEA(32646);
inline const LPCSTR IDC_HAND = MAKEINTRESOURCEA(32649);
HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name); // a stock cursor; nullptr if unknown
HCURSOR SetCursor(HCURSOR cursor);                    // returns the previous one
HCURSOR GetCursor();

// Timers and the clock.
UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc = nullptr);
BOOL KillTimer(HWND hwnd, UINT_PTR id);
DWORD GetTickCount(); // the backend clock in milliseconds, wrapping at 2^32

// The system caret, one for everybody; created hidden.
BOOL CreateCaret(HWND hwnd, int width, int height);
BOOL DestroyCaret();
BOOL ShowCaret(HWND hwnd);
BOOL HideCaret(HWND hwnd);
BOOL SetCaretPos(int x, int y); // client coordinates of the caret's window
BOOL GetCaretPos(POINT* point);
UINT GetCaretBlinkTime();

// System settings.
int GetSystemMetrics(int index);
UINT GetDoubleClickTime();
BOOL MessageBeep(UINT type);
// SPI_GETWORKAREA fills the RECT that `value` points at with the work area, where windows are
// placed and maximised; the one setting asked for.
inline constexpr UINT SPI_GETWORKAREA = 0x0030;
BOOL SystemParametersInfoA(UINT action, UINT param, void* value, UINT update);

// A modal message box: the buttons, icon and default button that `type` names, over `owner`
// (the active window when null), whose windows take no input meanwhile. Returns the id of the
// button pressed, or 0 without a window system.
inline constexpr UINT MB_OK = 0x00000000;
inline constexpr UINT MB_OKCANCEL = 0x00000001;
inline constexpr UINT MB_ABORTRETRYIGNORE = 0x00000002;
inline constexpr UINT MB_YESNOCANCEL = 0x00000003;
inline constexpr UINT MB_YESNO = 0x00000004;
inline constexpr UINT MB_RETRYCANCEL = 0x00000005;
inline constexpr UINT MB_ICONERROR = 0x00000010;
inline constexpr UINT MB_ICONHAND = MB_ICONERROR;
inline constexpr UINT MB_ICONSTOP = MB_ICONERROR;
inline constexpr UINT MB_ICONQUESTION = 0x00000020;
inline constexpr UINT MB_ICONWARNING = 0x00000030;
inline constexpr UINT MB_ICONEXCLAMATION = MB_ICONWARNING;
inline constexpr UINT MB_ICONINFORMATION = 0x00000040;
inline constexpr UINT MB_ICONASTERISK = MB_ICONINFORMATION;
inline constexpr UINT MB_DEFBUTTON1 = 0x00000000;
inline constexpr UINT MB_DEFBUTTON2 = 0x00000100;
inline constexpr UINT MB_DEFBUTTON3 = 0x00000200;
inline constexpr UINT MB_TYPEMASK = 0x0000000F;
inline constexpr UINT MB_ICONMASK = 0x000000F0;
inline constexpr UINT MB_DEFMASK = 0x00000F00;
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

// Rectangles.
BOOL SetRect(RECT* rect, int left, int top, int right, int bottom);
BOOL SetRectEmpty(RECT* rect);
BOOL InflateRect(RECT* rect, int dx, int dy);
BOOL OffsetRect(RECT* rect, int dx, int dy);
BOOL IntersectRect(RECT* dest, const RECT* a, const RECT* b);
BOOL UnionRect(RECT* dest, const RECT* a, const RECT* b);
BOOL PtInRect(const RECT* rect, POINT point);
BOOL IsRectEmpty(const RECT* rect);
BOOL EqualRect(const RECT* a, const RECT* b);

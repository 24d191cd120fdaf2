/*
 * Gives a window its own system menu and opens it on request. The menu is built from a fixed table
 * the first time it is asked for, then kept in the system's menu table. The public openers check
 * that the frame has a system menu and meet in Open, which fetches the menu, greys its items from
 * the window's style bits and passes a request to the menu tracker. A choice comes back as a
 * posted WM_SYSCOMMAND, so nothing here carries out a command itself.
 */
#include "platform/winapi/window_menu.h"

#include "platform/winapi/frame_layout.h"
#include "platform/winapi/menu_calls.h"
#include "platform/winapi/system_metrics.h"
#include "platform/winapi/window_system.h"

namespace dw {
namespace {

struct Standard {
    UINT id;
    const char* text; // nullptr: a separator
};

// The order here is the order in the menu. The ids serve twice: Update greys items by them, and a
// chosen id goes out unchanged as the wParam of WM_SYSCOMMAND.
constexpr Standard kStandard[] = {
    {SC_RESTORE, "&Restore"},     {SC_MOVE, "&Move"},         {SC_SIZE, "&Size"},
    {SC_MINIMIZE, "Mi&nimize"},   {SC_MAXIMIZE, "Ma&ximize"}, {0, nullptr},
    {SC_CLOSE, "&Close\tAlt+F4"},
};

void Grey(HMENU menu, UINT id, bool grey) {
    EnableMenuItem(menu, id, MF_BYCOMMAND | (grey ? MF_GRAYED : MF_ENABLED));
}

} // namespace

HMENU WindowMenu::Of(HWND hwnd) {
    WindowSystem* system = WindowSystem::Get();
    if (system == nullptr || system->Find(hwnd) == nullptr)
        return nullptr;
    MenuTable& table = system->menus();
    if (const HMENU menu = table.OfWindow(hwnd))
        return menu;
    const HMENU menu = table.Create();
    // Tied to the window before it is filled, so later calls find it through OfWindow and do not
    // append the items again.
    table.GiveTo(menu, hwnd);
    for (const Standard& s : kStandard)
        if (s.text == nullptr)
            AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        else
            AppendMenuA(menu, MF_STRING, s.id, s.text);
    // Close is what a double click on the icon does.
    SetMenuDefaultItem(menu, SC_CLOSE, FALSE);
    return menu;
}

void WindowMenu::Revert(HWND hwnd) {
    // Destroying it also closes it, or a submenu of it, when it is open.
    if (WindowSystem* system = WindowSystem::Get())
        DestroyMenu(system->menus().OfWindow(hwnd));
}

void WindowMenu::Update(HWND hwnd, HMENU menu) {
    const WindowRecord* w = WindowSystem::Lookup(hwnd);
    if (w == nullptr)
        return;
    const bool minimized = (w->style & WS_MINIMIZE) != 0;
    const bool maximized = (w->style & WS_MAXIMIZE) != 0;
    const bool sizeable = (w->style & WS_THICKFRAME) != 0;
    // A maximised window with a sizing border and both boxes gets Restore and Minimize enabled,
    // and Move, Size and Maximize grey.
    Grey(menu, SC_RESTORE, !minimized && !maximized);
    Grey(menu, SC_MOVE, maximized);
    Grey(menu, SC_SIZE, maximized || minimized || !sizeable);
    Grey(menu, SC_MINIMIZE, minimized || (w->style & WS_MINIMIZEBOX) == 0);
    Grey(menu, SC_MAXIMIZE, maximized || (w->style & WS_MAXIMIZEBOX) == 0);
}

void WindowMenu::OpenBelowIcon(HWND hwnd, bool keyboard) {
    const WindowRecord* w = WindowSystem::Lookup(hwnd);
    if (w == nullptr)
        return;
    const FrameLayout layout(w->style, w->ex_style, w->rect.Width(), w->rect.Height());
    if (!layout.HasSysMenu())
        return;
    const TPoint o = WindowTree::ScreenOrigin(*w);
    // The layout counts from the window's corner, so the origin is added. With the window at (200,
    // 100), a caption bar starting at 4 and ending at 23 gives (204, 124).
    const TPoint below{o.x + layout.CaptionBar().Left, o.y + layout.CaptionBar().Bottom + 1};
    // An empty anchor for the keyboard means Open sets no double-click action.
    Open(hwnd, below, keyboard, keyboard ? TRect{} : layout.Icon().Offset(o.x, o.y));
}

void WindowMenu::OpenAt(HWND hwnd, TPoint screen) {
    const WindowRecord* w = WindowSystem::Lookup(hwnd);
    if (w == nullptr ||
        !FrameLayout(w->style, w->ex_style, w->rect.Width(), w->rect.Height()).HasSysMenu())
        return;
    Open(hwnd, screen, false, {});
}

void WindowMenu::Open(HWND hwnd, TPoint screen, bool keyboard, TRect anchor) {
    WindowSystem* system = WindowSystem::Get();
    MenuTracker* tracker = system != nullptr ? system->menu_tracker() : nullptr;
    if (tracker == nullptr)
        return;
    const HMENU menu = Of(hwnd);
    Update(hwnd, menu);
    MenuTracker::Request request;
    request.owner = hwnd;
    request.menu = menu;
    request.screen = screen;
    request.keyboard = keyboard;
    request.window_menu = true;
    request.anchor = anchor;
    // The callbacks keep the handle and not a record, since the window may be destroyed while the
    // menu is open.
    if (!anchor.IsEmpty())
        request.anchor_double_click = [hwnd] { PostMessageA(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0); };
    // Posted, so the menu is closed before the command runs, whatever the command does.
    request.chosen = [hwnd](UINT id) { PostMessageA(hwnd, WM_SYSCOMMAND, id, 0); };
    tracker->Open(std::move(request));
}

} // namespace dw

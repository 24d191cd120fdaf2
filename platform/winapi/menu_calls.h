#pragma once

#include "platform/system/geometry.h"
#include "platform/winapi/handles.h"

// The menu calls: popup menus built by a program and the window menu of a framed window.
// A menu is a list of items in the window system; its handle, like a window's, is an opaque
// number, so a stale one is harmless. The window menu belongs to its window and goes with it;
// a submenu appended with MF_POPUP belongs to the menu it was appended to.
struct HMENU__;
using HMENU = HMENU__*;

inline constexpr UINT MF_STRING = 0x0;
inline constexpr UINT MF_ENABLED = 0x0;
inline constexpr UINT MF_GRAYED = 0x1;
inline constexpr UINT MF_DISABLED = 0x2;
inline constexpr UINT MF_UNCHECKED = 0x0;
inline constexpr UINT MF_CHECKED = 0x8;
inline constexpr UINT MF_POPUP = 0x10;
inline constexpr UINT MF_SEPARATOR = 0x800;
inline constexpr UINT MF_BYCOMMAND = 0x0;
inline constexpr UINT MF_BYPOSITION = 0x400;
inline constexpr UINT MFT_RADIOCHECK = 0x200;
inline constexpr UINT MF_DEFAULT = 0x1000;

inline constexpr UINT WM_INITMENUPOPUP = 0x0117;

// wParam of WM_SYSCOMMAND is an SC_* code (messages.h) or a program's own item id, below
// 0xF000; ids the system does not know are ignored by DefWindowProcA.

// The window's own copy of its window menu, made on first use; `revert` TRUE throws the copy
// away and returns nullptr.
HMENU GetSystemMenu(HWND hwnd, BOOL revert);
HMENU CreatePopupMenu();
// `text` may end in a tab and a shortcut text; with MF_POPUP, `id_or_submenu` is the HMENU of
// the submenu, which the menu then owns.
BOOL AppendMenuA(HMENU menu, UINT flags, UINT_PTR id_or_submenu, LPCSTR text);
// The previous MF_CHECKED state, or -1 when there is no such item.
DWORD CheckMenuItem(HMENU menu, UINT id, UINT check);
// Checks `check` with a radio mark and takes check and mark off the rest of first..last.
BOOL CheckMenuRadioItem(HMENU menu, UINT first, UINT last, UINT check, UINT flags);
// The previous MF_GRAYED | MF_DISABLED state, or -1 when there is no such item.
BOOL EnableMenuItem(HMENU menu, UINT id, UINT enable);
// Makes one item of `menu` its default item, drawn in bold, and takes the mark off the others;
// `item` (UINT)-1 leaves none. `by_position` TRUE names the item by its position.
BOOL SetMenuDefaultItem(HMENU menu, UINT item, UINT by_position);
BOOL DestroyMenu(HMENU menu);
BOOL IsMenu(HMENU menu);

int GetMenuItemCount(HMENU menu);                   // -1 for no menu
UINT GetMenuItemID(HMENU menu, int position);       // -1 for a submenu or no item
HMENU GetSubMenu(HMENU menu, int position);         // nullptr when the item has none
UINT GetMenuState(HMENU menu, UINT id, UINT flags); // the item's MF_* flags, or -1
// The item's text with its '&' marks and its tab; like GetWindowTextA.
int GetMenuStringA(HMENU menu, UINT id, LPSTR buffer, int max_count, UINT flags);

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/system/geometry.h"
#include "platform/winapi/window.h"

namespace dw {

// Everything the window system keeps about one window. Records are owned by the WindowTree;
// everyone else holds HWNDs and looks the record up again after calling out, because a window
// procedure may destroy any window.
struct WindowRecord {
    HWND handle = nullptr;
    WindowRecord* parent = nullptr;      // set for child windows only
    HWND owner = nullptr;                // a top-level window's owner
    std::vector<WindowRecord*> children; // in z-order, the lowest first
    std::string class_name;
    std::string text;
    DWORD style = 0;
    DWORD ex_style = 0;
    LONG id = 0;
    LONG_PTR user_data = 0;
    WNDPROC proc;
    // Procedures handed out through GWLP_WNDPROC as values; a value is the address of one.
    std::vector<std::unique_ptr<WNDPROC>> proc_values;

    TRect rect;   // in the parent's client coordinates; on the screen for a top-level window
    TRect client; // the client area, relative to the window's outer top-left corner

    TRect update;             // the invalid part of the client area, in client coordinates
    bool erase = false;       // the next BeginPaint sends WM_ERASEBKGND
    bool frame_dirty = false; // WM_NCPAINT is due
    bool painting = false;    // inside the loop's WM_PAINT
    bool painted = false;     // BeginPaint was called during it
    bool nc_active = false;   // the caption is drawn active
    bool destroying = false;
    bool hidden_with_owner = false; // an owned window hidden while its owner is minimised

    TRect restore_rect;         // where SW_RESTORE puts a maximised window
    HWND saved_focus = nullptr; // the focus inside this window when it was deactivated
    int icon_width = 0;
    int icon_height = 0;
    std::vector<uint32_t> icon; // 0xAARRGGBB

    bool IsChild() const { return parent != nullptr; }
    bool Visible() const { return (style & WS_VISIBLE) != 0; }
    bool Enabled() const { return (style & WS_DISABLED) == 0; }
    bool HasNonClient() const { return client != Bounds(0, 0, rect.Width(), rect.Height()); }
};

} // namespace dw

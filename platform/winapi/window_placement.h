#pragma once

#include "platform/backend/backend.h"
#include "platform/winapi/window_record.h"

namespace dw {

// Where windows are and whether they show: SetWindowPos, ShowWindow and the states, with the
// messages and repaints that go with them, as on Windows.
class WindowPlacement {
public:
    static BOOL SetPos(HWND hwnd, HWND insert_after, int x, int y, int cx, int cy, UINT flags);
    static BOOL Show(HWND hwnd, int command);
    static BOOL Enable(HWND hwnd, bool enable);
    // GWL_STYLE or GWL_EXSTYLE; a change of the frame recomputes the client area and repaints
    // the frame, as SWP_FRAMECHANGED does. Returns the previous value.
    static LONG SetStyle(HWND hwnd, int index, LONG value);
    // Sends WM_NCCALCSIZE and stores the client area it answers.
    static void RecalcClient(HWND hwnd);
    // As on Windows, a top-level window grows no larger than the maximum tracking size, so an
    // absurd size cannot ask for a raster of gigabytes.
    static TSize MaxTrackSize();
    // The backend's window of a top-level window; None for a child or a window never shown.
    static WindowId OwnNative(HWND hwnd);
    // The rectangle a window gets for a wanted place and size. As on Windows, coordinates are
    // kept to the 16-bit range that mouse and move messages carry and sizes to 0..32767, so no
    // sum of two of them can overflow.
    static TRect Limit(int x, int y, int cx, int cy);

private:
    static void ShowHidden(HWND hwnd);
    static void Minimize(HWND hwnd);
    static void Maximize(HWND hwnd);
    static void Restore(HWND hwnd);
    static void ShowOwned(HWND owner, bool show);
};

} // namespace dw

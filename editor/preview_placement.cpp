#include "editor/preview_placement.h"

#include <algorithm>

namespace preview {

namespace {

// Holds a start so that a length from it stays inside [low, high) where it can; a length that
// does not fit starts at `low`.
int Keep(int start, int length, int low, int high) {
    return std::max(low, std::min(start, high - length));
}

} // namespace

TRect PlacePreview(const TRect& main_window, TSize size, const TRect& work_area) {
    const bool fits_tall = size.cy <= work_area.Height();
    const bool fits_wide = size.cx <= work_area.Width();
    if (fits_tall && main_window.Right >= work_area.Left &&
        main_window.Right + size.cx <= work_area.Right)
        return Bounds(main_window.Right,
                      Keep(main_window.Top, size.cy, work_area.Top, work_area.Bottom), size.cx,
                      size.cy);
    if (fits_wide && main_window.Bottom >= work_area.Top &&
        main_window.Bottom + size.cy <= work_area.Bottom)
        return Bounds(Keep(main_window.Left, size.cx, work_area.Left, work_area.Right),
                      main_window.Bottom, size.cx, size.cy);
    // Over the main window's lower right corner, which leaves its caption and its grid free.
    return Bounds(Keep(main_window.Right - size.cx, size.cx, work_area.Left, work_area.Right),
                  Keep(main_window.Bottom - size.cy, size.cy, work_area.Top, work_area.Bottom),
                  size.cx, size.cy);
}

} // namespace preview

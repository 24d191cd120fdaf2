#include "platform/controls/menu_placement.h"

#include <algorithm>

namespace dw {

int MenuPlacement::Inside(int start, int length, int low, int high) {
    return std::max(low, std::min(start, high - length));
}

TPoint MenuPlacement::AtPoint(TSize size, TPoint at, const TRect& work) {
    int x = at.x, y = at.y;
    if (x + size.cx > work.Right)
        x -= size.cx;
    if (y + size.cy > work.Bottom)
        y -= size.cy;
    return {Inside(x, size.cx, work.Left, work.Right), Inside(y, size.cy, work.Top, work.Bottom)};
}

TPoint MenuPlacement::BesideItem(TSize size, const TRect& parent, const TRect& item, int overlap,
                                 const TRect& work) {
    int x = parent.Right - overlap;
    if (x + size.cx > work.Right)
        x = parent.Left - size.cx + overlap;
    int y = item.Top - overlap;
    if (y + size.cy > work.Bottom)
        y = item.Bottom + overlap - size.cy;
    return {Inside(x, size.cx, work.Left, work.Right), Inside(y, size.cy, work.Top, work.Bottom)};
}

} // namespace dw

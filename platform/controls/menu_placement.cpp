#include "platform/controls/menu_placement.h"

#include <algorithm>

namespace dw {

int MenuPlacement::Inside(int start, int length, int low, int high) {
    return std::max(low, std::min(start, high - length));
}

// The preferred start where the level fits there, else the other where it fits there, else
// the one of the two with more room, moved inside [low, high).
int MenuPlacement::Choose(int preferred, int other, int length, int low, int high) {
    if (preferred >= low && preferred + length <= high)
        return preferred;
    if (other >= low && other + length <= high)
        return other;
    const auto room = [&](int start) {
        return std::min(start + length, high) - std::max(start, low);
    };
    return Inside(room(other) > room(preferred) ? other : preferred, length, low, high);
}

TPoint MenuPlacement::AtPoint(TSize size, TPoint at, const TRect& work) {
    return {Choose(at.x, at.x - size.cx, size.cx, work.Left, work.Right),
            Choose(at.y, at.y - size.cy, size.cy, work.Top, work.Bottom)};
}

TPoint MenuPlacement::BesideItem(TSize size, const TRect& parent, const TRect& item, int overlap,
                                 const TRect& work) {
    return {Choose(parent.Right - overlap, parent.Left - size.cx + overlap, size.cx, work.Left,
                   work.Right),
            Choose(item.Top - overlap, item.Bottom + overlap - size.cy, size.cy, work.Top,
                   work.Bottom)};
}

} // namespace dw

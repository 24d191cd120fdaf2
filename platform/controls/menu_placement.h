#pragma once

#include "platform/system/geometry.h"

namespace dw {

// Where the classic platform puts a menu level of `size` on the screen, so that it stays whole
// on the work area `work`: on its preferred side of the anchor, else on the other side, else
// on the side with more room, moved inside the work area.
class MenuPlacement {
public:
    // A menu's first level: its top-left corner at `at`, else its right or bottom edge there.
    static TPoint AtPoint(TSize size, TPoint at, const TRect& work);
    // A submenu: beside the parent level's rectangle `parent`, overlapping its border by
    // `overlap`, its first item level with the parent's item `item`; else left of the parent
    // and with its last item level with the item.
    static TPoint BesideItem(TSize size, const TRect& parent, const TRect& item, int overlap,
                             const TRect& work);

private:
    static int Choose(int preferred, int other, int length, int low, int high);
    // Keeps [start, start + length) inside [low, high) where it can, else starts at `low`.
    static int Inside(int start, int length, int low, int high);
};

} // namespace dw

#pragma once

#include "platform/system/geometry.h"
#include "platform/winapi/win_types.h"

namespace dw {

// Where the parts of a window's frame lie, in window coordinates (origin at the outer
// top-left corner), worked out from its styles and size in the classic look.
class FrameLayout {
public:
    FrameLayout(DWORD style, DWORD ex_style, int width, int height);

    int Border() const { return border_; } // the outer frame: 4 sizeable, 3 dialog, 1 thin
    int Edge() const { return edge_; }     // the client or static edge inside it
    bool Sizeable() const { return sizeable_; }
    bool HasCaption() const { return caption_; }
    bool HasSysMenu() const { return sys_menu_; }
    bool HasMinMax() const { return min_max_; }
    bool Maximized() const { return maximized_; }
    bool MaximizeEnabled() const { return max_box_; }
    bool MinimizeEnabled() const { return min_box_; }

    TRect Window() const { return Bounds(0, 0, width_, height_); }
    TRect Client() const;
    TRect CaptionBar() const; // without the line under it
    TRect Icon() const;       // empty for a dialog's modal frame
    TRect CloseButton() const;
    TRect MaxButton() const;
    TRect MinButton() const;

    // The WM_NCHITTEST answer for a point in window coordinates.
    int HitTest(TPoint p) const;

private:
    int BorderHit(TPoint p) const;

    int width_;
    int height_;
    int border_ = 0;
    int edge_ = 0;
    bool sizeable_ = false;
    bool caption_ = false;
    bool sys_menu_ = false;
    bool icon_ = false;
    bool min_max_ = false;
    bool min_box_ = false;
    bool max_box_ = false;
    bool maximized_ = false;
};

} // namespace dw

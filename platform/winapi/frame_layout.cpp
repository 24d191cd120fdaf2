/*
 * Turns a window's style bits and outer size into frame rectangles and WM_NCHITTEST answers. The
 * constructor reduces the styles to two widths and some flags, and the rectangles are worked out
 * from those on each call. HitTest reads the same rectangles the painter draws, which keeps clicks
 * and pixels in step.
 */
#include "platform/winapi/frame_layout.h"

#include <algorithm>

#include "platform/winapi/system_metrics.h"
#include "platform/winapi/window.h"

namespace dw {

FrameLayout::FrameLayout(DWORD style, DWORD ex_style, int width, int height)
    : width_(width), height_(height) {
    // The widest frame is tested first because the styles overlap: WS_CAPTION contains WS_BORDER
    // and WS_DLGFRAME, so a captioned window without WS_THICKFRAME gets the dialog width, not the
    // thin one.
    if (style & WS_THICKFRAME)
        border_ = metrics::kFrame;
    else if ((style & WS_DLGFRAME) || (ex_style & WS_EX_DLGMODALFRAME))
        border_ = metrics::kDlgFrame;
    else if (style & WS_BORDER)
        border_ = metrics::kBorder;
    if (ex_style & WS_EX_CLIENTEDGE)
        edge_ += metrics::kEdge;
    if (ex_style & WS_EX_STATICEDGE)
        edge_ += metrics::kBorder;
    maximized_ = (style & WS_MAXIMIZE) != 0;
    // A maximised window keeps the thick border's width but cannot be sized by it, so HitTest
    // answers HTBORDER there.
    sizeable_ = (style & WS_THICKFRAME) != 0 && !maximized_;
    // WS_CAPTION is two bits, so the whole mask is compared; a plain non-zero test would give a
    // thin-bordered window a caption.
    caption_ = (style & WS_CAPTION) == WS_CAPTION;
    sys_menu_ = caption_ && (style & WS_SYSMENU) != 0;
    // A dialog's modal frame has a window menu but no icon in its caption.
    icon_ = sys_menu_ && (ex_style & WS_EX_DLGMODALFRAME) == 0;
    min_box_ = (style & WS_MINIMIZEBOX) != 0;
    max_box_ = (style & WS_MAXIMIZEBOX) != 0;
    // Either box style brings both buttons; the one whose style is absent is drawn disabled.
    min_max_ = sys_menu_ && (min_box_ || max_box_);
}

TRect FrameLayout::Client() const {
    const int inset = border_ + edge_;
    TRect r{inset, inset + (caption_ ? metrics::kCaption : 0), width_ - inset, height_ - inset};
    // A window smaller than its frame gets an empty client area, not a negative one: width 5 with
    // an inset of 4 gives Left 4 and Right 1, raised to 4.
    r.Right = std::max(r.Right, r.Left);
    r.Bottom = std::max(r.Bottom, r.Top);
    return r;
}

TRect FrameLayout::CaptionBar() const {
    if (!caption_)
        return {};
    return {border_, border_, width_ - border_, border_ + metrics::kCaption - 1};
}

TRect FrameLayout::Icon() const {
    if (!icon_)
        return {};
    return Bounds(border_ + 2, border_ + 1, metrics::kSmallIcon, metrics::kSmallIcon);
}

// The caption buttons are SM_CXSIZE - 2 by SM_CYSIZE - 4, 2 pixels below the caption's top;
// the close button stands 2 pixels in from the right and 2 pixels apart from the other two.
TRect FrameLayout::CloseButton() const {
    if (!sys_menu_)
        return {};
    const int w = metrics::kCaptionButton - 2, h = metrics::kCaptionButton - 4;
    return Bounds(width_ - border_ - 2 - w, border_ + 2, w, h);
}

TRect FrameLayout::MaxButton() const {
    if (!min_max_)
        return {};
    const TRect close = CloseButton();
    return close.Offset(-close.Width() - 2, 0);
}

TRect FrameLayout::MinButton() const {
    if (!min_max_)
        return {};
    const TRect max = MaxButton();
    return max.Offset(-max.Width(), 0);
}

int FrameLayout::HitTest(TPoint p) const {
    if (!Window().Contains(p))
        return HTNOWHERE;
    if (Client().Contains(p))
        return HTCLIENT;
    if (p.x < border_ || p.y < border_ || p.x >= width_ - border_ || p.y >= height_ - border_)
        return sizeable_ ? BorderHit(p) : HTBORDER;
    // Client().Top less the edge is border_ + kCaption, so the line under CaptionBar() still
    // counts as caption.
    if (caption_ && p.y < Client().Top - edge_) {
        if (CloseButton().Contains(p))
            return HTCLOSE;
        if (MaxButton().Contains(p))
            return HTMAXBUTTON;
        if (MinButton().Contains(p))
            return HTMINBUTTON;
        if (icon_ && p.x < border_ + metrics::kCaptionButton)
            return HTSYSMENU;
        return HTCAPTION;
    }
    return HTBORDER;
}

// Along each edge, the zones a caption's height from a corner size two edges at once.
int FrameLayout::BorderHit(TPoint p) const {
    // The point must already lie in the border. In a tall window (0, kCaption - 1) gives HTTOPLEFT
    // and (0, kCaption) gives HTLEFT.
    const int corner = metrics::kCaption;
    const bool left = p.x < corner, right = p.x >= width_ - corner;
    const bool top = p.y < corner, bottom = p.y >= height_ - corner;
    if (p.x < border_ || p.x >= width_ - border_) {
        if (top)
            return p.x < border_ ? HTTOPLEFT : HTTOPRIGHT;
        if (bottom)
            return p.x < border_ ? HTBOTTOMLEFT : HTBOTTOMRIGHT;
        return p.x < border_ ? HTLEFT : HTRIGHT;
    }
    if (left)
        return p.y < border_ ? HTTOPLEFT : HTBOTTOMLEFT;
    if (right)
        return p.y < border_ ? HTTOPRIGHT : HTBOTTOMRIGHT;
    return p.y < border_ ? HTTOP : HTBOTTOM;
}

} // namespace dw

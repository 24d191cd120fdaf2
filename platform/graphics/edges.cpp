/*
 * Draws 3-D borders, nested bevels and dotted focus frames through a Painter. DrawEdge and Frame3D
 * share one scheme: FrameLine draws a one-pixel frame on the chosen sides, then Shrink moves the
 * rectangle in by those same sides, so the next frame lies directly inside.
 */
#include "platform/graphics/edges.h"

#include "platform/graphics/canvas.h"
#include "platform/graphics/painter.h"

namespace {

struct Sides {
    bool left;
    bool top;
    bool right;
    bool bottom;
};

// One frame line of light and dark colour around `r`, on the given sides.
void FrameLine(dw::Painter& p, const TRect& r, const Sides& s, uint32_t light, uint32_t dark) {
    if (r.IsEmpty())
        return;
    // The end is exclusive: from 0 to 10 the line covers x up to 8 when there is a right side,
    // else up to 9.
    if (s.top)
        p.Span(r.Top, r.Left, r.Right - (s.right ? 1 : 0), light);
    if (s.left)
        p.Fill({r.Left, r.Top, r.Left + 1, r.Bottom - (s.bottom ? 1 : 0)}, light);
    if (s.right)
        p.Fill({r.Right - 1, r.Top, r.Right, r.Bottom}, dark);
    if (s.bottom)
        p.Span(r.Bottom - 1, r.Left, r.Right, dark);
}

// Each flag counts as 0 or 1, so a side without a line stays put.
void Shrink(TRect& r, const Sides& s) {
    r.Left += s.left;
    r.Top += s.top;
    r.Right -= s.right;
    r.Bottom -= s.bottom;
}

struct LayerColors {
    TColor light;
    TColor dark;
};

// The colours of an edge's outer or inner layer, raised or else sunken.
LayerColors ColorsOf(bool outer, bool raised, unsigned flags) {
    // Tested first, so mono wins over flat when both are set.
    if (flags & BF_MONO) {
        const TColor c = outer ? clWindowFrame : clWindow;
        return {c, c};
    }
    if (flags & BF_FLAT) {
        const TColor c = outer ? clBtnShadow : clBtnFace;
        return {c, c};
    }
    if (raised) {
        const bool soft = flags & BF_SOFT;
        // Without BF_SOFT the outer layer gets cl3DLight; with it the comparison flips and the
        // inner one does. The dark colours stay.
        return {outer != soft ? cl3DLight : clBtnHighlight, outer ? cl3DDkShadow : clBtnShadow};
    }
    return {outer ? clBtnShadow : cl3DDkShadow, outer ? clBtnHighlight : cl3DLight};
}

} // namespace

namespace dw {

void DrawEdge(const DeviceContext& dc, TRect& rect, unsigned edge, unsigned flags) {
    Painter painter(dc);
    const Sides sides{(flags & BF_LEFT) != 0, (flags & BF_TOP) != 0, (flags & BF_RIGHT) != 0,
                      (flags & BF_BOTTOM) != 0};
    const bool mono = flags & BF_MONO;
    const bool flat = flags & BF_FLAT;
    // A copy, so the caller's rectangle changes only under BF_ADJUST.
    TRect r = rect;
    for (int layer = 0; layer < 2; ++layer) {
        const bool outer = layer == 0;
        const bool raised = edge & (outer ? BDR_RAISEDOUTER : BDR_RAISEDINNER);
        const bool sunken = edge & (outer ? BDR_SUNKENOUTER : BDR_SUNKENINNER);
        // A skipped layer does not shrink `r`. If a layer has both bits, raised wins.
        if (!raised && !sunken)
            continue;
        const LayerColors colors = ColorsOf(outer, raised, flags);
        FrameLine(painter, r, sides, ToPixel(colors.light), ToPixel(colors.dark));
        Shrink(r, sides);
    }
    if (flags & BF_MIDDLE)
        painter.Fill(r, ToPixel(mono || flat ? clWindow : clBtnFace));
    if (flags & BF_ADJUST)
        rect = r;
}

void DrawFocusRect(const DeviceContext& dc, const TRect& rect) {
    Painter painter(dc);
    if (rect.IsEmpty())
        return;
    auto dot = [&](int x, int y) {
        // Parity uses absolute coordinates, so the pattern does not depend on the rectangle's
        // corner.
        if (((x + y) & 1) == 0)
            painter.Plot(x, y, 0xFFFFFF, R2_XORPEN);
    };
    for (int x = rect.Left; x < rect.Right; ++x) {
        dot(x, rect.Top);
        // In a one-pixel-high rectangle both rows coincide, and a second XOR would erase the
        // first.
        if (rect.Bottom - 1 > rect.Top)
            dot(x, rect.Bottom - 1);
    }
    // The corners are already done; inverting them again would undo them.
    for (int y = rect.Top + 1; y < rect.Bottom - 1; ++y) {
        dot(rect.Left, y);
        if (rect.Right - 1 > rect.Left)
            dot(rect.Right - 1, y);
    }
}

} // namespace dw

void Frame3D(TCanvas& canvas, TRect& rect, TColor top_color, TColor bottom_color, int width) {
    dw::Painter painter(*canvas.Handle());
    const uint32_t light = dw::ToPixel(top_color);
    const uint32_t dark = dw::ToPixel(bottom_color);
    const Sides all{true, true, true, true};
    // A width of 0 or less draws nothing and leaves `rect` alone.
    for (int i = 0; i < width; ++i) {
        FrameLine(painter, rect, all, light, dark);
        Shrink(rect, all);
    }
}

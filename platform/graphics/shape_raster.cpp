/*
 * Turns lines, polylines and round-cornered boxes into pixels and row spans for a Painter, which
 * does the clipping. PaintLine is a two-point PaintPolyline, which sends each segment to
 * PaintThinLine or PaintWideLine by the stroke's width. Both walk the segment with
 * ForEachLinePixel, and thin lines share one DashState so that the pattern runs on round corners.
 * PaintRoundBox works row by row, taking the outer and inner edges from RowSpan.
 */
#include "platform/graphics/shape_raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace dw {

namespace {

// Windows' cosmetic dash patterns: on and off runs in pixels.
std::span<const int> DashPattern(TPenStyle style) {
    // The arrays are static because the returned span only points at them. Each has an even number
    // of runs, all above zero, as DashState needs.
    static constexpr std::array<int, 2> kDash = {18, 6};
    static constexpr std::array<int, 2> kDot = {3, 3};
    static constexpr std::array<int, 4> kDashDot = {9, 6, 3, 6};
    static constexpr std::array<int, 6> kDashDotDot = {9, 3, 3, 3, 3, 3};
    switch (style) {
    case psDash:
        return kDash;
    case psDot:
        return kDot;
    case psDashDot:
        return kDashDot;
    case psDashDotDot:
        return kDashDotDot;
    default:
        return {};
    }
}

// Even runs are drawn and odd ones skipped. With {9, 6, 3, 6} pixels 0 to 8 are on, 9 to 14 off,
// 15 to 17 on, 18 to 23 off, and pixel 24 starts again. An empty pattern is a solid line.
struct DashState {
    std::span<const int> pattern;
    size_t run = 0;
    int left = 0;

    explicit DashState(std::span<const int> p) : pattern(p), left(p.empty() ? 0 : p[0]) {}
    // Whether the next pixel is drawn; advances the pattern.
    bool Next() {
        if (pattern.empty())
            return true;
        const bool on = run % 2 == 0;
        if (--left == 0) {
            run = (run + 1) % pattern.size();
            left = pattern[run];
        }
        return on;
    }
};

// Bresenham's walk from `a` up to, not including, `b`, so joined segments don't plot their shared
// corner twice, and equal points give nothing. From (0,0) to (3,1) it visits (0,0), (1,0) and
// (2,1).
template <class F> void ForEachLinePixel(TPoint a, TPoint b, F f) {
    const int dx = std::abs(b.x - a.x);
    const int dy = -std::abs(b.y - a.y);
    const int sx = a.x < b.x ? 1 : -1;
    const int sy = a.y < b.y ? 1 : -1;
    int err = dx + dy;
    int x = a.x;
    int y = a.y;
    while (x != b.x || y != b.y) {
        f(x, y);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

void PaintThinLine(Painter& painter, TPoint a, TPoint b, const Stroke& stroke, DashState& dash) {
    ForEachLinePixel(a, b, [&](int x, int y) {
        // The pattern advances for clipped pixels too, so the dashes don't shift with the clip.
        if (dash.Next())
            painter.Plot(x, y, stroke.rgb, stroke.rop2);
    });
}

// A wide line is a square pen dragged along it; each row of the covered area is written once.
void PaintWideLine(Painter& painter, TPoint a, TPoint b, const Stroke& stroke) {
    const int w = stroke.width;
    const int top = std::min(a.y, b.y) - w / 2;
    const int rows = std::abs(b.y - a.y) + w;
    // Rows start as an inverted range that any pixel replaces; those never reached stay inverted
    // and are skipped below.
    std::vector<std::pair<int, int>> spans(static_cast<size_t>(rows), {INT32_MAX, INT32_MIN});
    ForEachLinePixel(a, b, [&](int x, int y) {
        for (int r = 0; r < w; ++r) {
            auto& s = spans[static_cast<size_t>(y - w / 2 + r - top)];
            s.first = std::min(s.first, x - w / 2);
            s.second = std::max(s.second, x - w / 2 + w);
        }
    });
    for (int r = 0; r < rows; ++r)
        if (spans[static_cast<size_t>(r)].first < spans[static_cast<size_t>(r)].second)
            painter.Span(top + r, spans[static_cast<size_t>(r)].first,
                         spans[static_cast<size_t>(r)].second, stroke.rgb, stroke.rop2);
}

// The columns [x0, x1) of row y inside a box with elliptic corners; x0 >= x1 when none.
std::pair<int, int> RowSpan(const TRect& box, double rx, double ry, int y) {
    if (box.IsEmpty() || y < box.Top || y >= box.Bottom)
        return {0, 0};
    rx = std::min(rx, box.Width() / 2.0);
    ry = std::min(ry, box.Height() / 2.0);
    const double yc = y + 0.5;
    double dy = 0;
    // `dy` is how far the row's centre lies into a corner's curve. With a radius of 0 it stays 0,
    // which also avoids dividing by `ry`.
    if (yc < box.Top + ry)
        dy = box.Top + ry - yc;
    else if (yc > box.Bottom - ry)
        dy = yc - (box.Bottom - ry);
    double dx = 0;
    if (dy > 0) {
        const double t = dy / ry;
        if (t >= 1)
            return {0, 0};
        dx = rx * (1 - std::sqrt(1 - t * t));
    }
    // A pixel belongs to the row when its centre lies within the edges. For a 10 x 10 box with
    // radii of 5, row 0 has dx of about 2.82 and gives [3, 7).
    const int x0 = static_cast<int>(std::ceil(box.Left + dx - 0.5));
    const int x1 = static_cast<int>(std::floor(box.Right - dx - 0.5)) + 1;
    return {x0, x1};
}

} // namespace

void PaintLine(Painter& painter, TPoint from, TPoint to, const Stroke& stroke) {
    PaintPolyline(painter, std::array<TPoint, 2>{from, to}, stroke);
}

void PaintPolyline(Painter& painter, std::span<const TPoint> points, const Stroke& stroke) {
    if (stroke.style == psClear || painter.Empty())
        return;
    const bool wide = stroke.width > 1;
    DashState dash(wide ? std::span<const int>{} : DashPattern(stroke.style));
    for (size_t i = 1; i < points.size(); ++i) {
        if (wide)
            PaintWideLine(painter, points[i - 1], points[i], stroke);
        else
            PaintThinLine(painter, points[i - 1], points[i], stroke, dash);
    }
}

void PaintRoundBox(Painter& painter, const TRect& box, double rx, double ry,
                   std::optional<uint32_t> fill, const Stroke* outline, int outline_width) {
    if (box.IsEmpty() || painter.Empty())
        return;
    const int w = outline ? std::max(outline_width, 1) : 0;
    // The inner box and its radii shrink by the outline's width; without an outline they equal the
    // outer ones and the fill covers the whole shape.
    const TRect inner = box.Inflate(-w, -w);
    const double irx = std::max(0.0, rx - w);
    const double iry = std::max(0.0, ry - w);
    const TRect clip = painter.Clip();
    // Rows outside the clip are passed over before any of the edge arithmetic.
    const int y0 = std::max(box.Top, clip.Top);
    const int y1 = std::min(box.Bottom, clip.Bottom);
    for (int y = y0; y < y1; ++y) {
        const auto [ox0, ox1] = RowSpan(box, rx, ry, y);
        if (ox0 >= ox1)
            continue;
        auto [ix0, ix1] = RowSpan(inner, irx, iry, y);
        if (ix0 >= ix1) {
            // No inside on this row: it is all outline.
            ix0 = ix1 = ox1;
        }
        ix0 = std::max(ix0, ox0);
        ix1 = std::min(ix1, ox1);
        if (fill && ix0 < ix1)
            painter.Span(y, ix0, ix1, *fill);
        if (outline) {
            // Left part, inside and right part don't overlap, so an outline mode such as XOR meets
            // each pixel once. On an all-outline row the left part covers everything and the right
            // one is empty.
            painter.Span(y, ox0, ix0, outline->rgb, outline->rop2);
            painter.Span(y, ix1, ox1, outline->rgb, outline->rop2);
        }
    }
}

} // namespace dw

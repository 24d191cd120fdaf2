/*
 * Paints a window's frame from the outside in: border, caption, then the edge around the client
 * area. Paint builds a FrameLayout from the record's styles and size, and the helpers take their
 * rectangles from it, so positions are decided there and not here. An absent part comes back as an
 * empty rectangle, which the helpers skip. Coordinates are relative to the window's corner; only
 * the title's clip has to be shifted by the context's origin.
 */
#include "platform/winapi/frame_painter.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "platform/graphics/color.h"
#include "platform/graphics/edges.h"
#include "platform/graphics/font_engine.h"
#include "platform/graphics/painter.h"
#include "platform/winapi/frame_layout.h"
#include "platform/winapi/system_metrics.h"

namespace dw {
namespace {

// The caption button glyphs, 9 by 9 pixels, '#' set.
using Glyph = std::array<std::string_view, 9>;
constexpr Glyph kCloseGlyph{".........", ".##....##", "..##..##.", "...####..", "....##...",
                            "...####..", "..##..##.", ".##....##", "........."};
constexpr Glyph kMaxGlyph{"#########", "#########", "#.......#", "#.......#", "#.......#",
                          "#.......#", "#.......#", "#.......#", "#########"};
// Shown in place of kMaxGlyph while the window is maximised, when the same button restores it.
constexpr Glyph kRestoreGlyph{"...######", "...######", "...#....#", ".######.#", ".######.#",
                              ".#....###", ".#....#..", ".#....#..", ".######.."};
constexpr Glyph kMinGlyph{".........", ".........", ".........", ".........", ".........",
                          ".........", ".........", ".######..", ".######.."};

// Only the set pixels are plotted, so the button face shows through and one glyph can be laid over
// another.
void DrawGlyph(Painter& p, const Glyph& glyph, int x, int y, uint32_t rgb) {
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 9; ++col)
            if (glyph[row][col] == '#')
                p.Plot(x + col, y + row, rgb);
}

void DrawButton(const DeviceContext& dc, const TRect& box, const Glyph& glyph, bool pressed,
                bool enabled) {
    if (box.IsEmpty())
        return;
    TRect r = box;
    if (pressed)
        DrawEdge(dc, r, EDGE_SUNKEN, BF_RECT | BF_MIDDLE);
    else
        DrawEdge(dc, r, EDGE_RAISED, BF_RECT | BF_SOFT | BF_MIDDLE);
    Painter p(dc);
    // Centres the 9-pixel glyph, rounding towards the top left, and moves it by one pixel when
    // pressed. A box 16 wide puts it 3 pixels in, or 4 when pressed.
    const int x = box.Left + (box.Width() - 9) / 2 + (pressed ? 1 : 0);
    const int y = box.Top + (box.Height() - 9) / 2 + (pressed ? 1 : 0);
    if (enabled) {
        DrawGlyph(p, glyph, x, y, ToPixel(clBtnText));
    } else {
        // The disabled look is a highlight copy one pixel down and right with the shadow copy over
        // it. In the other order the highlight would cover parts of the shadow.
        DrawGlyph(p, glyph, x + 1, y + 1, ToPixel(clBtnHighlight));
        DrawGlyph(p, glyph, x, y, ToPixel(clBtnShadow));
    }
}

void DrawGradient(Painter& p, const TRect& r, uint32_t from, uint32_t to) {
    const int width = r.Width();
    if (width <= 0)
        return;
    // One row of colours, put on each row: a column at a time would be a fill a pixel.
    const int n = std::max(1, width - 1);
    std::vector<uint32_t> row(static_cast<unsigned>(width));
    // Each colour channel is interpolated on its own, multiplying before dividing to keep
    // precision. With width 5, n is 4 and a channel going from 0 to 200 gets 0, 50, 100, 150, 200,
    // so the last pixel is exactly `to`. A width of 1 gives just `from`, and the lower bound on n
    // avoids a division by zero.
    for (int i = 0; i < width; ++i) {
        uint32_t rgb = 0;
        for (int shift = 0; shift <= 16; shift += 8) {
            const int a = static_cast<int>((from >> shift) & 0xFF);
            const int b = static_cast<int>((to >> shift) & 0xFF);
            rgb |= static_cast<uint32_t>(a + (b - a) * i / n) << shift;
        }
        row[static_cast<size_t>(i)] = rgb;
    }
    for (int y = r.Top; y < r.Bottom; ++y)
        p.Put(r.Left, y, row.data(), width);
}

// The icon is blended over what is already there, so the gradient must be drawn first. A window
// without an icon image still keeps the icon's space, because DrawTitle goes by the layout.
void DrawIcon(Painter& p, const WindowRecord& w, const TRect& box) {
    if (w.icon.empty() || box.IsEmpty())
        return;
    p.Stretch(w.icon.data(), w.icon_width, w.icon_height, Bounds(0, 0, w.icon_width, w.icon_height),
              box, Painter::Blend::Alpha);
}

void DrawTitle(const WindowRecord& w, const DeviceContext& dc, const FrameLayout& layout,
               bool active) {
    if (w.text.empty())
        return;
    const TRect bar = layout.CaptionBar();
    const int left = layout.Icon().IsEmpty() ? bar.Left + 3 : layout.Icon().Right + 3;
    // The title ends 2 pixels before the leftmost button present, or before the bar's end when
    // there is none.
    int right = bar.Right - 2;
    for (const TRect& b : {layout.MinButton(), layout.MaxButton(), layout.CloseButton()})
        if (!b.IsEmpty())
            right = std::min(right, b.Left - 2);
    if (right <= left)
        return;
    const FontHandle* font =
        FontEngine::Instance().Realise({"MS Sans Serif", -11, true, false, false, false});
    if (font == nullptr)
        return;
    // The clip is narrowed on a copy, so the buttons drawn afterwards with `dc` are not cut off.
    // The clip needs the origin added while Draw takes window coordinates. A title that is too
    // long is cut at `right`.
    DeviceContext clipped = dc;
    clipped.clip =
        dc.clip.Intersect(TRect{left, bar.Top, right, bar.Bottom}.Offset(dc.origin.x, dc.origin.y));
    const int y = bar.Top + (bar.Height() - font->Height()) / 2;
    font->Draw(clipped, left, y, w.text, ToPixel(active ? clCaptionText : clInactiveCaptionText));
}

void DrawCaption(const WindowRecord& w, const DeviceContext& dc, const FrameLayout& layout,
                 int pressed) {
    Painter p(dc);
    const TRect bar = layout.CaptionBar();
    const bool active = w.nc_active;
    DrawGradient(p, bar, ToPixel(active ? clActiveCaption : clInactiveCaption),
                 ToPixel(active ? clGradientActiveCaption : clGradientInactiveCaption));
    // CaptionBar() is one row short of the caption's height; this fills that last row.
    p.Fill({bar.Left, bar.Bottom, bar.Right, bar.Bottom + 1}, ToPixel(clBtnFace));
    DrawIcon(p, w, layout.Icon());
    DrawTitle(w, dc, layout, active);
    DrawButton(dc, layout.CloseButton(), kCloseGlyph, pressed == HTCLOSE, true);
    DrawButton(dc, layout.MaxButton(), layout.Maximized() ? kRestoreGlyph : kMaxGlyph,
               pressed == HTMAXBUTTON, layout.MaximizeEnabled());
    DrawButton(dc, layout.MinButton(), kMinGlyph, pressed == HTMINBUTTON, layout.MinimizeEnabled());
}

} // namespace

void FramePainter::Paint(const WindowRecord& w, const DeviceContext& dc, int pressed) {
    const FrameLayout layout(w.style, w.ex_style, w.rect.Width(), w.rect.Height());
    TRect r = layout.Window();
    if (layout.Border() == metrics::kBorder) {
        DrawEdge(dc, r, BDR_OUTER, BF_RECT | BF_MONO | BF_ADJUST);
    } else if (layout.Border() > 0) {
        DrawEdge(dc, r, EDGE_RAISED, BF_RECT | BF_ADJUST);
        Painter p(dc);
        // EDGE_RAISED takes the outer 2 pixels and BF_ADJUST has moved r inside them. The loop
        // fills the rest one ring at a time: two rings for a border of 4, one for 3. The top and
        // bottom strips take the corners, so the side strips run only between them.
        for (int i = 2; i < layout.Border(); ++i) {
            const TRect inner = r.Inflate(-1, -1);
            for (const TRect& strip : {TRect{r.Left, r.Top, r.Right, inner.Top},
                                       TRect{r.Left, inner.Bottom, r.Right, r.Bottom},
                                       TRect{r.Left, inner.Top, inner.Left, inner.Bottom},
                                       TRect{inner.Right, inner.Top, r.Right, inner.Bottom}})
                p.Fill(strip, ToPixel(clBtnFace));
            r = inner;
        }
    }
    if (layout.HasCaption())
        DrawCaption(w, dc, layout, pressed);
    // Growing the client area by the edge width gives the edge's outer bounds. With both styles
    // set, BF_ADJUST shrinks the rectangle after the client edge, so the static edge lands inside
    // it.
    TRect edge = layout.Client().Inflate(layout.Edge(), layout.Edge());
    if (w.ex_style & WS_EX_CLIENTEDGE)
        DrawEdge(dc, edge, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    if (w.ex_style & WS_EX_STATICEDGE)
        DrawEdge(dc, edge, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
}

} // namespace dw

#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/graphics/painter.h"
#include "platform/graphics/pen.h"
#include "platform/system/geometry.h"

namespace dw {

// How a line or an outline is drawn: colour (0x00RRGGBB), width, dash style, raster operation.
struct Stroke {
    uint32_t rgb = 0;
    int width = 1;
    TPenStyle style = psSolid;
    int rop2 = R2_COPYPEN;
};

// A line from `from` to `to` that leaves out its end point, as Windows draws it.
void PaintLine(Painter& painter, TPoint from, TPoint to, const Stroke& stroke);

// Connected lines through `points`; the last point is left out, and a dash pattern runs on
// across the corners.
void PaintPolyline(Painter& painter, std::span<const TPoint> points, const Stroke& stroke);

// The pixels of `box` (right and bottom edges excluded) whose centres lie in a box with
// elliptic corners of radii `rx` and `ry`: 0 gives a rectangle, half the box an ellipse. An
// outline `outline_width` pixels wide runs inside the edge, and the fill covers what is
// within it. Every pixel is written once, so raster operations apply once.
void PaintRoundBox(Painter& painter, const TRect& box, double rx, double ry,
                   std::optional<uint32_t> fill, const Stroke* outline, int outline_width);

} // namespace dw

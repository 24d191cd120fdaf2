#pragma once

#include "platform/graphics/color.h"
#include "platform/graphics/device_context.h"
#include "platform/system/geometry.h"

class TCanvas;

// DrawEdge's borders and flags, with their Windows values.
enum : unsigned {
    BDR_RAISEDOUTER = 0x0001,
    BDR_SUNKENOUTER = 0x0002,
    BDR_RAISEDINNER = 0x0004,
    BDR_SUNKENINNER = 0x0008,
    BDR_OUTER = BDR_RAISEDOUTER | BDR_SUNKENOUTER,
    BDR_INNER = BDR_RAISEDINNER | BDR_SUNKENINNER,
    BDR_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER,
    BDR_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER,
    EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER,
    EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER,
    EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER,
    EDGE_BUMP = BDR_RAISEDOUTER | BDR_SUNKENINNER,
};

enum : unsigned {
    BF_LEFT = 0x0001,
    BF_TOP = 0x0002,
    BF_RIGHT = 0x0004,
    BF_BOTTOM = 0x0008,
    BF_TOPLEFT = BF_TOP | BF_LEFT,
    BF_TOPRIGHT = BF_TOP | BF_RIGHT,
    BF_BOTTOMLEFT = BF_BOTTOM | BF_LEFT,
    BF_BOTTOMRIGHT = BF_BOTTOM | BF_RIGHT,
    BF_RECT = BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM,
    BF_MIDDLE = 0x0800,
    BF_SOFT = 0x1000,
    BF_ADJUST = 0x2000,
    BF_FLAT = 0x4000,
    BF_MONO = 0x8000,
};

namespace dw {

// The classic 3-D border: an outer and an inner line, each one pixel wide, on the sides that
// `flags` names. Top and left take the border's light colour, right and bottom its dark one,
// and the dark lines run the full length, so they own the top-right and bottom-left corners.
//   raised outer: cl3DLight / cl3DDkShadow      raised inner: clBtnHighlight / clBtnShadow
//   sunken outer: clBtnShadow / clBtnHighlight  sunken inner: cl3DDkShadow / cl3DLight
// BF_SOFT swaps the raised top-left colours; BF_FLAT draws the outer line in clBtnShadow and
// the inner in clBtnFace, BF_MONO in clWindowFrame and clWindow. BF_MIDDLE fills the inside
// with clBtnFace (clWindow when flat or mono); BF_ADJUST shrinks `rect` by what was drawn.
void DrawEdge(const DeviceContext& dc, TRect& rect, unsigned edge, unsigned flags);

// A dotted frame one pixel wide, every other pixel inverted, so a second call removes it.
void DrawFocusRect(const DeviceContext& dc, const TRect& rect);

} // namespace dw

// `width` nested one-pixel frames, top and left in `top_color`, right and bottom in
// `bottom_color` (which owns the top-right and bottom-left corners); `rect` shrinks by `width`
// on every side.
void Frame3D(TCanvas& canvas, TRect& rect, TColor top_color, TColor bottom_color, int width);

/*
 * Draws lines, shapes, text and pictures on a bound device context using the canvas's own font,
 * brush and pen. Each drawing call gets its context from Context(), which asks CreateHandle for
 * one if none is bound. Shapes read pen and brush at the moment of the call and go through a
 * Painter; text calls first select font and colours into the context through TextContext.
 * SetHandle remembers the font a context came with, and Refresh puts it back.
 */
#include "platform/graphics/canvas.h"

#include <algorithm>
#include <vector>

#include "platform/graphics/graphic.h"
#include "platform/graphics/painter.h"
#include "platform/graphics/shape_raster.h"
#include "platform/graphics/text_out.h"
#include "platform/system/class_info.h"
#include "platform/system/exception.h"

namespace {

// Keeps red in the low byte, unlike dw::ToPixel: pure red is 0x0000FF here and 0xFF0000 there.
// System colours are resolved first.
uint32_t ToColorRef(TColor color) {
    return static_cast<uint32_t>(ColorToRGB(color)) & 0xFFFFFF;
}

} // namespace

TCanvas::TCanvas() : font_(new TFont()), brush_(new TBrush()), pen_(new TPen()) {}

TCanvas::~TCanvas() {
    // Gives the context its own font back while font_ still exists; after the deletes the context
    // could be left with a font that is gone.
    SetHandle(nullptr);
    delete pen_;
    delete brush_;
    delete font_;
}

const dw::ClassInfo& TCanvas::StaticClass() {
    static const dw::ClassInfo info{"TCanvas", &TPersistent::StaticClass(), {}, {}, {}};
    return info;
}

const dw::ClassInfo& TCanvas::ClassType() const {
    return StaticClass();
}

void TCanvas::CreateHandle() {
    throw Exception("Canvas does not allow drawing");
}

HDC TCanvas::Handle() {
    return &Context();
}

void TCanvas::SetHandle(HDC dc) {
    if (dc == dc_)
        return;
    // Must run before dc_ changes, or the old context's font would be written into the new one.
    Refresh();
    dc_ = dc;
    saved_font_ = dc ? dc->font : nullptr;
}

dw::DeviceContext& TCanvas::Context() {
    if (!dc_)
        CreateHandle();
    // CreateHandle is virtual, and an override may return without binding a context.
    if (!dc_)
        throw Exception("Canvas does not allow drawing");
    return *dc_;
}

dw::DeviceContext& TCanvas::TextContext() {
    dw::DeviceContext& dc = Context();
    // Selected anew on each text call, so changes to font or brush between calls take effect.
    dc.font = font_->Handle();
    dc.text_color = ToColorRef(font_->Color());
    dc.bk_color = ToColorRef(brush_->Color());
    dc.opaque = brush_->Style() != bsClear;
    return dc;
}

void TCanvas::Refresh() {
    if (dc_)
        dc_->font = saved_font_;
}

TRect TCanvas::ClipRect() {
    return dw::Painter(Context()).Clip();
}

void TCanvas::MoveTo(int x, int y) {
    pen_pos_ = {x, y};
}

void TCanvas::LineTo(int x, int y) {
    const TPoint to{x, y};
    const TPoint line[] = {pen_pos_, to};
    Polyline(line);
    // Moved only after the line is drawn, so an exception leaves the pen where it was.
    pen_pos_ = to;
}

void TCanvas::Polyline(std::span<const TPoint> points) {
    dw::Painter painter(Context());
    // A pen width of 0 still draws a one-pixel line.
    const dw::Stroke stroke{dw::ToPixel(pen_->Color()), std::max(pen_->Width(), 1), pen_->Style(),
                            PenModeToRop2(pen_->Mode())};
    dw::PaintPolyline(painter, points, stroke);
}

void TCanvas::FillRect(const TRect& r) {
    // The context is obtained before the brush is checked, so a canvas without one calls
    // CreateHandle even with bsClear.
    dw::Painter painter(Context());
    if (brush_->Style() != bsClear)
        painter.Fill(r, dw::ToPixel(brush_->Color()));
}

void TCanvas::FrameRect(const TRect& r) {
    dw::Painter painter(Context());
    if (brush_->Style() == bsClear || r.IsEmpty())
        return;
    const uint32_t rgb = dw::ToPixel(brush_->Color());
    painter.Fill({r.Left, r.Top, r.Right, r.Top + 1}, rgb);
    painter.Fill({r.Left, r.Bottom - 1, r.Right, r.Bottom}, rgb);
    // The sides leave out the corner rows already filled: for a frame from 0 to 5 in height they
    // cover rows 1 to 3.
    painter.Fill({r.Left, r.Top + 1, r.Left + 1, r.Bottom - 1}, rgb);
    painter.Fill({r.Right - 1, r.Top + 1, r.Right, r.Bottom - 1}, rgb);
}

// Shared by Rectangle, RoundRect and Ellipse, which differ only in the corner radii: 0 for square
// corners, half the box for an ellipse, so a 20 by 10 ellipse passes 10 and 5.
void TCanvas::Outline(int left, int top, int right, int bottom, double rx, double ry) {
    dw::Painter painter(Context());
    std::optional<uint32_t> fill;
    if (brush_->Style() != bsClear)
        fill = dw::ToPixel(brush_->Color());
    if (pen_->Style() == psClear) {
        // Without a pen Windows fills one pixel less to the right and bottom.
        dw::PaintRoundBox(painter, {left, top, right - 1, bottom - 1}, rx, ry, fill, nullptr, 0);
        return;
    }
    const int w = std::max(pen_->Width(), 1);
    TRect box{left, top, right, bottom};
    // With w = 3, left = 10 and right = 20 the box runs from 9 to 21, so the pen covers 9 to 11
    // and 18 to 20, centred on edge pixels 10 and 19. A psInsideFrame pen keeps the given box.
    if (pen_->Style() != psInsideFrame && w > 1) {
        // A wide pen is centred on the figure's edge, as Windows draws it.
        box = {left - w / 2, top - w / 2, right - 1 - w / 2 + w, bottom - 1 - w / 2 + w};
        // The radius grows as far as the edge moved out, by 1 for w = 3. Zero stays zero, to keep
        // rectangles square-cornered.
        if (rx > 0)
            rx += w / 2.0 - 0.5;
        if (ry > 0)
            ry += w / 2.0 - 0.5;
    }
    const dw::Stroke stroke{dw::ToPixel(pen_->Color()), w, psSolid, PenModeToRop2(pen_->Mode())};
    dw::PaintRoundBox(painter, box, rx, ry, fill, &stroke, w);
}

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
    Outline(left, top, right, bottom, 0, 0);
}

void TCanvas::RoundRect(int left, int top, int right, int bottom, int cx, int cy) {
    Outline(left, top, right, bottom, cx / 2.0, cy / 2.0);
}

void TCanvas::Ellipse(int left, int top, int right, int bottom) {
    Outline(left, top, right, bottom, (right - left) / 2.0, (bottom - top) / 2.0);
}

TColor TCanvas::Pixels(int x, int y) {
    const std::optional<uint32_t> p = dw::Painter(Context()).Get(x, y);
    return p ? dw::FromPixel(*p) : -1;
}

void TCanvas::SetPixels(int x, int y, TColor color) {
    dw::Painter(Context()).Plot(x, y, dw::ToPixel(color));
}

void TCanvas::TextOut(int x, int y, const AnsiString& text) {
    const dw::DeviceContext& dc = TextContext();
    dw::ExtTextOut(dc, x, y, static_cast<unsigned>(text_flags_), nullptr, text);
    // Text 35 wide drawn at x = 10 leaves the pen at 45, with y unchanged.
    pen_pos_ = {x + dc.font->TextWidth(text), y};
}

void TCanvas::TextRect(const TRect& r, int x, int y, const AnsiString& text) {
    const dw::DeviceContext& dc = TextContext();
    unsigned options = ETO_CLIPPED | static_cast<unsigned>(text_flags_);
    // Clipping applies in either case; the brush decides only whether the background is filled.
    if (brush_->Style() != bsClear)
        options |= ETO_OPAQUE;
    dw::ExtTextOut(dc, x, y, options, &r, text);
}

int TCanvas::TextWidth(const AnsiString& text) {
    return TextExtent(text).cx;
}

int TCanvas::TextHeight(const AnsiString& text) {
    return TextExtent(text).cy;
}

TSize TCanvas::TextExtent(const AnsiString& text) {
    // Measuring selects the font into the context too, so it needs a context just as drawing does.
    const dw::FontHandle* font = TextContext().font;
    return {font->TextWidth(text), font->Height()};
}

void TCanvas::Draw(int x, int y, const TGraphic* graphic) {
    if (graphic && !graphic->Empty())
        graphic->Draw(*this, Bounds(x, y, graphic->Width(), graphic->Height()));
}

void TCanvas::StretchDraw(const TRect& r, const TGraphic* graphic) {
    if (graphic && !graphic->Empty())
        graphic->Draw(*this, r);
}

void TCanvas::CopyRect(const TRect& dest, TCanvas* canvas, const TRect& source) {
    dw::DeviceContext& target = Context();
    const dw::DeviceContext& from = canvas->Context();
    if (!from.raster || source.IsEmpty())
        return;
    // Copied out first, so that a canvas may copy onto itself.
    const TRect in = source.Offset(from.origin.x, from.origin.y);
    // Only pixels inside the raster can be read; a source wholly outside it copies nothing.
    const TRect readable = in.Intersect(from.raster->Bounds());
    if (readable.IsEmpty())
        return;
    std::vector<uint32_t> pixels(static_cast<size_t>(readable.Width()) * readable.Height());
    for (int y = readable.Top; y < readable.Bottom; ++y)
        std::copy(from.raster->Row(y) + readable.Left, from.raster->Row(y) + readable.Right,
                  pixels.begin() + static_cast<ptrdiff_t>(y - readable.Top) * readable.Width());
    // The whole source rectangle is passed, not the readable part, so the scale holds. If a source
    // 20 wide starts 5 left of the raster, 15 columns are read, yet its rectangle runs from -5 to
    // 15 and a dest 40 wide still means doubling.
    dw::Painter(target).Stretch(pixels.data(), readable.Width(), readable.Height(),
                                in.Offset(-readable.Left, -readable.Top), dest,
                                dw::Painter::Blend::Copy);
}

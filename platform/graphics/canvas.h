#pragma once

#include <span>

#include "platform/graphics/brush.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/font.h"
#include "platform/graphics/pen.h"
#include "platform/system/ansi_string.h"
#include "platform/system/geometry.h"
#include "platform/system/object.h"

class TGraphic;

// Draws on a device context with its own font, brush and pen. Coordinates are the context's;
// everything drawn stays inside the context's clip. Drawing (and measuring) with no context
// asks CreateHandle for one, which throws Exception "Canvas does not allow drawing" here;
// a canvas bound to a control overrides it.
class TCanvas : public TPersistent {
public:
    TCanvas();
    ~TCanvas() override;
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    const dw::ClassInfo& ClassType() const override;
    static const dw::ClassInfo& StaticClass();

    // The context drawn on, created by CreateHandle when there is none.
    HDC Handle();
    // Binds a context (nullptr: none). The font the context had is selected back into it when
    // the canvas lets it go.
    void SetHandle(HDC dc);
    bool HandleAllocated() const { return dc_ != nullptr; }

    TFont* Font() const { return font_; }
    void SetFont(const TFont* font) { font_->Assign(*font); }
    TBrush* Brush() const { return brush_; }
    void SetBrush(const TBrush* brush) { brush_->Assign(*brush); }
    TPen* Pen() const { return pen_; }
    void SetPen(const TPen* pen) { pen_->Assign(*pen); }

    TPoint PenPos() const { return pen_pos_; }
    void SetPenPos(TPoint p) { pen_pos_ = p; }
    void MoveTo(int x, int y);
    // A pen line from PenPos to (x, y), the end point left out; PenPos becomes (x, y).
    void LineTo(int x, int y);
    // Pen lines through the points, the last one left out; PenPos is not used or moved.
    void Polyline(std::span<const TPoint> points);

    // The rectangle (right and bottom edges excluded) in the brush; nothing with bsClear.
    void FillRect(const TRect& r);
    // A one-pixel frame along the inside of the rectangle, in the brush's colour.
    void FrameRect(const TRect& r);
    // An outline in the pen and the inside in the brush; bsClear leaves the inside alone and
    // psClear draws no outline (the figure is then one pixel smaller to the right and bottom).
    void Rectangle(int left, int top, int right, int bottom);
    void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    // Corners rounded by an ellipse `cx` wide and `cy` high.
    void RoundRect(int left, int top, int right, int bottom, int cx, int cy);
    void Ellipse(int left, int top, int right, int bottom);
    void Ellipse(const TRect& r) { Ellipse(r.Left, r.Top, r.Right, r.Bottom); }

    // The colour at a point; -1 (CLR_INVALID) outside the clip.
    TColor Pixels(int x, int y);
    void SetPixels(int x, int y, TColor color);

    // Text in the font, its cell filled with the brush colour unless the brush is bsClear.
    // PenPos moves to the end of the text.
    void TextOut(int x, int y, const AnsiString& text);
    // Text clipped to `r`; `r` is filled with the brush colour first unless the brush is bsClear.
    void TextRect(const TRect& r, int x, int y, const AnsiString& text);
    int TextWidth(const AnsiString& text);
    // The font's cell height.
    int TextHeight(const AnsiString& text);
    TSize TextExtent(const AnsiString& text);
    // ExtTextOut options added to every text call; ETO_RTLREADING is the one that matters.
    int TextFlags() const { return text_flags_; }
    void SetTextFlags(int flags) { text_flags_ = flags; }

    // The picture at its own size with its top-left corner at (x, y).
    void Draw(int x, int y, const TGraphic* graphic);
    void StretchDraw(const TRect& r, const TGraphic* graphic);
    // The `source` part of another canvas (or this one) scaled into `dest`.
    void CopyRect(const TRect& dest, TCanvas* canvas, const TRect& source);

    // The clip, in the context's coordinates.
    TRect ClipRect();
    // Lets go of what the canvas selected into its context.
    void Refresh();

protected:
    virtual void CreateHandle();

private:
    dw::DeviceContext& Context();
    // Selects the font, text colour and background into the context, as text calls need.
    dw::DeviceContext& TextContext();
    void Outline(int left, int top, int right, int bottom, double rx, double ry);

    dw::DeviceContext* dc_ = nullptr;
    const dw::FontHandle* saved_font_ = nullptr;
    TFont* font_;
    TBrush* brush_;
    TPen* pen_;
    TPoint pen_pos_;
    int text_flags_ = 0;
};

namespace dw {

// Lends a device context to a canvas for one drawing and takes it back however the drawing
// ends.
class LentHandle {
public:
    LentHandle(TCanvas& canvas, HDC dc) : canvas_(canvas) { canvas_.SetHandle(dc); }
    ~LentHandle() { canvas_.SetHandle(nullptr); }
    LentHandle(const LentHandle&) = delete;
    LentHandle& operator=(const LentHandle&) = delete;

private:
    TCanvas& canvas_;
};

} // namespace dw

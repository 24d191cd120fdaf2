/*
 * Draws a caption inside up to three nested rings: outer bevel, border and inner bevel. Paint
 * works inwards on one shrinking rectangle, while FrameInset adds up the same widths for placing
 * children, so the two must change together. Setters that alter a ring realign the children and
 * repaint through FrameChanged. The single border is different: it belongs to the window's own
 * frame, so it is set through window styles and stays outside the client area.
 */
#include "platform/controls/panel.h"

#include "platform/graphics/canvas.h"
#include "platform/graphics/edges.h"
#include "platform/graphics/font_handle.h"
#include "platform/system/property.h"
#include "platform/winapi/window_styles.h"

namespace {

// Frame3D shrinks r by the width it draws, so the caller goes on with what is left inside. bvNone
// leaves r untouched, while bvSpace uses up the width in the face colour and so shows as a plain
// gap.
void DrawBevel(TCanvas& canvas, TRect& r, TBevelCut cut, TColor face, int width) {
    switch (cut) {
    case bvNone:
        return;
    case bvLowered:
        Frame3D(canvas, r, clBtnShadow, clBtnHighlight, width);
        return;
    case bvRaised:
        Frame3D(canvas, r, clBtnHighlight, clBtnShadow, width);
        return;
    case bvSpace:
        Frame3D(canvas, r, face, face, width);
        return;
    }
}

} // namespace

TPanel::TPanel(TComponent* owner) : TCustomControl(owner) {
    SetControlStyle(ControlStyle() << csAcceptsControls << csOpaque);
    SetBounds(Left(), Top(), 185, 41);
    SetColor(clBtnFace);
}

void TPanel::SetBevelOuter(TBevelCut v) {
    if (FBevelOuter == v)
        return;
    FBevelOuter = v;
    FrameChanged();
}

void TPanel::SetBevelInner(TBevelCut v) {
    if (FBevelInner == v)
        return;
    FBevelInner = v;
    FrameChanged();
}

void TPanel::SetBevelWidth(TBevelWidth v) {
    // Clamped before the comparison, so passing 0 when the width is already 1 changes nothing.
    if (v < 1)
        v = 1;
    if (FBevelWidth == v)
        return;
    FBevelWidth = v;
    FrameChanged();
}

void TPanel::SetBorderWidth(TBorderWidth v) {
    if (v < 0)
        v = 0;
    if (FBorderWidth == v)
        return;
    FBorderWidth = v;
    FrameChanged();
}

void TPanel::SetBorderStyle(TBorderStyle v) {
    // Anything other than bsSingle counts as no border, so the field holds just these two values.
    if (v != bsSingle)
        v = bsNone;
    if (FBorderStyle == v)
        return;
    FBorderStyle = v;
    // A window that already exists has its styles worked out again by CreateParams and written to
    // it, and then its frame is rebuilt. Without a window there is nothing to update, as
    // CreateParams reads the field when one is made.
    if (HandleAllocated()) {
        TCreateParams p;
        CreateParams(p);
        SetWindowLongA(Handle(), GWL_STYLE, static_cast<LONG>(p.Style));
        SetWindowLongA(Handle(), GWL_EXSTYLE, static_cast<LONG>(p.ExStyle));
        RecreateFrame();
    }
    FrameChanged();
}

void TPanel::SetAlignment(TAlignment v) {
    if (FAlignment == v)
        return;
    FAlignment = v;
    // Alignment moves only the caption, so the children need no realigning.
    Invalidate();
}

void TPanel::FrameChanged() {
    // AlignClientRect depends on the ring widths, so aligned children have to move before the
    // repaint.
    Realign();
    Invalidate();
}

void TPanel::CreateParams(TCreateParams& p) {
    TCustomControl::CreateParams(p);
    // Ctl3D chooses between a sunken edge, an extended style, and a thin line, a plain style. That
    // is why a change of border has to write both style words.
    if (FBorderStyle == bsSingle) {
        if (Ctl3D())
            p.ExStyle |= WS_EX_CLIENTEDGE;
        else
            p.Style |= WS_BORDER;
    }
}

void TPanel::BoundsChanged(const TRect& old_bounds) {
    TCustomControl::BoundsChanged(old_bounds);
    // A move alone changes nothing inside the panel, so only a new width or height causes the full
    // repaint.
    if (FFullRepaint && (old_bounds.Width() != Width() || old_bounds.Height() != Height()))
        Invalidate();
}

// A bevel counts unless it is bvNone, so bvSpace takes room as well. With both bevels in use, a
// bevel width of 1 and a border width of 2, the inset is 2 + 1 + 1 = 4.
int TPanel::FrameInset() const {
    int inset = FBorderWidth;
    if (FBevelOuter != bvNone)
        inset += FBevelWidth;
    if (FBevelInner != bvNone)
        inset += FBevelWidth;
    return inset;
}

TRect TPanel::AlignClientRect() const {
    const TRect r = ClientRect();
    const int i = FrameInset();
    // With an inset of 4, a client area of 185 by 41 leaves 4, 4, 181, 37 for the children.
    return {r.Left + i, r.Top + i, r.Right - i, r.Bottom - i};
}

void TPanel::Paint() {
    TCanvas& c = *Canvas();
    TRect r = ClientRect();
    // The order is the layout: each call draws at the edge of r and leaves the smaller rectangle
    // to the next, so the fill below covers only the middle.
    DrawBevel(c, r, FBevelOuter, Color(), FBevelWidth);
    Frame3D(c, r, Color(), Color(), FBorderWidth);
    DrawBevel(c, r, FBevelInner, Color(), FBevelWidth);
    c.Brush()->SetStyle(bsSolid);
    c.Brush()->SetColor(Color());
    c.FillRect(r);

    const AnsiString caption = Caption();
    if (caption.empty())
        return;
    c.SetFont(Font());
    // A clear brush keeps the text from painting a background box of its own over the face.
    c.Brush()->SetStyle(bsClear);
    const TSize size = c.TextExtent(caption);
    TAlignment a = FAlignment;
    // Right-to-left layout swaps left and right for this drawing only; FAlignment keeps its value.
    if (UseRightToLeftAlignment() && a != taCenter)
        a = a == taLeftJustify ? taRightJustify : taLeftJustify;
    int x = r.Left;
    if (a == taCenter)
        x = r.Left + (r.Width() - size.cx) / 2;
    else if (a == taRightJustify)
        x = r.Right - size.cx;
    // Text 13 high in a rectangle from 1 to 40 starts at 1 + (39 - 13) / 2 = 14.
    const int y = r.Top + (r.Height() - size.cy) / 2;
    // The caption stays inside the bevels however long it is.
    c.TextRect(r, x, y, caption);
}

void TPanel::CMCtl3DChanged(TMessage& m) {
    TCustomControl::WndProc(m);
    // Ctl3D affects the window styles only when there is a single border, so otherwise the base
    // class's handling is enough.
    if (FBorderStyle == bsSingle && HandleAllocated()) {
        TCreateParams p;
        CreateParams(p);
        SetWindowLongA(Handle(), GWL_STYLE, static_cast<LONG>(p.Style));
        SetWindowLongA(Handle(), GWL_EXSTYLE, static_cast<LONG>(p.ExStyle));
        RecreateFrame();
        FrameChanged();
    }
}

void TPanel::WndProc(TMessage& m) {
    switch (m.Msg) {
    case CM_CTL3DCHANGED:
        CMCtl3DChanged(m);
        break;
    default:
        TCustomControl::WndProc(m);
    }
}

const dw::ClassInfo& TPanel::StaticClass() {
    using C = TPanel;
    const std::vector<std::pair<const char*, TBevelCut>> cuts = {
        {"bvNone", bvNone}, {"bvLowered", bvLowered}, {"bvRaised", bvRaised}, {"bvSpace", bvSpace}};
    // Values set through this table pass through the setters, so a BevelWidth of 0 ends up as 1.
    // Both bevel properties share one list of names.
    static const dw::ClassInfo info{
        "TPanel",
        &TCustomControl::StaticClass(),
        {
            dw::EnumProperty<C, TBevelCut>(
                "BevelOuter", [](const C& c) { return c.BevelOuter(); },
                [](C& c, TBevelCut v) { c.SetBevelOuter(v); }, cuts, bvRaised),
            dw::EnumProperty<C, TBevelCut>(
                "BevelInner", [](const C& c) { return c.BevelInner(); },
                [](C& c, TBevelCut v) { c.SetBevelInner(v); }, cuts, bvNone),
            dw::IntProperty<C>(
                "BevelWidth", [](const C& c) { return c.BevelWidth(); },
                [](C& c, int v) { c.SetBevelWidth(v); }, 1),
            dw::IntProperty<C>(
                "BorderWidth", [](const C& c) { return c.BorderWidth(); },
                [](C& c, int v) { c.SetBorderWidth(v); }, 0),
            dw::EnumProperty<C, TBorderStyle>(
                "BorderStyle", [](const C& c) { return c.BorderStyle(); },
                [](C& c, TBorderStyle v) { c.SetBorderStyle(v); },
                {{"bsNone", bsNone}, {"bsSingle", bsSingle}}, bsNone),
            dw::EnumProperty<C, TAlignment>(
                "Alignment", [](const C& c) { return c.Alignment(); },
                [](C& c, TAlignment v) { c.SetAlignment(v); },
                {{"taLeftJustify", taLeftJustify},
                 {"taRightJustify", taRightJustify},
                 {"taCenter", taCenter}},
                taCenter),
            dw::BoolProperty<C>(
                "FullRepaint", [](const C& c) { return c.FullRepaint(); },
                [](C& c, bool v) { c.SetFullRepaint(v); }, true),
            dw::ColorProperty<C>(
                "Color", [](const C& c) { return c.Color(); },
                [](C& c, TColor v) { c.SetColor(v); }, clBtnFace),
            dw::BoolProperty<C>(
                "ParentColor", [](const C& c) { return c.ParentColor(); },
                [](C& c, bool v) { c.SetParentColor(v); }, false),
        },
        {},
        [](TComponent* owner) -> TComponent* { return new TPanel(owner); }};
    return info;
}

const dw::ClassInfo& TPanel::ClassType() const {
    return StaticClass();
}

/*
 * Turns mouse, accelerator and enable messages into a push button's look and its clicks. The
 * handlers work on two pieces of state: FDown, whether the button stays down in its group, and
 * FState, the look that Paint draws. SetState changes FState and asks for the repaint.
 * UpdateExclusive tells sibling buttons of a change with CM_BUTTONPRESSED, which CMButtonPressed
 * answers on their side. Paint frames the face, measures glyph and caption, and draws them where
 * PlaceContent puts them.
 */
#include "platform/controls/speed_button.h"

#include "platform/controls/win_control.h"
#include "platform/graphics/accel_text.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/edges.h"
#include "platform/graphics/painter.h"
#include "platform/system/property.h"

namespace {

// Which of the glyph's images shows a state; -1 for a disabled one drawn from the up image.
int GlyphIndex(TButtonState state, int glyphs) {
    // A missing image falls back to another: with three images bsExclusive borrows the down image,
    // 2; with one or two both pressed states show image 0.
    switch (state) {
    case bsUp:
        return 0;
    case bsDisabled:
        return glyphs > 1 ? 1 : -1;
    case bsDown:
        return glyphs > 2 ? 2 : 0;
    case bsExclusive:
        return glyphs > 3 ? 3 : (glyphs > 2 ? 2 : 0);
    }
    return 0;
}

// The image's parts darker than a light grey, at `at`: in highlight one pixel down and right,
// then in shadow over it.
void EmbossDarkParts(dw::Painter& painter, const dw::Raster& image, TPoint at, TSize size,
                     uint32_t key) {
    // Only `size` pixels from the image's top left corner are read, so in a strip that is the up
    // image. Grey 0x808080 has a luma of 128 and is drawn; 0xC0C0C0 has 192 and is left out.
    for (int pass = 0; pass < 2; ++pass) {
        const uint32_t ink = dw::ToPixel(pass == 0 ? clBtnHighlight : clBtnShadow);
        const int shift = pass == 0 ? 1 : 0;
        for (int iy = 0; iy < size.cy; ++iy)
            for (int ix = 0; ix < size.cx; ++ix) {
                const uint32_t p = image.Pixel(ix, iy) & 0xFFFFFF;
                const unsigned luma =
                    ((p >> 16 & 0xFF) * 30 + (p >> 8 & 0xFF) * 59 + (p & 0xFF) * 11) / 100;
                if (p != key && luma < 0xC0)
                    painter.Plot(at.x + ix + shift, at.y + iy + shift, ink);
            }
    }
}

struct ButtonLayout {
    TPoint glyph;
    TPoint text;
};

// Places glyph and caption in `client` along the layout's axis; the other axis centres them.
ButtonLayout PlaceContent(const TRect& client, TSize glyph, TSize text, TButtonLayout layout,
                          int margin, int spacing) {
    const bool across = layout == blGlyphLeft || layout == blGlyphRight;
    const TSize room{client.Width(), client.Height()};
    ButtonLayout out;
    if (across) {
        out.glyph.y = (room.cy - glyph.cy + 1) / 2;
        out.text.y = (room.cy - text.cy + 1) / 2;
    } else {
        out.glyph.x = (room.cx - glyph.cx + 1) / 2;
        out.text.x = (room.cx - text.cx + 1) / 2;
    }
    const int avail = across ? room.cx : room.cy;
    const int g = across ? glyph.cx : glyph.cy;
    const int t = across ? text.cx : text.cy;
    // With one of the two absent there is no gap to keep. This also turns a spacing of -1 into 0,
    // so a lone glyph is centred below, not put a third of the way in.
    if (g == 0 || t == 0)
        spacing = 0;
    // Take a room of 100, a glyph of 16 and a caption of 40. Spacing 4 gives a margin of (100 - 16
    // - 4 - 40 + 1) / 2 = 20. Spacing -1 splits the free 44 in three: margin and spacing get 14
    // each, and 16 remain at the far end.
    if (margin == -1) {
        if (spacing == -1) {
            margin = (avail - g - t) / 3;
            spacing = margin;
        } else {
            margin = (avail - g - spacing - t + 1) / 2;
        }
    } else if (spacing == -1) {
        // Centres the caption in what the fixed margin and the glyph leave: in that room a margin
        // of 10 gives (100 - 10 - 16 - 40) / 2 = 17.
        spacing = (avail - margin - g - t) / 2;
    }
    switch (layout) {
    case blGlyphLeft:
        out.glyph.x = margin;
        out.text.x = margin + g + spacing;
        break;
    case blGlyphRight:
        out.glyph.x = avail - margin - g;
        out.text.x = out.glyph.x - spacing - t;
        break;
    case blGlyphTop:
        out.glyph.y = margin;
        out.text.y = margin + g + spacing;
        break;
    case blGlyphBottom:
        out.glyph.y = avail - margin - g;
        out.text.y = out.glyph.y - spacing - t;
        break;
    }
    out.glyph = {out.glyph.x + client.Left, out.glyph.y + client.Top};
    out.text = {out.text.x + client.Left, out.text.y + client.Top};
    return out;
}

// Half open: at a width of 23, x = 22 is inside and x = 23 is not.
bool Inside(const TControl& c, int x, int y) {
    return x >= 0 && x < c.Width() && y >= 0 && y < c.Height();
}

} // namespace

TSpeedButton::TSpeedButton(TComponent* owner)
    : TGraphicControl(owner), FGlyph(std::make_unique<TBitmap>()) {
    // Clicks come from the button's own press and release, not from TControl's.
    SetControlStyle(TControlStyle{csCaptureMouse, csDoubleClicks, csSetCaption});
    SetBounds(Left(), Top(), 23, 22);
    FGlyph->OnChange = TNotifyEvent(this, &TSpeedButton::GlyphChanged);
}

TSpeedButton::~TSpeedButton() = default;

void TSpeedButton::GlyphChanged(TObject*) {
    // A strip of square images tells how many it holds.
    if (FGlyph->Height() > 0 && FGlyph->Width() % FGlyph->Height() == 0) {
        // A 32 by 16 strip sets the count to 2; an 80 by 16 one would hold five, so the former
        // count stays. A later SetNumGlyphs overrides this.
        const int n = FGlyph->Width() / FGlyph->Height();
        if (n >= 1 && n <= 4)
            FNumGlyphs = n;
    }
    Invalidate();
}

// DrawGlyph and Paint divide by the count, so it must never be 0.
void TSpeedButton::SetNumGlyphs(TNumGlyphs v) {
    if (v < 1)
        v = 1;
    else if (v > 4)
        v = 4;
    if (FNumGlyphs == v)
        return;
    FNumGlyphs = v;
    Invalidate();
}

void TSpeedButton::SetLayout(TButtonLayout v) {
    if (FLayout == v)
        return;
    FLayout = v;
    Invalidate();
}

void TSpeedButton::SetMargin(int v) {
    if (v < -1)
        v = -1;
    if (FMargin == v)
        return;
    FMargin = v;
    Invalidate();
}

void TSpeedButton::SetSpacing(int v) {
    if (FSpacing == v)
        return;
    FSpacing = v;
    Invalidate();
}

void TSpeedButton::SetFlat(bool v) {
    if (FFlat == v)
        return;
    FFlat = v;
    Invalidate();
}

// The message goes out after the change and so reaches the group just joined: if this button is
// down, the one down there comes up.
void TSpeedButton::SetGroupIndex(int v) {
    if (FGroupIndex == v)
        return;
    FGroupIndex = v;
    UpdateExclusive();
}

void TSpeedButton::SetAllowAllUp(bool v) {
    if (FAllowAllUp == v)
        return;
    FAllowAllUp = v;
    UpdateExclusive();
}

void TSpeedButton::SetDown(bool v) {
    if (FGroupIndex == 0)
        v = false;
    if (FDown == v)
        return;
    // The one button down in a group without AllowAllUp stays down until another goes down.
    if (FDown && !FAllowAllUp)
        return;
    FDown = v;
    // A disabled button keeps its disabled look and only remembers FDown; CMEnabledChanged shows
    // it on enabling.
    if (Enabled())
        SetState(v ? bsExclusive : bsUp);
    // The siblings read FDown back through Down(), so it has to be set before they are told.
    if (v)
        UpdateExclusive();
}

void TSpeedButton::SetState(TButtonState v) {
    if (FState == v)
        return;
    FState = v;
    Invalidate();
}

// Reaches only direct children of the same parent. Without a parent it does nothing, so a group
// set earlier is announced to no one.
void TSpeedButton::UpdateExclusive() {
    if (FGroupIndex == 0 || !Parent())
        return;
    TWinControl* parent = Parent();
    for (int i = 0; i < parent->ControlCount(); ++i)
        if (auto* b = dynamic_cast<TSpeedButton*>(parent->Controls(i)); b && b != this)
            b->Perform(CM_BUTTONPRESSED, static_cast<WPARAM>(FGroupIndex),
                       reinterpret_cast<LPARAM>(this));
}

// A sender that is up lets nobody up and only passes on its AllowAllUp. The fields are written
// directly because SetDown would refuse the release without AllowAllUp, and SetAllowAllUp would
// send the message round again.
void TSpeedButton::CMButtonPressed(TMessage& m) {
    auto* sender = reinterpret_cast<TSpeedButton*>(m.LParam);
    if (static_cast<int>(m.WParam) != FGroupIndex || sender == this)
        return;
    if (sender->Down() && FDown) {
        FDown = false;
        SetState(bsUp);
    }
    FAllowAllUp = sender->AllowAllUp();
}

// A button already down keeps its bsExclusive look while pressed. FDragging marks a press that
// began here; MouseMove and MouseUp change nothing without it.
void TSpeedButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TGraphicControl::MouseDown(button, shift, x, y);
    if (button != mbLeft || !Enabled())
        return;
    if (!FDown)
        SetState(bsDown);
    FDragging = true;
}

void TSpeedButton::MouseMove(TShiftState shift, int x, int y) {
    TGraphicControl::MouseMove(shift, x, y);
    if (!FDragging)
        return;
    if (Inside(*this, x, y))
        SetState(FDown ? bsExclusive : bsDown);
    else
        SetState(FDown ? bsExclusive : bsUp);
}

void TSpeedButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    TGraphicControl::MouseUp(button, shift, x, y);
    if (button != mbLeft || !FDragging)
        return;
    FDragging = false;
    const bool click = Inside(*this, x, y);
    // Without AllowAllUp a button already down in its group stays down, yet the release still
    // counts as a click.
    if (click && FGroupIndex != 0 && (!FDown || FAllowAllUp)) {
        FDown = !FDown;
        if (FDown)
            UpdateExclusive();
    }
    SetState(FDown ? bsExclusive : bsUp);
    // The click comes last: its handler may free the button.
    if (click)
        Click();
}

// Raises the click alone: FDown and FState stay as they are, so in a group the accelerator does
// not press the button down.
void TSpeedButton::CMDialogChar(TMessage& m) {
    if (dw::IsAccel(static_cast<unsigned>(m.WParam), Caption()) && Enabled() && Visible() &&
        Parent() && Parent()->Showing()) {
        m.Result = 1;
        Click();
    }
}

// Disabling drops a press in progress, so the release that follows is no click. FDown is kept and
// decides the look on enabling.
void TSpeedButton::CMEnabledChanged(TMessage&) {
    if (!Enabled()) {
        FDragging = false;
        SetState(bsDisabled);
    } else {
        SetState(FDown ? bsExclusive : bsUp);
    }
}

// The flag is kept for buttons that are not flat too, but only a flat, enabled one looks different
// under the pointer.
void TSpeedButton::CMMouseEnter(TMessage&) {
    FMouseInControl = true;
    if (FFlat && Enabled())
        Invalidate();
}

void TSpeedButton::CMMouseLeave(TMessage&) {
    FMouseInControl = false;
    if (FFlat && Enabled())
        Invalidate();
}

void TSpeedButton::DrawGlyph(TCanvas& canvas, int x, int y) const {
    if (FGlyph->Empty())
        return;
    // A 64 by 16 strip of 4 gives w = 16, and bsDown, image 2, is cut out from x = 32.
    const int w = FGlyph->Width() / FNumGlyphs;
    const int h = FGlyph->Height();
    const int index = GlyphIndex(FState, FNumGlyphs);
    dw::Painter painter(*canvas.Handle());
    const uint32_t key = dw::ToPixel(FGlyph->TransparentColor());
    const dw::Raster& image = FGlyph->Image();
    if (index >= 0) {
        painter.Stretch(image.Data(), image.Width(), image.Height(), Bounds(index * w, 0, w, h),
                        Bounds(x, y, w, h), dw::Painter::Blend::ColorKey, key);
        return;
    }
    // No disabled image: the dark parts of the up image, embossed.
    EmbossDarkParts(painter, image, {x, y}, {w, h}, key);
}

void TSpeedButton::Paint() {
    TCanvas& c = *Canvas();
    const bool pressed = FState == bsDown || FState == bsExclusive;
    TRect r = ClientRect();
    HDC dc = c.Handle();
    if (FFlat) {
        // DrawAccelText leaves the canvas's brush clear, so the fill sets the solid style first.
        c.Brush()->SetStyle(bsSolid);
        c.Brush()->SetColor(clBtnFace);
        c.FillRect(r);
        if (pressed)
            dw::DrawEdge(*dc, r, BDR_SUNKENOUTER, BF_RECT);
        else if (FMouseInControl && Enabled())
            dw::DrawEdge(*dc, r, BDR_RAISEDINNER, BF_RECT);
        // Shrunk even when no frame is drawn, so that glyph and caption do not move as the pointer
        // comes and goes.
        r = {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
    } else if (pressed) {
        dw::DrawEdge(*dc, r, EDGE_SUNKEN, BF_RECT | BF_MIDDLE | BF_ADJUST);
    } else {
        dw::DrawEdge(*dc, r, EDGE_RAISED, BF_RECT | BF_MIDDLE | BF_SOFT | BF_ADJUST);
    }
    if (pressed)
        r = r.Offset(1, 1);

    // The caption is measured in Font() but drawn in the canvas's font, so the two must agree.
    c.SetFont(Font());
    const AnsiString caption = Caption();
    const TSize text = caption.empty() ? TSize{0, 0} : dw::AccelTextExtent(*Font(), caption, true);
    const TSize glyph =
        FGlyph->Empty() ? TSize{0, 0} : TSize{FGlyph->Width() / FNumGlyphs, FGlyph->Height()};
    const ButtonLayout at = PlaceContent(r, glyph, text, FLayout, FMargin, FSpacing);
    DrawGlyph(c, at.glyph.x, at.glyph.y);
    if (!caption.empty())
        dw::DrawAccelText(c, at.text.x, at.text.y, caption, true, FState != bsDisabled);
}

void TSpeedButton::WndProc(TMessage& m) {
    switch (m.Msg) {
    case CM_DIALOGCHAR:
        CMDialogChar(m);
        break;
    case CM_ENABLEDCHANGED:
        CMEnabledChanged(m);
        break;
    case CM_MOUSEENTER:
        CMMouseEnter(m);
        break;
    case CM_MOUSELEAVE:
        CMMouseLeave(m);
        break;
    case CM_BUTTONPRESSED:
        CMButtonPressed(m);
        break;
    default:
        TGraphicControl::WndProc(m);
    }
}

// Built once, on the first call. The closing value of each entry but Glyph matches the member's
// initialiser in the class; change both together. GroupIndex has to be set before Down, since
// SetDown turns true into false without a group.
const dw::ClassInfo& TSpeedButton::StaticClass() {
    using C = TSpeedButton;
    static const dw::ClassInfo info{
        "TSpeedButton",
        &TGraphicControl::StaticClass(),
        {
            dw::BoolProperty<C>(
                "AllowAllUp", [](const C& c) { return c.AllowAllUp(); },
                [](C& c, bool v) { c.SetAllowAllUp(v); }, false),
            dw::IntProperty<C>(
                "GroupIndex", [](const C& c) { return c.GroupIndex(); },
                [](C& c, int v) { c.SetGroupIndex(v); }, 0),
            dw::BoolProperty<C>(
                "Down", [](const C& c) { return c.Down(); }, [](C& c, bool v) { c.SetDown(v); },
                false),
            dw::BoolProperty<C>(
                "Flat", [](const C& c) { return c.Flat(); }, [](C& c, bool v) { c.SetFlat(v); },
                false),
            dw::ObjectProperty<C>("Glyph", [](C& c) { return c.Glyph(); }),
            dw::EnumProperty<C, TButtonLayout>(
                "Layout", [](const C& c) { return c.Layout(); },
                [](C& c, TButtonLayout v) { c.SetLayout(v); },
                {{"blGlyphLeft", blGlyphLeft},
                 {"blGlyphRight", blGlyphRight},
                 {"blGlyphTop", blGlyphTop},
                 {"blGlyphBottom", blGlyphBottom}},
                blGlyphLeft),
            dw::IntProperty<C>(
                "Margin", [](const C& c) { return c.Margin(); },
                [](C& c, int v) { c.SetMargin(v); }, -1),
            dw::IntProperty<C>(
                "NumGlyphs", [](const C& c) { return c.NumGlyphs(); },
                [](C& c, int v) { c.SetNumGlyphs(v); }, 1),
            dw::IntProperty<C>(
                "Spacing", [](const C& c) { return c.Spacing(); },
                [](C& c, int v) { c.SetSpacing(v); }, 4),
        },
        {},
        [](TComponent* owner) -> TComponent* { return new TSpeedButton(owner); }};
    return info;
}

const dw::ClassInfo& TSpeedButton::ClassType() const {
    return StaticClass();
}

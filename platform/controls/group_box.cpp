#include "platform/controls/group_box.h"

#include "platform/graphics/accel_text.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font_handle.h"
#include "platform/system/property.h"

TGroupBox::TGroupBox(TComponent* owner) : TCustomControl(owner) {
    SetControlStyle(ControlStyle() << csAcceptsControls << csOpaque);
    SetBounds(Left(), Top(), 185, 105);
}

TRect TGroupBox::AlignClientRect() const {
    TRect r = ClientRect();
    // The caption line is taken off the top before the inset: with a font 13 high, Ctl3D on and a
    // client area of 185 by 105, the result is 2, 15, 183, 103.
    r.Top += Font()->Handle()->Height();
    const int inset = Ctl3D() ? 2 : 1;
    return {r.Left + inset, r.Top + inset, r.Right - inset, r.Bottom - inset};
}

void TGroupBox::Paint() {
    TCanvas& c = *Canvas();
    c.SetFont(Font());
    const TRect client = ClientRect();
    c.Brush()->SetStyle(bsSolid);
    c.Brush()->SetColor(Color());
    c.FillRect(client);

    const int text_height = c.TextHeight("0");
    // The top edge runs through the middle of the caption line, so a text height of 13 puts it 6
    // pixels down.
    TRect frame{client.Left, client.Top + text_height / 2, client.Right, client.Bottom};
    if (Ctl3D()) {
        // The etched line: a highlight frame one pixel down and right under a shadow frame.
        c.Brush()->SetColor(clBtnHighlight);
        c.FrameRect({frame.Left + 1, frame.Top + 1, frame.Right, frame.Bottom});
        c.Brush()->SetColor(clBtnShadow);
        c.FrameRect({frame.Left, frame.Top, frame.Right - 1, frame.Bottom - 1});
    } else {
        c.Brush()->SetColor(clWindowFrame);
        c.FrameRect(frame);
    }

    const AnsiString caption = Caption();
    if (caption.empty())
        return;
    const TSize size = dw::AccelTextExtent(*Font(), caption, true);
    const int x = UseRightToLeftAlignment() ? client.Right - 8 - size.cx : 8;
    c.Brush()->SetStyle(bsSolid);
    c.Brush()->SetColor(Color());
    // Clears the stretch of frame line behind the caption; this has to come after the frame and
    // before the text.
    c.FillRect(Bounds(x, 0, size.cx, text_height));
    dw::DrawAccelText(c, x, 0, caption, true, Enabled());
}

void TGroupBox::CMDialogChar(TMessage& m) {
    if (dw::IsAccel(static_cast<unsigned>(m.WParam), Caption()) && CanFocus()) {
        for (TWinControl* child : TabList())
            if (child->TabStop() && child->CanFocus()) {
                child->SetFocus();
                m.Result = 1;
                return;
            }
    }
    // Also reached when the key matches but no child can take the focus, so the base class still
    // gets the message.
    TCustomControl::WndProc(m);
}

void TGroupBox::CMFontChanged(TMessage& m) {
    TCustomControl::WndProc(m);
    Realign();
    Invalidate();
}

void TGroupBox::CMCtl3DChanged(TMessage& m) {
    TCustomControl::WndProc(m);
    Realign();
    Invalidate();
}

void TGroupBox::WndProc(TMessage& m) {
    switch (m.Msg) {
    case CM_DIALOGCHAR:
        CMDialogChar(m);
        break;
    case CM_FONTCHANGED:
        CMFontChanged(m);
        break;
    case CM_CTL3DCHANGED:
        CMCtl3DChanged(m);
        break;
    default:
        TCustomControl::WndProc(m);
    }
}

const dw::ClassInfo& TGroupBox::StaticClass() {
    static const dw::ClassInfo info{
        "TGroupBox", &TCustomControl::StaticClass(), {}, {}, [](TComponent* owner) -> TComponent* {
            return new TGroupBox(owner);
        }};
    return info;
}

const dw::ClassInfo& TGroupBox::ClassType() const {
    return StaticClass();
}

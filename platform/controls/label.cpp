#include "platform/controls/label.h"

#include <algorithm>

#include "platform/controls/win_control.h"
#include "platform/graphics/accel_text.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font_handle.h"
#include "platform/system/property.h"

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner) {
    SetControlStyle(ControlStyle() << csReplicatable << csOpaque);
    SetBounds(Left(), Top(), 65, 17);
}

TLabel::~TLabel() {
    // Ends the notification that SetFocusControl asked for, so none is left pointing at a
    // destroyed label.
    if (FFocusControl)
        RemoveFreeNotification(FFocusControl);
}

void TLabel::SetAutoSize(bool v) {
    if (FAutoSize == v)
        return;
    FAutoSize = v;
    AdjustBounds();
}

void TLabel::SetAlignment(TAlignment v) {
    if (FAlignment == v)
        return;
    FAlignment = v;
    Invalidate();
}

void TLabel::SetLayout(TTextLayout v) {
    if (FLayout == v)
        return;
    FLayout = v;
    Invalidate();
}

void TLabel::SetTransparent(bool v) {
    if (FTransparent == v)
        return;
    FTransparent = v;
    // csOpaque has to follow FTransparent, because Paint fills the whole rectangle only when the
    // label is not transparent.
    if (v)
        SetControlStyle(ControlStyle() >> csOpaque);
    else
        SetControlStyle(ControlStyle() << csOpaque);
    Invalidate();
}

void TLabel::SetShowAccelChar(bool v) {
    if (FShowAccelChar == v)
        return;
    FShowAccelChar = v;
    AdjustBounds();
    Invalidate();
}

void TLabel::SetWordWrap(bool v) {
    if (FWordWrap == v)
        return;
    FWordWrap = v;
    AdjustBounds();
    Invalidate();
}

// Without word wrap the result is exactly one entry, even for empty text. With ShowAccelChar off a
// '&' stays in the text as an ordinary character. Wrapping uses the current Width(), so a new
// width can change the number of lines.
std::vector<dw::AccelText> TLabel::Lines(const AnsiString& text) const {
    dw::AccelText t;
    if (FShowAccelChar)
        t = dw::ParseAccel(text);
    else
        t.shown = text;
    if (!FWordWrap)
        return {t};
    return dw::WrapAccelText(*Font(), t, Width());
}

void TLabel::SetFocusControl(TWinControl* v) {
    if (FFocusControl == v)
        return;
    // The old control's notification is dropped before the new one is asked for, so just one is
    // held at a time; null simply clears the link.
    if (FFocusControl)
        RemoveFreeNotification(FFocusControl);
    FFocusControl = v;
    if (v)
        FreeNotification(v);
}

void TLabel::Notification(TComponent* component, TOperation operation) {
    TGraphicControl::Notification(component, operation);
    // Without this, CMDialogChar would call into a control that has already been destroyed.
    if (operation == opRemove && component == FFocusControl)
        FFocusControl = nullptr;
}

void TLabel::Loaded() {
    TGraphicControl::Loaded();
    // AdjustBounds does nothing while csLoading is set, so the fit skipped during loading is made
    // up for here.
    AdjustBounds();
}

void TLabel::AdjustBounds() {
    if (!FAutoSize || ComponentState().Contains(csLoading))
        return;
    AnsiString text = Caption();
    // An empty caption still keeps one line of height.
    if (text.empty() || (FShowAccelChar && text == "&"))
        text += ' ';
    const dw::FontHandle* font = Font()->Handle();
    const std::vector<dw::AccelText> lines = Lines(text);
    int width = 0;
    for (const dw::AccelText& line : lines)
        width = std::max(width, font->TextWidth(line.shown));
    // Wrapped lines were broken to fit the present width, so that width is kept and only the
    // height follows the text. Shrinking to the longest line would make the next wrap narrower.
    if (FWordWrap)
        width = Width();
    const int height = font->Height() * static_cast<int>(lines.size());
    int left = Left();
    // Keeps the right edge in place: a label at 10 that is 65 wide and shrinks to 40 moves to 35,
    // and its right edge stays at 75.
    if (FAlignment == taRightJustify)
        left += Width() - width;
    SetBounds(left, Top(), width, height);
}

void TLabel::Paint() {
    TCanvas& c = *Canvas();
    const TRect r = ClientRect();
    if (!FTransparent) {
        c.Brush()->SetStyle(bsSolid);
        c.Brush()->SetColor(Color());
        c.FillRect(r);
    }
    const AnsiString caption = Caption();
    if (caption.empty())
        return;
    c.SetFont(Font());
    const dw::FontHandle* font = Font()->Handle();
    const std::vector<dw::AccelText> lines = Lines(caption);
    const int line_height = font->Height();
    const int text_height = line_height * static_cast<int>(lines.size());
    TAlignment a = FAlignment;
    // Right-to-left layout mirrors the two sides on a local copy; the stored alignment is
    // unchanged and centred text is unaffected.
    if (UseRightToLeftAlignment() && a != taCenter)
        a = a == taLeftJustify ? taRightJustify : taLeftJustify;
    int y = r.Top;
    // Two lines of 13 in a height of 40 start 7 pixels down. Text taller than the label gives a
    // negative offset and starts above its top.
    if (FLayout == tlCenter)
        y = r.Top + (r.Height() - text_height) / 2;
    else if (FLayout == tlBottom)
        y = r.Bottom - text_height;
    for (const dw::AccelText& line : lines) {
        const int width = font->TextWidth(line.shown);
        int x = r.Left;
        if (a == taCenter)
            x = r.Left + (r.Width() - width) / 2;
        else if (a == taRightJustify)
            x = r.Right - width;
        dw::DrawAccelText(c, x, y, line, Enabled());
        y += line_height;
    }
}

void TLabel::CMTextChanged(TMessage&) {
    AdjustBounds();
}

void TLabel::CMFontChanged(TMessage&) {
    AdjustBounds();
}

void TLabel::CMDialogChar(TMessage& m) {
    // Result is set only when the focus is really handed on, so a key that finds the label or its
    // target unable to respond is not reported as taken.
    if (FFocusControl && Enabled() && FShowAccelChar &&
        dw::IsAccel(static_cast<unsigned>(m.WParam), Caption()) && FFocusControl->CanFocus()) {
        FFocusControl->SetFocus();
        m.Result = 1;
    }
}

void TLabel::WndProc(TMessage& m) {
    switch (m.Msg) {
    case CM_TEXTCHANGED:
        CMTextChanged(m);
        break;
    case CM_FONTCHANGED:
        CMFontChanged(m);
        break;
    case CM_DIALOGCHAR:
        CMDialogChar(m);
        break;
    default:
        TGraphicControl::WndProc(m);
    }
}

const dw::ClassInfo& TLabel::StaticClass() {
    using C = TLabel;
    // Built once, on the first call. Each property goes through its setter, so setting one from
    // the table refits or repaints just as a direct call does.
    static const dw::ClassInfo info{
        "TLabel",
        &TGraphicControl::StaticClass(),
        {
            dw::BoolProperty<C>(
                "AutoSize", [](const C& c) { return c.AutoSize(); },
                [](C& c, bool v) { c.SetAutoSize(v); }, true),
            dw::EnumProperty<C, TAlignment>(
                "Alignment", [](const C& c) { return c.Alignment(); },
                [](C& c, TAlignment v) { c.SetAlignment(v); },
                {{"taLeftJustify", taLeftJustify},
                 {"taRightJustify", taRightJustify},
                 {"taCenter", taCenter}},
                taLeftJustify),
            dw::EnumProperty<C, TTextLayout>(
                "Layout", [](const C& c) { return c.Layout(); },
                [](C& c, TTextLayout v) { c.SetLayout(v); },
                {{"tlTop", tlTop}, {"tlCenter", tlCenter}, {"tlBottom", tlBottom}}, tlTop),
            dw::BoolProperty<C>(
                "Transparent", [](const C& c) { return c.Transparent(); },
                [](C& c, bool v) { c.SetTransparent(v); }, false),
            dw::BoolProperty<C>(
                "WordWrap", [](const C& c) { return c.WordWrap(); },
                [](C& c, bool v) { c.SetWordWrap(v); }, false),
            dw::BoolProperty<C>(
                "ShowAccelChar", [](const C& c) { return c.ShowAccelChar(); },
                [](C& c, bool v) { c.SetShowAccelChar(v); }, true),
        },
        {},
        [](TComponent* owner) -> TComponent* { return new TLabel(owner); }};
    return info;
}

const dw::ClassInfo& TLabel::ClassType() const {
    return StaticClass();
}

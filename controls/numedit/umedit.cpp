/*
 * Three edit controls built on one another: an edit that paints its own aligned text while it has
 * no focus, one that filters typed characters, and one that holds a checked number. Messages enter
 * at the most derived WndProc, which takes the one message it cares about and passes the others
 * down. In the number edit a key goes through WMChar to the inherited edit, whose change event
 * runs NChanged; that parses the text and either stores the value or puts the former text back.
 * The StaticClass records describe the properties, so a stored layout can set them by name.
 */
#include "controls/numedit/umedit.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/controls/sys_locale.h"
#include "platform/system/exception.h"
#include "platform/system/property.h"
#include "platform/winapi/char_codes.h"
#include "platform/winapi/gdi.h"
#include "platform/winapi/message_crackers.h"
#include "platform/winapi/window.h"
#include "platform/winapi/window_styles.h"

// The canvas belongs to this edit and lives as long as it does; WMPaint lends it a device context
// for the length of one paint.
TumEdit::TumEdit(TComponent* owner) : TEdit(owner), FPaintCanvas(new TControlCanvas()) {
    FPaintCanvas->SetControl(this);
}

TumEdit::~TumEdit() {
    delete FPaintCanvas;
}

void TumEdit::SetAlignment(TAlignment a) {
    if (a == FAlignment)
        return;
    FAlignment = a;
    Invalidate();
}

// Records the state without repainting; a caller that needs the alignment redrawn has to
// invalidate, as CMExit does.
void TumEdit::SetFocused(bool f) {
    FHasFocus = f;
}

TControlCanvas* TumEdit::GetCanvas() {
    return FPaintCanvas;
}

void TumEdit::CMEnter(TMessage& message) {
    // Set before the inherited handling, so that a paint it causes already treats the text as
    // focused.
    SetFocused(true);
    TEdit::CMEnter(message);
}

void TumEdit::CMExit(TMessage& message) {
    TEdit::CMExit(message);
    // Cleared after the inherited handling; the repaint then moves the text from the left, where
    // it was edited, to its own alignment.
    SetFocused(false);
    Invalidate();
}

// With new-style controls the left margin is the low word of EM_GETMARGINS plus an inset for the
// border: a margin of 3 in a bordered edit without Ctl3D gives x = 5 and y = 2.
TPoint TumEdit::GetTextMargins() {
    if (NewStyleControls()) {
        const int inset = BorderStyle() == bsNone ? 0 : (Ctl3D() ? 1 : 2);
        const LRESULT margins = SendMessageA(Handle(), EM_GETMARGINS, 0, 0);
        return {static_cast<int>(margins & 0xFFFF) + inset, inset};
    }
    // The older look takes a quarter of the smaller of two font heights, the screen's default and
    // the edit's: 16 and 13 give 13 / 4 = 3.
    int inset = 0;
    if (BorderStyle() != bsNone) {
        HDC dc = GetDC(nullptr);
        TEXTMETRICA system_metrics{};
        GetTextMetricsA(dc, &system_metrics);
        HGDIOBJ previous = SelectObject(dc, Font()->Handle());
        TEXTMETRICA font_metrics{};
        GetTextMetricsA(dc, &font_metrics);
        // The DC gets its own font back before it is released.
        SelectObject(dc, previous);
        ReleaseDC(nullptr, dc);
        inset = std::min(system_metrics.tmHeight, font_metrics.tmHeight) / 4;
    }
    return {inset, inset};
}

// Leaves left-aligned or focused text to the inherited edit and draws the rest through PaintText.
// A paint copy (csPaintCopy) takes the custom path whatever its alignment.
void TumEdit::WMPaint(TMessage& message) {
    TAlignment a = FHasFocus ? taLeftJustify : FAlignment;
    // A right-to-left control mirrors left and right; centred text stays as it is.
    if (UseRightToLeftAlignment()) {
        if (a == taLeftJustify)
            a = taRightJustify;
        else if (a == taRightJustify)
            a = taLeftJustify;
    }
    if ((a == taLeftJustify || FHasFocus) && !ControlState().Contains(csPaintCopy)) {
        if (SysLocaleMiddleEast() && HandleAllocated() && IsRightToLeft())
            UpdateReadingStyle(a);
        TEdit::WndProc(message);
        return;
    }

    const TWMPaint paint(message);
    // A DC that comes with the message belongs to the sender, so BeginPaint and EndPaint run just
    // when there is none.
    HDC dc = paint.DC();
    PAINTSTRUCT ps;
    const bool own = dc == nullptr;
    if (own)
        dc = BeginPaint(Handle(), &ps);
    FPaintCanvas->SetHandle(dc);
    try {
        PaintText(a);
    } catch (...) {
        // The canvas lets go of the DC before EndPaint makes it invalid, on the failing path as on
        // the normal one.
        FPaintCanvas->SetHandle(nullptr);
        if (own)
            EndPaint(Handle(), &ps);
        throw;
    }
    FPaintCanvas->SetHandle(nullptr);
    if (own)
        EndPaint(Handle(), &ps);

    // The edit's own painting leaves the custom look alone, a copy included.
    IncludeControlState(csCustomPaint);
    try {
        TEdit::WndProc(message);
    } catch (...) {
        // The flag has to go on failure too, or later paints would still run as custom ones.
        ExcludeControlState(csCustomPaint);
        throw;
    }
    ExcludeControlState(csCustomPaint);
}

// `a` arrives already mirrored by WMPaint. In a mirrored control taLeftJustify therefore stands
// for an Alignment of taRightJustify, and that is the case that sets WS_EX_RIGHT.
void TumEdit::UpdateReadingStyle(TAlignment a) {
    const HWND h = Handle();
    const LONG old_style = GetWindowLongA(h, GWL_EXSTYLE);
    LONG style =
        old_style & ~static_cast<LONG>(WS_EX_RIGHT | WS_EX_RTLREADING | WS_EX_LEFTSCROLLBAR);
    if (UseRightToLeftReading())
        style |= WS_EX_RTLREADING;
    if (UseRightToLeftScrollBar())
        style |= WS_EX_LEFTSCROLLBAR;
    const bool right = UseRightToLeftAlignment() ? a == taLeftJustify : a == taRightJustify;
    if (right)
        style |= WS_EX_RIGHT;
    // Writing the style just when it differs spares a style change on each paint.
    if (style != old_style)
        SetWindowLongA(h, GWL_EXSTYLE, style);
}

// Draws frame, background and text in one pass. With a client width of 100, a text width of 30 and
// a margin of 2, right-aligned text starts at 100 - 30 - 2 - 1 = 67 and centred text at 35.
void TumEdit::PaintText(TAlignment a) {
    TControlCanvas& canvas = *FPaintCanvas;
    canvas.Font()->Assign(*Font());
    RECT r = ClientRect();
    // Without a 3D border the single-line frame is drawn here; the rectangle then shrinks by a
    // pixel, so that the text's background does not cover it.
    if ((!NewStyleControls() || !Ctl3D()) && BorderStyle() == bsSingle) {
        canvas.Brush()->SetColor(clWindowFrame);
        canvas.FrameRect(r);
        InflateRect(&r, -1, -1);
    }
    canvas.Brush()->SetColor(Color());
    if (!Enabled())
        canvas.Font()->SetColor(clGrayText);
    AnsiString s = Text();
    if (ControlState().Contains(csPaintCopy)) {
        if (CharCase() == ecUpperCase)
            s = UpperCase(s);
        else if (CharCase() == ecLowerCase)
            s = LowerCase(s);
    }
    // Masking follows the case change, so the mask character keeps its own case, and the widths
    // measured below are those of the masked text.
    if (PasswordChar() != 0)
        s.assign(s.size(), PasswordChar());
    const TPoint margins = GetTextMargins();
    int x = margins.x;
    if (a == taRightJustify)
        x = ClientWidth() - canvas.TextWidth(s) - margins.x - 1;
    else if (a == taCenter)
        x = (ClientWidth() - canvas.TextWidth(s)) / 2;
    // The flag is cleared first, so a former right-to-left paint leaves nothing behind on the
    // canvas.
    if (SysLocaleMiddleEast()) {
        const int flags = canvas.TextFlags() & ~ETO_RTLREADING;
        canvas.SetTextFlags(UseRightToLeftReading() ? flags | ETO_RTLREADING : flags);
    }
    canvas.TextRect(r, x, margins.y, s);
}

void TumEdit::WndProc(TMessage& message) {
    if (message.Msg == WM_PAINT)
        WMPaint(message);
    else
        TEdit::WndProc(message);
}

TumValidEdit::TumValidEdit(TComponent* owner) : TumEdit(owner) {}

// Backspace passes whatever ValidChars holds. With checking on and ValidChars empty, every other
// character is dropped.
void TumValidEdit::WMChar(TMessage& message) {
    const auto c = static_cast<unsigned char>(message.WParam & 0xFF);
    if (!FValidateChars || message.WParam == dw::chars::kBackspace ||
        FValidChars.find(static_cast<char>(c)) != AnsiString::npos)
        TumEdit::WndProc(message);
}

void TumValidEdit::WndProc(TMessage& message) {
    if (message.Msg == WM_CHAR)
        WMChar(message);
    else
        TumEdit::WndProc(message);
}

TumNumberEdit::TumNumberEdit(TComponent* owner) : TumEdit(owner) {
    SetText("0");
    // Hooked after the initial text, so construction raises neither check nor event.
    TEdit::OnChange = TNotifyEvent(this, &TumNumberEdit::NChanged);
}

AnsiString TumNumberEdit::NumberText(int v) const {
    switch (FKind) {
    case neHex:
        return DecToHex(v);
    case neBin:
        return DecToBin(v);
    default:
        return IntToStr(v);
    }
}

// Clamps to 0 and, unless MaxValue is 0 (no limit), to MaxValue: with a limit of 31, 40 becomes 31
// and -3 becomes 0.
void TumNumberEdit::SetValue(int v) {
    if (v < 0)
        v = 0;
    else if (FMaxValue != 0 && v > FMaxValue)
        v = FMaxValue;
    // Stored before the text is written, because a changed text runs NChanged and the user's
    // handler. While a layout loads, NChanged returns early and this assignment is what sets the
    // value.
    FValue = v;
    SetText(NumberText(v));
}

// Lowering the limit pulls the value down with it; raising it, or lifting it with 0, leaves the
// value alone.
void TumNumberEdit::SetMaxValue(int m) {
    FMaxValue = m;
    if (m != 0 && FValue > m)
        SetValue(m);
}

// Changes how text is read and which keys pass, but does not rewrite the present text; the next
// SetValue spells it in the new kind.
void TumNumberEdit::SetKind(TumNumberEditKind k) {
    FKind = k;
    switch (k) {
    case neHex:
        FKindChars = "0123456789abcdefABCDEF";
        break;
    case neBin:
        FKindChars = "01";
        break;
    default:
        FKindChars = "0123456789";
        break;
    }
}

void TumNumberEdit::GoBack() {
    // A text write like any other: when it differs, the check runs again, nested, for it.
    SetText(FRestoreText);
    // The caret follows the text, since its position refers to the restored text.
    SetSelStart(FRestoreSelStart);
    SetSelLength(0);
}

// Checks the text after a change from any source, typed or set by code. The user's handler runs at
// the end for refused text as well, by then after GoBack.
void TumNumberEdit::NChanged(TObject* sender) {
    const TComponentState state = ComponentState();
    if (state.Contains(csDesigning) || state.Contains(csLoading) || state.Contains(csReading))
        return;
    AnsiString text = Text();
    // An empty edit counts as 0 and stays empty, and the restore text is left as it was.
    if (text.empty()) {
        FValue = 0;
    } else {
        bool accepted = true;
        int v = 0;
        switch (FKind) {
        case neHex:
            // HexToDec and BinToDec give a value for any text, so for these kinds the MaxValue
            // test below is the one that can refuse.
            v = HexToDec(text);
            break;
        case neBin:
            v = BinToDec(text);
            break;
        default:
            try {
                v = StrToInt(text);
            } catch (const EConvertError&) {
                accepted = false;
            }
            break;
        }
        // Length counts as well as value: with a decimal limit of 31, "007" is refused for its
        // three characters. For binary, a 1 followed by 32 zeros wraps to 0 and would pass on
        // value alone. With MaxValue 0 the test is skipped, so a pasted negative number stands.
        if (accepted && FMaxValue != 0) {
            const AnsiString max_text = NumberText(FMaxValue);
            accepted = v <= FMaxValue && v >= 0 && text.size() <= max_text.size() &&
                       (text.size() != max_text.size() ||
                        std::memcmp(text.data(), max_text.data(), text.size()) <= 0);
        }
        if (accepted) {
            FValue = v;
            // Moved, not copied: a pasted text may be many megabytes.
            FRestoreText = std::move(text);
        } else {
            GoBack();
        }
    }
    OnChange(sender);
}

void TumNumberEdit::WMChar(TMessage& message) {
    // Taken before the inherited edit inserts the character, so that GoBack returns to the text
    // and caret as they were before the key.
    FRestoreText = Text();
    FRestoreSelStart = SelStart();
    const auto c = static_cast<char>(message.WParam & 0xFF);
    // No kind lists a minus sign, so one cannot be typed; pasted text meets NChanged instead.
    if (message.WParam == dw::chars::kBackspace || FKindChars.find(c) != AnsiString::npos)
        TumEdit::WndProc(message);
}

void TumNumberEdit::WndProc(TMessage& message) {
    if (message.Msg == WM_CHAR)
        WMChar(message);
    else
        TumEdit::WndProc(message);
}

const dw::ClassInfo& TumEdit::StaticClass() {
    using C = TumEdit;
    // Built on the first call and shared from then on; it points at the parent's record, so
    // properties can be looked up along the chain.
    static const dw::ClassInfo info{
        "TumEdit",
        &TEdit::StaticClass(),
        {dw::EnumProperty<C, TAlignment>(
            "Alignment", [](const C& c) { return c.Alignment(); },
            [](C& c, TAlignment a) { c.SetAlignment(a); },
            {{"taLeftJustify", taLeftJustify},
             {"taRightJustify", taRightJustify},
             {"taCenter", taCenter}},
            taLeftJustify)},
        {},
        [](TComponent* owner) -> TComponent* { return new TumEdit(owner); }};
    return info;
}

const dw::ClassInfo& TumEdit::ClassType() const {
    return StaticClass();
}

const dw::ClassInfo& TumValidEdit::StaticClass() {
    using C = TumValidEdit;
    // The closing `true` of ValidateChars equals the member's initial value; the two have to
    // change together.
    static const dw::ClassInfo info{
        "TumValidEdit",
        &TumEdit::StaticClass(),
        {dw::StringProperty<C>(
             "ValidChars", [](const C& c) { return c.ValidChars(); },
             [](C& c, const std::string& v) { c.SetValidChars(v); }),
         dw::BoolProperty<C>(
             "ValidateChars", [](const C& c) { return c.ValidateChars(); },
             [](C& c, bool v) { c.SetValidateChars(v); }, true)},
        {},
        [](TComponent* owner) -> TComponent* { return new TumValidEdit(owner); }};
    return info;
}

const dw::ClassInfo& TumValidEdit::ClassType() const {
    return StaticClass();
}

const dw::ClassInfo& TumNumberEdit::StaticClass() {
    using C = TumNumberEdit;
    // OnChange here is this class's own event. The inherited one stays hooked to NChanged, and
    // binding a handler to it instead would switch the checks off.
    static const dw::ClassInfo info{
        "TumNumberEdit",
        &TumEdit::StaticClass(),
        {dw::EnumProperty<C, TumNumberEditKind>(
             "Kind", [](const C& c) { return c.Kind(); },
             [](C& c, TumNumberEditKind k) { c.SetKind(k); },
             {{"neDec", neDec}, {"neHex", neHex}, {"neBin", neBin}}, neDec),
         dw::IntProperty<C>(
             "MaxValue", [](const C& c) { return c.MaxValue(); },
             [](C& c, int v) { c.SetMaxValue(v); }),
         dw::IntProperty<C>(
             "Value", [](const C& c) { return c.Value(); }, [](C& c, int v) { c.SetValue(v); }),
         dw::EventProperty<C, TNotifyEvent>("OnChange",
                                            [](C& c, const TNotifyEvent& e) { c.OnChange = e; })},
        {},
        [](TComponent* owner) -> TComponent* { return new TumNumberEdit(owner); }};
    return info;
}

const dw::ClassInfo& TumNumberEdit::ClassType() const {
    return StaticClass();
}

/*
 * Makes a label act as a link by switching its font as the pointer enters and leaves and by
 * handing an address to the desktop on a click. The messages meet in shared state: entering saves
 * the font's look as the normal one, leaving puts it back, and a successful Navigate replaces the
 * saved colour. That is how the clicked colour outlasts the hover that was under way when the
 * click came.
 */
#include "controls/hyperlink/hyperlink_label.h"

#include "platform/controls/win_control.h"
#include "platform/system/exception.h"
#include "platform/system/property.h"
#include "platform/winapi/shell_execute.h"
#include "platform/winapi/window.h"

THyperlinkLabel::THyperlinkLabel(TComponent* owner) : TLabel(owner) {
    Font()->SetColor(clBlue);
    Font()->SetStyle({fsUnderline});
    SetCursor(crHandPoint);
    SetClickedHyperlinkColor(clPurple);
    SetUseClickedHyperlinkColor(true);
    SetHoverColor(clRed);
    SetUseHoverColor(true);
    // The hover style is filled in but switched off on the next line, so by default the pointer
    // changes the colour alone.
    SetHoverFontStyle({fsUnderline});
    SetUseHoverFontStyle(false);
}

// The label's own click handling goes first, so a target changed during it is the one Navigate
// opens.
void THyperlinkLabel::Click() {
    TLabel::Click();
    Navigate();
}

void THyperlinkLabel::Navigate() {
    // The parent lends its window handle to the shell call below.
    if (!Parent())
        throw Exception("THyperlinkLabel.Navigate() Parent must be assigned.");
    // The caption stands in for a missing target, and the prefix goes before either: prefix "man:"
    // with no target and the caption "dotwright" gives "man:dotwright".
    const AnsiString address = FHyperlinkPrefix + (FTargetURL.empty() ? Caption() : FTargetURL);
    HINSTANCE result =
        ShellExecuteA(Parent()->Handle(), "open", address.c_str(), nullptr, nullptr, SW_SHOW);
    // ShellExecute reports success with a value above 32, so a failed start leaves the link in its
    // unclicked colour.
    if (reinterpret_cast<uintptr_t>(result) > 32 && FUseClickedHyperlinkColor) {
        // The saved colour changes too, since leaving the label would otherwise bring back the one
        // from before the click.
        FNormalColor = FClickedHyperlinkColor;
        Font()->SetColor(FClickedHyperlinkColor);
    }
}

// Both are saved even when their hover flags are off, so CMMouseLeave has a look to restore if a
// flag is turned on while the pointer is inside.
void THyperlinkLabel::CMMouseEnter(TMessage&) {
    FNormalColor = Font()->Color();
    FNormalFontStyle = Font()->Style();
    if (FUseHoverColor)
        Font()->SetColor(FHoverColor);
    if (FUseHoverFontStyle)
        Font()->SetStyle(FHoverFontStyle);
}

// With the default colours a label goes from blue to red on entering; after a successful click it
// leaves as purple, because Navigate has replaced the saved blue.
void THyperlinkLabel::CMMouseLeave(TMessage&) {
    if (FUseHoverColor)
        Font()->SetColor(FNormalColor);
    if (FUseHoverFontStyle)
        Font()->SetStyle(FNormalFontStyle);
}

// The two pointer messages end here and are not passed on to TLabel.
void THyperlinkLabel::WndProc(TMessage& message) {
    switch (message.Msg) {
    case CM_MOUSEENTER:
        CMMouseEnter(message);
        break;
    case CM_MOUSELEAVE:
        CMMouseLeave(message);
        break;
    default:
        TLabel::WndProc(message);
    }
}

const dw::ClassInfo& THyperlinkLabel::StaticClass() {
    using C = THyperlinkLabel;
    const std::vector<std::pair<const char*, TFontStyle>> styles = {{"fsBold", fsBold},
                                                                    {"fsItalic", fsItalic},
                                                                    {"fsUnderline", fsUnderline},
                                                                    {"fsStrikeOut", fsStrikeOut}};
    static const dw::ClassInfo info{
        "THyperlinkLabel",
        &TLabel::StaticClass(),
        {
            dw::StringProperty<C>(
                "TargetURL", [](const C& c) { return c.TargetURL(); },
                [](C& c, const std::string& v) { c.SetTargetURL(v); }),
            dw::StringProperty<C>(
                "HyperlinkPrefix", [](const C& c) { return c.HyperlinkPrefix(); },
                [](C& c, const std::string& v) { c.SetHyperlinkPrefix(v); }),
            dw::ColorProperty<C>(
                "ClickedHyperlinkColor", [](const C& c) { return c.ClickedHyperlinkColor(); },
                [](C& c, TColor v) { c.SetClickedHyperlinkColor(v); }),
            dw::BoolProperty<C>(
                "UseClickedHyperlinkColor", [](const C& c) { return c.UseClickedHyperlinkColor(); },
                [](C& c, bool v) { c.SetUseClickedHyperlinkColor(v); }),
            dw::ColorProperty<C>(
                "HoverColor", [](const C& c) { return c.HoverColor(); },
                [](C& c, TColor v) { c.SetHoverColor(v); }),
            dw::BoolProperty<C>(
                "UseHoverColor", [](const C& c) { return c.UseHoverColor(); },
                [](C& c, bool v) { c.SetUseHoverColor(v); }),
            dw::SetProperty<C, TFontStyle>(
                "HoverFontStyle", [](const C& c) { return c.HoverFontStyle(); },
                [](C& c, TFontStyles v) { c.SetHoverFontStyle(v); }, styles),
            dw::BoolProperty<C>(
                "UseHoverFontStyle", [](const C& c) { return c.UseHoverFontStyle(); },
                [](C& c, bool v) { c.SetUseHoverFontStyle(v); }),
        },
        {},
        [](TComponent* owner) -> TComponent* { return new THyperlinkLabel(owner); }};
    return info;
}

const dw::ClassInfo& THyperlinkLabel::ClassType() const {
    return StaticClass();
}

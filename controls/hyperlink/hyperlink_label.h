#pragma once

#include "platform/controls/label.h"

// A label that works as a link: blue and underlined with the hand cursor, a look of its own
// under the pointer, and a click that asks the desktop to open its target.
class THyperlinkLabel : public TLabel {
public:
    explicit THyperlinkLabel(TComponent* owner);

    const dw::ClassInfo& ClassType() const override;
    static const dw::ClassInfo& StaticClass();

    const AnsiString& TargetURL() const { return FTargetURL; }
    void SetTargetURL(const AnsiString& v) { FTargetURL = v; }
    const AnsiString& HyperlinkPrefix() const { return FHyperlinkPrefix; }
    void SetHyperlinkPrefix(const AnsiString& v) { FHyperlinkPrefix = v; }
    TColor ClickedHyperlinkColor() const { return FClickedHyperlinkColor; }
    void SetClickedHyperlinkColor(TColor v) { FClickedHyperlinkColor = v; }
    bool UseClickedHyperlinkColor() const { return FUseClickedHyperlinkColor; }
    void SetUseClickedHyperlinkColor(bool v) { FUseClickedHyperlinkColor = v; }
    TColor HoverColor() const { return FHoverColor; }
    void SetHoverColor(TColor v) { FHoverColor = v; }
    bool UseHoverColor() const { return FUseHoverColor; }
    void SetUseHoverColor(bool v) { FUseHoverColor = v; }
    TFontStyles HoverFontStyle() const { return FHoverFontStyle; }
    void SetHoverFontStyle(TFontStyles v) { FHoverFontStyle = v; }
    bool UseHoverFontStyle() const { return FUseHoverFontStyle; }
    void SetUseHoverFontStyle(bool v) { FUseHoverFontStyle = v; }

    void Click() override;
    // Hands the target to the desktop; code may call it without a click.
    void Navigate();

    void WndProc(TMessage& message) override;

protected:
    void CMMouseEnter(TMessage& message);
    void CMMouseLeave(TMessage& message);

private:
    AnsiString FHyperlinkPrefix;
    TColor FClickedHyperlinkColor = 0;
    AnsiString FTargetURL;
    bool FUseClickedHyperlinkColor = false;
    bool FUseHoverColor = false;
    TColor FHoverColor = 0;
    TColor FNormalColor = 0;
    TFontStyles FNormalFontStyle;
    bool FUseHoverFontStyle = false;
    TFontStyles FHoverFontStyle;
};

#pragma once

#include <vector>

#include "platform/controls/graphic_control.h"
#include "platform/graphics/accel_text.h"

class TWinControl;

enum TTextLayout { tlTop, tlCenter, tlBottom };

// A line of text without a window. By default it sizes itself to its text, fills its
// rectangle with its colour and underlines the character after a '&'; that character's key
// focuses FocusControl.
class TLabel : public TGraphicControl {
public:
    explicit TLabel(TComponent* owner);
    ~TLabel() override;

    const dw::ClassInfo& ClassType() const override;
    static const dw::ClassInfo& StaticClass();

    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool v);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment v);
    TTextLayout Layout() const { return FLayout; }
    void SetLayout(TTextLayout v);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool v);
    bool ShowAccelChar() const { return FShowAccelChar; }
    void SetShowAccelChar(bool v);
    // Breaks the text into lines at spaces to fit the width; AutoSize then keeps the width.
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool v);
    TWinControl* FocusControl() const { return FFocusControl; }
    void SetFocusControl(TWinControl* v);

    void WndProc(TMessage& message) override;

protected:
    void Paint() override;
    void Loaded() override;
    void Notification(TComponent* component, TOperation operation) override;
    // Fits the size to the text when AutoSize is on; the right edge stays for right-justified
    // text.
    virtual void AdjustBounds();
    void CMTextChanged(TMessage& message);
    void CMFontChanged(TMessage& message);
    void CMDialogChar(TMessage& message);

private:
    // The lines shown, accelerators parsed when ShowAccelChar is on.
    std::vector<dw::AccelText> Lines(const AnsiString& text) const;

    TWinControl* FFocusControl = nullptr;
    TAlignment FAlignment = taLeftJustify;
    TTextLayout FLayout = tlTop;
    bool FAutoSize = true;
    bool FTransparent = false;
    bool FShowAccelChar = true;
    bool FWordWrap = false;
};

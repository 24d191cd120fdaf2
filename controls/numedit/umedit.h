#pragma once

#include "controls/numedit/conversions.h"
#include "platform/controls/control_canvas.h"
#include "platform/controls/edit.h"

// An edit that can place its text left, right or centred while it does not have the focus,
// tracks whether it has the focus, and owns the canvas it paints with.
class TumEdit : public TEdit {
public:
    explicit TumEdit(TComponent* owner);
    ~TumEdit() override;

    const dw::ClassInfo& ClassType() const override;
    static const dw::ClassInfo& StaticClass();

    TAlignment Alignment() const { return FAlignment; }
    virtual void SetAlignment(TAlignment a);
    virtual void SetFocused(bool f);
    virtual TControlCanvas* GetCanvas();
    // The left (x) and top (y) margin of the text in the client area.
    TPoint GetTextMargins();
    bool HasFocus() const { return FHasFocus; }

    void WndProc(TMessage& message) override;

protected:
    void CMEnter(TMessage& message) override;
    void CMExit(TMessage& message) override;
    void WMPaint(TMessage& message);

    bool FHasFocus = false;
    TControlCanvas* FPaintCanvas = nullptr;

private:
    void UpdateReadingStyle(TAlignment a);
    void PaintText(TAlignment a);

    TAlignment FAlignment = taLeftJustify;
};

// A plain edit that drops typed characters outside ValidChars.
class TumValidEdit : public TumEdit {
public:
    explicit TumValidEdit(TComponent* owner);

    const dw::ClassInfo& ClassType() const override;
    static const dw::ClassInfo& StaticClass();

    const AnsiString& ValidChars() const { return FValidChars; }
    void SetValidChars(const AnsiString& chars) { FValidChars = chars; }
    bool ValidateChars() const { return FValidateChars; }
    void SetValidateChars(bool v) { FValidateChars = v; }

    void WndProc(TMessage& message) override;

protected:
    void WMChar(TMessage& message);

private:
    AnsiString FValidChars;
    bool FValidateChars = true;
};

enum TumNumberEditKind : unsigned char { neDec, neHex, neBin };

// An edit that holds one whole number in decimal, hexadecimal or binary. It takes only the
// digits of its kind from the keyboard, checks every change of its text, and silently goes
// back to its last good text and caret when a change is refused.
class TumNumberEdit : public TumEdit {
public:
    explicit TumNumberEdit(TComponent* owner);

    const dw::ClassInfo& ClassType() const override;
    static const dw::ClassInfo& StaticClass();

    int Value() const { return FValue; }
    int MaxValue() const { return FMaxValue; }
    TumNumberEditKind Kind() const { return FKind; }
    virtual void SetValue(int v);
    virtual void SetMaxValue(int m);
    virtual void SetKind(TumNumberEditKind k);

    void NChanged(TObject* sender);

    void WndProc(TMessage& message) override;

    // The user's change handler; the inherited one is hooked to NChanged.
    TNotifyEvent OnChange;

protected:
    void WMChar(TMessage& message);

private:
    AnsiString NumberText(int v) const;
    void GoBack();

    TumNumberEditKind FKind = neDec;
    int FValue = 0;
    int FMaxValue = 0;
    AnsiString FKindChars = "0123456789";
    AnsiString FRestoreText;
    int FRestoreSelStart = 0;
};

#pragma once

#include <functional>

#include "platform/controls/control_types.h"
#include "platform/graphics/color.h"
#include "platform/graphics/font.h"
#include "platform/system/component.h"
#include "platform/system/geometry.h"
#include "platform/winapi/message.h"
#include "platform/winapi/messages.h"

class TWinControl;

// The base of every control: a rectangle on a parent, with font, colour, cursor, text, the
// mouse events, and a replaceable message entry point (WindowProc). It has no window of its
// own; TWinControl adds one.
class TControl : public TComponent {
public:
    explicit TControl(TComponent* owner);
    ~TControl() override;

    const dw::ClassInfo& ClassType() const override;
    static const dw::ClassInfo& StaticClass();

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
    void SetTop(int v) { SetBounds(left_, v, width_, height_); }
    void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
    void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
    virtual void SetBounds(int left, int top, int width, int height);
    TRect BoundsRect() const { return Bounds(left_, top_, width_, height_); }
    virtual TRect ClientRect() const;
    int ClientWidth() const { return ClientRect().Width(); }
    int ClientHeight() const { return ClientRect().Height(); }
    TPoint ClientOrigin() const; // on the screen
    TPoint ClientToScreen(TPoint p) const;
    TPoint ScreenToClient(TPoint p) const;

    TWinControl* Parent() const { return parent_; }
    virtual void SetParent(TWinControl* parent);
    void SetParentComponent(TComponent* parent) override;
    TComponent* GetParentComponent() const override;

    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    // Visible, and every parent too.
    bool Showing() const;
    bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool v);

    TFont* Font() const { return font_; }
    void SetFont(const TFont* font) { font_->Assign(*font); }
    bool ParentFont() const { return parent_font_; }
    void SetParentFont(bool v);
    TColor Color() const { return color_; }
    void SetColor(TColor v);
    bool ParentColor() const { return parent_color_; }
    void SetParentColor(bool v);
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor v);
    TAlign Align() const { return align_; }
    void SetAlign(TAlign v);
    TBiDiMode BiDiMode() const { return bidi_mode_; }
    void SetBiDiMode(TBiDiMode v);

    // Caption and Text are one value. A write compares first; a written change notifies
    // (CM_TEXTCHANGED, and for an edit its change event) before the setter returns.
    AnsiString Text() const { return GetText(); }
    void SetText(const AnsiString& text);
    AnsiString Caption() const { return GetText(); }
    void SetCaption(const AnsiString& text) { SetText(text); }

    TControlState ControlState() const { return control_state_; }
    void IncludeControlState(TControlStateItem i) { control_state_ << i; }
    void ExcludeControlState(TControlStateItem i) { control_state_ >> i; }
    TControlStyle ControlStyle() const { return control_style_; }
    void SetControlStyle(TControlStyle s) { control_style_ = s; }

    virtual void Invalidate();
    virtual void Update();
    void Repaint();
    void Refresh() { Repaint(); }
    void BringToFront();

    // Sends a message straight to this control's WindowProc.
    LRESULT Perform(UINT msg, WPARAM wparam = 0, LPARAM lparam = 0);
    // The message entry point; a component may put its own in front and call the previous one.
    std::function<void(TMessage&)> WindowProc;
    virtual void WndProc(TMessage& message);
    // What happens to a message no class handles.
    virtual void DefaultHandler(TMessage& message);

    virtual bool IsRightToLeft() const;
    virtual bool UseRightToLeftAlignment() const;
    virtual bool UseRightToLeftReading() const;
    virtual bool UseRightToLeftScrollBar() const;

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;

    virtual void Click();
    virtual void DblClick();

protected:
    virtual AnsiString GetText() const { return text_; }
    // Stores a text that differs from the current one.
    virtual void SetTextValue(const AnsiString& text);
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    virtual void VisibleChanging() {}
    // The control moved or changed size; the rectangle is already stored.
    virtual void BoundsChanged(const TRect& old_bounds);
    // Where a control without a window is drawn and hit: in its parent's client coordinates.
    void InvalidateRectInParent(const TRect& r);
    void Loaded() override;

    void FontChanged(TObject* sender);
    void CMParentFontChanged(TMessage& m);
    void CMParentColorChanged(TMessage& m);

private:
    friend class TWinControl;
    void HandleMouseDown(TMessage& m, TMouseButton button);
    void HandleMouseUp(TMessage& m, TMouseButton button);

    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    TWinControl* parent_ = nullptr;
    bool visible_ = true;
    bool enabled_ = true;
    TFont* font_ = nullptr;
    bool parent_font_ = true;
    TColor color_ = clWindow;
    bool parent_color_ = true;
    TCursor cursor_ = crDefault;
    TAlign align_ = alNone;
    TBiDiMode bidi_mode_ = bdLeftToRight;
    AnsiString text_;
    TControlState control_state_;
    TControlStyle control_style_;
};

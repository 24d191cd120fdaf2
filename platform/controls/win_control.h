#pragma once

#include <vector>

#include "platform/controls/control.h"
#include "platform/winapi/window.h"

class TGraphicControl;

// What a control asks of the window it gets.
struct TCreateParams {
    AnsiString Caption;
    DWORD Style = 0;
    DWORD ExStyle = 0;
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    HWND WndParent = nullptr;
};

// A control with a window: it takes the focus, keys and characters, holds child controls,
// paints its windowless children beneath its windowed ones and routes their mouse messages.
class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* owner);
    ~TWinControl() override;

    const dw::ClassInfo& ClassType() const override;
    static const dw::ClassInfo& StaticClass();

    HWND Handle();
    bool HandleAllocated() const { return handle_ != nullptr; }
    void HandleNeeded() { Handle(); }

    int ControlCount() const { return static_cast<int>(controls_.size()); }
    TControl* Controls(int i) const { return controls_.at(i); }
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    // The topmost visible, enabled child control (windowless ones too) at a client point.
    TControl* ControlAtPos(TPoint p, bool allow_disabled = false, bool allow_windows = false) const;

    int TabOrder() const;
    void SetTabOrder(int order);
    bool TabStop() const { return tab_stop_; }
    void SetTabStop(bool v) { tab_stop_ = v; }
    // Windowed children in tab order.
    std::vector<TWinControl*> TabList() const;
    virtual bool CanFocus() const;
    bool Focused() const;
    virtual void SetFocus();

    bool Ctl3D() const { return ctl3d_; }
    void SetCtl3D(bool v);
    bool DoubleBuffered() const { return double_buffered_; }
    void SetDoubleBuffered(bool v) { double_buffered_ = v; }

    TRect ClientRect() const override;
    void Invalidate() override;
    void Update() override;
    void SetEnabled(bool v) override;
    // Paints this control onto a given device context, as a copy (csPaintCopy).
    void PaintTo(HDC dc, int x, int y);
    // Lays out the aligned children in the client area.
    void Realign();
    virtual TRect AlignClientRect() const { return ClientRect(); }

    void WndProc(TMessage& message) override;
    void DefaultHandler(TMessage& message) override;

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;

protected:
    virtual void CreateParams(TCreateParams& params);
    virtual void CreateHandle();
    virtual void DestroyHandle();
    // The window procedure a class runs after its own handling; the edit control's behaviour
    // lives in one of these.
    virtual LRESULT DefWndProc(UINT msg, WPARAM wparam, LPARAM lparam);
    void RecreateFrame();

    void SetTextValue(const AnsiString& text) override;
    void BoundsChanged(const TRect& old_bounds) override;

    // Painting: the control's own face (for TCustomControl, its Paint), then its
    // windowless children over it.
    virtual void PaintWindow(HDC dc);
    void PaintControls(HDC dc);
    void PaintHandler(TMessage& m);

    virtual void DoEnter();
    virtual void DoExit();
    // Keyboard events; return true when the key was eaten (set to 0 by a handler).
    bool DoKeyDown(TMessage& m);
    bool DoKeyUp(TMessage& m);
    bool DoKeyPress(TMessage& m);

    // The form that holds this control tracks focus changes inside it.
    virtual void FocusMoved(TWinControl* /*control*/) {}

    virtual void CMEnter(TMessage& m);
    virtual void CMExit(TMessage& m);
    void Loaded() override;
    // Whether WM_PAINT goes through PaintWindow even without windowless children.
    virtual bool PaintsItself() const { return false; }
    void WMPaint(TMessage& m);
    void WMChar(TMessage& m);
    void CNKeyDown(TMessage& m);
    void CNChar(TMessage& m);
    void CNSysChar(TMessage& m);
    void CMDialogChar(TMessage& m);
    // Passes a key that a child is about to get up to the parent, so that the form sees it
    // first; a non-zero result keeps it from the child.
    void CMChildKey(TMessage& m);
    void WMWindowPosChanged(TMessage& m);
    void WMKeyDown(TMessage& m);
    void WMKeyUp(TMessage& m);
    void WMSetFocus(TMessage& m);
    void WMKillFocus(TMessage& m);
    void WMSetCursor(TMessage& m);
    void WMCommand(TMessage& m);
    void WMEraseBkgnd(TMessage& m);
    bool RouteMouseToControls(TMessage& m);

private:
    void InsertHandlesOfChildren();
    void UpdateMouseControl(TControl* control);

    HWND handle_ = nullptr;
    std::vector<TControl*> controls_;
    std::vector<TWinControl*> tab_list_;
    bool syncing_bounds_ = false;
    bool tab_stop_ = false;
    int tab_order_ = -1;
    bool ctl3d_ = true;
    bool double_buffered_ = false;
    TControl* capture_control_ = nullptr;
    TControl* mouse_control_ = nullptr;
};

// The form (or top-level control) a control lives on.
TWinControl* GetTopParent(TControl* control);

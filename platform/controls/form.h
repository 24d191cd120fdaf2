#pragma once

#include <string_view>

#include "platform/controls/win_control.h"
#include "platform/graphics/icon.h"

namespace dw {
class ClassList;
}

enum TCloseAction { caNone, caHide, caFree, caMinimize };
using TCloseEvent = Event<void(TObject*, TCloseAction&)>;

// Where a form opens the first time it is shown.
enum TPosition {
    poDesigned,
    poDefault,
    poDefaultPosOnly,
    poDefaultSizeOnly,
    poScreenCenter,
    poDesktopCenter,
    poMainFormCenter,
    poOwnerFormCenter,
};

// A top-level window with the classic frame and caption. It keeps track of the control that
// has the focus inside it, moves the focus with Tab and Shift+Tab (CM_DIALOGKEY), offers
// Alt+letter to its controls (CM_DIALOGCHAR), and gives the focus to its first control in tab
// order when it is first activated. Closing the application's main form ends its loop.
class TForm : public TWinControl {
public:
    explicit TForm(TComponent* owner);
    ~TForm() override;

    const dw::ClassInfo& ClassType() const override;
    static const dw::ClassInfo& StaticClass();

    void Show();
    void Hide();
    // Asks OnClose what to do; caHide hides the form, caFree frees it from the loop, and for
    // the main form anything but caNone ends the application.
    void Close();
    // Frees the form once the messages queued for it so far have been handled.
    void Release();

    TFormBorderStyle BorderStyle() const { return border_style_; }
    void SetBorderStyle(TFormBorderStyle v);
    TPosition Position() const { return position_; }
    void SetPosition(TPosition v) { position_ = v; }
    TIcon* Icon() const { return icon_; }
    // Set the outer size from the frame that the border style gives.
    void SetClientWidth(int v);
    void SetClientHeight(int v);
    // The screen metrics the layout was designed at: stored, with no effect.
    int PixelsPerInch() const { return pixels_per_inch_; }
    void SetPixelsPerInch(int v) { pixels_per_inch_ = v; }
    int TextHeight() const { return text_height_; }
    void SetTextHeight(int v) { text_height_ = v; }
    bool Active() const;

    TWinControl* ActiveControl() const { return active_control_; }
    // Focuses the control now when the form is active, else on its next activation.
    void SetActiveControl(TWinControl* control);
    // The next (or previous) focusable control after `current` in tab order, through the
    // whole control tree, wrapping around; nullptr when none can take the focus.
    TWinControl* FindNextControl(TWinControl* current, bool forward, bool check_tab_stop,
                                 bool check_parent) const;
    void SelectNext(TWinControl* current, bool forward, bool check_tab_stop);

    TCloseEvent OnClose;
    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;

    void WndProc(TMessage& message) override;

protected:
    // Reads the stored form into this form, with the classes it may contain, then runs
    // OnCreate and shows the form when the stored form says Visible. A reading error leaves
    // the form hidden.
    void ReadStoredForm(std::string_view text, const dw::ClassList& classes);
    void CreateParams(TCreateParams& params) override;
    void FocusMoved(TWinControl* control) override;
    void Notification(TComponent* component, TOperation operation) override;

    void WMActivate(TMessage& m);
    void WMClose(TMessage& m);
    void CMDialogKey(TMessage& m);
    void CMVisibleChanged(TMessage& m);
    void CMRelease(TMessage& m);

private:
    void IconChanged(TObject* sender);
    void ApplyStyle();
    void PlaceOnFirstShow();
    // The frame's width and height for the current border style.
    TPoint FrameSize();

    TFormBorderStyle border_style_ = bsSizeable;
    TPosition position_ = poDesigned;
    TIcon* icon_ = nullptr;
    int pixels_per_inch_ = 96;
    int text_height_ = 13;
    TWinControl* active_control_ = nullptr;
    bool activated_once_ = false;
    bool placed_ = false;
};

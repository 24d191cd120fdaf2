/*
 * Runs a top-level window: its frame styles, first placement, showing and closing, and which of
 * its controls has the focus. Messages enter through WndProc, which handles activation, closing,
 * dialog keys, visibility and release here and leaves the others to TWinControl. Visibility
 * changes take effect in CMVisibleChanged, which holds back while a stored form is being read;
 * ReadStoredForm makes up for it afterwards. The active control is remembered even while the form
 * is inactive, and WMActivate gives it the focus again. A form that is to be freed is deleted
 * through a posted message, so code still running in it can finish first.
 */
#include "platform/controls/form.h"

#include <vector>

#include "platform/controls/application.h"
#include "platform/controls/popup_menu.h"
#include "platform/controls/screen.h"
#include "platform/graphics/color.h"
#include "platform/streaming/form_reader.h"
#include "platform/system/property.h"
#include "platform/winapi/frame_layout.h"
#include "platform/winapi/system_metrics.h"
#include "platform/winapi/virtual_keys.h"
#include "platform/winapi/window.h"
#include "platform/winapi/window_system.h"

namespace {

// Lists a container before its own children, and those before its next sibling: a panel P holding
// A and B, followed by C, gives P, A, B, C. FindNextControl relies on this order.
void CollectTabOrder(const TWinControl* parent, std::vector<TWinControl*>& out) {
    for (TWinControl* c : parent->TabList()) {
        out.push_back(c);
        CollectTabOrder(c, out);
    }
}

} // namespace

TForm::TForm(TComponent* owner) : TWinControl(owner), icon_(new TIcon()) {
    // A form has a window menu, which the popup menu control shows.
    dw::PopupMenu::Install();
    // A new form starts hidden, so it can be filled before it is shown.
    SetVisible(false);
    SetColor(clBtnFace);
    SetParentColor(false);
    SetParentFont(false);
    SetControlStyle(ControlStyle() << csAcceptsControls);
    SetBounds(0, 0, 320, 240);
    icon_->OnChange = TNotifyEvent(this, &TForm::IconChanged);
    CreateHandle();
}

TForm::~TForm() {
    // Owned components go first, while the form is still a whole form.
    DestroyComponents();
    // The icon is not an owned component, so DestroyComponents leaves it and it is deleted here.
    delete icon_;
}

void TForm::ReadStoredForm(std::string_view text, const dw::ClassList& classes) {
    dw::ReadForm(*this, text, classes);
    OnCreate(this);
    // A stored Visible was only kept while reading; the form appears once it is whole.
    if (Visible()) {
        // The message that came with the stored Visible was ignored during loading, so its handler
        // is called directly now. This happens after OnCreate, which can still prepare the form or
        // clear Visible.
        TMessage m{CM_VISIBLECHANGED, 1, 0, 0};
        CMVisibleChanged(m);
    }
}

void TForm::CreateParams(TCreateParams& p) {
    TWinControl::CreateParams(p);
    // A form is a top-level window, so the parent chosen by the base class is dropped.
    p.WndParent = nullptr;
    // Of the base styles only WS_DISABLED survives. WS_VISIBLE in particular is left out, because
    // the window is to appear through CMVisibleChanged, after it has been placed and OnShow has
    // run.
    p.Style = WS_CLIPCHILDREN | (p.Style & WS_DISABLED);
    p.ExStyle = 0;
    // Only bsSizeable and bsSizeToolWin get the thick frame for resizing, and only bsSingle and
    // bsSizeable get the minimize and maximize boxes.
    switch (border_style_) {
    case bsNone:
        p.Style |= WS_POPUP;
        break;
    case bsSingle:
        p.Style |= WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
        p.ExStyle |= WS_EX_WINDOWEDGE;
        break;
    case bsSizeable:
        p.Style |= WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME;
        p.ExStyle |= WS_EX_WINDOWEDGE;
        break;
    case bsDialog:
        p.Style |= WS_CAPTION | WS_SYSMENU;
        p.ExStyle |= WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE;
        break;
    case bsToolWindow:
        p.Style |= WS_CAPTION | WS_SYSMENU;
        p.ExStyle |= WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE;
        break;
    case bsSizeToolWin:
        p.Style |= WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
        p.ExStyle |= WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE;
        break;
    }
}

void TForm::SetBorderStyle(TFormBorderStyle v) {
    if (border_style_ == v)
        return;
    border_style_ = v;
    ApplyStyle();
}

// The outer size stays; the client area follows the new frame.
void TForm::ApplyStyle() {
    if (!HandleAllocated())
        return;
    TCreateParams p;
    CreateParams(p);
    // CreateParams knows nothing of the window's current state, so these bits are carried over
    // from the live style. Without them a visible, maximized form would lose both marks when its
    // border changes.
    const DWORD kept = static_cast<DWORD>(GetWindowLongA(Handle(), GWL_STYLE)) &
                       (WS_VISIBLE | WS_DISABLED | WS_MINIMIZE | WS_MAXIMIZE);
    SetWindowLongA(Handle(), GWL_STYLE, static_cast<LONG>(p.Style | kept));
    SetWindowLongA(Handle(), GWL_EXSTYLE, static_cast<LONG>(p.ExStyle));
    // Both style words have to be in place before the frame is rebuilt from them.
    RecreateFrame();
}

// Finds what the frame takes by laying out a large trial window with the current styles: if its
// client area came out as 9992 by 9973, the result would be 8 and 27.
TPoint TForm::FrameSize() {
    const DWORD style = static_cast<DWORD>(GetWindowLongA(Handle(), GWL_STYLE));
    const DWORD ex_style = static_cast<DWORD>(GetWindowLongA(Handle(), GWL_EXSTYLE));
    // Large enough that the client area is never clipped to nothing.
    constexpr int kProbe = 10000;
    const TRect client = dw::FrameLayout(style, ex_style, kProbe, kProbe).Client();
    return {kProbe - client.Width(), kProbe - client.Height()};
}

// Sets the outer width that leaves v for the client area, so 300 with a frame of 8 makes 308. The
// frame is that of the current border; since a later border change keeps the outer size, set the
// border first if the client size is to hold.
void TForm::SetClientWidth(int v) {
    SetWidth(v + FrameSize().x);
}

void TForm::SetClientHeight(int v) {
    SetHeight(v + FrameSize().y);
}

// Passes the icon's pixels on to the window at the small icon size; width and height are filled in
// by ToArgb.
void TForm::IconChanged(TObject*) {
    if (!HandleAllocated())
        return;
    int width = 0, height = 0;
    const std::vector<uint32_t> argb = icon_->ToArgb(width, height, dw::metrics::kSmallIcon);
    SetWindowIcon(Handle(), width, height, argb);
}

bool TForm::Active() const {
    return HandleAllocated() && GetActiveWindow() == const_cast<TForm*>(this)->Handle();
}

void TForm::Show() {
    // For a form already visible, SetVisible would change nothing, so it is activated instead.
    if (Visible() && HandleAllocated()) {
        SetActiveWindow(Handle());
        return;
    }
    SetVisible(true);
}

void TForm::Hide() {
    SetVisible(false);
}

void TForm::Close() {
    // Hiding is the default; the OnClose handler may choose another action, and caNone keeps the
    // form open.
    TCloseAction action = caHide;
    OnClose(this, action);
    if (action == caNone)
        return;
    // Closing the main form ends the application, whichever action other than caNone was chosen.
    if (Application != nullptr && Application->MainForm() == this) {
        Application->Terminate();
        return;
    }
    switch (action) {
    case caHide:
        Hide();
        break;
    case caMinimize:
        ShowWindow(Handle(), SW_MINIMIZE);
        break;
    case caFree:
        Release();
        break;
    default:
        break;
    }
}

// Posted and not sent, so the form is deleted from the message loop and not underneath the handler
// that asked for it, such as OnClose.
void TForm::Release() {
    PostMessageA(Handle(), CM_RELEASE, 0, 0);
}

void TForm::PlaceOnFirstShow() {
    if (placed_)
        return;
    // Set whatever the position is, so a form that was moved and hidden isn't centered again when
    // it is next shown.
    placed_ = true;
    TRect area;
    switch (position_) {
    case poScreenCenter:
    case poDesktopCenter:
        area = TScreen::WorkAreaRect();
        break;
    case poMainFormCenter:
    case poOwnerFormCenter: {
        TForm* main = Application != nullptr ? Application->MainForm() : nullptr;
        // The main form can't be centered on itself, so it uses the work area, as does any form
        // when there is no main form.
        area = main != nullptr && main != this ? main->BoundsRect() : TScreen::WorkAreaRect();
        break;
    }
    default:
        return;
    }
    // For an area of 1920 by 1040 at 0, 0 a form of 320 by 240 goes to 800, 400. A form larger
    // than the area starts to the left of it or above it.
    SetBounds(area.Left + (area.Width() - Width()) / 2, area.Top + (area.Height() - Height()) / 2,
              Width(), Height());
}

void TForm::SetActiveControl(TWinControl* control) {
    if (control == active_control_)
        return;
    // In an active form the focus itself is moved, and active_control_ follows through FocusMoved.
    // Otherwise the control is only remembered until WMActivate focuses it.
    if (Active() && control != nullptr && control->CanFocus()) {
        control->SetFocus();
        return;
    }
    if (active_control_ != nullptr)
        RemoveFreeNotification(active_control_);
    active_control_ = control;
    // The free notification makes Notification clear the pointer when the control is destroyed, so
    // it can't be left dangling.
    if (control != nullptr)
        FreeNotification(control);
}

// Control must not be null. Focus on the form itself is ignored, which keeps the last active
// control remembered. The new control is stored before CM_EXIT is sent, so an exit handler already
// sees it as the active one.
void TForm::FocusMoved(TWinControl* control) {
    if (control == this || control == active_control_)
        return;
    TWinControl* old = active_control_;
    if (old != nullptr)
        RemoveFreeNotification(old);
    active_control_ = control;
    FreeNotification(control);
    if (old != nullptr)
        old->Perform(CM_EXIT);
    // An exit handler may have moved the focus on.
    if (active_control_ == control)
        control->Perform(CM_ENTER);
}

void TForm::Notification(TComponent* component, TOperation operation) {
    TWinControl::Notification(component, operation);
    if (operation == opRemove && component == active_control_)
        active_control_ = nullptr;
}

TWinControl* TForm::FindNextControl(TWinControl* current, bool forward, bool check_tab_stop,
                                    bool check_parent) const {
    std::vector<TWinControl*> list;
    CollectTabOrder(this, list);
    const int n = static_cast<int>(list.size());
    if (n == 0)
        return nullptr;
    int start = -1;
    for (int i = 0; i < n; ++i)
        if (list[i] == current)
            start = i;
    // For a null or unknown current control the start is chosen so that the first step lands on
    // the first control going forward, or on the last going backward.
    if (start < 0)
        start = forward ? n - 1 : 0;
    // Runs n steps, so current itself is tried last and is returned if no other control qualifies.
    for (int step = 1; step <= n; ++step) {
        // The second modulo handles stepping back past the start: with n = 4, start 0 and step 1
        // backward, -1 % 4 is -1, and adding 4 makes it index 3.
        TWinControl* c = list[((start + (forward ? step : -step)) % n + n) % n];
        if ((!check_tab_stop || c->TabStop()) &&
            (!check_parent || current == nullptr || c->Parent() == current->Parent()) &&
            c->CanFocus())
            return c;
    }
    return nullptr;
}

void TForm::SelectNext(TWinControl* current, bool forward, bool check_tab_stop) {
    // The parent check is the opposite of the tab stop check. Tab visits the tab stops of the
    // whole form, while the arrow keys stay among siblings and ignore TabStop.
    if (TWinControl* next = FindNextControl(current, forward, check_tab_stop, !check_tab_stop))
        next->SetFocus();
}

void TForm::WMActivate(TMessage& m) {
    DefaultHandler(m);
    if (LOWORD(m.WParam) == WA_INACTIVE) {
        OnDeactivate(this);
        return;
    }
    TWinControl* target = nullptr;
    if (active_control_ != nullptr && active_control_->CanFocus())
        target = active_control_;
    else if (!activated_once_)
        target = FindNextControl(nullptr, true, true, false);
    activated_once_ = true;
    // The focus is settled before OnActivate, so that handler can still move it.
    if (target != nullptr && !target->Focused())
        target->SetFocus();
    OnActivate(this);
}

void TForm::WMClose(TMessage&) {
    Close();
}

void TForm::CMDialogKey(TMessage& m) {
    // Combinations with Alt are no navigation keys here and go to the base class.
    if (GetKeyState(VK_MENU) < 0) {
        TWinControl::WndProc(m);
        return;
    }
    switch (m.WParam) {
    case VK_TAB:
        // Ctrl+Tab is left to the base class; Shift reverses the direction. A Result of 1 marks
        // the key as handled, even if no other control could take the focus.
        if (GetKeyState(VK_CONTROL) >= 0) {
            SelectNext(active_control_, GetKeyState(VK_SHIFT) >= 0, true);
            m.Result = 1;
            return;
        }
        break;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
        // Arrows need a control to start from, as they move only among its siblings; without one
        // the key goes on to the base class.
        if (active_control_ != nullptr) {
            SelectNext(active_control_, m.WParam == VK_RIGHT || m.WParam == VK_DOWN, false);
            m.Result = 1;
            return;
        }
        break;
    default:
        break;
    }
    TWinControl::WndProc(m);
}

void TForm::CMVisibleChanged(TMessage&) {
    // While the stored form is read, Visible is only kept; ReadStoredForm shows the form.
    if (ComponentState().Contains(csLoading) || !HandleAllocated())
        return;
    if (Visible()) {
        // Placed before OnShow, so a handler that sets its own position has the last word.
        PlaceOnFirstShow();
        OnShow(this);
        // OnShow may have hidden the form again, in which case the window must not appear.
        if (Visible())
            ShowWindow(Handle(), SW_SHOW);
    } else {
        OnHide(this);
        ShowWindow(Handle(), SW_HIDE);
    }
}

// The form has to be allocated with new, and Release is the way to get here.
void TForm::CMRelease(TMessage&) {
    delete this;
}

// The handlers called here decide themselves whether the inherited handling runs too: WMActivate
// calls DefaultHandler first, and CMDialogKey passes on the keys it doesn't use.
void TForm::WndProc(TMessage& m) {
    switch (m.Msg) {
    case WM_ACTIVATE:
        WMActivate(m);
        break;
    case WM_CLOSE:
        WMClose(m);
        break;
    case CM_DIALOGKEY:
        CMDialogKey(m);
        break;
    case CM_VISIBLECHANGED:
        CMVisibleChanged(m);
        break;
    case CM_RELEASE:
        // The form is gone when this returns; nothing may touch it after.
        CMRelease(m);
        return;
    default:
        TWinControl::WndProc(m);
    }
}

const dw::ClassInfo& TForm::StaticClass() {
    using C = TForm;
    // Built once, on the first call, and shared by all forms. The accessors capture nothing and
    // get the form as an argument. Events have only a setter, and Icon only a getter, since the
    // form keeps one icon object for its whole life.
    static const dw::ClassInfo info{
        "TForm",
        &TWinControl::StaticClass(),
        {
            dw::EnumProperty<C, TFormBorderStyle>(
                "BorderStyle", [](const C& c) { return c.BorderStyle(); },
                [](C& c, TFormBorderStyle v) { c.SetBorderStyle(v); },
                {{"bsNone", bsNone},
                 {"bsSingle", bsSingle},
                 {"bsSizeable", bsSizeable},
                 {"bsDialog", bsDialog},
                 {"bsToolWindow", bsToolWindow},
                 {"bsSizeToolWin", bsSizeToolWin}},
                bsSizeable),
            dw::EnumProperty<C, TPosition>(
                "Position", [](const C& c) { return c.Position(); },
                [](C& c, TPosition v) { c.SetPosition(v); },
                {{"poDesigned", poDesigned},
                 {"poDefault", poDefault},
                 {"poDefaultPosOnly", poDefaultPosOnly},
                 {"poDefaultSizeOnly", poDefaultSizeOnly},
                 {"poScreenCenter", poScreenCenter},
                 {"poDesktopCenter", poDesktopCenter},
                 {"poMainFormCenter", poMainFormCenter},
                 {"poOwnerFormCenter", poOwnerFormCenter}},
                poDesigned),
            dw::IntProperty<C>(
                "ClientWidth", [](const C& c) { return c.ClientWidth(); },
                [](C& c, int v) { c.SetClientWidth(v); }),
            dw::IntProperty<C>(
                "ClientHeight", [](const C& c) { return c.ClientHeight(); },
                [](C& c, int v) { c.SetClientHeight(v); }),
            dw::ObjectProperty<C>("Icon", [](C& c) { return c.Icon(); }),
            dw::IntProperty<C>(
                "PixelsPerInch", [](const C& c) { return c.PixelsPerInch(); },
                [](C& c, int v) { c.SetPixelsPerInch(v); }),
            dw::IntProperty<C>(
                "TextHeight", [](const C& c) { return c.TextHeight(); },
                [](C& c, int v) { c.SetTextHeight(v); }),
            dw::EventProperty<C, TCloseEvent>("OnClose",
                                              [](C& c, const TCloseEvent& e) { c.OnClose = e; }),
            dw::EventProperty<C, TNotifyEvent>("OnCreate",
                                               [](C& c, const TNotifyEvent& e) { c.OnCreate = e; }),
            dw::EventProperty<C, TNotifyEvent>("OnShow",
                                               [](C& c, const TNotifyEvent& e) { c.OnShow = e; }),
            dw::EventProperty<C, TNotifyEvent>("OnHide",
                                               [](C& c, const TNotifyEvent& e) { c.OnHide = e; }),
            dw::EventProperty<C, TNotifyEvent>(
                "OnActivate", [](C& c, const TNotifyEvent& e) { c.OnActivate = e; }),
            dw::EventProperty<C, TNotifyEvent>(
                "OnDeactivate", [](C& c, const TNotifyEvent& e) { c.OnDeactivate = e; }),
        },
        {},
        {}};
    return info;
}

const dw::ClassInfo& TForm::ClassType() const {
    return StaticClass();
}

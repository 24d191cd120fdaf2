/*
 * Ties a control to a system window and acts for those of its children that have no window. The
 * window procedure made in CreateHandle packs each message into a TMessage for WindowProc; WndProc
 * sorts messages, and the rest goes to TControl::WndProc. Mouse messages are offered to the
 * windowless children first, while painting draws the window itself before them. A control with a
 * parent gets its window only once the parent has one, so handle_ may be null and many methods
 * test it. controls_ holds the children with the topmost last, and tab_list_ holds the windowed
 * ones in tab order.
 */
#include "platform/controls/win_control.h"

#include <algorithm>

#include "platform/controls/graphic_control.h"
#include "platform/graphics/color.h"
#include "platform/system/property.h"
#include "platform/winapi/gdi.h"
#include "platform/winapi/virtual_keys.h"
#include "platform/winapi/window.h"

namespace {

// Reads back the pointer that CreateHandle stores in the window's user data. The result is null
// for a null handle, while the window is still being created, and after DestroyHandle has cleared
// the slot.
TWinControl* FindControl(HWND hwnd) {
    if (!hwnd)
        return nullptr;
    return reinterpret_cast<TWinControl*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
}

LPCSTR CursorResource(TCursor cursor) {
    switch (cursor) {
    case crIBeam:
        return IDC_IBEAM;
    case crHandPoint:
        return IDC_HAND;
    case crSizeWE:
        return IDC_SIZEWE;
    case crSizeNS:
        return IDC_SIZENS;
    case crSizeNWSE:
        return IDC_SIZENWSE;
    case crSizeNESW:
        return IDC_SIZENESW;
    case crSizeAll:
        return IDC_SIZEALL;
    case crCross:
        return IDC_CROSS;
    case crHourGlass:
        return IDC_WAIT;
    default:
        return IDC_ARROW;
    }
}

} // namespace

// Climbs the whole parent chain and keeps the last windowed control it meets. A windowed control
// without a parent is its own top; the result is null if the chain has no windowed control.
TWinControl* GetTopParent(TControl* control) {
    TWinControl* top = dynamic_cast<TWinControl*>(control);
    for (TControl* c = control; c; c = c->Parent())
        if (auto* w = dynamic_cast<TWinControl*>(c))
            top = w;
    return top;
}

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

// The loop ends only if each deleted child takes itself out of controls_. The window goes last,
// when no children are left for DestroyHandle to visit.
TWinControl::~TWinControl() {
    // A window control frees the controls placed on it, whoever owns them.
    while (!controls_.empty())
        delete controls_.back();
    DestroyHandle();
}

// Creates the window on first use. CreateHandle returns quietly when the parent has no window yet,
// so the second test turns that case into an exception instead of handing out null.
HWND TWinControl::Handle() {
    if (!handle_)
        CreateHandle();
    if (!handle_)
        throw Exception("Control '" + Name() + "' has no parent window");
    return handle_;
}

void TWinControl::CreateParams(TCreateParams& p) {
    p.Caption = TControl::GetText();
    p.Style = WS_CHILD | WS_CLIPSIBLINGS;
    if (Visible())
        p.Style |= WS_VISIBLE;
    if (!Enabled())
        p.Style |= WS_DISABLED;
    if (tab_stop_)
        p.Style |= WS_TABSTOP;
    p.X = Left();
    p.Y = Top();
    p.Width = Width();
    p.Height = Height();
    // Reads the parent's handle_ directly, because Handle() would create the parent's window as a
    // side effect.
    p.WndParent = Parent() ? Parent()->handle_ : nullptr;
}

void TWinControl::CreateHandle() {
    // A child whose parent has no window yet is skipped without an error; the parent's own
    // CreateHandle reaches it later through InsertHandlesOfChildren.
    if (handle_ || (Parent() && !Parent()->HandleAllocated()))
        return;
    TCreateParams p;
    CreateParams(p);
    WNDPROC proc = [this](HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) -> LRESULT {
        // Messages arrive while the window is still being created.
        if (!handle_)
            handle_ = hwnd;
        TMessage m{msg, wparam, lparam, 0};
        WindowProc(m);
        return m.Result;
    };
    HWND hwnd = CreateWindowExA(p.ExStyle, nullptr, p.Caption.c_str(), p.Style, p.X, p.Y, p.Width,
                                p.Height, p.WndParent, proc);
    if (!hwnd)
        throw Exception("Error creating window for '" + Name() + "'");
    handle_ = hwnd;
    // Lets FindControl get from the window to this object. It is set only after creation, so a
    // lookup during creation finds nothing.
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // Must come after handle_ is set, since each child's CreateHandle gives up while its parent
    // has no window.
    InsertHandlesOfChildren();
}

void TWinControl::InsertHandlesOfChildren() {
    for (TControl* c : controls_)
        if (auto* w = dynamic_cast<TWinControl*>(c))
            w->CreateHandle();
}

// Takes the windows down from the innermost outwards, so that each child control clears its own
// handle_ and user data before its parent's window goes. The controls themselves survive and can
// get new windows from CreateHandle.
void TWinControl::DestroyHandle() {
    if (!handle_)
        return;
    for (TControl* c : controls_)
        if (auto* w = dynamic_cast<TWinControl*>(c))
            w->DestroyHandle();
    HWND h = handle_;
    handle_ = nullptr;
    SetWindowLongPtrA(h, GWLP_USERDATA, 0);
    DestroyWindow(h);
}

void TWinControl::RecreateFrame() {
    // Position, size, order and activation stay as they are; the call only makes the system work
    // out the window's frame again.
    if (handle_)
        SetWindowPos(handle_, nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void TWinControl::InsertControl(TControl* control) {
    // Set before all else, because CreateHandle, the font and colour notifications and Realign
    // work from the new parent.
    control->parent_ = this;
    controls_.push_back(control);
    if (auto* w = dynamic_cast<TWinControl*>(control)) {
        tab_list_.push_back(w);
        if (handle_)
            w->CreateHandle();
    } else {
        control->Invalidate();
    }
    // The child is told about its new parent's font and colour as if they had just changed. The
    // same empty message serves both calls.
    TMessage m{};
    control->CMParentFontChanged(m);
    control->CMParentColorChanged(m);
    if (control->Align() != alNone)
        Realign();
}

void TWinControl::RemoveControl(TControl* control) {
    auto it = std::find(controls_.begin(), controls_.end(), control);
    if (it == controls_.end())
        return;
    if (auto* w = dynamic_cast<TWinControl*>(control)) {
        w->DestroyHandle();
        tab_list_.erase(std::remove(tab_list_.begin(), tab_list_.end(), w), tab_list_.end());
    } else {
        control->Invalidate();
    }
    // Searches again because destroying a window or invalidating can run other code that changes
    // controls_, which would leave the first iterator stale.
    controls_.erase(std::find(controls_.begin(), controls_.end(), control));
    // Both pointers are dropped so that later mouse messages are not sent to a control that is no
    // longer here.
    if (capture_control_ == control)
        capture_control_ = nullptr;
    if (mouse_control_ == control)
        mouse_control_ = nullptr;
    control->parent_ = nullptr;
    if (control->Align() != alNone)
        Realign();
}

// Searches from the back, so of two overlapping children the one added later wins, just as it is
// painted later. The point is in this control's client coordinates. Without allow_windows the
// windowed children are passed over, and a windowless one beneath them can be found.
TControl* TWinControl::ControlAtPos(TPoint p, bool allow_disabled, bool allow_windows) const {
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        TControl* c = *it;
        if (!allow_windows && dynamic_cast<TWinControl*>(c))
            continue;
        if (c->Visible() && (c->Enabled() || allow_disabled) && c->BoundsRect().Contains(p))
            return c;
    }
    return nullptr;
}

int TWinControl::TabOrder() const {
    if (!Parent())
        return -1;
    const auto& list = Parent()->tab_list_;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// The wanted order is remembered in tab_order_ even when there is no parent or the position is
// clamped, so that Loaded can apply it again. The control is taken out before clamping: with A, B,
// C in the list, giving B order 5 leaves two entries, clamps to 2 and yields A, C, B. A negative
// order puts it first.
void TWinControl::SetTabOrder(int order) {
    tab_order_ = order;
    if (!Parent())
        return;
    auto& list = Parent()->tab_list_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    const int at = std::clamp(order, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + at, this);
}

void TWinControl::Loaded() {
    TControl::Loaded();
    // Tab orders read before their later siblings existed were clamped; apply them again.
    if (tab_order_ >= 0)
        SetTabOrder(tab_order_);
}

std::vector<TWinControl*> TWinControl::TabList() const {
    return tab_list_;
}

// One hidden or disabled ancestor is enough to refuse the focus, and so is a window that has not
// been created.
bool TWinControl::CanFocus() const {
    for (const TControl* c = this; c; c = c->Parent())
        if (!c->Visible() || !c->Enabled())
            return false;
    return handle_ != nullptr;
}

bool TWinControl::Focused() const {
    return handle_ && GetFocus() == handle_;
}

void TWinControl::SetFocus() {
    if (!CanFocus())
        throw Exception("Cannot focus a disabled or invisible window");
    ::SetFocus(handle_);
}

void TWinControl::SetCtl3D(bool v) {
    if (ctl3d_ == v)
        return;
    ctl3d_ = v;
    Perform(CM_CTL3DCHANGED);
}

// The window is asked when there is one, because its frame can make the client area smaller than
// the control's bounds.
TRect TWinControl::ClientRect() const {
    if (handle_) {
        RECT r;
        GetClientRect(handle_, &r);
        return r;
    }
    return TControl::ClientRect();
}

void TWinControl::SetBounds(int left, int top, int width, int height) {
    TControl::SetBounds(left, top, width, height);
}

void TWinControl::BoundsChanged(const TRect& old_bounds) {
    // While syncing_bounds_ is set the new bounds came from the window itself, so moving the
    // window again would only echo the change back.
    if (handle_ && !syncing_bounds_)
        MoveWindow(handle_, Left(), Top(), Width(), Height(), TRUE);
    if (Parent() && Align() != alNone)
        Parent()->Realign();
    // Children are placed relative to this control, so a mere move does not disturb them.
    if (old_bounds.Width() != Width() || old_bounds.Height() != Height())
        Realign();
}

void TWinControl::Invalidate() {
    if (handle_)
        InvalidateRect(handle_, nullptr, TRUE);
}

void TWinControl::Update() {
    if (handle_)
        UpdateWindow(handle_);
}

void TWinControl::SetEnabled(bool v) {
    if (v == Enabled())
        return;
    TControl::SetEnabled(v);
    if (handle_)
        EnableWindow(handle_, v ? TRUE : FALSE);
}

AnsiString TWinControl::GetText() const {
    return TControl::GetText();
}

void TWinControl::SetTextValue(const AnsiString& text) {
    TControl::SetTextValue(text);
    if (handle_)
        SetWindowTextA(handle_, text.c_str());
}

// Gives each aligned child a strip of the remaining rectangle, by kind of alignment first and by
// order in controls_ second. In a 100 by 80 area, a top child 20 high gets 0, 0, 100, 20; a left
// child 30 wide then gets 0, 20, 30, 60; and a client child gets the rest, 30, 20, 70, 60. Hidden
// children take no space. Several alClient children get the same rectangle, as that case does not
// shrink it.
void TWinControl::Realign() {
    if (controls_.empty())
        return;
    TRect r = AlignClientRect();
    const TAlign order[] = {alTop, alBottom, alLeft, alRight, alClient};
    for (TAlign a : order)
        for (TControl* c : controls_) {
            if (c->Align() != a || !c->Visible())
                continue;
            switch (a) {
            case alTop:
                c->SetBounds(r.Left, r.Top, r.Width(), c->Height());
                // The height is read again after SetBounds, so the strip removed is the height the
                // child really ended up with.
                r.Top += c->Height();
                break;
            case alBottom:
                c->SetBounds(r.Left, r.Bottom - c->Height(), r.Width(), c->Height());
                r.Bottom -= c->Height();
                break;
            case alLeft:
                c->SetBounds(r.Left, r.Top, c->Width(), r.Height());
                r.Left += c->Width();
                break;
            case alRight:
                c->SetBounds(r.Right - c->Width(), r.Top, c->Width(), r.Height());
                r.Right -= c->Width();
                break;
            default:
                c->SetBounds(r.Left, r.Top, r.Width(), r.Height());
                break;
            }
        }
}

// Paints into a copy of the caller's context, so the shifted origin and narrowed clip do not leak
// back. An origin of 10, 10 with x 5 and y 0 becomes 15, 10. The context travels in WParam, which
// PaintHandler takes as a sign not to call BeginPaint. csPaintCopy is set only for the duration,
// and is cleared on an exception too.
void TWinControl::PaintTo(HDC dc, int x, int y) {
    dw::DeviceContext copy = *dc;
    copy.origin = {dc->origin.x + x, dc->origin.y + y};
    copy.clip = dc->clip.Intersect(Bounds(copy.origin.x, copy.origin.y, Width(), Height()));
    IncludeControlState(csPaintCopy);
    try {
        Perform(WM_PAINT, reinterpret_cast<WPARAM>(&copy), 0);
    } catch (...) {
        ExcludeControlState(csPaintCopy);
        throw;
    }
    ExcludeControlState(csPaintCopy);
}

void TWinControl::PaintWindow(HDC dc) {
    TMessage m{WM_PAINT, reinterpret_cast<WPARAM>(dc), 0, 0};
    DefaultHandler(m);
}

// Draws the windowless children in list order, so later ones cover earlier ones. Each gets its own
// copy of the context with the origin at its top left corner and the clip cut to its bounds; a
// child wholly outside the clip is not painted.
void TWinControl::PaintControls(HDC dc) {
    for (TControl* c : controls_) {
        auto* g = dynamic_cast<TGraphicControl*>(c);
        if (!g || !g->Visible())
            continue;
        dw::DeviceContext sub = *dc;
        sub.origin = {dc->origin.x + g->Left(), dc->origin.y + g->Top()};
        sub.clip = dc->clip.Intersect(Bounds(sub.origin.x, sub.origin.y, g->Width(), g->Height()));
        if (sub.clip.IsEmpty())
            continue;
        g->PaintOn(&sub);
    }
}

void TWinControl::PaintHandler(TMessage& m) {
    HDC dc = reinterpret_cast<HDC>(m.WParam);
    PAINTSTRUCT ps;
    // A context passed in belongs to the caller. Only one obtained here from BeginPaint is closed
    // with EndPaint, and that must happen on the exception path as well.
    const bool own = dc == nullptr;
    if (own)
        dc = BeginPaint(handle_, &ps);
    try {
        PaintWindow(dc);
        PaintControls(dc);
    } catch (...) {
        if (own)
            EndPaint(handle_, &ps);
        throw;
    }
    if (own)
        EndPaint(handle_, &ps);
}

// The default procedure knows nothing of windowless children, so a window that has some must go
// through PaintHandler for them to appear.
void TWinControl::WMPaint(TMessage& m) {
    bool has_graphic_children = false;
    for (TControl* c : controls_)
        has_graphic_children |= dynamic_cast<TGraphicControl*>(c) != nullptr;
    if (has_graphic_children || PaintsItself())
        PaintHandler(m);
    else
        DefaultHandler(m);
}

void TWinControl::WMEraseBkgnd(TMessage& m) {
    HDC dc = reinterpret_cast<HDC>(m.WParam);
    RECT r = ClientRect();
    FillRect(dc, &r, Color());
    // A nonzero result tells the system that the background has been erased.
    m.Result = 1;
}

void TWinControl::WMSetCursor(TMessage& m) {
    // Only the client area of this very window is handled here; the frame, and messages passed up
    // from a child window, go to the default procedure. The cursor of the child under the mouse
    // comes first, then this control's own, and crDefault in both leaves the choice to the default
    // procedure.
    if (static_cast<WORD>(m.LParam & 0xFFFF) == HTCLIENT &&
        reinterpret_cast<HWND>(m.WParam) == handle_) {
        POINT p;
        GetCursorPos(&p);
        ::ScreenToClient(handle_, &p);
        TControl* c = ControlAtPos(p);
        TCursor cursor = c ? c->Cursor() : crDefault;
        if (cursor == crDefault)
            cursor = Cursor();
        if (cursor != crDefault) {
            ::SetCursor(LoadCursorA(nullptr, CursorResource(cursor)));
            m.Result = 1;
            return;
        }
    }
    DefaultHandler(m);
}

// A child window reports to its parent, so the notification is sent back to the control it came
// from as CN_COMMAND. Menu commands carry no window in LParam and fall through to the default
// procedure.
void TWinControl::WMCommand(TMessage& m) {
    if (TWinControl* c = FindControl(reinterpret_cast<HWND>(m.LParam)); c && c != this) {
        m.Result = c->Perform(CN_COMMAND, m.WParam, m.LParam);
        return;
    }
    DefaultHandler(m);
}

void TWinControl::WMWindowPosChanged(TMessage& m) {
    if (handle_) {
        RECT r;
        GetWindowRect(handle_, &r);
        // The window rectangle is in screen coordinates, while a control's bounds are relative to
        // the parent's client area.
        TPoint tl{r.Left, r.Top};
        if (Parent() && Parent()->handle_)
            ::ScreenToClient(Parent()->handle_, &tl);
        // Keeps BoundsChanged from calling MoveWindow while the window's new place is copied into
        // the control. The flag must be reset on an exception too, or later SetBounds calls would
        // no longer move the window.
        syncing_bounds_ = true;
        try {
            TControl::SetBounds(tl.x, tl.y, r.Width(), r.Height());
        } catch (...) {
            syncing_bounds_ = false;
            throw;
        }
        syncing_bounds_ = false;
    }
    DefaultHandler(m);
}

void TWinControl::UpdateMouseControl(TControl* control) {
    if (control == mouse_control_)
        return;
    TControl* old = mouse_control_;
    // Updated before the notifications, so a handler that leads back here with the same control
    // does not send them twice.
    mouse_control_ = control;
    if (old)
        old->Perform(CM_MOUSELEAVE, 0, reinterpret_cast<LPARAM>(old));
    if (control)
        control->Perform(CM_MOUSEENTER, 0, reinterpret_cast<LPARAM>(control));
}

// Returns true when a windowless child took the message. Coordinates are made relative to that
// child: a click at 50, 40 on a child at 30, 20 arrives as 20, 20. While a child holds the
// capture, hit testing and the enter and leave messages tied to it are skipped.
bool TWinControl::RouteMouseToControls(TMessage& m) {
    const TPoint p{GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam)};
    TControl* target = capture_control_;
    if (!target) {
        target = ControlAtPos(p);
        UpdateMouseControl(target ? target : this);
    }
    if (!target)
        return false;
    // The first press binds the mouse to the child, so a drag that leaves its bounds still reaches
    // it, as does the release.
    if (IsButtonDown(m.Msg) && !capture_control_) {
        capture_control_ = target;
        SetCapture(handle_);
    }
    TMessage sub{m.Msg, m.WParam, MAKELPARAM(p.x - target->Left(), p.y - target->Top()), 0};
    // The target may close the form; keep only what is needed after the call.
    target->WindowProc(sub);
    m.Result = sub.Result;
    // On a release WParam lists the buttons still held, so the capture lasts until the last one is
    // let go.
    if (IsButtonUp(m.Msg) && (m.WParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) == 0) {
        capture_control_ = nullptr;
        if (handle_ && GetCapture() == handle_)
            ReleaseCapture();
    }
    return true;
}

void TWinControl::WndProc(TMessage& m) {
    if (IsMouseMessage(m.Msg)) {
        if (RouteMouseToControls(m))
            return;
        if (IsButtonDown(m.Msg) && ControlStyle().Contains(csCaptureMouse) && handle_)
            SetCapture(handle_);
        TControl::WndProc(m);
        // Released only after the inherited handling, so that code still runs with the capture.
        // The GetCapture test avoids dropping a capture that has meanwhile gone elsewhere.
        if (IsButtonUp(m.Msg) && handle_ && GetCapture() == handle_ &&
            (m.WParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) == 0)
            ReleaseCapture();
        return;
    }
    switch (m.Msg) {
    case WM_PAINT:
        WMPaint(m);
        break;
    case WM_ERASEBKGND:
        WMEraseBkgnd(m);
        break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        WMKeyDown(m);
        break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        WMKeyUp(m);
        break;
    case WM_CHAR:
        WMChar(m);
        break;
    case CN_KEYDOWN:
    case CN_SYSKEYDOWN:
        CNKeyDown(m);
        break;
    case CN_CHAR:
        CNChar(m);
        break;
    case CN_SYSCHAR:
        CNSysChar(m);
        break;
    case CM_DIALOGCHAR:
        CMDialogChar(m);
        break;
    case CM_CHILDKEY:
        CMChildKey(m);
        break;
    case WM_SETFOCUS:
        WMSetFocus(m);
        break;
    case WM_KILLFOCUS:
        WMKillFocus(m);
        break;
    case WM_SETCURSOR:
        WMSetCursor(m);
        break;
    case WM_COMMAND:
        WMCommand(m);
        break;
    case WM_WINDOWPOSCHANGED:
        WMWindowPosChanged(m);
        break;
    case WM_MOUSELEAVE:
        UpdateMouseControl(nullptr);
        DefaultHandler(m);
        break;
    case WM_CANCELMODE:
    case WM_CAPTURECHANGED:
        // The window has lost the capture, so the next mouse message is hit tested afresh.
        capture_control_ = nullptr;
        DefaultHandler(m);
        break;
    case WM_NCDESTROY:
        // Goes first, since DefaultHandler does nothing once handle_ is null. The window procedure
        // fills in handle_ again for a message that arrives while it is null, including during
        // DestroyWindow, so this last message has to clear it.
        DefaultHandler(m);
        handle_ = nullptr;
        break;
    case CM_ENTER:
        CMEnter(m);
        break;
    case CM_EXIT:
        CMExit(m);
        break;
    case CM_VISIBLECHANGED:
        // SW_SHOWNA shows the window without activating it, so making a control visible does not
        // take the activation away.
        if (handle_)
            ShowWindow(handle_, Visible() ? SW_SHOWNA : SW_HIDE);
        break;
    case CM_FONTCHANGED:
    case CM_COLORCHANGED: {
        // Passed on as a separate message, so each child can tell a change in its parent from one
        // of its own.
        const UINT notify = m.Msg == CM_FONTCHANGED ? CM_PARENTFONTCHANGED : CM_PARENTCOLORCHANGED;
        for (TControl* c : controls_)
            c->Perform(notify);
        break;
    }
    default:
        TControl::WndProc(m);
    }
}

void TWinControl::DefaultHandler(TMessage& m) {
    // Without a window the message is dropped and m.Result keeps the value it had.
    if (handle_)
        m.Result = DefWndProc(m.Msg, m.WParam, m.LParam);
}

LRESULT TWinControl::DefWndProc(UINT msg, WPARAM wparam, LPARAM lparam) {
    return DefWindowProcA(handle_, msg, wparam, lparam);
}

const dw::ClassInfo& TWinControl::StaticClass() {
    using C = TWinControl;
    // Built once, on the first call. The last entry, where the table of TTimer has a function that
    // creates an instance, is left empty here.
    static const dw::ClassInfo info{
        "TWinControl",
        &TControl::StaticClass(),
        {
            dw::IntProperty<C>(
                "TabOrder", [](const C& c) { return c.TabOrder(); },
                [](C& c, int v) { c.SetTabOrder(v); }),
            dw::BoolProperty<C>(
                "TabStop", [](const C& c) { return c.TabStop(); },
                [](C& c, bool v) { c.SetTabStop(v); }, false),
            dw::BoolProperty<C>(
                "Ctl3D", [](const C& c) { return c.Ctl3D(); }, [](C& c, bool v) { c.SetCtl3D(v); },
                true),
            dw::EventProperty<C, TNotifyEvent>("OnEnter",
                                               [](C& c, const TNotifyEvent& e) { c.OnEnter = e; }),
            dw::EventProperty<C, TNotifyEvent>("OnExit",
                                               [](C& c, const TNotifyEvent& e) { c.OnExit = e; }),
            dw::EventProperty<C, TKeyEvent>("OnKeyDown",
                                            [](C& c, const TKeyEvent& e) { c.OnKeyDown = e; }),
            dw::EventProperty<C, TKeyEvent>("OnKeyUp",
                                            [](C& c, const TKeyEvent& e) { c.OnKeyUp = e; }),
            dw::EventProperty<C, TKeyPressEvent>(
                "OnKeyPress", [](C& c, const TKeyPressEvent& e) { c.OnKeyPress = e; }),
        },
        {},
        {}};
    return info;
}

const dw::ClassInfo& TWinControl::ClassType() const {
    return StaticClass();
}

/*
 * Implements what windowed and windowless controls share: bounds, parent, visibility, inherited
 * font and colour, text and mouse events. Messages enter through WindowProc, which can be
 * replaced, and by default reach WndProc, which turns mouse messages into virtual calls and events
 * and passes the rest to DefaultHandler. Most setters work alike: return if nothing changes, store
 * the value, then notify with a CM_ message, repaint or realign. A control without a window of its
 * own is painted on its parent, so repainting means invalidating a rectangle there. font_ and
 * color_ each go with a flag that says whether they follow the parent.
 */
#include "platform/controls/control.h"

#include <iterator>

#include "platform/controls/sys_locale.h"
#include "platform/controls/win_control.h"
#include "platform/system/property.h"
#include "platform/winapi/virtual_keys.h"
#include "platform/winapi/window.h"

TShiftState KeysToShiftState(WORD keys) {
    TShiftState s;
    if (keys & MK_SHIFT)
        s << ssShift;
    if (keys & MK_CONTROL)
        s << ssCtrl;
    if (keys & MK_LBUTTON)
        s << ssLeft;
    if (keys & MK_RBUTTON)
        s << ssRight;
    if (keys & MK_MBUTTON)
        s << ssMiddle;
    // Mouse messages carry no flag for Alt, so its state is asked of the keyboard.
    if (GetKeyState(VK_MENU) < 0)
        s << ssAlt;
    return s;
}

TShiftState KeyDataToShiftState(LPARAM key_data) {
    TShiftState s;
    if (GetKeyState(VK_SHIFT) < 0)
        s << ssShift;
    if (GetKeyState(VK_CONTROL) < 0)
        s << ssCtrl;
    // Bit 29 of a key message's data is set while Alt is held down.
    if (key_data & 0x20000000)
        s << ssAlt;
    return s;
}

TControl::TControl(TComponent* owner) : TComponent(owner) {
    // Kept as a replaceable function so that others can put a handler in front, as TCaptionButton
    // does with its owner. Perform goes through it too, so a hook sees those messages as well.
    WindowProc = [this](TMessage& m) { WndProc(m); };
    font_ = new TFont();
    // Set once the font exists. From here on, a change made directly to the font object reaches
    // FontChanged just as one made by assignment does.
    font_->OnChange = TNotifyEvent(this, &TControl::FontChanged);
    control_style_ = {csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
}

TControl::~TControl() {
    if (parent_)
        parent_->RemoveControl(this);
    delete font_;
}

void TControl::SetBounds(int left, int top, int width, int height) {
    // Kept to the window system's range, windowless controls too, so that no sum of a place
    // and an origin overflows when they are drawn or hit.
    left = ClampCoordinate(left);
    top = ClampCoordinate(top);
    width = ClampCoordinate(width);
    height = ClampCoordinate(height);
    // Compared after clamping, so asking again for an out-of-range size that was already cut down
    // causes no repaint or realignment.
    if (left == left_ && top == top_ && width == width_ && height == height_)
        return;
    const TRect old = BoundsRect();
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    BoundsChanged(old);
}

void TControl::BoundsChanged(const TRect& old_bounds) {
    // Both the place left and the place taken need painting: the pixels of a windowless control
    // lie on the parent.
    if (Showing()) {
        InvalidateRectInParent(old_bounds);
        InvalidateRectInParent(BoundsRect());
    }
    // An aligned control cannot keep bounds of its own choosing, so the parent lays out its
    // children again. If that gives this control the same bounds, SetBounds returns early and the
    // round ends.
    if (parent_ && align_ != alNone)
        parent_->Realign();
}

TRect TControl::ClientRect() const {
    return {0, 0, width_, height_};
}

TPoint TControl::ClientOrigin() const {
    // A window knows where its client area lies, frame and border included.
    if (const auto* w = dynamic_cast<const TWinControl*>(this); w && w->HandleAllocated()) {
        // The window's own answer is used instead of left_ and top_, which would miss the frame
        // and border.
        POINT p{0, 0};
        ::ClientToScreen(const_cast<TWinControl*>(w)->Handle(), &p);
        return p;
    }
    if (!parent_)
        return {left_, top_};
    // Climbs until it meets a window with a handle or runs out of parents. A windowless control at
    // (10, 5) in a parent whose client area starts at (200, 100) on screen gives (210, 105).
    TPoint p = parent_->ClientOrigin();
    return {p.x + left_, p.y + top_};
}

TPoint TControl::ClientToScreen(TPoint p) const {
    TPoint o = ClientOrigin();
    return {p.x + o.x, p.y + o.y};
}

TPoint TControl::ScreenToClient(TPoint p) const {
    TPoint o = ClientOrigin();
    return {p.x - o.x, p.y - o.y};
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == parent_)
        return;
    if (parent == this)
        throw Exception("A control cannot have itself as its parent");
    // The old parent must let go before the new one takes the control, so it is never listed under
    // both. A null parent just detaches it.
    if (parent_)
        parent_->RemoveControl(this);
    if (parent)
        parent->InsertControl(this);
}

void TControl::SetParentComponent(TComponent* parent) {
    // A parent that is not a TWinControl is ignored, and the control stays where it was.
    if (auto* p = dynamic_cast<TWinControl*>(parent))
        SetParent(p);
}

TComponent* TControl::GetParentComponent() const {
    return parent_;
}

void TControl::SetVisible(bool v) {
    if (visible_ == v)
        return;
    // Called while visible_ still holds the old value; CM_VISIBLECHANGED follows once it holds the
    // new one.
    VisibleChanging();
    visible_ = v;
    Perform(CM_VISIBLECHANGED, v);
    if (parent_) {
        // Invalidate would do nothing here when the control is being hidden, since it checks
        // visible_. The rectangle is invalidated directly, so that the parent paints over the
        // place.
        InvalidateRectInParent(BoundsRect());
        // Showing or hiding an aligned control changes the space left for the others.
        if (align_ != alNone)
            parent_->Realign();
    }
}

bool TControl::Showing() const {
    // A single hidden ancestor is enough to hide the control, even when its own flag is set.
    for (const TControl* c = this; c; c = c->parent_)
        if (!c->visible_)
            return false;
    // A control with no parent can show only if it is a window itself; a windowless one has
    // nothing to be painted on.
    return parent_ != nullptr || dynamic_cast<const TWinControl*>(this) != nullptr;
}

void TControl::SetEnabled(bool v) {
    if (enabled_ == v)
        return;
    enabled_ = v;
    Perform(CM_ENABLEDCHANGED);
    Invalidate();
}

void TControl::FontChanged(TObject*) {
    // Any change to the font makes it the control's own. Code that copies the parent's font ends
    // up here too, and therefore has to set the flag again afterwards.
    parent_font_ = false;
    Perform(CM_FONTCHANGED);
    Invalidate();
}

void TControl::SetParentFont(bool v) {
    if (parent_font_ == v)
        return;
    parent_font_ = v;
    // Switching the flag off keeps the current font. Switching it on copies the parent's font at
    // once, or waits until there is a parent and it sends a change or loading finishes.
    if (v && parent_) {
        font_->Assign(*parent_->Font());
        // The copy can run FontChanged, which clears the flag, so it is restored here.
        parent_font_ = true;
    }
}

void TControl::SetColor(TColor v) {
    if (color_ == v)
        return;
    color_ = v;
    // A colour set explicitly stops following the parent. Setting the value the control already
    // has returns above and leaves the flag alone.
    parent_color_ = false;
    Perform(CM_COLORCHANGED);
    Invalidate();
}

void TControl::SetParentColor(bool v) {
    if (parent_color_ == v)
        return;
    parent_color_ = v;
    if (v && parent_) {
        // Written straight to the field, because SetColor would clear the flag that has just been
        // set.
        color_ = parent_->Color();
        Invalidate();
    }
}

void TControl::CMParentFontChanged(TMessage&) {
    if (parent_font_ && parent_) {
        font_->Assign(*parent_->Font());
        // Without this the control would follow its parent's font once and then stop, since the
        // copy counts as a change in FontChanged.
        parent_font_ = true;
    }
}

void TControl::CMParentColorChanged(TMessage&) {
    if (parent_color_ && parent_) {
        color_ = parent_->Color();
        parent_color_ = true;
        Invalidate();
    }
}

void TControl::SetCursor(TCursor v) {
    if (cursor_ == v)
        return;
    cursor_ = v;
    Perform(CM_CURSORCHANGED);
}

void TControl::SetAlign(TAlign v) {
    if (align_ == v)
        return;
    align_ = v;
    // Done for alNone as well, so that the remaining aligned controls can take up the space given
    // back.
    if (parent_)
        parent_->Realign();
}

void TControl::SetBiDiMode(TBiDiMode v) {
    if (bidi_mode_ == v)
        return;
    bidi_mode_ = v;
    Invalidate();
}

bool TControl::IsRightToLeft() const {
    // The four answers differ by mode, and all are false unless the system locale is a Middle East
    // one. bdRightToLeft turns on reading, alignment and scroll bar; bdRightToLeftNoAlign leaves
    // out the alignment; bdRightToLeftReadingOnly keeps just the reading order.
    return SysLocaleMiddleEast() && bidi_mode_ != bdLeftToRight;
}
bool TControl::UseRightToLeftAlignment() const {
    return SysLocaleMiddleEast() && bidi_mode_ == bdRightToLeft;
}
bool TControl::UseRightToLeftReading() const {
    return SysLocaleMiddleEast() && bidi_mode_ != bdLeftToRight;
}
bool TControl::UseRightToLeftScrollBar() const {
    return SysLocaleMiddleEast() && bidi_mode_ != bdLeftToRight &&
           bidi_mode_ != bdRightToLeftReadingOnly;
}

void TControl::SetText(const AnsiString& text) {
    if (GetText() == text)
        return;
    SetTextValue(text);
    // Sent after the text is stored, so that whoever handles it reads the new text.
    Perform(CM_TEXTCHANGED);
}

void TControl::SetTextValue(const AnsiString& text) {
    text_ = text;
    Invalidate();
}

void TControl::InvalidateRectInParent(const TRect& r) {
    // Without a parent window there is nothing on screen to refresh, and asking for Handle is
    // avoided.
    if (parent_ && parent_->HandleAllocated()) {
        RECT rc = r;
        // The background is erased too, as the parent's surface still shows what the control drew
        // before.
        InvalidateRect(parent_->Handle(), &rc, TRUE);
    }
}

void TControl::Invalidate() {
    // Looks at the control's own flag only, not at its ancestors as Showing does.
    if (visible_)
        InvalidateRectInParent(BoundsRect());
}

void TControl::Update() {
    if (parent_)
        parent_->Update();
}

void TControl::Repaint() {
    Invalidate();
    Update();
}

void TControl::BringToFront() {
    // The parent is saved first, since removal may clear parent_. Taking the control out and
    // inserting it again is what changes its place among its siblings.
    if (TWinControl* p = parent_) {
        p->RemoveControl(this);
        p->InsertControl(this);
    }
}

LRESULT TControl::Perform(UINT msg, WPARAM wparam, LPARAM lparam) {
    // The message is handled at once, without the queue, and works for controls that have no
    // window. Result starts at 0, which is what the caller gets if nobody sets it.
    TMessage m{msg, wparam, lparam, 0};
    WindowProc(m);
    return m.Result;
}

void TControl::Click() {
    OnClick(this);
}
void TControl::DblClick() {
    OnDblClick(this);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    OnMouseDown(this, button, shift, x, y);
}
void TControl::MouseMove(TShiftState shift, int x, int y) {
    OnMouseMove(this, shift, x, y);
}
void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    OnMouseUp(this, button, shift, x, y);
}

void TControl::HandleMouseDown(TMessage& m, TMouseButton button) {
    TShiftState shift = KeysToShiftState(static_cast<WORD>(m.WParam));
    const bool dbl =
        m.Msg == WM_LBUTTONDBLCLK || m.Msg == WM_RBUTTONDBLCLK || m.Msg == WM_MBUTTONDBLCLK;
    if (dbl)
        shift << ssDouble;
    if (button == mbLeft) {
        control_state_ << csLButtonDown;
        // The second press of a double click does not arm csClicked, so its release raises no
        // second click. By default the order is MouseDown, Click, MouseUp, then DblClick,
        // MouseDown, MouseUp.
        if (control_style_.Contains(csClickEvents) && !dbl)
            control_state_ << csClicked;
    }
    if (dbl && button == mbLeft && control_style_.Contains(csDoubleClicks))
        DblClick();
    // The coordinates are read as signed values, since a captured mouse can be left of or above
    // the control.
    MouseDown(button, shift, GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam));
}

void TControl::HandleMouseUp(TMessage& m, TMouseButton button) {
    const int x = GET_X_LPARAM(m.LParam);
    const int y = GET_Y_LPARAM(m.LParam);
    if (button == mbLeft) {
        const bool clicked = control_state_.Contains(csClicked);
        // The flags are cleared before Click runs, so a handler that opens a dialog or sends
        // further mouse messages does not find a press still pending.
        control_state_ >> csLButtonDown >> csClicked;
        // A press counts as a click only if it is released inside. On a control 75 wide, a release
        // at x = 80 raises MouseUp but no Click.
        if (clicked && ClientRect().Contains({x, y}))
            Click();
    }
    MouseUp(button, KeysToShiftState(static_cast<WORD>(m.WParam)), x, y);
}

void TControl::WndProc(TMessage& m) {
    // Double-click messages share the handler of the plain press, which tells them apart by m.Msg.
    // Messages without a case here, most CM_ notifications among them, go to DefaultHandler.
    switch (m.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        HandleMouseDown(m, mbLeft);
        break;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
        HandleMouseDown(m, mbRight);
        break;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
        HandleMouseDown(m, mbMiddle);
        break;
    case WM_LBUTTONUP:
        HandleMouseUp(m, mbLeft);
        break;
    case WM_RBUTTONUP:
        HandleMouseUp(m, mbRight);
        break;
    case WM_MBUTTONUP:
        HandleMouseUp(m, mbMiddle);
        break;
    case WM_MOUSEMOVE:
        MouseMove(KeysToShiftState(static_cast<WORD>(m.WParam)), GET_X_LPARAM(m.LParam),
                  GET_Y_LPARAM(m.LParam));
        break;
    case CM_PARENTFONTCHANGED:
        CMParentFontChanged(m);
        break;
    case CM_PARENTCOLORCHANGED:
        CMParentColorChanged(m);
        break;
    default:
        DefaultHandler(m);
    }
}

// The end of the line for unhandled messages: Result stays as it was, which is 0 for one sent by
// Perform.
void TControl::DefaultHandler(TMessage&) {}

void TControl::Loaded() {
    TComponent::Loaded();
    // While a form is being read, the parent's font and colour may be set after the child was
    // attached. They are therefore fetched once more here, for whichever of the two still follows
    // the parent.
    if (parent_) {
        TMessage m{};
        if (parent_font_)
            CMParentFontChanged(m);
        if (parent_color_)
            CMParentColorChanged(m);
    }
}

namespace {

// A cursor is stored by its name or as a number.
const std::pair<const char*, TCursor> kCursorNames[] = {
    {"crDefault", crDefault},   {"crNone", crNone},           {"crArrow", crArrow},
    {"crCross", crCross},       {"crIBeam", crIBeam},         {"crSizeNESW", crSizeNESW},
    {"crSizeNS", crSizeNS},     {"crSizeNWSE", crSizeNWSE},   {"crSizeWE", crSizeWE},
    {"crUpArrow", crUpArrow},   {"crHourGlass", crHourGlass}, {"crNo", crNo},
    {"crAppStart", crAppStart}, {"crHelp", crHelp},           {"crHandPoint", crHandPoint},
    {"crSizeAll", crSizeAll}};

// Anything but a name is read as a number, so a cursor stored as a string says that an integer
// was expected (a character set says it expected a character set).
struct CursorConverter {
    int64_t FromForm(const dw::FormValue& v) const {
        // A stored identifier such as crHandPoint is looked up in the table above, while -21 is
        // handled as a plain integer.
        if (v.kind != dw::FormValue::Kind::Ident)
            return dw::IntConverter{}.FromForm(v);
        return names.FromForm(v);
    }
    dw::NameOrNumberConverter names{
        {std::begin(kCursorNames), std::end(kCursorNames)}, dw::IntConverter{}, "a cursor"};
};

} // namespace

const dw::ClassInfo& TControl::StaticClass() {
    using C = TControl;
    // Built once, on the first call, and linked to the parent class's table. Values go in through
    // the public setters, so setting a property by name has the same effects as setting it in
    // code, including SetColor clearing ParentColor. The last slot, where TCaptionButton has a
    // function that creates an instance, is left empty here.
    static const dw::ClassInfo info{
        "TControl",
        &TComponent::StaticClass(),
        {
            dw::IntProperty<C>(
                "Left", [](const C& c) { return c.Left(); }, [](C& c, int v) { c.SetLeft(v); }),
            dw::IntProperty<C>(
                "Top", [](const C& c) { return c.Top(); }, [](C& c, int v) { c.SetTop(v); }),
            dw::IntProperty<C>(
                "Width", [](const C& c) { return c.Width(); }, [](C& c, int v) { c.SetWidth(v); }),
            dw::IntProperty<C>(
                "Height", [](const C& c) { return c.Height(); },
                [](C& c, int v) { c.SetHeight(v); }),
            dw::EnumProperty<C, TAlign>(
                "Align", [](const C& c) { return c.Align(); },
                [](C& c, TAlign v) { c.SetAlign(v); },
                {{"alNone", alNone},
                 {"alTop", alTop},
                 {"alBottom", alBottom},
                 {"alLeft", alLeft},
                 {"alRight", alRight},
                 {"alClient", alClient},
                 {"alCustom", alCustom}},
                alNone),
            dw::EnumProperty<C, TBiDiMode>(
                "BiDiMode", [](const C& c) { return c.BiDiMode(); },
                [](C& c, TBiDiMode v) { c.SetBiDiMode(v); },
                {{"bdLeftToRight", bdLeftToRight},
                 {"bdRightToLeft", bdRightToLeft},
                 {"bdRightToLeftNoAlign", bdRightToLeftNoAlign},
                 {"bdRightToLeftReadingOnly", bdRightToLeftReadingOnly}},
                bdLeftToRight),
            dw::StringProperty<C>(
                "Caption", [](const C& c) { return c.Caption(); },
                [](C& c, const std::string& v) { c.SetCaption(v); }),
            dw::StringProperty<C>(
                "Text", [](const C& c) { return c.Text(); },
                [](C& c, const std::string& v) { c.SetText(v); }),
            dw::ColorProperty<C>(
                "Color", [](const C& c) { return c.Color(); },
                [](C& c, TColor v) { c.SetColor(v); }),
            dw::BoolProperty<C>(
                "ParentColor", [](const C& c) { return c.ParentColor(); },
                [](C& c, bool v) { c.SetParentColor(v); }, true),
            dw::ObjectProperty<C>("Font", [](C& c) { return c.Font(); }),
            dw::BoolProperty<C>(
                "ParentFont", [](const C& c) { return c.ParentFont(); },
                [](C& c, bool v) { c.SetParentFont(v); }, true),
            dw::Property<C, int>(
                "Cursor", [](const C& c) { return c.Cursor(); },
                [](C& c, int v) { c.SetCursor(v); }, crDefault, CursorConverter{}),
            dw::BoolProperty<C>(
                "Visible", [](const C& c) { return c.Visible(); },
                [](C& c, bool v) { c.SetVisible(v); }, true),
            dw::BoolProperty<C>(
                "Enabled", [](const C& c) { return c.Enabled(); },
                [](C& c, bool v) { c.SetEnabled(v); }, true),
            dw::EventProperty<C, TNotifyEvent>("OnClick",
                                               [](C& c, const TNotifyEvent& e) { c.OnClick = e; }),
            dw::EventProperty<C, TNotifyEvent>(
                "OnDblClick", [](C& c, const TNotifyEvent& e) { c.OnDblClick = e; }),
            dw::EventProperty<C, TMouseEvent>(
                "OnMouseDown", [](C& c, const TMouseEvent& e) { c.OnMouseDown = e; }),
            dw::EventProperty<C, TMouseMoveEvent>(
                "OnMouseMove", [](C& c, const TMouseMoveEvent& e) { c.OnMouseMove = e; }),
            dw::EventProperty<C, TMouseEvent>("OnMouseUp",
                                              [](C& c, const TMouseEvent& e) { c.OnMouseUp = e; }),
        },
        {},
        {}};
    return info;
}

const dw::ClassInfo& TControl::ClassType() const {
    return StaticClass();
}

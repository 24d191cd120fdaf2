/*
 * Hangs a push button on a window's title bar by chaining into that window's message procedure.
 * NCButtonDown starts a press and takes the mouse capture, MouseMove keeps pressed_ in step with
 * the pointer, and ButtonUp gives the capture back and raises the click if pressed_ is still set.
 * captured_ means a press is under way, pressed_ that the button shows as down. Property changes
 * do not paint directly: they ask for a frame repaint, which comes back through Hook as WM_NCPAINT
 * and ends in Draw.
 */
#include "platform/captionbutton/caption_button.h"

#include "platform/controls/win_control.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/color.h"
#include "platform/system/property.h"
#include "platform/winapi/window.h"

TCaptionButton::TCaptionButton(TComponent* owner) : TComponent(owner), glyph_(new TBitmap) {
    glyph_->OnChange = TNotifyEvent([this](TObject*) { FrameChanged(); });
    window_ = dynamic_cast<TWinControl*>(owner);
    if (window_ == nullptr)
        return;
    previous_ = window_->WindowProc;
    // The lambda holds its own copies of alive_ and previous_, because it can stay on the window
    // after this object is gone. It must test the flag before it calls Hook, which uses members.
    window_->WindowProc = [this, alive = alive_, previous = previous_](TMessage& m) {
        if (*alive)
            Hook(m);
        else if (previous)
            previous(m);
    };
}

TCaptionButton::~TCaptionButton() {
    *alive_ = false;
    if (window_ != nullptr) {
        // Cleared before the frame is redrawn at the end, so that the repaint leaves the title bar
        // without the button.
        visible_ = false;
        if (captured_ && GetCapture() == window_->Handle())
            ReleaseCapture();
        window_->WindowProc = previous_;
        FrameChanged();
    }
    delete glyph_;
}

void TCaptionButton::SetGlyph(const TBitmap* glyph) {
    // A null glyph leaves the present picture as it is. The button keeps its own copy and does not
    // take over the caller's bitmap.
    if (glyph != nullptr)
        glyph_->Assign(*glyph);
}

void TCaptionButton::SetRightMargin(int margin) {
    if (margin == right_margin_)
        return;
    right_margin_ = margin;
    FrameChanged();
}

void TCaptionButton::SetVisible(bool visible) {
    if (visible == visible_)
        return;
    visible_ = visible;
    // Hiding the button in the middle of a press cancels it: with captured_ cleared, the later
    // button-up is ignored by ButtonUp and raises no click.
    if (!visible_ && captured_) {
        captured_ = false;
        pressed_ = false;
        ReleaseCapture();
    }
    FrameChanged();
}

TRect TCaptionButton::ButtonRect() const {
    const int inset = GetSystemMetrics(SM_CYFRAME) + 2;
    const int glyph_w = GetSystemMetrics(SM_CXSIZE) - 5;
    const int glyph_h = GetSystemMetrics(SM_CYCAPTION) - 8;
    const int width = window_ != nullptr ? window_->Width() : 0;
    // The margin and the inset are both taken off to find the left edge, not the right one. With a
    // frame of 4, a size metric of 18, a caption of 19, a window 300 wide and a margin of 60, the
    // inset is 6 and the box starts at (234, 6), 16 wide and 14 high.
    return Bounds(width - right_margin_ - inset, inset, glyph_w + 3, glyph_h + 3);
}

void TCaptionButton::Hook(TMessage& m) {
    // The owner handles everything first; only the outcome of the hit test over the button
    // changes.
    if (previous_)
        previous_(m);
    // Tested after the owner has run, since its handling may have sent a nested WM_CLOSE or
    // WM_DESTROY that detached the button.
    if (window_ == nullptr)
        return;
    switch (m.Msg) {
    case WM_CLOSE:
    case WM_DESTROY:
        Detach();
        return;
    default:
        break;
    }
    if (!visible_ || !window_->HandleAllocated())
        return;
    switch (m.Msg) {
    case WM_NCHITTEST:
        NCHitTest(m);
        break;
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
        NCButtonDown(m);
        break;
    case WM_MOUSEMOVE:
        MouseMove(m);
        break;
    // While the mouse is captured, moves and releases arrive as client messages, even though the
    // button lies on the frame.
    case WM_NCLBUTTONUP:
    case WM_LBUTTONUP:
        ButtonUp();
        break;
    // The owner has just painted its frame over the button, so it is drawn again on top, in the
    // raised state.
    case WM_NCPAINT:
    case WM_NCACTIVATE:
        pressed_ = false;
        Draw(false);
        break;
    default:
        break;
    }
}

// The window is closing: from now on it is not touched again, not even when this is freed.
void TCaptionButton::Detach() {
    window_ = nullptr;
    captured_ = false;
    pressed_ = false;
}

TPoint TCaptionButton::ToWindow(TPoint screen) const {
    RECT r;
    GetWindowRect(window_->Handle(), &r);
    return {screen.x - r.Left, screen.y - r.Top};
}

bool TCaptionButton::Over(TPoint screen) {
    TMessage hit{};
    hit.Msg = WM_NCHITTEST;
    hit.LParam = MAKELPARAM(screen.x, screen.y);
    // Asks the owner's procedure directly. Going through the window's own WindowProc would let
    // NCHitTest turn the answer into HTCAPTIONBUTTON, and the test for HTCAPTION below would fail.
    if (previous_)
        previous_(hit);
    if (hit.Result != HTCAPTION)
        return false;
    const TRect box = ButtonRect();
    // Only x needs comparing: the HTCAPTION answer already places the point within the caption's
    // height.
    const int x = ToWindow(screen).x;
    return x >= box.Left && x < box.Right;
}

void TCaptionButton::NCHitTest(TMessage& m) {
    if (m.Result != HTCAPTION)
        return;
    const TRect box = ButtonRect();
    // The signed macros matter here: screen coordinates are negative on a monitor to the left of
    // or above the primary one.
    const int x = ToWindow({GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam)}).x;
    if (x >= box.Left && x < box.Right)
        m.Result = HTCAPTIONBUTTON;
}

void TCaptionButton::NCButtonDown(TMessage& m) {
    if (static_cast<int>(m.WParam) == HTCAPTIONBUTTON) {
        // The second press of a double click is a press of its own.
        pressed_ = true;
        Draw(true);
        captured_ = true;
        SetCapture(window_->Handle());
        return;
    }
    pressed_ = false;
    Draw(false);
    if (captured_) {
        captured_ = false;
        ReleaseCapture();
    }
}

void TCaptionButton::MouseMove(TMessage& m) {
    if (!captured_)
        return;
    POINT p{GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam)};
    // WM_MOUSEMOVE carries client coordinates, while Over expects screen coordinates.
    ClientToScreen(window_->Handle(), &p);
    const bool over = Over(p);
    if (over != pressed_) {
        pressed_ = over;
        Draw(over);
    }
}

void TCaptionButton::ButtonUp() {
    if (!captured_)
        return;
    captured_ = false;
    ReleaseCapture();
    // The outcome is saved and the state reset before OnClick runs, so the handler finds the
    // button raised and the capture released.
    const bool click = pressed_;
    pressed_ = false;
    Draw(false);
    if (click && OnClick)
        OnClick(this);
}

void TCaptionButton::Draw(bool pressed) {
    const HWND hwnd = window_->Handle();
    HDC dc = GetWindowDC(hwnd);
    if (dc == nullptr)
        return;
    try {
        TCanvas canvas;
        // The device context is only lent to the canvas. The loan ends with this block, before
        // ReleaseDC, on the normal path and on an exception alike.
        const dw::LentHandle lent(canvas, dc);
        DrawOn(canvas, pressed);
    } catch (...) {
        ReleaseDC(hwnd, dc);
        throw;
    }
    ReleaseDC(hwnd, dc);
}

void TCaptionButton::DrawOn(TCanvas& canvas, bool pressed) const {
    const TRect b = ButtonRect();
    const int l = b.Left, t = b.Top, r = b.Right - 1, bt = b.Bottom - 1;
    // LineTo leaves out its end point, which is why some ends lie one pixel further, such as r + 1
    // for the top edge.
    const auto line = [&](TColor color, int x1, int y1, int x2, int y2) {
        canvas.Pen()->SetColor(color);
        canvas.MoveTo(x1, y1);
        canvas.LineTo(x2, y2);
    };
    const TColor light = pressed ? clBlack : clBtnHighlight;
    const TColor dark = pressed ? clBtnHighlight : clBlack;
    line(light, l, bt, l, t);    // left
    line(light, l, t, r + 1, t); // top
    line(dark, r, t, r, bt + 1); // right
    line(dark, l, bt, r, bt);    // bottom
    if (pressed) {
        line(clGray, l + 1, bt - 1, l + 1, t + 1);
        line(clGray, l + 1, t + 1, r, t + 1);
        line(clSilver, r - 1, t + 1, r - 1, bt);
        line(clSilver, l + 1, bt - 1, r - 1, bt - 1);
    } else {
        line(clGray, r - 1, t + 1, r - 1, bt);
        line(clGray, l + 1, bt - 1, r - 1, bt - 1);
    }
    // A pressed glyph moves one pixel down and right. Taking 3 off the box undoes the 3 added in
    // ButtonRect, so a box 16 wide gives a glyph 13 wide.
    const int shift = pressed ? 2 : 1;
    const TRect glyph = Bounds(l + shift, t + shift, b.Width() - 3, b.Height() - 3);
    if (!glyph_->Empty())
        canvas.StretchDraw(glyph, glyph_);
}

void TCaptionButton::FrameChanged() {
    if (window_ == nullptr || !window_->HandleAllocated() || ComponentState().Contains(csLoading))
        return;
    RedrawWindow(window_->Handle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
}

const dw::ClassInfo& TCaptionButton::StaticClass() {
    using C = TCaptionButton;
    static const dw::ClassInfo info{
        "TCaptionButton",
        &TComponent::StaticClass(),
        {
            dw::ObjectProperty<C>("Glyph", [](C& c) { return c.Glyph(); }),
            dw::IntProperty<C>(
                "RightMargin", [](const C& c) { return c.RightMargin(); },
                [](C& c, int v) { c.SetRightMargin(v); }, 0),
            dw::BoolProperty<C>(
                "Visible", [](const C& c) { return c.Visible(); },
                [](C& c, bool v) { c.SetVisible(v); }, true),
            dw::EventProperty<C, TNotifyEvent>("OnClick",
                                               [](C& c, const TNotifyEvent& e) { c.OnClick = e; }),
        },
        {},
        [](TComponent* owner) -> TComponent* { return new TCaptionButton(owner); }};
    return info;
}

const dw::ClassInfo& TCaptionButton::ClassType() const {
    return StaticClass();
}

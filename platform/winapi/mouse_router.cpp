/*
 * Turns the backend's mouse events into window messages. Handle updates the key state and the
 * pointer's place, then gives the event to the frame tracker while that is active, or else to Move
 * or Button. Those two send to the window with the capture, or to the one HitTest finds, and keep
 * hover_ in step so that the window left behind gets WM_MOUSELEAVE. Forget drops what is
 * remembered about a window that goes away and sets recheck_, which a later call of Recheck acts
 * on.
 */
#include "platform/winapi/mouse_router.h"

#include <cstdlib>

#include "platform/winapi/system_metrics.h"
#include "platform/winapi/virtual_keys.h"
#include "platform/winapi/window_system.h"

namespace dw {
namespace {

int ButtonKey(MouseButton button) {
    switch (button) {
    case MouseButton::Left:
        return VK_LBUTTON;
    case MouseButton::Right:
        return VK_RBUTTON;
    case MouseButton::Middle:
        return VK_MBUTTON;
    }
    return VK_LBUTTON;
}

// The down message of a button; up is one more, double click two more.
UINT DownMessage(MouseButton button, bool client) {
    switch (button) {
    case MouseButton::Left:
        return client ? WM_LBUTTONDOWN : WM_NCLBUTTONDOWN;
    case MouseButton::Right:
        return client ? WM_RBUTTONDOWN : WM_NCRBUTTONDOWN;
    case MouseButton::Middle:
        return client ? WM_MBUTTONDOWN : WM_NCMBUTTONDOWN;
    }
    return WM_LBUTTONDOWN;
}

// With the window at (100, 80) and its client area starting at (4, 23) inside it, the screen point
// (150, 120) becomes (46, 17).
LPARAM ClientPoint(const WindowRecord& w, TPoint screen) {
    const TPoint o = WindowTree::ScreenOrigin(w);
    return MAKELPARAM(screen.x - o.x - w.client.Left, screen.y - o.y - w.client.Top);
}

} // namespace

void MouseRouter::Handle(const InputEvent& event) {
    KeyboardState& keys = system_.keys();
    keys.SetModifiers(event.mods);
    // An event whose window is not known keeps the last pointer position.
    TPoint screen = cursor_;
    if (WindowRecord* w = system_.Find(system_.FromNative(event.window)))
        screen = {w->rect.Left + event.x, w->rect.Top + event.y};
    // This position comes straight from the event, while `screen` depends on where the window's
    // rectangle is now; the tracker gets this one.
    const TPoint drag{event.screen_x, event.screen_y};
    FrameTracker& tracker = system_.tracker();
    inside_ = event.type != InputEvent::Type::MouseLeave;
    switch (event.type) {
    case InputEvent::Type::MouseMove:
        cursor_ = screen;
        if (tracker.Active())
            tracker.Motion(drag);
        else
            Move(screen);
        break;
    case InputEvent::Type::MouseDown:
        cursor_ = screen;
        // The key state changes before the message is sent, so the key flags of a press include
        // its button and those of a release do not. It is kept up to date during tracking too,
        // when the press itself is not passed on.
        keys.Press(ButtonKey(event.button), false);
        if (!tracker.Active())
            Button(event.button, true, screen);
        break;
    case InputEvent::Type::MouseUp:
        cursor_ = screen;
        keys.Release(ButtonKey(event.button));
        if (tracker.Active())
            tracker.Release(drag);
        else
            Button(event.button, false, screen);
        break;
    case InputEvent::Type::MouseLeave:
        // A window with the capture keeps the hover when the pointer leaves.
        if (!tracker.Active() && system_.Find(system_.focus().Capture()) == nullptr)
            SetHover(nullptr);
        break;
    default:
        break;
    }
    // The handlers run above may have taken or released the capture, so the backend is told at the
    // end.
    system_.SyncBackendCapture();
}

bool MouseRouter::Recheck() {
    if (!recheck_)
        return false;
    // Cleared before Move sends anything, so a window that goes away during it can ask for another
    // recheck.
    recheck_ = false;
    if (system_.tracker().Active())
        return false;
    if (inside_)
        Move(cursor_);
    else if (system_.Find(system_.focus().Capture()) == nullptr)
        SetHover(nullptr);
    system_.SyncBackendCapture();
    return true;
}

MouseRouter::Hit MouseRouter::HitTest(TPoint screen) {
    // The order runs from back to front and is walked in reverse. Probe sends messages that can
    // change the windows, so the walk uses a copy of the handles and looks each one up.
    const std::vector<HWND> order = system_.ZOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Hit hit;
        const WindowRecord* w = system_.Find(*it);
        if (w != nullptr && w->Visible() && Probe(*it, screen, hit))
            return hit;
    }
    return {};
}

// Goes depth first, so a child is hit before its parent. False means a miss, and the caller goes
// on to what lies beneath.
bool MouseRouter::Probe(HWND hwnd, TPoint screen, Hit& hit) {
    WindowRecord* w = system_.Find(hwnd);
    if (w == nullptr)
        return false;
    const TPoint o = WindowTree::ScreenOrigin(*w);
    const TPoint local{screen.x - o.x, screen.y - o.y};
    if (!Bounds(0, 0, w->rect.Width(), w->rect.Height()).Contains(local))
        return false;
    // A disabled window takes the hit without its children being asked; Move and Button send it
    // WM_SETCURSOR at most.
    if (!w->Enabled()) {
        hit = {hwnd, HTERROR};
        return true;
    }
    if (w->client.Contains(local)) {
        // The handles are copied because probing a child sends messages, and a handler could
        // change the list of children.
        std::vector<HWND> children;
        for (const WindowRecord* c : w->children)
            if (c->Visible())
                children.push_back(c->handle);
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (Probe(*it, screen, hit))
                return true;
    }
    const LRESULT code = SendMessageA(hwnd, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
    // The window may have been destroyed while answering. HTTRANSPARENT lets the next sibling, the
    // parent or a window further back take the hit.
    if (system_.Find(hwnd) == nullptr || code == HTTRANSPARENT)
        return false;
    hit = {hwnd, static_cast<int>(code)};
    return true;
}

void MouseRouter::SetHover(HWND hwnd) {
    if (hover_ == hwnd)
        return;
    const HWND old = hover_;
    // Set before the message goes out, so a handler that leads back here sees the new hover and
    // sends no second WM_MOUSELEAVE.
    hover_ = hwnd;
    if (system_.Find(old) != nullptr)
        SendMessageA(old, WM_MOUSELEAVE, 0, 0);
}

void MouseRouter::Move(TPoint screen) {
    const HWND capture = system_.focus().Capture();
    if (WindowRecord* w = system_.Find(capture)) {
        SetHover(capture);
        SendMessageA(capture, WM_MOUSEMOVE, system_.keys().MouseKeys(), ClientPoint(*w, screen));
        return;
    }
    const Hit hit = HitTest(screen);
    SetHover(hit.hwnd);
    if (hit.hwnd == nullptr)
        return;
    SendMessageA(hit.hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(hit.hwnd),
                 MAKELPARAM(hit.code, WM_MOUSEMOVE));
    // Looked up again because the WM_SETCURSOR handler may have destroyed the window.
    WindowRecord* w = system_.Find(hit.hwnd);
    if (w == nullptr || hit.code == HTERROR)
        return;
    if (hit.code == HTCLIENT)
        SendMessageA(hit.hwnd, WM_MOUSEMOVE, system_.keys().MouseKeys(), ClientPoint(*w, screen));
    else
        SendMessageA(hit.hwnd, WM_NCMOUSEMOVE, static_cast<WPARAM>(hit.code),
                     MAKELPARAM(screen.x, screen.y));
}

void MouseRouter::Button(MouseButton button, bool down, TPoint screen) {
    // A window with the capture gets the event as a client message wherever the pointer is, with
    // no activation and no WM_SETCURSOR.
    Hit hit{system_.focus().Capture(), HTCLIENT};
    if (system_.Find(hit.hwnd) != nullptr) {
        SetHover(hit.hwnd);
    } else {
        hit = HitTest(screen);
        if (down && hit.hwnd != nullptr) {
            ActivateUnder(hit.hwnd);
            // Activation can reorder windows and run handlers, so what lies under the pointer is
            // found anew.
            hit = HitTest(screen);
        }
        SetHover(hit.hwnd);
        if (hit.hwnd == nullptr)
            return;
        if (down)
            SendMessageA(hit.hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(hit.hwnd),
                         MAKELPARAM(hit.code, DownMessage(button, true)));
        if (hit.code == HTERROR)
            return;
    }
    WindowRecord* w = system_.Find(hit.hwnd);
    if (w == nullptr)
        return;
    const bool client = hit.code == HTCLIENT;
    UINT msg = DownMessage(button, client);
    // A release must not reach IsDoubleClick, which records the press it is asked about.
    if (!down)
        msg += 1;
    else if (IsDoubleClick(hit.hwnd, button, client, screen))
        msg += 2;
    if (client)
        SendMessageA(hit.hwnd, msg, system_.keys().MouseKeys(), ClientPoint(*w, screen));
    else
        SendMessageA(hit.hwnd, msg, static_cast<WPARAM>(hit.code), MAKELPARAM(screen.x, screen.y));
}

// A press activates the top-level window it falls on, as the classic platform does before the
// press itself goes to the window.
void MouseRouter::ActivateUnder(HWND hwnd) {
    WindowRecord* w = system_.Find(hwnd);
    if (w == nullptr)
        return;
    // A press on a child activates its top-level window; one that is already active is left alone.
    const HWND root = WindowTree::Root(*w).handle;
    if (root != system_.focus().Active())
        system_.ActivateByClick(root);
}

// A second press of the same button on the same window, soon enough and near enough, is a
// double click; the press after a double click starts over.
bool MouseRouter::IsDoubleClick(HWND hwnd, MouseButton button, bool client, TPoint screen) {
    const uint64_t now = system_.Now();
    if (last_click_ && last_click_->hwnd == hwnd && last_click_->button == button &&
        last_click_->client == client && now - last_click_->time <= metrics::kDoubleClickTime &&
        std::abs(screen.x - last_click_->pos.x) <= metrics::kDoubleClickArea &&
        std::abs(screen.y - last_click_->pos.y) <= metrics::kDoubleClickArea) {
        last_click_.reset();
        return true;
    }
    // A press that completes no pair is remembered as the possible first half of the next one.
    last_click_ = Click{hwnd, button, client, now, screen};
    return false;
}

void MouseRouter::Forget(const WindowRecord& window) {
    const WindowRecord* h = system_.Find(hover_);
    if (h != nullptr && WindowTree::Within(*h, window)) {
        // The hover is dropped without WM_MOUSELEAVE, and the recheck finds what the pointer is
        // over now.
        hover_ = nullptr;
        recheck_ = true;
    }
    if (last_click_) {
        const WindowRecord* c = system_.Find(last_click_->hwnd);
        if (c == nullptr || WindowTree::Within(*c, window))
            last_click_.reset();
    }
}

} // namespace dw

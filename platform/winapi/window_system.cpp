/*
 * Runs the message loop and connects the window tree with the backend's windows. A turn of
 * PumpOnce takes posted messages and input, then timers, and paints only once no message is
 * waiting. Run repeats that until its condition holds or a quit is posted, and RunModal wraps Run
 * with the owner's windows disabled. `natives_` pairs each shown top-level window with its backend
 * window; routing, stacking and raising all go through it. Handlers called through Guard have
 * their exceptions reported, so that one failing handler does not end the loop.
 */
#include "platform/winapi/window_system.h"

#include <algorithm>
#include <stdexcept>

#include "platform/system/exception.h"
#include "platform/winapi/backend_translation.h"
#include "platform/winapi/system_metrics.h"
#include "platform/winapi/window.h"
#include "platform/winapi/window_placement.h"

namespace dw {

std::unique_ptr<WindowSystem> WindowSystem::instance_;

// Takes over the backend. A second start throws instead of replacing the running system, whose
// windows would be lost.
WindowSystem& WindowSystem::Start(std::unique_ptr<Backend> backend) {
    if (instance_ != nullptr)
        throw std::logic_error("the window system is already running");
    if (backend == nullptr)
        throw std::invalid_argument("the window system needs a backend");
    instance_.reset(new WindowSystem(std::move(backend)));
    return *instance_;
}

WindowSystem& WindowSystem::Instance() {
    if (instance_ == nullptr)
        throw std::logic_error("the window system is not running");
    return *instance_;
}

void WindowSystem::Shutdown() {
    // Gone before it is torn down, so a window procedure run by the teardown finds no system.
    std::unique_ptr<WindowSystem> system = std::move(instance_);
}

// The members get `*this` while the system is still being built. Their constructors may keep the
// reference but must not call through it.
WindowSystem::WindowSystem(std::unique_ptr<Backend> backend)
    : backend_(std::move(backend)), focus_(*this), paint_scheduler_(*this), mouse_(*this),
      keyboard_(*this), tracker_(*this) {}

WindowSystem::~WindowSystem() {
    // Newest first. BindWindow names an owner only when it already has a backend window, so an
    // owned window comes later in the list and goes before its owner here.
    for (auto it = natives_.rbegin(); it != natives_.rend(); ++it)
        backend_->DestroyWindow(it->id);
    // Emptied before the tree is cleared, so nothing run from there finds a backend window that no
    // longer exists.
    natives_.clear();
    paint_scheduler_.Reset();
    tree_.Clear();
}

MSG WindowSystem::MakeMsg(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) const {
    MSG m;
    m.hwnd = hwnd;
    m.message = msg;
    m.wParam = wparam;
    m.lParam = lparam;
    m.time = static_cast<DWORD>(backend_->Now());
    m.pt = mouse_.CursorPos();
    return m;
}

// Returns true when the turn did something or left messages waiting, and false when there was
// nothing to do or the loop has quit. PumpUntilIdle relies on that false to stop.
bool WindowSystem::PumpOnce(bool wait) {
    if (quit_)
        return false;
    bool worked = DispatchQueued();
    if (quit_)
        return true;
    if (DispatchTimers()) {
        worked = true;
        // Messages a timer posted are taken in the next turn, before any painting, so that a
        // repaint shows their result.
        if (!queue_.empty() || quit_)
            return true;
    }
    if (mouse_.Recheck()) {
        worked = true;
        if (!queue_.empty() || quit_)
            return true;
    }
    caret_.Tick(Now());
    if (idle_)
        Guard(idle_);
    // The idle handler may have posted something. Painting waits until the queue is empty, so many
    // changes end in one repaint.
    if (!queue_.empty())
        return true;
    if (paint_scheduler_.PaintPass())
        worked = true;
    if (paint_scheduler_.Present())
        worked = true;
    // Blocks only after a turn without work, and no longer than until the next timer or caret
    // blink. Held input counts as work still to be done.
    if (!worked && wait && !quit_ && held_.empty()) {
        InputEvent event;
        if (backend_->WaitEvent(event, NextDeadline())) {
            Route(event);
            worked = true;
        }
    }
    return worked;
}

// Posted messages go before input, as on Windows; a handler that keeps posting cannot keep the
// loop here for ever.
bool WindowSystem::DispatchQueued() {
    bool worked = false;
    // The end of the running loop is asked before each item, not once a turn, so a dialog closed
    // by one click does not take the next one too.
    for (int n = 0; n < 10000 && !quit_ && (run_done_ == nullptr || !(*run_done_)()); ++n) {
        if (!queue_.empty()) {
            const MSG msg = queue_.front();
            // Removed before it is dispatched: the handler may run a loop of its own, which would
            // otherwise take the same message again.
            queue_.pop_front();
            DispatchFromLoop(msg);
            worked = true;
            continue;
        }
        InputEvent event;
        // Held input is older than what the backend still has, so it goes first and the events
        // keep their order.
        if (!held_.empty()) {
            event = std::move(held_.front());
            held_.pop_front();
            handling_held_ = true;
            try {
                Route(event);
            } catch (...) {
                handling_held_ = false;
                throw;
            }
            handling_held_ = false;
            worked = true;
            continue;
        }
        // A deadline of now makes this a poll: it takes an event that is ready and does not wait
        // for one.
        if (!backend_->WaitEvent(event, backend_->Now()))
            break;
        Route(event);
        worked = true;
    }
    return worked;
}

// Waits for `done` or the time `until` while timers, caret and painting go on. Posted messages
// stay queued and input is put aside in `held_` for DispatchQueued. A call made during such a
// wait, say from a timer, returns at once without waiting.
void WindowSystem::WaitHoldingInput(const std::function<bool()>& done, uint64_t until) {
    if (waiting_)
        return;
    // How often `done` is asked: it may have to ask another process.
    constexpr uint64_t kAskEveryMs = 10;
    waiting_ = true;
    try {
        while (!quit_ && !done() && Now() < until) {
            DispatchTimers();
            caret_.Tick(Now());
            paint_scheduler_.PaintPass();
            paint_scheduler_.Present();
            std::optional<uint64_t> wake = NextDeadline();
            // At time 1000 with `until` at 5000 the next question comes at 1010; with `until` at
            // 1005 it comes at 1005. A timer due sooner shortens the wait further.
            const uint64_t ask = std::min(until, Now() + kAskEveryMs);
            if (!wake || *wake > ask)
                wake = ask;
            InputEvent event;
            while (backend_->WaitEvent(event, wake)) {
                // Exposed windows are filled from what is already painted, so they do not stay
                // blank during the wait.
                if (event.type == InputEvent::Type::Expose)
                    paint_scheduler_.PresentAll();
                else
                    held_.push_back(std::move(event));
            }
        }
    } catch (...) {
        waiting_ = false;
        throw;
    }
    waiting_ = false;
}

bool WindowSystem::DispatchTimers() {
    const std::vector<TimerQueue::Tick> due = timers_.TakeDue(Now());
    for (const TimerQueue::Tick& tick : due) {
        // The due ticks were taken in one go. An earlier handler may have stopped a later timer or
        // destroyed its window, so each is checked again just before it runs.
        if (quit_ || !timers_.Contains(tick.hwnd, tick.id))
            continue;
        if (tick.hwnd != nullptr && Find(tick.hwnd) == nullptr)
            continue;
        if (tick.proc) {
            const DWORD time = static_cast<DWORD>(Now());
            Guard([&] { tick.proc(tick.hwnd, WM_TIMER, tick.id, time); });
        } else {
            DispatchFromLoop(MakeMsg(tick.hwnd, WM_TIMER, tick.id, 0));
        }
    }
    return !due.empty();
}

// Counted in messages as well as in passes: one pass may dispatch thousands of them, and a
// handler that keeps posting must fail quickly, not after a billion messages.
void WindowSystem::PumpUntilIdle() {
    // Only the messages of this call count; `dispatched_` itself keeps growing over the life of
    // the system.
    const uint64_t start = dispatched_;
    for (int n = 0; PumpOnce(false); ++n)
        if (n > 10000 || dispatched_ - start > 100000)
            throw std::runtime_error("the message loop never became idle");
}

void WindowSystem::Run(const std::function<bool()>& done) {
    // The innermost loop's end also stops a turn that takes queued input, so that a modal
    // loop that ended leaves the input after its end to the loop outside it.
    const std::function<bool()>* outer = run_done_;
    // Points at the caller's function, which lives as long as this call. It has to be put back on
    // every way out, an exception included, or the loop outside would ask a function that is gone.
    run_done_ = done ? &done : nullptr;
    try {
        while (!quit_) {
            if (done && done())
                break;
            PumpOnce(true);
        }
    } catch (...) {
        run_done_ = outer;
        throw;
    }
    run_done_ = outer;
}

void WindowSystem::PostQuit(int exit_code) {
    // Only sets the flag. Each loop sees it at its next test, so nested modal loops all end and
    // not just the innermost one.
    quit_ = true;
    quit_code_ = exit_code;
}

// The earlier of the next timer and the next caret blink: a timer at 900 and a blink at 750 give
// 750. Empty when neither is pending.
std::optional<uint64_t> WindowSystem::NextDeadline() const {
    std::optional<uint64_t> next = timers_.NextDue();
    if (const std::optional<uint64_t> blink = caret_.NextBlink())
        if (!next || *blink < *next)
            next = blink;
    return next;
}

// False only when the key hook took the message. A handler that threw still counts as dispatched,
// since Guard has dealt with the exception.
bool WindowSystem::DispatchFromLoop(MSG msg) {
    ++dispatched_;
    bool dispatched = true;
    Guard([&] {
        if (msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST && pre_translate_ &&
            pre_translate_(msg)) {
            dispatched = false;
            return;
        }
        DispatchMessageA(&msg);
    });
    return dispatched;
}

// An exception thrown while reporting, by the hook for instance, is not caught here and goes on to
// the caller.
void WindowSystem::Guard(const std::function<void()>& f) {
    try {
        f();
    } catch (...) {
        HandleException(std::current_exception());
    }
}

void WindowSystem::HandleException(const std::exception_ptr& error) {
    if (exception_hook_) {
        exception_hook_(error);
        return;
    }
    try {
        // Thrown again only to sort it by type. The handlers are tried from the top, and EAbort
        // comes first because it ends an operation without a message.
        std::rethrow_exception(error);
    } catch (const EAbort&) {
    } catch (const Exception& e) {
        MessageBoxA(nullptr, e.Message.c_str(), "Error", MB_OK | MB_ICONERROR);
    } catch (const std::exception& e) {
        MessageBoxA(nullptr, e.what(), "Error", MB_OK | MB_ICONERROR);
    } catch (...) {
        MessageBoxA(nullptr, "An unknown error occurred.", "Error", MB_OK | MB_ICONERROR);
    }
}

void WindowSystem::ShowMessageBox(std::string_view caption, std::string_view text) {
    backend_->ShowMessageBox(DesktopText(caption), DesktopText(text));
}

void WindowSystem::Route(const InputEvent& event) {
    // Cancelled before the event is routed, so the handlers below no longer see a menu key
    // pending.
    if (event.type == InputEvent::Type::MouseDown || event.type == InputEvent::Type::Deactivate)
        keyboard_.CancelMenuKey();
    switch (event.type) {
    case InputEvent::Type::MouseMove:
    case InputEvent::Type::MouseDown:
    case InputEvent::Type::MouseUp:
    case InputEvent::Type::MouseLeave:
        Guard([&] { mouse_.Handle(event); });
        break;
    case InputEvent::Type::KeyDown:
    case InputEvent::Type::KeyUp:
    case InputEvent::Type::Text:
        keyboard_.Handle(event);
        break;
    default:
        Guard([&] { RouteWindowEvent(event); });
        break;
    }
}

void WindowSystem::RouteWindowEvent(const InputEvent& event) {
    // An event that names no window goes to the main window; see FromNative. One for a window
    // already unbound finds nothing and is dropped.
    const HWND hwnd = FromNative(event.window);
    WindowRecord* w = Find(hwnd);
    if (w == nullptr)
        return;
    switch (event.type) {
    case InputEvent::Type::Activate:
        // A popup never takes the activation from its owner; a disabled window hands it to
        // its modal dialog.
        if (KindOf(*w) == WindowKind::Popup)
            break;
        if (w->Enabled())
            focus_.Activate(hwnd);
        else if (const HWND dialog = EnabledDialogOf(hwnd))
            ActivateByClick(dialog);
        break;
    case InputEvent::Type::Deactivate:
        // When another window has become active in the meantime, a late event for the old one must
        // not take the activation away from it.
        if (focus_.Active() == hwnd)
            focus_.Deactivate();
        break;
    // A disabled window's close box does nothing; the system's request (a signal, which
    // names no window) closes the main window whatever shows over it.
    case InputEvent::Type::Close:
        if (w->Enabled() || event.window == kNoWindow)
            SendMessageA(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
    case InputEvent::Type::Moved:
    case InputEvent::Type::Resized: {
        const bool moved = event.type == InputEvent::Type::Moved;
        // While this is set, SyncNative does not send the bounds back to the backend. It is
        // cleared after an exception too: Guard lets the loop go on, and later moves made by the
        // program would not reach the desktop.
        from_backend_ = true;
        try {
            if (moved)
                WindowPlacement::SetPos(hwnd, nullptr, event.x, event.y, 0, 0,
                                        SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            else
                WindowPlacement::SetPos(hwnd, nullptr, 0, 0, event.width, event.height,
                                        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        } catch (...) {
            from_backend_ = false;
            throw;
        }
        from_backend_ = false;
        break;
    }
    case InputEvent::Type::Expose:
        paint_scheduler_.PresentAll(hwnd);
        break;
    // The window manager changed the state; the window follows, which the backend then sees
    // as no change. Its own state changes come back as events that find nothing to do. A popup
    // has no state of its own.
    case InputEvent::Type::Minimized:
        if (KindOf(*w) != WindowKind::Popup && !IsIconic(hwnd))
            ShowWindow(hwnd, SW_MINIMIZE);
        break;
    case InputEvent::Type::Restored:
        if (KindOf(*w) != WindowKind::Popup && (IsIconic(hwnd) || IsZoomed(hwnd)))
            ShowWindow(hwnd, SW_RESTORE);
        break;
    default:
        break;
    }
}

WindowKind WindowSystem::KindOf(const WindowRecord& window) {
    // Tested before the owner, so a popup with an owner is still a popup. WS_CAPTION is made of
    // two bits, WS_BORDER among them, so a plain border is enough to rule a window out.
    if ((window.style & WS_POPUP) && (window.style & WS_CAPTION) == 0 &&
        (window.ex_style & WS_EX_TOPMOST))
        return WindowKind::Popup;
    if (window.owner == nullptr)
        return WindowKind::Normal;
    if (window.ex_style & WS_EX_DLGMODALFRAME)
        return WindowKind::Dialog;
    return WindowKind::Owned;
}

WindowId WindowSystem::NativeOf(HWND hwnd) const {
    WindowRecord* w = Find(hwnd);
    if (w == nullptr)
        return kNoWindow;
    // A child has no backend window of its own and answers with that of its root.
    const HWND root = WindowTree::Root(*w).handle;
    for (const NativeWindow& n : natives_)
        if (n.hwnd == root)
            return n.id;
    return kNoWindow;
}

HWND WindowSystem::FromNative(WindowId id) const {
    if (id == kNoWindow)
        return main_;
    for (const NativeWindow& n : natives_)
        if (n.id == id)
            return n.hwnd;
    return nullptr;
}

bool WindowSystem::HasNative(const WindowRecord& window) const {
    return NativeOf(window.handle) != kNoWindow;
}

void WindowSystem::BindWindow(WindowRecord& window) {
    if (window.parent != nullptr || NativeOf(window.handle) != kNoWindow)
        return;
    TopLevelWindowOptions wanted;
    wanted.bounds = window.rect;
    wanted.title = DesktopText(window.text);
    wanted.resizable = (window.style & WS_THICKFRAME) != 0;
    wanted.resize_border = metrics::kFrame;
    wanted.kind = KindOf(window);
    // kNoWindow when the owner has not been shown yet, since it gets its backend window only then.
    wanted.owner = NativeOf(window.owner);
    const bool first = natives_.empty();
    const WindowId id = backend_->CreateWindow(wanted);
    natives_.push_back({window.handle, id});
    // The first normal window shown becomes the main one; dialogs, popups and owned windows do not
    // qualify.
    if (main_ == nullptr && wanted.kind == WindowKind::Normal)
        main_ = window.handle;
    if (!window.icon.empty())
        backend_->SetIcon(id, window.icon_width, window.icon_height, window.icon);
    paint_scheduler_.AddSurface(window, id);
    paint_scheduler_.InvalidateWhole(window);
    // With no window left before this one, what the backend was told about capture and cursor no
    // longer counts. Clearing both makes the next calls send them again.
    if (first) {
        backend_capture_ = false;
        cursor_sent_ = false;
    }
}

void WindowSystem::UnbindWindow(HWND hwnd) {
    const auto it = std::find_if(natives_.begin(), natives_.end(),
                                 [&](const NativeWindow& n) { return n.hwnd == hwnd; });
    if (it == natives_.end())
        return;
    const WindowId id = it->id;
    // Taken out of the list first, so lookups made while the surface and the backend's window go
    // away no longer find it. The id is copied because erasing ends the iterator.
    natives_.erase(it);
    if (main_ == hwnd)
        main_ = nullptr;
    paint_scheduler_.RemoveSurface(hwnd);
    backend_->DestroyWindow(id);
    mouse_.WindowsChanged();
}

namespace {

// Follows the chain of owners: when A owns B and B owns C, C counts as owned by A. A window does
// not count as its own.
bool OwnedBy(const WindowRecord& window, HWND owner) {
    const WindowSystem* system = WindowSystem::Get();
    for (const WindowRecord* w = &window; w != nullptr; w = system->Find(w->owner))
        if (w->owner == owner)
            return true;
    return false;
}

// Adds the window and then, depth first, what it owns, so an owner lies below its windows. A
// window that fails the test ends its branch; ZOrder starts new groups for those it owns.
void Stack(const WindowSystem& system, const WindowRecord& w, bool topmost,
           std::vector<HWND>& out) {
    if (!w.Visible() || !system.HasNative(w) ||
        (WindowSystem::KindOf(w) == WindowKind::Popup) != topmost)
        return;
    out.push_back(w.handle);
    for (const WindowRecord* t : system.tree().TopLevels())
        if (t->owner == w.handle)
            Stack(system, *t, topmost, out);
}

} // namespace

std::vector<HWND> WindowSystem::ZOrder() const {
    std::vector<HWND> order;
    const std::vector<WindowRecord*>& tops = tree_.TopLevels();
    // The lowest window comes first, with all popups in a second pass above the rest. Top-level
    // windows A, C, B owned by A and a popup P owned by B come out as A, B, C, P.
    for (const bool topmost : {false, true})
        for (const WindowRecord* t : tops) {
            // A window starts its group when its owner is none of the stacked ones.
            const WindowRecord* owner = Find(t->owner);
            const bool grouped = owner != nullptr && owner->Visible() && HasNative(*owner) &&
                                 (KindOf(*owner) == WindowKind::Popup) == topmost;
            if (!grouped)
                Stack(*this, *t, topmost, order);
        }
    return order;
}

void WindowSystem::Raise(HWND hwnd) {
    WindowRecord* w = Find(hwnd);
    if (w == nullptr || w->parent != nullptr)
        return;
    // Restacked first, because ZOrder below is worked out from the tree's new order.
    tree_.Reorder(*w, HWND_TOP);
    // Owned windows follow their owner up, and the popups stay on top of them all.
    std::vector<HWND> raise;
    bool from_here = false;
    for (HWND h : ZOrder()) {
        from_here = from_here || h == hwnd;
        if (from_here)
            raise.push_back(h);
    }
    // From the lowest up, so each window lands on top of the one before. With C, A, B, P as the
    // order, raising A raises A, B and P and leaves C beneath.
    for (HWND h : raise)
        if (const WindowId id = NativeOf(h); id != kNoWindow)
            backend_->RaiseWindow(id);
    mouse_.WindowsChanged();
}

HWND WindowSystem::EnabledDialogOf(HWND hwnd) const {
    for (const WindowRecord* t : tree_.TopLevels()) {
        if (t->owner != hwnd || !t->Visible() || KindOf(*t) == WindowKind::Popup)
            continue;
        // The innermost dialog wins. A dialog that has opened another is itself disabled, so the
        // search goes down before it looks at the window in hand.
        if (const HWND deeper = EnabledDialogOf(t->handle))
            return deeper;
        if (t->Enabled() && KindOf(*t) == WindowKind::Dialog)
            return t->handle;
    }
    return nullptr;
}

void WindowSystem::ActivateByClick(HWND root) {
    WindowRecord* w = Find(root);
    if (w == nullptr || w->parent != nullptr || KindOf(*w) == WindowKind::Popup)
        return;
    if (!w->Enabled()) {
        // With no enabled dialog to hand the click to, nothing happens: a disabled window is
        // neither activated nor raised.
        if (const HWND dialog = EnabledDialogOf(root))
            ActivateByClick(dialog);
        return;
    }
    if (focus_.Active() != root)
        focus_.Activate(root);
    // Raised only when a window that is neither a popup nor its own covers it.
    const std::vector<HWND> order = ZOrder();
    const auto it = std::find(order.begin(), order.end(), root);
    const bool covered = it != order.end() && std::any_of(it + 1, order.end(), [&](HWND h) {
                             const WindowRecord* above = Find(h);
                             return above != nullptr && KindOf(*above) != WindowKind::Popup &&
                                    !OwnedBy(*above, root);
                         });
    if (covered)
        Raise(root);
}

// Returns false when the program is quitting. The loop ends when `done` says so or when the dialog
// is destroyed.
bool WindowSystem::RunModal(HWND dialog, const std::function<bool()>& done) {
    WindowRecord* d = Find(dialog);
    if (d == nullptr)
        return !quit_;
    // Copied now, since the dialog's record may be gone once the loop ends.
    const HWND owner = d->owner;
    const HWND was_active = focus_.Active();
    // The owner and its other windows; those already disabled stay so afterwards.
    std::vector<HWND> disabled;
    // Collected before the first one is disabled, because EnableWindow runs handlers that may
    // change the list.
    for (const WindowRecord* t : tree_.TopLevels())
        if (t->handle != dialog && t->Enabled() &&
            (t->handle == owner || (owner != nullptr && t->owner == owner)) &&
            KindOf(*t) != WindowKind::Popup)
            disabled.push_back(t->handle);
    if (menu_tracker_ != nullptr && menu_tracker_->IsOpen())
        menu_tracker_->Close();
    for (HWND h : disabled)
        EnableWindow(h, FALSE);
    if (IsWindowVisible(dialog))
        ActivateByClick(dialog);
    try {
        Run([&] { return Find(dialog) == nullptr || (done && done()); });
    } catch (...) {
        for (HWND h : disabled)
            EnableWindow(h, TRUE);
        throw;
    }
    // Enabled before the activation goes back, since ActivateByClick turns away from a disabled
    // window.
    for (HWND h : disabled)
        EnableWindow(h, TRUE);
    // The activation goes back where it was, or to the owner when that was the dialog.
    const HWND back = was_active != dialog && Find(was_active) != nullptr ? was_active : owner;
    const HWND now = focus_.Active();
    // A window activated by a handler in the meantime keeps the activation. It moves only when no
    // window has it or the dialog still does.
    if (Find(back) != nullptr && (Find(now) == nullptr || now == dialog))
        ActivateByClick(back);
    return !quit_;
}

void WindowSystem::SyncBackendCapture() {
    if (natives_.empty())
        return;
    // The backend has one capture for three needs: a button held down, a window that set the
    // capture, and an active tracker. It is told only when the combined answer changes.
    const bool want =
        keys_.AnyButtonDown() || Find(focus_.Capture()) != nullptr || tracker_.Active();
    if (want != backend_capture_) {
        backend_capture_ = want;
        backend_->CaptureMouse(want);
    }
}

void WindowSystem::SetCursorShape(CursorShape shape) {
    if (cursor_sent_ && shape == cursor_)
        return;
    cursor_ = shape;
    // Without a backend window the shape is only remembered and not marked as sent, so the same
    // shape asked for later still reaches the backend.
    if (!natives_.empty()) {
        cursor_sent_ = true;
        backend_->SetCursor(shape);
    }
}

} // namespace dw

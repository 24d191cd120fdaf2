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

WindowSystem::WindowSystem(std::unique_ptr<Backend> backend)
    : backend_(std::move(backend)), focus_(*this), paint_scheduler_(*this), mouse_(*this),
      keyboard_(*this), tracker_(*this) {}

WindowSystem::~WindowSystem() {
    if (main_ != nullptr)
        backend_->DestroyWindow();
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

bool WindowSystem::PumpOnce(bool wait) {
    if (quit_)
        return false;
    bool worked = DispatchQueued();
    if (quit_)
        return true;
    if (DispatchTimers()) {
        worked = true;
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
    if (!queue_.empty())
        return true;
    if (paint_scheduler_.PaintPass())
        worked = true;
    if (paint_scheduler_.Present())
        worked = true;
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
    for (int n = 0; n < 10000 && !quit_; ++n) {
        if (!queue_.empty()) {
            const MSG msg = queue_.front();
            queue_.pop_front();
            DispatchFromLoop(msg);
            worked = true;
            continue;
        }
        InputEvent event;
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
        if (!backend_->WaitEvent(event, backend_->Now()))
            break;
        Route(event);
        worked = true;
    }
    return worked;
}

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
            const uint64_t ask = std::min(until, Now() + kAskEveryMs);
            if (!wake || *wake > ask)
                wake = ask;
            InputEvent event;
            while (backend_->WaitEvent(event, wake)) {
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
    const uint64_t start = dispatched_;
    for (int n = 0; PumpOnce(false); ++n)
        if (n > 10000 || dispatched_ - start > 100000)
            throw std::runtime_error("the message loop never became idle");
}

void WindowSystem::Run(const std::function<bool()>& done) {
    while (!quit_) {
        if (done && done())
            return;
        PumpOnce(true);
    }
}

void WindowSystem::PostQuit(int exit_code) {
    quit_ = true;
    quit_code_ = exit_code;
}

std::optional<uint64_t> WindowSystem::NextDeadline() const {
    std::optional<uint64_t> next = timers_.NextDue();
    // A blink that nothing of shows wakes no one; the caret's phase follows the clock.
    if (const std::optional<uint64_t> blink = caret_.NextBlink();
        blink && paint_scheduler_.BlinkShows())
        if (!next || *blink < *next)
            next = blink;
    return next;
}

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
        std::rethrow_exception(error);
    } catch (const EAbort&) {
    } catch (const Exception& e) {
        ShowMessageBox("Error", e.Message);
    } catch (const std::exception& e) {
        ShowMessageBox("Error", e.what());
    } catch (...) {
        ShowMessageBox("Error", "An unknown error occurred.");
    }
}

void WindowSystem::ShowMessageBox(std::string_view caption, std::string_view text) {
    backend_->ShowMessageBox(DesktopText(caption), DesktopText(text));
}

void WindowSystem::Route(const InputEvent& event) {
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
    WindowRecord* main = Find(main_);
    if (main == nullptr)
        return;
    const HWND hwnd = main_;
    switch (event.type) {
    case InputEvent::Type::Activate:
        if (!(main->style & WS_DISABLED))
            focus_.Activate(hwnd);
        break;
    case InputEvent::Type::Deactivate:
        if (focus_.Active() == hwnd)
            focus_.Deactivate();
        break;
    case InputEvent::Type::Close:
        SendMessageA(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
    case InputEvent::Type::Moved:
    case InputEvent::Type::Resized: {
        const bool moved = event.type == InputEvent::Type::Moved;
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
        paint_scheduler_.PresentAll();
        break;
    // The window manager changed the state; the window follows, which the backend then sees
    // as no change. Its own state changes come back as events that find nothing to do.
    case InputEvent::Type::Minimized:
        if (!IsIconic(hwnd))
            ShowWindow(hwnd, SW_MINIMIZE);
        break;
    case InputEvent::Type::Restored:
        if (IsIconic(hwnd) || IsZoomed(hwnd))
            ShowWindow(hwnd, SW_RESTORE);
        break;
    default:
        break;
    }
}

void WindowSystem::BindMainWindow(WindowRecord& window) {
    main_ = window.handle;
    TopLevelWindowOptions wanted;
    wanted.bounds = window.rect;
    wanted.title = DesktopText(window.text);
    wanted.resizable = (window.style & WS_THICKFRAME) != 0;
    wanted.resize_border = metrics::kFrame;
    backend_->CreateWindow(wanted);
    if (!window.icon.empty())
        backend_->SetIcon(window.icon_width, window.icon_height, window.icon);
    paint_scheduler_.ResizeRaster(window.rect.Width(), window.rect.Height());
    paint_scheduler_.InvalidateWhole(window);
    backend_capture_ = false;
    cursor_sent_ = false;
}

void WindowSystem::UnbindMainWindow() {
    if (main_ == nullptr)
        return;
    main_ = nullptr;
    backend_->DestroyWindow();
    paint_scheduler_.ResizeRaster(0, 0);
    paint_scheduler_.Reset();
}

void WindowSystem::SyncBackendCapture() {
    if (main_ == nullptr)
        return;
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
    if (main_ != nullptr) {
        cursor_sent_ = true;
        backend_->SetCursor(shape);
    }
}

} // namespace dw

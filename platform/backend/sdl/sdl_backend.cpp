#include "platform/backend/sdl/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <stdexcept>

#include "platform/backend/sdl/connection_wait.h"
#include "platform/backend/sdl/sdl_keys.h"
#include "platform/backend/sdl/sdl_window.h"
#include "platform/backend/sdl/signal_watch.h"
#include "platform/backend/sdl/x11_clipboard.h"
#include "platform/backend/sdl/x11_errors.h"
#include "platform/backend/sdl/x11_resources.h"
#include "platform/backend/sdl/x11_window.h"

namespace dw {
namespace {

bool EnvironmentFlag(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && std::strcmp(value, "1") == 0;
}

constexpr SDL_SystemCursor kSystemCursors[] = {
    SDL_SYSTEM_CURSOR_ARROW,    SDL_SYSTEM_CURSOR_IBEAM,   SDL_SYSTEM_CURSOR_HAND,
    SDL_SYSTEM_CURSOR_SIZEWE,   SDL_SYSTEM_CURSOR_SIZENS,  SDL_SYSTEM_CURSOR_SIZENWSE,
    SDL_SYSTEM_CURSOR_SIZENESW, SDL_SYSTEM_CURSOR_SIZEALL, SDL_SYSTEM_CURSOR_WAIT,
};
static_assert(std::size(kSystemCursors) == static_cast<size_t>(CursorShape::Wait) + 1);

bool IsPointerEvent(const SDL_Event& sdl) {
    return sdl.type == SDL_MOUSEMOTION || sdl.type == SDL_MOUSEBUTTONDOWN ||
           sdl.type == SDL_MOUSEBUTTONUP ||
           (sdl.type == SDL_WINDOWEVENT && sdl.window.event == SDL_WINDOWEVENT_ENTER);
}

unsigned Mods(SDL_Keymod mod) {
    unsigned mods = 0;
    if (mod & KMOD_SHIFT)
        mods |= kModShift;
    if (mod & KMOD_CTRL)
        mods |= kModCtrl;
    if (mod & KMOD_ALT)
        mods |= kModAlt;
    return mods;
}

std::optional<MouseButton> Button(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return MouseButton::Left;
    case SDL_BUTTON_RIGHT:
        return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
        return MouseButton::Middle;
    default:
        return std::nullopt;
    }
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

} // namespace

SdlBackend::SdlBackend() {
    // Without this SDL draws the window surface through OpenGL on a software rasteriser, which
    // triples the start-up time and the memory.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Else the first click on an inactive window is lost under a window manager.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // A close request comes once, as the window's event; SDL_QUIT then means a signal.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // Left to itself SDL falls back to an invisible offscreen window when there is no display.
    // With an X display named and no Wayland one, X alone is tried: Wayland's probe would only
    // add a warning about XDG_RUNTIME_DIR to the failure.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const bool chosen = driver != nullptr && *driver != '\0';
    const std::string x_display = Environment("DISPLAY");
    const bool wayland_display = !Environment("WAYLAND_DISPLAY").empty();
    // Without XDG_RUNTIME_DIR no Wayland server can be found (unless named by its path), and
    // trying only adds Wayland's warning about it to the program's own message.
    const bool wayland_reachable =
        !Environment("XDG_RUNTIME_DIR").empty() || Environment("WAYLAND_DISPLAY").starts_with('/');
    if (!chosen && x_display.empty() && !wayland_reachable)
        throw std::runtime_error(wayland_display ? "cannot open a display: DISPLAY is not set, "
                                                   "and XDG_RUNTIME_DIR is not set for Wayland"
                                                 : "cannot open a display: neither DISPLAY nor "
                                                   "WAYLAND_DISPLAY is set");
    if (!chosen)
        SDL_SetHint(SDL_HINT_VIDEODRIVER,
                    (!x_display.empty() && !wayland_display) || !wayland_reachable ? "x11"
                                                                                   : "x11,wayland");
    const bool may_use_x11 =
        !x_display.empty() && (!chosen || std::strstr(driver, "x11") != nullptr);
    if (may_use_x11)
        InstallX11ErrorHandlers();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    signals_ = std::make_unique<SignalWatch>(may_use_x11 && !wayland_display ? x_display : "");
    const bool initialised = SDL_Init(SDL_INIT_VIDEO) == 0;
    const int failed_with = errno;
    signals_->StartupEnded(initialised);
    if (!initialised) {
        const std::string reason = SDL_GetError();
        SDL_Quit();
        if (may_use_x11 && !wayland_display)
            throw std::runtime_error(X11ConnectionFailure(x_display, failed_with));
        if (x_display.empty() && !wayland_display && !chosen)
            throw std::runtime_error("cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY "
                                     "is set");
        throw std::runtime_error("cannot open a display: " + reason);
    }
    // The window system's own events tell where in the event stream a move took effect.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    const char* video = SDL_GetCurrentVideoDriver();
    const bool x11 = video != nullptr && std::strcmp(video, "x11") == 0;
    x11_ = x11;
    const char* own_scale = std::getenv("DOTWRIGHT_SCALE");
    const char* gdk_scale = std::getenv("GDK_SCALE");
    scale_ = DisplayScale(ChooseScale(own_scale, gdk_scale, nullptr));
    // The resources come with the window's display.
    scale_from_resources_ = x11 && !ScaleDecided(own_scale, gdk_scale);
    SDL_AddEventWatch(WatchSurface, this);
    mods_ = Mods(SDL_GetModState());
    exit_after_first_frame_ = EnvironmentFlag("DW_EXIT_AFTER_FIRST_FRAME");
    report_first_frame_ = EnvironmentFlag("DW_REPORT_FIRST_FRAME");
}

SdlBackend::~SdlBackend() {
    // Ended by a signal, the program has less than a second for all of it.
    if (selection_)
        selection_->HandOver(signals_->Signalled() ? 400 : 1500);
    selection_.reset();
    for (SDL_Cursor* cursor : cursors_) {
        if (cursor != nullptr)
            SDL_FreeCursor(cursor);
    }
    windows_.clear();
    SDL_DelEventWatch(WatchSurface, this);
    signals_->SdlEnding();
    SDL_Quit();
}

// Called as SDL queues the event, before anything can fetch the surface again.
int SdlBackend::WatchSurface(void* data, SDL_Event* event) {
    if (event->type != SDL_WINDOWEVENT || event->window.event != SDL_WINDOWEVENT_SIZE_CHANGED)
        return 0;
    for (const auto& w : static_cast<SdlBackend*>(data)->windows_)
        if (w->SdlId() == event->window.windowID)
            w->SurfaceDropped();
    return 0;
}

SdlWindow* SdlBackend::Find(WindowId window) const {
    for (const auto& w : windows_)
        if (w->Id() == window)
            return w.get();
    return nullptr;
}

SDL_Window* SdlBackend::First() const {
    return windows_.empty() ? nullptr : windows_.front()->Handle();
}

SdlWindow* SdlBackend::About(const SDL_Event& sdl) const {
    uint32_t id = 0;
    switch (sdl.type) {
    case SDL_WINDOWEVENT:
        id = sdl.window.windowID;
        break;
    case SDL_MOUSEMOTION:
        id = sdl.motion.windowID;
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        id = sdl.button.windowID;
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        id = sdl.key.windowID;
        break;
    case SDL_TEXTINPUT:
        id = sdl.text.windowID;
        break;
    case SDL_SYSWMEVENT: {
        const unsigned long x = X11EventWindow(sdl);
        for (const auto& w : windows_)
            if (x != 0 && w->XWindow() == x)
                return w.get();
        return nullptr;
    }
    default:
        return nullptr;
    }
    for (const auto& w : windows_)
        if (w->SdlId() == id)
            return w.get();
    return nullptr;
}

WindowId SdlBackend::CreateWindow(const TopLevelWindowOptions& wanted) {
    const SdlWindow* owner = Find(wanted.owner);
    const auto id = static_cast<WindowId>(++last_id_);
    auto window = std::make_unique<SdlWindow>(id, wanted, scale_,
                                              owner != nullptr ? owner->Handle() : nullptr, x11_);
    const TRect b = Bounds(wanted.bounds.Left, wanted.bounds.Top,
                           std::max(1, wanted.bounds.Width()), std::max(1, wanted.bounds.Height()));
    ChooseScaleFromResources(*window, b);
    // Scaled, the stored place may leave the main window off the screen.
    if (wanted.kind == WindowKind::Normal && scale_.Factor() > 1)
        window->FitOnWorkArea(PhysicalWorkArea(window->Handle()));
    windows_.push_back(std::move(window));
    if (windows_.size() == 1)
        SDL_StartTextInput();
    return id;
}

// Once, with the first window: the hidden window takes its scaled place before it is shown.
void SdlBackend::ChooseScaleFromResources(SdlWindow& window, const TRect& bounds) {
    if (!scale_from_resources_)
        return;
    scale_from_resources_ = false;
    const DisplayScale scale(
        ChooseScale(nullptr, nullptr, X11ResourceText(window.Handle()).c_str()));
    if (scale.Factor() == scale_.Factor())
        return;
    scale_ = scale;
    window.Rescale(bounds);
}

void SdlBackend::DestroyWindow(WindowId window) {
    const SdlWindow* w = Find(window);
    const WindowId heir = w != nullptr ? KeyboardHeir(*w) : kNoWindow;
    std::erase_if(windows_, [&](const auto& each) { return each->Id() == window; });
    HandKeyboardTo(heir);
}

void SdlBackend::ShowWindow(WindowId window, bool visible) {
    SdlWindow* w = Find(window);
    if (w == nullptr)
        return;
    const WindowId heir = visible ? kNoWindow : KeyboardHeir(*w);
    const bool was_hidden = w->Show(visible);
    if (visible)
        frame_pending_ = frame_pending_ || was_hidden;
    HandKeyboardTo(heir);
}

WindowId SdlBackend::KeyboardHeir(const SdlWindow& leaving) const {
    if (leaving.Kind() == WindowKind::Popup || leaving.Handle() != SDL_GetKeyboardFocus())
        return kNoWindow;
    return leaving.Owner();
}

// Without a window manager the keyboard of a window that goes away goes nowhere: its owner,
// which the platform has made the active window again, takes it back.
void SdlBackend::HandKeyboardTo(WindowId heir) {
    if (const SdlWindow* owner = Find(heir); owner != nullptr && owner->Shown())
        SDL_SetWindowInputFocus(owner->Handle());
}

void SdlBackend::RaiseWindow(WindowId window) {
    if (SdlWindow* w = Find(window))
        w->Raise();
}

void SdlBackend::SetTitle(WindowId window, const std::string& title) {
    if (SdlWindow* w = Find(window))
        w->SetTitle(title);
}

void SdlBackend::SetIcon(WindowId window, int width, int height,
                         const std::vector<uint32_t>& argb) {
    if (SdlWindow* w = Find(window))
        w->SetIcon(width, height, argb);
}

void SdlBackend::SetWindowBounds(WindowId window, const TRect& bounds) {
    if (SdlWindow* w = Find(window))
        w->SetBounds(bounds);
}

TRect SdlBackend::WindowBounds(WindowId window) const {
    const SdlWindow* w = Find(window);
    return w != nullptr ? w->Place() : TRect{};
}

void SdlBackend::SetWindowState(WindowId window, WindowState state) {
    if (SdlWindow* w = Find(window))
        w->SetState(state);
}

// The work area in the screen's pixels, of the display that `window` is on.
TRect SdlBackend::PhysicalWorkArea(SDL_Window* window) const {
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
    SDL_Rect r{};
    if (SDL_GetDisplayUsableBounds(display, &r) != 0)
        return {};
    return Bounds(r.x, r.y, r.w, r.h);
}

// Each read is a round trip to the display server, and placing a window asks several times in
// one turn of the loop; the area is read again in the next turn, as a panel may have moved.
TRect SdlBackend::WorkArea() const {
    SDL_Window* first = First();
    const int display = first != nullptr ? std::max(0, SDL_GetWindowDisplayIndex(first)) : 0;
    if (!work_area_ || work_area_->display != display) {
        SDL_Rect r{};
        if (SDL_GetDisplayUsableBounds(display, &r) != 0)
            return {};
        work_area_ = WorkAreaOf{display, Bounds(r.x, r.y, r.w, r.h)};
    }
    // Kept in the screen's pixels: the scale may still change when the window is made.
    return scale_.LogicalInside(work_area_->physical_area);
}

std::optional<Backend::LentPixels> SdlBackend::LendPixels(WindowId window, int width, int height) {
    SdlWindow* w = Find(window);
    return w != nullptr ? w->LendPixels(width, height) : std::nullopt;
}

void SdlBackend::Present(WindowId window, Raster& raster, const std::vector<TRect>& dirty) {
    SdlWindow* w = Find(window);
    if (w == nullptr || !w->Present(raster, dirty))
        return;
    frame_pending_ = false;
    if (report_first_frame_) {
        // The start-up benchmark's mark: the frame is on the screen (SDL waits for the server).
        report_first_frame_ = false;
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::fprintf(stderr, "first frame %lld\n",
                     static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    }
    if (exit_after_first_frame_) {
        // The start-up benchmark's way out: a close request, as from a signal.
        exit_after_first_frame_ = false;
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }
}

namespace {

// What a look at SDL's queue brought: an event, none by the deadline, or none yet (a wait
// that ended early, to be looked at again).
enum class Taken { Event, None, NoneYet };

// Takes SDL's next event, waiting for it until the deadline, or for ever without one.
Taken TakeSdlEvent(SDL_Event& sdl, std::optional<uint64_t> deadline, uint64_t now) {
    if (!deadline) {
        if (SDL_WaitEvent(&sdl) == 0)
            throw std::runtime_error(std::string("waiting for events failed: ") + SDL_GetError());
        return Taken::Event;
    }
    if (now >= *deadline)
        return SDL_PollEvent(&sdl) != 0 ? Taken::Event : Taken::None;
    const uint64_t wait = std::min<uint64_t>(*deadline - now, INT_MAX);
    return SDL_WaitEventTimeout(&sdl, static_cast<int>(wait)) != 0 ? Taken::Event : Taken::NoneYet;
}

} // namespace

bool SdlBackend::WaitEvent(InputEvent& event, std::optional<uint64_t> deadline) {
    work_area_.reset();
    // SDL cannot wait for a child's end: while an opener runs, the loop wakes now and then.
    opener_.Reap();
    deadline = opener_.PollBy(deadline, Now());
    // A window just shown is drawn before SDL takes in what the server queued meanwhile (the
    // pointer's entry and focus, each with requests of SDL's own): a look for input finds none
    // until then. A wait still takes it in.
    if (frame_pending_ && deadline && *deadline <= Now())
        return false;
    // The platform waits only when it has nothing left to draw.
    frame_pending_ = false;
    if (!connection_wait_)
        connection_wait_ = ConnectionWait::Open(First());
    if (TakeRefit(event))
        return true;
    SDL_Event sdl;
    for (;;) {
        if (deadline && connection_wait_ && !connection_wait_->MayHaveEvents(Now(), *deadline))
            return false;
        const Taken taken = TakeSdlEvent(sdl, deadline, Now());
        if (taken == Taken::None)
            return false;
        if (taken == Taken::NoneYet)
            continue;
        if (connection_wait_)
            connection_wait_->Delivered(Now());
        event = InputEvent{};
        if (Translate(sdl, event))
            return true;
    }
}

// A window that was moved onto the work area when it was made tells the platform so first.
bool SdlBackend::TakeRefit(InputEvent& event) {
    return std::any_of(windows_.begin(), windows_.end(),
                       [&event](const auto& w) { return w->TakeRefit(event); });
}

bool SdlBackend::Translate(const SDL_Event& sdl, InputEvent& event) {
    SdlWindow* window = About(sdl);
    const bool placed_by_others = window != nullptr && window->Observe(sdl);
    if (!pointer_seen_ && IsPointerEvent(sdl)) {
        pointer_seen_ = true;
        ApplyCursor();
    }
    switch (sdl.type) {
    case SDL_DISPLAYEVENT:
        return false;
    case SDL_QUIT:
        signals_->Answered();
        event.type = InputEvent::Type::Close;
        return true;
    case SDL_WINDOWEVENT:
        return window != nullptr && window->TranslateWindowEvent(sdl, placed_by_others, event);
    case SDL_SYSWMEVENT:
        if (selection_)
            selection_->HandleEvent(sdl);
        return false;
    case SDL_MOUSEMOTION:
        if (sdl.motion.which == SDL_TOUCH_MOUSEID || window == nullptr)
            return false;
        window->FillMouse(event, InputEvent::Type::MouseMove, sdl.motion.x, sdl.motion.y);
        event.mods = mods_;
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const auto button = Button(sdl.button.button);
        if (!button || sdl.button.which == SDL_TOUCH_MOUSEID || window == nullptr)
            return false;
        const TPoint physical_at = window->Pointer().value_or(Point(sdl.button.x, sdl.button.y));
        window->FillMouse(event,
                          sdl.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::MouseDown
                                                          : InputEvent::Type::MouseUp,
                          physical_at.x, physical_at.y);
        event.mods = mods_;
        event.button = *button;
        return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        mods_ = Mods(static_cast<SDL_Keymod>(sdl.key.keysym.mod));
        event.key = SdlKey(sdl.key.keysym);
        if (event.key == Key::None)
            return false;
        event.type = sdl.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
        event.repeat = sdl.key.repeat != 0;
        event.mods = mods_;
        event.window = window != nullptr ? window->Id() : kNoWindow;
        return true;
    case SDL_TEXTINPUT:
        event.text = sdl.text.text;
        if (event.text.empty())
            return false;
        event.type = InputEvent::Type::Text;
        event.mods = mods_;
        event.window = window != nullptr ? window->Id() : kNoWindow;
        return true;
    default:
        return false;
    }
}

uint64_t SdlBackend::Now() const {
    return SDL_GetTicks64();
}

X11Clipboard* SdlBackend::Selection() {
    if (!selection_)
        selection_ = X11Clipboard::Open(First(), [this] { return Now(); });
    return selection_.get();
}

std::string SdlBackend::ClipboardText() {
    if (X11Clipboard* selection = Selection())
        return selection->Text();
    char* text = SDL_GetClipboardText();
    if (text == nullptr)
        return {};
    std::string result = text;
    SDL_free(text);
    return result;
}

void SdlBackend::SetClipboardText(const std::string& text) {
    if (X11Clipboard* selection = Selection())
        selection->SetText(text);
    else
        SDL_SetClipboardText(text.c_str());
}

bool SdlBackend::HasClipboardText() {
    if (X11Clipboard* selection = Selection())
        return selection->HasText();
    return SDL_HasClipboardText() == SDL_TRUE;
}

void SdlBackend::SetCursor(CursorShape shape) {
    wanted_cursor_ = shape;
    // Until the pointer has been in the window nobody sees its cursor, and loading the cursor
    // theme is time the first frame waits for.
    if (pointer_seen_)
        ApplyCursor();
}

void SdlBackend::ApplyCursor() {
    if (!wanted_cursor_ || cursor_ == wanted_cursor_)
        return;
    const CursorShape shape = *wanted_cursor_;
    // Made on first use: most shapes never show.
    SDL_Cursor*& cursor = cursors_[static_cast<size_t>(shape)];
    if (cursor == nullptr)
        cursor = SDL_CreateSystemCursor(kSystemCursors[static_cast<size_t>(shape)]);
    if (cursor == nullptr)
        return;
    SDL_SetCursor(cursor);
    cursor_ = shape;
}

void SdlBackend::CaptureMouse(bool capture) {
    SDL_CaptureMouse(capture ? SDL_TRUE : SDL_FALSE);
}

void SdlBackend::WarpPointer(TPoint screen) {
    // Into the middle of the screen pixels that show the platform's one pixel.
    const TPoint physical = scale_.ToPhysical(screen);
    const int half = scale_.Factor() / 2;
    SDL_WarpMouseGlobal(physical.x + half, physical.y + half);
}

void SdlBackend::ShowMessageBox(const std::string& caption, const std::string& text) {
    // Also for logs and for a box that cannot show.
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    std::fflush(stderr);
    // The box runs a loop of its own, which takes no quit event: a signal meanwhile ends the
    // program as a blocked one (SignalWatch).
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), text.c_str(), First());
    // The box is modal: what was typed or clicked into the window meanwhile is not for it.
    SDL_PumpEvents();
    for (const Uint32 type : {SDL_KEYDOWN, SDL_TEXTEDITING, SDL_TEXTINPUT, SDL_MOUSEBUTTONDOWN})
        SDL_FlushEvent(type);
    mods_ = Mods(SDL_GetModState());
}

std::unique_ptr<Backend> CreateSdlBackend() {
    return std::make_unique<SdlBackend>();
}

} // namespace dw

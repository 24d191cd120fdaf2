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

#include "platform/backend/sdl/sdl_keys.h"
#include "platform/backend/sdl/signal_watch.h"
#include "platform/backend/sdl/x11_clipboard.h"
#include "platform/backend/sdl/x11_errors.h"
#include "platform/backend/sdl/x11_resources.h"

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

// Only the sizing band belongs to SDL. The caption is dragged by the platform itself: a
// draggable area would swallow the press, the release and the double click.
SDL_HitTestResult HitTest(SDL_Window* window, const SDL_Point* p, void* data) {
    const int band = *static_cast<const int*>(data);
    if (band <= 0)
        return SDL_HITTEST_NORMAL;
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    const bool left = p->x < band, right = p->x >= w - band;
    const bool top = p->y < band, bottom = p->y >= h - band;
    if (top)
        return left    ? SDL_HITTEST_RESIZE_TOPLEFT
               : right ? SDL_HITTEST_RESIZE_TOPRIGHT
                       : SDL_HITTEST_RESIZE_TOP;
    if (bottom)
        return left    ? SDL_HITTEST_RESIZE_BOTTOMLEFT
               : right ? SDL_HITTEST_RESIZE_BOTTOMRIGHT
                       : SDL_HITTEST_RESIZE_BOTTOM;
    if (left)
        return SDL_HITTEST_RESIZE_LEFT;
    if (right)
        return SDL_HITTEST_RESIZE_RIGHT;
    return SDL_HITTEST_NORMAL;
}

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

constexpr size_t kMostRectsPerPresent = 4;

// Copies the logical rectangle `r` of the raster into the surface at the scale: in one pass
// when the surface has the raster's own pixel format and room for all of it, else through a
// scaled copy. The surface lacks room for the last logical row or column when a window
// manager gave the window a size that is no multiple of N.
void CopyRect(const Raster& raster, const DisplayScale& scale, SDL_Surface* surface,
              const TRect& r) {
    const TRect p = scale.ToPhysical(r);
    const TRect shown = p.Intersect(TRect{0, 0, surface->w, surface->h});
    if (shown.IsEmpty())
        return;
    auto* dst = static_cast<uint8_t*>(surface->pixels) +
                static_cast<ptrdiff_t>(shown.Top) * surface->pitch +
                static_cast<ptrdiff_t>(shown.Left) * surface->format->BytesPerPixel;
    if (shown == p && surface->format->format == SDL_PIXELFORMAT_XRGB8888) {
        scale.Copy(raster, r, static_cast<uint32_t*>(surface->pixels),
                   static_cast<size_t>(surface->pitch));
        return;
    }
    if (shown == p && scale.Factor() == 1) {
        SDL_ConvertPixels(r.Width(), r.Height(), SDL_PIXELFORMAT_XRGB8888,
                          raster.Row(r.Top) + r.Left, static_cast<int>(raster.Pitch() * 4),
                          surface->format->format, dst, surface->pitch);
        return;
    }
    std::vector<uint32_t> scaled(static_cast<size_t>(p.Width()) * p.Height());
    const size_t pitch = static_cast<size_t>(p.Width()) * sizeof(uint32_t);
    scale.Copy(raster, r, scaled.data(), pitch, Point(p.Left, p.Top));
    SDL_ConvertPixels(shown.Width(), shown.Height(), SDL_PIXELFORMAT_XRGB8888, scaled.data(),
                      static_cast<int>(pitch), surface->format->format, dst, surface->pitch);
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
    place_ = WindowPlace(x11);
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
    DestroyWindow();
    SDL_DelEventWatch(WatchSurface, this);
    signals_->SdlEnding();
    SDL_Quit();
}

// Called as SDL queues the event, before anything can fetch the surface again.
int SdlBackend::WatchSurface(void* data, SDL_Event* event) {
    if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        static_cast<SdlBackend*>(data)->surface_stale_ = true;
    return 0;
}

void SdlBackend::CreateWindow(const TopLevelWindowOptions& wanted) {
    DestroyWindow();
    Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS;
    if (wanted.resizable)
        flags |= SDL_WINDOW_RESIZABLE;
    const TRect b = Bounds(wanted.bounds.Left, wanted.bounds.Top,
                           std::max(1, wanted.bounds.Width()), std::max(1, wanted.bounds.Height()));
    const TRect shown = scale_.ToPhysical(b);
    window_ = SDL_CreateWindow(wanted.title.c_str(), shown.Left, shown.Top, shown.Width(),
                               shown.Height(), flags);
    if (window_ == nullptr)
        throw std::runtime_error(std::string("cannot create the window: ") + SDL_GetError());
    ChooseScaleFromResources(b);
    // Scaled, the stored place may leave the window off the screen.
    const TRect stored = scale_.ToPhysical(b);
    TRect placed = stored;
    if (scale_.Factor() > 1 && !WorkArea().IsEmpty())
        placed = FitOnWorkArea(stored, work_area_->area, scale_.Factor());
    if (placed != stored)
        SDL_SetWindowPosition(window_, placed.Left, placed.Top);
    place_.Reset(placed);
    place_.Refitted(stored, placed);
    place_.Attach(window_);
    resizable_ = wanted.resizable;
    resize_border_ = wanted.resize_border;
    UpdateResizeBand();
    if (resizable_)
        SDL_SetWindowHitTest(window_, HitTest, &resize_band_);
    ApplyIcon();
    SDL_StartTextInput();
}

// Once, with the first window: the hidden window takes its scaled place before it is shown.
void SdlBackend::ChooseScaleFromResources(const TRect& bounds) {
    if (!scale_from_resources_)
        return;
    scale_from_resources_ = false;
    const DisplayScale scale(ChooseScale(nullptr, nullptr, X11ResourceText(window_).c_str()));
    if (scale.Factor() == scale_.Factor())
        return;
    scale_ = scale;
    const TRect shown = scale_.ToPhysical(bounds);
    SDL_SetWindowPosition(window_, shown.Left, shown.Top);
    SDL_SetWindowSize(window_, shown.Width(), shown.Height());
}

void SdlBackend::DestroyWindow() {
    if (window_ == nullptr)
        return;
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    lent_ = nullptr;
}

void SdlBackend::ShowWindow(bool visible) {
    if (window_ == nullptr)
        return;
    if (visible) {
        frame_pending_ = (SDL_GetWindowFlags(window_) & SDL_WINDOW_SHOWN) == 0;
        SDL_ShowWindow(window_);
        SDL_RaiseWindow(window_);
    } else {
        SDL_HideWindow(window_);
        frame_pending_ = false;
    }
}

void SdlBackend::SetTitle(const std::string& title) {
    if (window_ != nullptr)
        SDL_SetWindowTitle(window_, title.c_str());
}

void SdlBackend::SetIcon(int width, int height, const std::vector<uint32_t>& argb) {
    if (width <= 0 || height <= 0 || argb.size() < static_cast<size_t>(width) * height)
        return;
    icon_width_ = width;
    icon_height_ = height;
    icon_ = argb;
    ApplyIcon();
}

void SdlBackend::ApplyIcon() {
    if (window_ == nullptr || icon_.empty())
        return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        icon_.data(), icon_width_, icon_height_, 32, icon_width_ * 4, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr)
        return;
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

void SdlBackend::SetWindowBounds(const TRect& bounds) {
    if (window_ == nullptr)
        return;
    const TRect wanted =
        Bounds(bounds.Left, bounds.Top, std::max(1, bounds.Width()), std::max(1, bounds.Height()));
    const TRect current = place_.Bounds();
    // A place or size that someone else gave, in screen pixels, stays as long as the platform
    // asks for what it already has.
    const TRect had = scale_.ToLogical(current);
    TRect target = place_.Refit(scale_.ToPhysical(wanted));
    if (wanted.Left == had.Left && wanted.Top == had.Top)
        target = target.Offset(current.Left - target.Left, current.Top - target.Top);
    if (wanted.Width() == had.Width() && wanted.Height() == had.Height())
        target = Bounds(target.Left, target.Top, current.Width(), current.Height());
    if (target.Left != current.Left || target.Top != current.Top)
        SDL_SetWindowPosition(window_, target.Left, target.Top);
    if (target.Width() != current.Width() || target.Height() != current.Height())
        SDL_SetWindowSize(window_, target.Width(), target.Height());
    place_.Requested(target);
}

// SDL's own idea of the position lags behind while the window is moved quickly.
TRect SdlBackend::WindowBounds() const {
    return window_ != nullptr ? scale_.ToLogical(place_.Bounds()) : TRect{};
}

void SdlBackend::SetWindowState(WindowState state) {
    if (window_ != nullptr) {
        if (state == WindowState::Minimized)
            SDL_MinimizeWindow(window_);
        else if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED)
            SDL_RestoreWindow(window_);
    }
    // A maximised window is placed by the platform on the work area; SDL cannot maximise a
    // borderless window without a window manager.
    state_ = state;
    UpdateResizeBand();
}

void SdlBackend::UpdateResizeBand() {
    resize_band_ =
        resizable_ && state_ == WindowState::Normal ? scale_.ToPhysical(resize_border_) : 0;
}

// Each read is a round trip to the display server, and placing a window asks several times in
// one turn of the loop; the area is read again in the next turn, as a panel may have moved.
TRect SdlBackend::WorkArea() const {
    const int display = window_ != nullptr ? std::max(0, SDL_GetWindowDisplayIndex(window_)) : 0;
    if (!work_area_ || work_area_->display != display) {
        SDL_Rect r{};
        if (SDL_GetDisplayUsableBounds(display, &r) != 0)
            return {};
        work_area_ = WorkAreaOf{display, Bounds(r.x, r.y, r.w, r.h)};
    }
    // Kept in the screen's pixels: the scale may still change when the window is made.
    return scale_.LogicalInside(work_area_->area);
}

// At the scale of 1 the platform may draw straight into the surface: no private picture of the
// whole window, and no copy of it on each present.
bool SdlBackend::Lendable(const SDL_Surface* surface, int width, int height) const {
    return surface != nullptr && scale_.Factor() == 1 && surface->w == width &&
           surface->h == height && surface->format->format == SDL_PIXELFORMAT_XRGB8888 &&
           !SDL_MUSTLOCK(surface) && surface->pitch % 4 == 0;
}

std::optional<Backend::LentPixels> SdlBackend::LendPixels(int width, int height) {
    lent_ = nullptr;
    if (window_ == nullptr)
        return std::nullopt;
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    surface_stale_ = false;
    if (!Lendable(surface, width, height))
        return std::nullopt;
    lent_ = surface;
    return LentPixels{static_cast<uint32_t*>(surface->pixels),
                      static_cast<size_t>(surface->pitch) / 4};
}

// SDL hands out a new surface after a resize, and frees the old one as it does: a raster drawn
// in the old one takes its picture along first, into the new one when that fits it.
SDL_Surface* SdlBackend::Surface(Raster& raster) {
    const bool drawn_in_lent = lent_ != nullptr && raster.Data() == lent_->pixels;
    if (drawn_in_lent && !surface_stale_)
        return lent_;
    if (drawn_in_lent)
        raster.Own();
    lent_ = nullptr;
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    surface_stale_ = false;
    if (drawn_in_lent && Lendable(surface, raster.Width(), raster.Height())) {
        auto* rows = static_cast<uint8_t*>(surface->pixels);
        for (int y = 0; y < raster.Height(); ++y)
            std::copy_n(
                raster.Row(y), raster.Width(),
                reinterpret_cast<uint32_t*>(rows + static_cast<size_t>(y) * surface->pitch));
        raster.Borrow(static_cast<uint32_t*>(surface->pixels), raster.Width(), raster.Height(),
                      static_cast<size_t>(surface->pitch) / 4);
        lent_ = surface;
    }
    return surface;
}

void SdlBackend::Present(Raster& raster, const std::vector<TRect>& dirty) {
    if (window_ == nullptr || dirty.empty())
        return;
    SDL_Surface* surface = Surface(raster);
    if (surface == nullptr)
        return;
    frame_pending_ = false;
    const TRect limit =
        raster.Bounds().Intersect(scale_.ToLogical(TRect{0, 0, surface->w, surface->h}));
    std::vector<SDL_Rect> rects;
    rects.reserve(dirty.size());
    for (const TRect& d : dirty) {
        const TRect r = d.Intersect(limit);
        if (!r.IsEmpty())
            rects.push_back({r.Left, r.Top, r.Width(), r.Height()});
    }
    if (rects.empty())
        return;
    // Each rectangle is a request to the display server and a wait for its turn: many small
    // ones (a first frame, a whole row recoloured) go out as their bounding box instead.
    if (rects.size() > kMostRectsPerPresent) {
        TRect all = TRect{rects[0].x, rects[0].y, rects[0].x + rects[0].w, rects[0].y + rects[0].h};
        for (const SDL_Rect& r : rects)
            all = all.Union(TRect{r.x, r.y, r.x + r.w, r.y + r.h});
        rects.assign(1, SDL_Rect{all.Left, all.Top, all.Width(), all.Height()});
    }
    const bool in_place = raster.Data() == surface->pixels;
    const bool lock = SDL_MUSTLOCK(surface);
    if (lock && SDL_LockSurface(surface) != 0)
        return;
    for (SDL_Rect& r : rects) {
        const TRect shown = scale_.ToPhysical(Bounds(r.x, r.y, r.w, r.h))
                                .Intersect(TRect{0, 0, surface->w, surface->h});
        if (!in_place)
            CopyRect(raster, scale_, surface, Bounds(r.x, r.y, r.w, r.h));
        r = SDL_Rect{shown.Left, shown.Top, shown.Width(), shown.Height()};
    }
    if (lock)
        SDL_UnlockSurface(surface);
    // SDL refuses a surface it has dropped; the next present fetches the new one.
    if (SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size())) != 0)
        surface_stale_ = true;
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
    if (window_ != nullptr && place_.TakeRefit()) {
        event = InputEvent{};
        event.type = InputEvent::Type::Moved;
        event.x = scale_.ToLogical(place_.Bounds().Left);
        event.y = scale_.ToLogical(place_.Bounds().Top);
        return true;
    }
    SDL_Event sdl;
    for (;;) {
        int got = 0;
        if (!deadline) {
            got = SDL_WaitEvent(&sdl);
            if (got == 0)
                throw std::runtime_error(std::string("waiting for events failed: ") +
                                         SDL_GetError());
        } else {
            const uint64_t now = Now();
            if (now >= *deadline) {
                got = SDL_PollEvent(&sdl);
                if (got == 0)
                    return false;
            } else {
                const uint64_t wait = std::min<uint64_t>(*deadline - now, INT_MAX);
                got = SDL_WaitEventTimeout(&sdl, static_cast<int>(wait));
                if (got == 0)
                    continue;
            }
        }
        event = InputEvent{};
        if (Translate(sdl, event))
            return true;
    }
}

bool SdlBackend::Translate(const SDL_Event& sdl, InputEvent& event) {
    const bool placed_by_others = place_.Observe(sdl);
    if (const auto size = place_.TakeCorrection(); size && window_ != nullptr)
        SDL_SetWindowSize(window_, size->cx, size->cy);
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
        return TranslateWindowEvent(sdl, placed_by_others, event);
    case SDL_SYSWMEVENT:
        if (selection_)
            selection_->HandleEvent(sdl);
        return false;
    case SDL_MOUSEMOTION:
        if (sdl.motion.which == SDL_TOUCH_MOUSEID)
            return false;
        FillMouse(event, InputEvent::Type::MouseMove, sdl.motion.x, sdl.motion.y);
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const auto button = Button(sdl.button.button);
        if (!button || sdl.button.which == SDL_TOUCH_MOUSEID)
            return false;
        const TPoint at = place_.Pointer().value_or(Point(sdl.button.x, sdl.button.y));
        FillMouse(event,
                  sdl.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::MouseDown
                                                  : InputEvent::Type::MouseUp,
                  at.x, at.y);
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
        return true;
    case SDL_TEXTINPUT:
        event.text = sdl.text.text;
        if (event.text.empty())
            return false;
        event.type = InputEvent::Type::Text;
        event.mods = mods_;
        return true;
    default:
        return false;
    }
}

void SdlBackend::FillMouse(InputEvent& event, InputEvent::Type type, int x, int y) const {
    event.type = type;
    event.x = scale_.ToLogical(x);
    event.y = scale_.ToLogical(y);
    event.screen_x = scale_.ToLogical(place_.Origin().x + x);
    event.screen_y = scale_.ToLogical(place_.Origin().y + y);
    event.mods = mods_;
}

bool SdlBackend::TranslateWindowEvent(const SDL_Event& sdl, bool placed_by_others,
                                      InputEvent& event) const {
    if (window_ == nullptr || sdl.window.windowID != SDL_GetWindowID(window_))
        return false;
    switch (sdl.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        event.type = InputEvent::Type::Activate;
        return true;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        event.type = InputEvent::Type::Deactivate;
        return true;
    case SDL_WINDOWEVENT_CLOSE:
        event.type = InputEvent::Type::Close;
        return true;
    // SDL echoes the program's own moves and sizes, some of them late: those are not news.
    case SDL_WINDOWEVENT_MOVED:
        event.type = InputEvent::Type::Moved;
        event.x = scale_.ToLogical(place_.Bounds().Left);
        event.y = scale_.ToLogical(place_.Bounds().Top);
        return placed_by_others;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        event.type = InputEvent::Type::Resized;
        event.width = scale_.ToLogical(place_.Bounds()).Width();
        event.height = scale_.ToLogical(place_.Bounds()).Height();
        return placed_by_others;
    case SDL_WINDOWEVENT_EXPOSED:
        event.type = InputEvent::Type::Expose;
        return true;
    case SDL_WINDOWEVENT_MINIMIZED:
        event.type = InputEvent::Type::Minimized;
        return true;
    case SDL_WINDOWEVENT_RESTORED:
        event.type = InputEvent::Type::Restored;
        return true;
    case SDL_WINDOWEVENT_LEAVE:
        event.type = InputEvent::Type::MouseLeave;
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
        selection_ = X11Clipboard::Open(window_, [this] { return Now(); });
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

void SdlBackend::ShowMessageBox(const std::string& caption, const std::string& text) {
    // Also for logs and for a box that cannot show.
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    std::fflush(stderr);
    // The box runs a loop of its own, which takes no quit event: a signal meanwhile ends the
    // program as a blocked one (SignalWatch).
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), text.c_str(), window_);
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

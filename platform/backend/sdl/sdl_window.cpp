#include "platform/backend/sdl/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "platform/backend/sdl/x11_window.h"

namespace dw {
namespace {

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

constexpr size_t kMostRectsPerPresent = 4;

// Copies the logical rectangle `r` of the raster into the surface at the scale: in one pass
// when the surface has the raster's own pixel format and room for all of it, else through a
// scaled copy. The surface lacks room for the last logical row or column when a window
// manager gave the window a size that is no multiple of N.
void CopyRect(const Raster& raster, const DisplayScale& scale, SDL_Surface* surface,
              const TRect& r) {
    const TRect physical = scale.ToPhysical(r);
    const TRect physical_shown = physical.Intersect(TRect{0, 0, surface->w, surface->h});
    if (physical_shown.IsEmpty())
        return;
    auto* dst = static_cast<uint8_t*>(surface->pixels) +
                static_cast<ptrdiff_t>(physical_shown.Top) * surface->pitch +
                static_cast<ptrdiff_t>(physical_shown.Left) * surface->format->BytesPerPixel;
    if (physical_shown == physical && surface->format->format == SDL_PIXELFORMAT_XRGB8888) {
        scale.Copy(raster, r, static_cast<uint32_t*>(surface->pixels),
                   static_cast<size_t>(surface->pitch));
        return;
    }
    if (physical_shown == physical && scale.Factor() == 1) {
        SDL_ConvertPixels(r.Width(), r.Height(), SDL_PIXELFORMAT_XRGB8888,
                          raster.Row(r.Top) + r.Left, static_cast<int>(raster.Pitch() * 4),
                          surface->format->format, dst, surface->pitch);
        return;
    }
    std::vector<uint32_t> scaled(static_cast<size_t>(physical.Width()) * physical.Height());
    const size_t pitch = static_cast<size_t>(physical.Width()) * sizeof(uint32_t);
    scale.Copy(raster, r, scaled.data(), pitch, Point(physical.Left, physical.Top));
    SDL_ConvertPixels(physical_shown.Width(), physical_shown.Height(), SDL_PIXELFORMAT_XRGB8888,
                      scaled.data(), static_cast<int>(pitch), surface->format->format, dst,
                      surface->pitch);
}

Uint32 KindFlags(WindowKind kind) {
    switch (kind) {
    case WindowKind::Normal:
        return 0;
    case WindowKind::Owned:
    case WindowKind::Dialog:
        return SDL_WINDOW_SKIP_TASKBAR;
    case WindowKind::Popup:
        // Override-redirect on X: no window manager moves, decorates or focuses it.
        return SDL_WINDOW_POPUP_MENU | SDL_WINDOW_SKIP_TASKBAR | SDL_WINDOW_ALWAYS_ON_TOP;
    }
    return 0;
}

} // namespace

SdlWindow::SdlWindow(WindowId id, const TopLevelWindowOptions& wanted, const DisplayScale& scale,
                     SDL_Window* owner, bool x11)
    : id_(id), kind_(wanted.kind), owner_(wanted.owner), scale_(scale), place_(x11) {
    Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS | KindFlags(kind_);
    resizable_ = wanted.resizable && kind_ != WindowKind::Popup;
    if (resizable_)
        flags |= SDL_WINDOW_RESIZABLE;
    const TRect b = Bounds(wanted.bounds.Left, wanted.bounds.Top,
                           std::max(1, wanted.bounds.Width()), std::max(1, wanted.bounds.Height()));
    const TRect physical = scale_.ToPhysical(b);
    window_ = SDL_CreateWindow(wanted.title.c_str(), physical.Left, physical.Top, physical.Width(),
                               physical.Height(), flags);
    if (window_ == nullptr)
        throw std::runtime_error(std::string("cannot create the window: ") + SDL_GetError());
    sdl_id_ = SDL_GetWindowID(window_);
    x_window_ = X11WindowOf(window_);
    // Transient for its owner: a window manager keeps it above the owner and gives it no
    // task-bar entry of its own.
    if (owner != nullptr && kind_ != WindowKind::Popup)
        SDL_SetWindowModalFor(window_, owner);
    // SDL has no dialog type; a window manager places and focuses a dialog as one only when
    // it says so before it is mapped.
    if (kind_ == WindowKind::Dialog)
        X11MarkAsDialog(window_);
    place_.Reset(physical);
    place_.Attach(window_);
    resize_border_ = wanted.resize_border;
    UpdateResizeBand();
    if (resizable_)
        SDL_SetWindowHitTest(window_, HitTest, &physical_resize_band_);
}

SdlWindow::~SdlWindow() {
    if (window_ != nullptr)
        SDL_DestroyWindow(window_);
}

void SdlWindow::Rescale(const TRect& bounds) {
    const TRect physical = scale_.ToPhysical(bounds);
    SDL_SetWindowPosition(window_, physical.Left, physical.Top);
    SDL_SetWindowSize(window_, physical.Width(), physical.Height());
    place_.Reset(physical);
    UpdateResizeBand();
}

bool SdlWindow::Show(bool visible) {
    const bool was_hidden = !shown_;
    shown_ = visible;
    // Without a window manager SDL hands the keyboard to every window it shows; a menu must
    // leave it, and the activation with it, where it was.
    if (kind_ == WindowKind::Popup && X11Map(window_, visible))
        return was_hidden;
    if (!visible) {
        SDL_HideWindow(window_);
        return was_hidden;
    }
    SDL_ShowWindow(window_);
    if (kind_ != WindowKind::Popup)
        SDL_RaiseWindow(window_);
    // A dialog takes the keyboard at once, also where no window manager gives it.
    if (kind_ == WindowKind::Dialog)
        SDL_SetWindowInputFocus(window_);
    return was_hidden;
}

void SdlWindow::Raise() {
    if (!shown_)
        return;
    // Only the stacking: SDL's raise also asks for the activation, which a popup never takes
    // and which the platform has already decided for the others.
    if (X11Raise(window_))
        return;
    if (kind_ != WindowKind::Popup)
        SDL_RaiseWindow(window_);
}

void SdlWindow::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(window_, title.c_str());
}

void SdlWindow::SetIcon(int width, int height, const std::vector<uint32_t>& argb) {
    if (width <= 0 || height <= 0 || argb.size() < static_cast<size_t>(width) * height)
        return;
    icon_width_ = width;
    icon_height_ = height;
    icon_ = argb;
    ApplyIcon();
}

void SdlWindow::ApplyIcon() {
    if (icon_.empty())
        return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        icon_.data(), icon_width_, icon_height_, 32, icon_width_ * 4, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr)
        return;
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

void SdlWindow::SetBounds(const TRect& bounds) {
    const TRect wanted =
        Bounds(bounds.Left, bounds.Top, std::max(1, bounds.Width()), std::max(1, bounds.Height()));
    const TRect physical_now = place_.Bounds();
    // A place or size that someone else gave, in screen pixels, stays as long as the platform
    // asks for what it already has.
    const TRect had = scale_.ToLogical(physical_now);
    TRect physical_target = place_.Refit(scale_.ToPhysical(wanted));
    if (wanted.Left == had.Left && wanted.Top == had.Top)
        physical_target = physical_target.Offset(physical_now.Left - physical_target.Left,
                                                 physical_now.Top - physical_target.Top);
    if (wanted.Width() == had.Width() && wanted.Height() == had.Height())
        physical_target = Bounds(physical_target.Left, physical_target.Top, physical_now.Width(),
                                 physical_now.Height());
    if (physical_target.Left != physical_now.Left || physical_target.Top != physical_now.Top)
        SDL_SetWindowPosition(window_, physical_target.Left, physical_target.Top);
    if (physical_target.Width() != physical_now.Width() ||
        physical_target.Height() != physical_now.Height())
        SDL_SetWindowSize(window_, physical_target.Width(), physical_target.Height());
    place_.Requested(physical_target);
}

// SDL's own idea of the position lags behind while the window is moved quickly.
TRect SdlWindow::Place() const {
    return scale_.ToLogical(place_.Bounds());
}

void SdlWindow::SetState(WindowState state) {
    if (state == WindowState::Minimized)
        SDL_MinimizeWindow(window_);
    else if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED)
        SDL_RestoreWindow(window_);
    // A maximised window is placed by the platform on the work area; SDL cannot maximise a
    // borderless window without a window manager.
    state_ = state;
    UpdateResizeBand();
}

void SdlWindow::UpdateResizeBand() {
    physical_resize_band_ =
        resizable_ && state_ == WindowState::Normal ? scale_.ToPhysical(resize_border_) : 0;
}

// At the scale of 1 the platform may draw straight into the surface: no private picture of the
// whole window, and no copy of it on each present.
bool SdlWindow::Lendable(const SDL_Surface* surface, int width, int height) const {
    return surface != nullptr && scale_.Factor() == 1 && surface->w == width &&
           surface->h == height && surface->format->format == SDL_PIXELFORMAT_XRGB8888 &&
           !SDL_MUSTLOCK(surface) && surface->pitch % 4 == 0;
}

std::optional<Backend::LentPixels> SdlWindow::LendPixels(int width, int height) {
    lent_ = nullptr;
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    surface_stale_ = false;
    if (!Lendable(surface, width, height))
        return std::nullopt;
    lent_ = surface;
    return Backend::LentPixels{static_cast<uint32_t*>(surface->pixels),
                               static_cast<size_t>(surface->pitch) / 4};
}

// SDL hands out a new surface after a resize, and frees the old one as it does: a raster drawn
// in the old one takes its picture along first, into the new one when that fits it.
SDL_Surface* SdlWindow::Surface(Raster& raster) {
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

bool SdlWindow::Present(Raster& raster, const std::vector<TRect>& dirty) {
    if (dirty.empty())
        return false;
    SDL_Surface* surface = Surface(raster);
    if (surface == nullptr)
        return false;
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
        return false;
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
        return false;
    for (SDL_Rect& r : rects) {
        const TRect physical = scale_.ToPhysical(Bounds(r.x, r.y, r.w, r.h))
                                   .Intersect(TRect{0, 0, surface->w, surface->h});
        if (!in_place)
            CopyRect(raster, scale_, surface, Bounds(r.x, r.y, r.w, r.h));
        r = SDL_Rect{physical.Left, physical.Top, physical.Width(), physical.Height()};
    }
    if (lock)
        SDL_UnlockSurface(surface);
    // SDL refuses a surface it has dropped; the next present fetches the new one.
    if (SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size())) != 0)
        surface_stale_ = true;
    return true;
}

void SdlWindow::FillMouse(InputEvent& event, InputEvent::Type type, int physical_x,
                          int physical_y) const {
    event.type = type;
    event.window = id_;
    event.x = scale_.ToLogical(physical_x);
    event.y = scale_.ToLogical(physical_y);
    event.screen_x = scale_.ToLogical(place_.Origin().x + physical_x);
    event.screen_y = scale_.ToLogical(place_.Origin().y + physical_y);
}

bool SdlWindow::Observe(const SDL_Event& event) {
    const bool placed_by_others = place_.Observe(event);
    if (const auto size = place_.TakeCorrection())
        SDL_SetWindowSize(window_, size->cx, size->cy);
    return placed_by_others;
}

void SdlWindow::FitOnWorkArea(const TRect& physical_work_area) {
    const TRect physical_stored = place_.Bounds();
    const TRect physical_placed =
        dw::FitOnWorkArea(physical_stored, physical_work_area, scale_.Factor());
    if (physical_placed == physical_stored)
        return;
    SDL_SetWindowPosition(window_, physical_placed.Left, physical_placed.Top);
    place_.Reset(physical_placed);
    place_.Refitted(physical_stored, physical_placed);
}

bool SdlWindow::TakeRefit(InputEvent& event) {
    if (!place_.TakeRefit())
        return false;
    event = InputEvent{};
    event.type = InputEvent::Type::Moved;
    event.window = id_;
    event.x = scale_.ToLogical(place_.Bounds().Left);
    event.y = scale_.ToLogical(place_.Bounds().Top);
    return true;
}

bool SdlWindow::TranslateWindowEvent(const SDL_Event& sdl, bool placed_by_others,
                                     InputEvent& event) const {
    event.window = id_;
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
    // SDL takes every unmapping on X for a minimise, and every mapping for a restore: those
    // of a popup, and of a window the platform hid itself, are no news.
    case SDL_WINDOWEVENT_MINIMIZED:
        event.type = InputEvent::Type::Minimized;
        return kind_ != WindowKind::Popup && shown_;
    case SDL_WINDOWEVENT_RESTORED:
        event.type = InputEvent::Type::Restored;
        return kind_ != WindowKind::Popup;
    case SDL_WINDOWEVENT_LEAVE:
        event.type = InputEvent::Type::MouseLeave;
        return true;
    default:
        return false;
    }
}

} // namespace dw

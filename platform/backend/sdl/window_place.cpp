#include "platform/backend/sdl/window_place.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>

#include "platform/backend/sdl/x11_window.h"

namespace dw {
namespace {

// More requests than this in flight mean their notices got lost.
constexpr size_t kMaxPending = 64;

template <typename T> void Push(std::deque<T>& pending, const T& value) {
    if (pending.size() == kMaxPending)
        pending.pop_front();
    pending.push_back(value);
}

// Removes `value` and everything requested before it; false when it was not pending.
template <typename T> bool Consume(std::deque<T>& pending, const T& value) {
    const auto it = std::find(pending.begin(), pending.end(), value);
    if (it == pending.end())
        return false;
    pending.erase(pending.begin(), it + 1);
    return true;
}

TPoint PositionOf(const TRect& r) {
    return Point(r.Left, r.Top);
}
TSize SizeOf(const TRect& r) {
    return {r.Width(), r.Height()};
}

} // namespace

TRect FitOnWorkArea(const TRect& window, const TRect& work, int grid) {
    if (work.IsEmpty())
        return window;
    grid = std::max(grid, 1);
    auto fit = [grid](int at, int size, int least, int most) {
        const int fitted = std::max(least, std::min(at, most - size));
        if (fitted == at)
            return at;
        // Rounded down, unless that leaves the work area.
        const int down = fitted - ((fitted % grid) + grid) % grid;
        return down >= least ? down : down + grid;
    };
    return window.Offset(fit(window.Left, window.Width(), work.Left, work.Right) - window.Left,
                         fit(window.Top, window.Height(), work.Top, work.Bottom) - window.Top);
}

void WindowPlace::Refitted(const TRect& stored, const TRect& fitted) {
    if (PositionOf(stored) != PositionOf(fitted))
        refit_from_ = PositionOf(stored);
}

TRect WindowPlace::Refit(const TRect& target) const {
    if (!refit_from_ || PositionOf(target) != *refit_from_)
        return target;
    return target.Offset(bounds_.Left - target.Left, bounds_.Top - target.Top);
}

void WindowPlace::Reset(const TRect& bounds) {
    // The server made the window at that size.
    real_size_ = SizeOf(bounds);
    correction_.reset();
    bounds_ = bounds;
    origin_ = PositionOf(bounds);
    size_ = SizeOf(bounds);
    pointer_.reset();
    refit_from_.reset();
    positions_.clear();
    sizes_.clear();
}

void WindowPlace::Requested(const TRect& bounds) {
    if (PositionOf(bounds) != PositionOf(bounds_)) {
        if (ordered_)
            Push(positions_, PositionOf(bounds));
        else
            origin_ = PositionOf(bounds);
    }
    if (SizeOf(bounds) != SizeOf(bounds_)) {
        if (ordered_)
            Push(sizes_, SizeOf(bounds));
        else
            size_ = SizeOf(bounds);
    }
    bounds_ = bounds;
}

void WindowPlace::Attach(SDL_Window* window) {
    window_ = X11WindowOf(window);
    TRect screens;
    for (int i = 0, n = SDL_GetNumVideoDisplays(); i < n; ++i) {
        SDL_Rect r{};
        if (SDL_GetDisplayBounds(i, &r) == 0)
            screens = screens.IsEmpty() ? ::Bounds(r.x, r.y, r.w, r.h)
                                        : screens.Union(::Bounds(r.x, r.y, r.w, r.h));
    }
    if (!screens.IsEmpty())
        largest_ = SizeOf(screens);
}

bool WindowPlace::Observe(const SDL_Event& event) {
    switch (event.type) {
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_MOVED)
            return Moved(Point(event.window.data1, event.window.data2));
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            const TSize told{event.window.data1, event.window.data2};
            const TSize believed = Believed(told);
            correction_.reset();
            if (believed != told) {
                correction_ = believed;
                return Resized(believed);
            }
            return Resized(told);
        }
        return false;
#if defined(SDL_VIDEO_DRIVER_X11)
    case SDL_SYSWMEVENT: {
        const SDL_SysWMmsg& msg = *event.syswm.msg;
        if (msg.subsystem != SDL_SYSWM_X11)
            return false;
        const XEvent& x = msg.msg.x11.event;
        switch (x.type) {
        case ConfigureNotify:
            if (window_ == 0 || x.xconfigure.window == window_)
                Configured(Point(x.xconfigure.x, x.xconfigure.y),
                           {x.xconfigure.width, x.xconfigure.height}, x.xconfigure.send_event == 0);
            break;
        // A pointer event says on its own where the window was when it was made. Under a
        // window manager that is the only sure way: the manager may tell of a move before
        // it makes it.
        case MotionNotify:
            Pointed(Point(x.xmotion.x, x.xmotion.y), Point(x.xmotion.x_root, x.xmotion.y_root));
            break;
        case ButtonPress:
        case ButtonRelease:
            Pointed(Point(x.xbutton.x, x.xbutton.y), Point(x.xbutton.x_root, x.xbutton.y_root));
            break;
        case EnterNotify:
        case LeaveNotify:
            Pointed(Point(x.xcrossing.x, x.xcrossing.y),
                    Point(x.xcrossing.x_root, x.xcrossing.y_root));
            break;
        default:
            break;
        }
        return false;
    }
#endif
    default:
        return false;
    }
}

void WindowPlace::Pointed(TPoint in_window, TPoint on_screen) {
    pointer_ = in_window;
    origin_ = Point(on_screen.x - in_window.x, on_screen.y - in_window.y);
}

// A notice that matches no request of ours is someone else's, or in the coordinates of a
// window manager's frame; SDL reports those as SDL_WINDOWEVENT_MOVED in screen coordinates.
void WindowPlace::Configured(TPoint position, TSize size, bool from_server) {
    // A window manager's synthetic notice tells the place in screen coordinates; its size is
    // the real one at best, and anyone may send one.
    if (from_server)
        real_size_ = size;
    if (Consume(positions_, position))
        origin_ = position;
    if (Consume(sizes_, size))
        size_ = size;
}

// What the program asked for stands; another size only as the server told it, at least 1 and
// at most the largest.
TSize WindowPlace::Believed(TSize size) const {
    if (size == SizeOf(bounds_) || std::find(sizes_.begin(), sizes_.end(), size) != sizes_.end())
        return size;
    if (ordered_ && real_size_ && size != *real_size_)
        size = *real_size_;
    const TSize own = SizeOf(bounds_);
    return {std::clamp(size.cx, 1, std::max(largest_.cx, own.cx)),
            std::clamp(size.cy, 1, std::max(largest_.cy, own.cy))};
}

bool WindowPlace::Moved(TPoint position) {
    if (Consume(positions_, position)) {
        origin_ = position;
        return false;
    }
    if (position == origin_ || position == PositionOf(bounds_))
        return false;
    origin_ = position;
    positions_.clear();
    bounds_ = bounds_.Offset(position.x - bounds_.Left, position.y - bounds_.Top);
    return true;
}

bool WindowPlace::Resized(TSize size) {
    if (std::find(sizes_.begin(), sizes_.end(), size) != sizes_.end() || size == size_ ||
        size == SizeOf(bounds_))
        return false;
    size_ = size;
    sizes_.clear();
    bounds_.Right = bounds_.Left + size.cx;
    bounds_.Bottom = bounds_.Top + size.cy;
    return true;
}

} // namespace dw

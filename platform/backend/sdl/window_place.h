#pragma once

#include <deque>
#include <optional>
#include <utility>

#include "platform/system/geometry.h"

union SDL_Event;
struct SDL_Window;

namespace dw {

// Where the window is, as the program set it and as the event stream saw it.
//
// Window coordinates of an event turn into screen coordinates with the window's position at
// the time the event was made. While the program drags the window, events made before one of
// its moves are still queued after it. On X11 each pointer event carries its screen position
// too, which gives the window's position when it was made; X11 also marks in the event stream
// where each move took effect (its ConfigureNotify). SDL's global mouse state is no help: it
// is a cache that pointer warps (xdotool) never refresh.
//
// SDL also echoes the program's own moves and sizes back, sometimes late and out of date.
// Only what someone else did to the window (a window manager) is worth reporting.
// The place for a window of `window`'s size on the work area `work`: its own where it fits there,
// else moved just enough to fit, its top-left corner on the work area first. A place that is
// moved goes to a multiple of `grid` (the scale, so that the window's own coordinates stay
// whole), towards the work area's inside.
TRect FitOnWorkArea(const TRect& window, const TRect& work, int grid = 1);

class WindowPlace {
public:
    // `ordered`: the video driver marks moves in the event stream (X11).
    explicit WindowPlace(bool ordered = false) : ordered_(ordered) {}

    void Reset(const TRect& bounds);
    // The window was made at `fitted` instead of the place the program asked for, `stored`:
    // until the program has been told (TakeRefit), a request for the stored place means the
    // fitted one.
    void Refitted(const TRect& stored, const TRect& fitted);
    // The place the program's request `target` means.
    TRect Refit(const TRect& target) const;
    // Once after Refitted: true, and the program is to be told of the move.
    bool TakeRefit() { return std::exchange(refit_from_, std::nullopt).has_value(); }
    // Learns the window's X id (other windows' events come with SDL's too) and the screens'
    // size, which is the largest a notice may give it.
    void Attach(SDL_Window* window);
    // The program moved or sized the window.
    void Requested(const TRect& bounds);
    // Every event taken from the queue, in order. True for a move or resize that someone else
    // made; Bounds() has it then.
    bool Observe(const SDL_Event& event);

    TPoint Origin() const { return origin_; }
    // Where in the window the last pointer event took place, as far as the driver tells.
    // SDL gives a button event the place of the last motion instead, which is out of date
    // once the window has moved under a pointer that stood still.
    std::optional<TPoint> Pointer() const { return pointer_; }
    TRect Bounds() const { return bounds_; }
    // Once after a size change that Observe did not believe: the size SDL is to be set back
    // to. Another program may send the window a notice of any size (a synthetic
    // ConfigureNotify); only the server's own notices tell its real size, and that is kept to
    // the largest.
    std::optional<TSize> TakeCorrection() { return std::exchange(correction_, std::nullopt); }

private:
    void Configured(TPoint position, TSize size, bool from_server);
    TSize Believed(TSize size) const;
    bool Moved(TPoint position);
    bool Resized(TSize size);
    void Pointed(TPoint in_window, TPoint on_screen);

    bool ordered_;
    TRect bounds_;
    TPoint origin_;
    TSize size_;
    std::optional<TPoint> pointer_;
    unsigned long window_ = 0;
    TSize largest_{kMostCoordinate, kMostCoordinate};
    // The size the server made the window with, or told in its last notice.
    std::optional<TSize> real_size_;
    std::optional<TSize> correction_;
    std::optional<TPoint> refit_from_;
    std::deque<TPoint> positions_;
    std::deque<TSize> sizes_;
};

} // namespace dw

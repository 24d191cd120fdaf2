#include "platform/backend/sdl/connection_wait.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <climits>

#include "platform/backend/sdl/x11_window.h"

namespace dw {

std::unique_ptr<ConnectionWait> ConnectionWait::Open(SDL_Window* window) {
    _XDisplay* display = X11DisplayOf(window);
    return display != nullptr ? std::make_unique<ConnectionWait>(display) : nullptr;
}

bool ConnectionWait::MayHaveEvents(uint64_t now, uint64_t deadline) {
    if (now < last_delivery_ + kSdlSettleMs)
        return true;
    // What SDL or Xlib already hold is read without the connection.
    if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) != 0 ||
        XEventsQueued(display_, QueuedAlready) != 0)
        return true;
    // Not flushed here: Xlib's flush reads the connection too. SDL flushes what it sends, and
    // the wait ends by the deadline in any case.
    const uint64_t wait = deadline > now ? std::min<uint64_t>(deadline - now, INT_MAX) : 0;
    pollfd fd{ConnectionNumber(display_), POLLIN, 0};
    const int ready = poll(&fd, 1, static_cast<int>(wait));
    // A signal (the program is asked to end) is SDL's to turn into an event.
    return ready != 0;
}

} // namespace dw

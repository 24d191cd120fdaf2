#pragma once

#include <cstdint>
#include <memory>

struct SDL_Window;
struct _XDisplay;

namespace dw {

// Waits for the X connection without SDL while nothing is queued. Each look SDL takes for
// events reads the connection a score of times, so a loop woken only by its own timers (a
// caret's blink) would ask the server for nothing twenty times a wake. SDL's own delayed work
// (it applies a focus change a while after the event) is left to it: for a second after SDL
// last delivered an event, the backend keeps asking SDL.
class ConnectionWait {
public:
    // Null where SDL does not speak to an X server.
    static std::unique_ptr<ConnectionWait> Open(SDL_Window* window);
    explicit ConnectionWait(_XDisplay* display) : display_(display) {}

    // An event SDL delivered at `now`.
    void Delivered(uint64_t now) { last_delivery_ = now; }
    // Whether SDL may have an event for the backend by `deadline`, waiting on the connection
    // until then when SDL has been quiet a while: false means nothing can come before it.
    bool MayHaveEvents(uint64_t now, uint64_t deadline);

private:
    static constexpr uint64_t kSdlSettleMs = 1000;

    _XDisplay* display_;
    uint64_t last_delivery_ = 0;
};

} // namespace dw

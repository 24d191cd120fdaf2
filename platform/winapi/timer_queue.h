#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/winapi/window.h"

namespace dw {

// The timers of SetTimer. A due timer ticks once and is next due one period after the tick,
// however late the loop came: no two ticks for one period, no burst of catch-up ticks.
class TimerQueue {
public:
    struct Tick {
        HWND hwnd;
        UINT_PTR id;
        TIMERPROC proc;
    };

    // Replaces a timer of the same window and id. A window-less timer gets a new id.
    UINT_PTR Set(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc, uint64_t now);
    bool Kill(HWND hwnd, UINT_PTR id);
    void KillAll(HWND hwnd);
    bool Contains(HWND hwnd, UINT_PTR id) const;
    void Clear() { timers_.clear(); }

    std::optional<uint64_t> NextDue() const;
    // The timers due at `now`, each rescheduled one period after `now`.
    std::vector<Tick> TakeDue(uint64_t now);

private:
    struct Timer {
        HWND hwnd;
        UINT_PTR id;
        uint64_t period;
        uint64_t due;
        TIMERPROC proc;
    };
    std::vector<Timer> timers_;
    UINT_PTR next_free_id_ = 1;
};

} // namespace dw

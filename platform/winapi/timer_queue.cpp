/*
 * Holds timers in an unsorted list, keyed by window and id together, and hands out those that have
 * come due. NextDue gives the earliest due time, and TakeDue collects the ticks and reschedules
 * their timers in one pass. No timer procedure is called here; that is left to whoever receives
 * the ticks.
 */
#include "platform/winapi/timer_queue.h"

#include <algorithm>

#include "platform/winapi/system_metrics.h"

namespace dw {

UINT_PTR TimerQueue::Set(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc, uint64_t now) {
    // A window-less timer is named by the system; naming an existing one replaces it.
    if (hwnd == nullptr && (id == 0 || !Contains(nullptr, id)))
        id = next_free_id_++;
    // An elapse of 0 or 5 becomes 10 ms, so a timer just taken is never due again at the same
    // `now`.
    const uint64_t period = std::max<uint64_t>(elapse, metrics::kMinTimerPeriod);
    for (Timer& t : timers_) {
        if (t.hwnd == hwnd && t.id == id) {
            // Setting an existing timer again restarts its countdown from `now`; the time already
            // waited is lost.
            t.period = period;
            t.due = now + period;
            t.proc = std::move(proc);
            return id;
        }
    }
    timers_.push_back({hwnd, id, period, now + period, std::move(proc)});
    return hwnd == nullptr ? id : (id == 0 ? 1 : id);
}

bool TimerQueue::Kill(HWND hwnd, UINT_PTR id) {
    const auto it = std::find_if(timers_.begin(), timers_.end(),
                                 [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
    if (it == timers_.end())
        return false;
    timers_.erase(it);
    return true;
}

bool TimerQueue::Contains(HWND hwnd, UINT_PTR id) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
}

void TimerQueue::KillAll(HWND hwnd) {
    std::erase_if(timers_, [&](const Timer& t) { return t.hwnd == hwnd; });
}

std::optional<uint64_t> TimerQueue::NextDue() const {
    std::optional<uint64_t> next;
    for (const Timer& t : timers_)
        if (!next || t.due < *next)
            next = t.due;
    return next;
}

std::vector<TimerQueue::Tick> TimerQueue::TakeDue(uint64_t now) {
    std::vector<Tick> due;
    for (Timer& t : timers_) {
        if (t.due <= now) {
            t.due = now + t.period;
            // The tick carries its own copy of the procedure, so a callback may kill or replace
            // its timer without destroying the function that is running.
            due.push_back({t.hwnd, t.id, t.proc});
        }
    }
    return due;
}

} // namespace dw

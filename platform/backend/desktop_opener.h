#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/backend.h"

namespace dw {

// Starts the desktop's opener, xdg-open, found on PATH, with the address as its one argument,
// never seen by a shell, and without waiting for it. The openers it started are reaped as they
// end: SDL cannot wait for a child, so the backend calls Reap whenever it wakes and asks
// PollBy how long it may sleep while one runs.
class DesktopOpener {
public:
    DesktopOpener() = default;
    ~DesktopOpener();
    DesktopOpener(const DesktopOpener&) = delete;
    DesktopOpener& operator=(const DesktopOpener&) = delete;

    // False when xdg-open could not be started.
    bool Start(const std::string& address);
    // The state of the opener started last: success is an exit code of 0.
    OpenerState Last();
    void Reap();
    // `deadline`, or sooner while an opener runs, so that it is reaped soon after it ends:
    // often in the first second after a start, when most openers that fail end, then seldom,
    // as one that started a browser may run for hours.
    std::optional<uint64_t> PollBy(std::optional<uint64_t> deadline, uint64_t now);

private:
    std::vector<pid_t> running_;
    pid_t last_ = 0;
    OpenerState last_state_ = OpenerState::Failed;
    bool started_ = false; // since the last PollBy
    uint64_t quick_until_ = 0;
};

} // namespace dw

/*
 * Spawns child processes without waiting for them and collects their exit statuses later by
 * polling. Start and Last reap first, so that running_ holds only children not yet collected, and
 * last_ picks out the one whose result is kept. PollBy turns that list into a wake-up time for the
 * caller's wait.
 */
#include "platform/backend/desktop_opener.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

namespace dw {
namespace {

// Often enough that an ended opener is no zombie for long, rarely enough to cost nothing.
constexpr uint64_t kQuickPeriodMs = 100;
constexpr uint64_t kQuickForMs = 1000;
constexpr uint64_t kSlowPeriodMs = 1000;

} // namespace

// Collects children that have ended; one still running is neither waited for nor stopped.
DesktopOpener::~DesktopOpener() {
    Reap();
}

void DesktopOpener::Reap() {
    std::erase_if(running_, [this](pid_t pid) {
        int status = 0;
        // WNOHANG makes this return at once: 0 while the child runs, its pid once it has ended, -1
        // when it cannot be waited for. The last case counts as a failure and drops the pid, or it
        // would be polled for ever.
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == 0)
            return false;
        if (pid == last_)
            last_state_ = done == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0
                              ? OpenerState::Opened
                              : OpenerState::Failed;
        return true;
    });
}

bool DesktopOpener::Start(const std::string& address) {
    Reap();
    if (address.empty())
        return false;
    std::string program = "xdg-open";
    std::string argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    // The program may block signals in its own threads; the opener gets none blocked.
    posix_spawnattr_t attributes;
    if (posix_spawnattr_init(&attributes) != 0)
        return false;
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, program.c_str(), nullptr, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    if (failed != 0)
        return false;
    running_.push_back(pid);
    last_ = pid;
    last_state_ = OpenerState::Running;
    started_ = true;
    return true;
}

OpenerState DesktopOpener::Last() {
    Reap();
    return last_state_;
}

std::optional<uint64_t> DesktopOpener::PollBy(std::optional<uint64_t> deadline, uint64_t now) {
    // Start is not given the time, so the quick period begins at the first PollBy after it.
    if (started_) {
        started_ = false;
        quick_until_ = now + kQuickForMs;
    }
    if (running_.empty())
        return deadline;
    // With now 5000 and quick_until_ 5600 the poll is due at 5100; a deadline of 5050 would win
    // over it.
    const uint64_t poll = now + (now < quick_until_ ? kQuickPeriodMs : kSlowPeriodMs);
    return deadline && *deadline < poll ? deadline : std::optional<uint64_t>(poll);
}

} // namespace dw

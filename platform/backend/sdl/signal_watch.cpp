/*
 * Ends the process on a termination signal, either through an SDL_QUIT event or by force, in two
 * phases. Until StartupEnded, a POSIX timer runs OnTick, which looks for signals that are blocked
 * and waiting; afterwards the thread in Watch reads them from signals_ and keeps the deadlines.
 * Where the timer cannot be set up, Watch covers both phases. Other threads set an atomic flag and
 * then call Wake, whose byte in the pipe makes poll return. sdl_mutex_ guards the two flags that
 * decide whether Push may use SDL's queue.
 */
#include "platform/backend/sdl/signal_watch.h"

#include <SDL.h>
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <optional>

#include "platform/system/write_all.h"

namespace dw {
namespace {

using std::chrono::milliseconds;

constexpr milliseconds kStartupMs{10000};
constexpr milliseconds kAnswerMs{500};
// Counted from the reading of the signal, as kAnswerMs is, not from the answer: a loop that
// answers after 400 ms has 550 ms left to finish.
constexpr milliseconds kEndMs{950};
constexpr int kLookMs = 50;
constexpr long kTickNs = 100'000'000;

sigset_t Watched() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGHUP);
    return set;
}

int MillisecondsUntil(SignalWatch::Clock::time_point when, SignalWatch::Clock::time_point now) {
    // Rounded up, so that 0.3 ms left waits 1 ms; rounded down it would be 0, and poll would spin
    // until the deadline. A deadline already passed gives 0.
    const auto left = std::chrono::ceil<milliseconds>(when - now).count();
    return static_cast<int>(std::clamp<long long>(left, 0, 60000));
}

} // namespace

SignalWatch::SignalWatch(const std::string& display) {
    const sigset_t set = Watched();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    signals_ = signalfd(-1, &set, SFD_CLOEXEC | SFD_NONBLOCK);
    if (pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0)
        wake_[0] = wake_[1] = -1;
    if (!display.empty())
        no_server_line_ = std::string(program_invocation_short_name) +
                          ": no X server answers at display \"" + display + "\"\n";
    startup_by_ = Clock::now() + kStartupMs;
    // Without a ticker the thread watches the start-up too.
    if (!ArmTicker())
        thread_ = std::thread([this] { Watch(); });
}

SignalWatch::~SignalWatch() {
    DisarmTicker();
    // Set before Wake, so that the woken thread sees it; the descriptors are closed only after the
    // join, because the thread polls them.
    stop_ = true;
    Wake();
    if (thread_.joinable())
        thread_.join();
    for (const int fd : {signals_, wake_[0], wake_[1]}) {
        if (fd >= 0)
            close(fd);
    }
}

void SignalWatch::StartupEnded(bool running) {
    {
        const std::lock_guard lock(sdl_mutex_);
        sdl_running_ = running;
    }
    // Set before the thread is started or woken, so that Connecting() is false there and the
    // start-up deadline no longer ends the process.
    startup_ended_ = true;
    if (ticker_) {
        DisarmTicker();
        thread_ = std::thread([this] { Watch(); });
    }
    Wake();
}

bool SignalWatch::ArmTicker() {
    struct sigaction action {};
    action.sa_sigaction = OnTick;
    action.sa_flags = SA_SIGINFO | SA_RESTART;
    sigemptyset(&action.sa_mask);
    if (sigaction(SIGALRM, &action, &ticker_replaced_) != 0)
        return false;
    // Stored before the timer starts, since OnTick reads it. It can be compared with clock_gettime
    // because steady_clock counts in CLOCK_MONOTONIC on Linux.
    ticker_deadline_ns_ =
        std::chrono::duration_cast<std::chrono::nanoseconds>(startup_by_.time_since_epoch())
            .count();
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGALRM;
    event.sigev_value.sival_ptr = this;
    timer_t timer{};
    const itimerspec every{{0, kTickNs}, {0, kTickNs}};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0) {
        sigaction(SIGALRM, &ticker_replaced_, nullptr);
        return false;
    }
    if (timer_settime(timer, 0, &every, nullptr) != 0) {
        timer_delete(timer);
        sigaction(SIGALRM, &ticker_replaced_, nullptr);
        return false;
    }
    ticker_ = timer;
    return true;
}

// Deleting the timer discards a tick it has queued, so the replaced action can come back.
void SignalWatch::DisarmTicker() {
    if (!ticker_)
        return;
    timer_delete(*ticker_);
    ticker_.reset();
    sigaction(SIGALRM, &ticker_replaced_, nullptr);
}

void SignalWatch::OnTick(int, siginfo_t* info, void*) {
    // A SIGALRM from elsewhere, such as kill or alarm, does not carry the pointer to the watch.
    if (info == nullptr || info->si_code != SI_TIMER)
        return;
    const auto* watch = static_cast<const SignalWatch*>(info->si_value.sival_ptr);
    // The tick may land between a failed call and the interrupted code's look at errno.
    const int saved = errno;
    sigset_t pending;
    // Blocked signals stay pending, so they are seen here without being taken. SIGTERM, 15, gives
    // exit status 143.
    if (sigpending(&pending) == 0) {
        for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
            if (sigismember(&pending, signal) == 1)
                _exit(128 + signal);
        }
    }
    timespec now{};
    if (!watch->no_server_line_.empty() && clock_gettime(CLOCK_MONOTONIC, &now) == 0 &&
        now.tv_sec * 1'000'000'000LL + now.tv_nsec >= watch->ticker_deadline_ns_) {
        WriteAll(STDERR_FILENO, watch->no_server_line_.data(), watch->no_server_line_.size());
        _exit(1);
    }
    errno = saved;
}

void SignalWatch::Answered() {
    // A quit without a signal, as from the close button, must not count as the answer to a signal
    // that comes later.
    if (!signalled_)
        return;
    answered_ = true;
    Wake();
}

void SignalWatch::SdlEnding() {
    const std::lock_guard lock(sdl_mutex_);
    sdl_running_ = false;
}

void SignalWatch::Wake() {
    if (wake_[1] < 0)
        return;
    const char byte = 0;
    // A full pipe may refuse the byte, but what it already holds wakes the thread just as well.
    [[maybe_unused]] const ssize_t n = write(wake_[1], &byte, 1);
}

void SignalWatch::Push() {
    const std::lock_guard lock(sdl_mutex_);
    // Before SDL runs, the quit stays unpushed; Watch calls again on each turn, and StartupEnded
    // wakes it for that.
    if (!sdl_running_ || quit_pushed_)
        return;
    quit_pushed_ = true;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

// Ends the process when a deadline has passed: the loop did not answer a signal in time, or
// the start-up connection did not come up.
void SignalWatch::EndOverdue(Clock::time_point now) const {
    // An answer lifts only the first deadline. TakeSignal sets both together, so end_by_ has a
    // value whenever answer_by_ does.
    if (answer_by_ && ((!answered_ && now >= *answer_by_) || now >= *end_by_))
        _exit(128 + pending_);
    if (Connecting() && now >= startup_by_) {
        WriteAll(STDERR_FILENO, no_server_line_.data(), no_server_line_.size());
        _exit(1);
    }
}

bool SignalWatch::Connecting() const {
    return !no_server_line_.empty() && !startup_ended_;
}

// How long the thread may wait for a signal or a wake-up: -1 for ever.
int SignalWatch::Timeout(Clock::time_point now) const {
    int timeout = -1;
    auto sooner = [&timeout](int ms) { timeout = timeout < 0 ? ms : std::min(timeout, ms); };
    if (answer_by_)
        sooner(MillisecondsUntil(answered_ ? *end_by_ : *answer_by_, now));
    if (Connecting())
        sooner(MillisecondsUntil(startup_by_, now));
    // Without a pipe to wake it (no file descriptor was left), the thread looks now and then.
    if (wake_[0] < 0)
        sooner(kLookMs);
    return timeout;
}

void SignalWatch::TakeSignal() {
    signalfd_siginfo info{};
    if (read(signals_, &info, sizeof info) != static_cast<ssize_t>(sizeof info))
        return;
    // A second signal while the program closes: the user insists.
    if (pending_ != 0)
        _exit(128 + static_cast<int>(info.ssi_signo));
    pending_ = static_cast<int>(info.ssi_signo);
    // Set before Watch pushes the quit, or Answered() would ignore the loop's answer to it.
    signalled_ = true;
    answer_by_ = Clock::now() + kAnswerMs;
    end_by_ = Clock::now() + kEndMs;
}

void SignalWatch::Watch() {
    while (!stop_) {
        const Clock::time_point now = Clock::now();
        EndOverdue(now);
        // poll skips a negative descriptor and leaves its revents 0, so a missing pipe needs no
        // case of its own.
        pollfd fds[2] = {{signals_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (poll(fds, 2, Timeout(now)) < 0 && errno != EINTR)
            return;
        char bytes[64];
        // Emptied completely, since a byte left over would make the next poll return at once.
        while (fds[1].revents != 0 && read(wake_[0], bytes, sizeof bytes) > 0) {
        }
        if ((fds[0].revents & POLLIN) != 0)
            TakeSignal();
        if (pending_ != 0)
            Push();
    }
}

} // namespace dw

#pragma once

#include <signal.h>
#include <time.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace dw {

// How SIGTERM, SIGINT and SIGHUP end the program, whatever it is doing. The three are blocked in
// every thread and read by a thread of this watch's own (from a signalfd), so no handler runs
// and no call of the program is interrupted. A signal is a close request while the loop runs,
// as the close button's: SDL_QUIT is pushed, and the loop ends the program normally. When the
// loop has not taken it within half a second, or the program has not ended within a second,
// it is blocked, in a call to a stalled server most likely, and ends at once with 128 + the
// signal's number; so does a second signal while the program closes.
//
// Start-up, up to the end of SDL_Init, is watched by a timer signal instead: a thread makes
// the C library lock every stdio call from then on, and Xlib reads the locale's Compose table
// a character at a time in SDL_Init. Every 100 ms the timer's handler ends the process at once
// when a signal is waiting (a start-up has nothing to save), and after 10 s when the start-up
// connection has not come up: XOpenDisplay waits for ever on a server that accepts the
// connection and never answers. The thread starts when SDL_Init returns.
class SignalWatch {
public:
    using Clock = std::chrono::steady_clock;

    // Blocks the three signals in this thread, and so in every thread it starts from now on;
    // call it before any other thread exists. `display`, when not empty, is the X display that
    // start-up connects to: unless StartupEnded is called within 10 s, the process ends with 1
    // and the message that no server answers there.
    explicit SignalWatch(const std::string& display);
    ~SignalWatch();
    SignalWatch(const SignalWatch&) = delete;
    SignalWatch& operator=(const SignalWatch&) = delete;

    // SDL_Init returned; `running`: SDL's queue takes events from now on. Starts the thread.
    void StartupEnded(bool running);
    // The loop took the quit event that a signal pushed.
    void Answered();
    // SDL is about to end: nothing more is pushed into its queue.
    void SdlEnding();
    // Whether a signal asked the program to end.
    bool Signalled() const { return signalled_; }

private:
    static void OnTick(int, siginfo_t* info, void*);
    bool ArmTicker();
    void DisarmTicker();
    void Watch();
    void EndOverdue(Clock::time_point now) const;
    bool Connecting() const;
    int Timeout(Clock::time_point now) const;
    void TakeSignal();
    void Push();
    void Wake();

    int signals_ = -1;
    int wake_[2] = {-1, -1};
    std::string no_server_line_;
    std::atomic<bool> startup_ended_{false};
    std::atomic<bool> answered_{false};
    std::atomic<bool> signalled_{false};
    std::atomic<bool> stop_{false};
    // Held while pushing, so that SDL does not end meanwhile.
    std::mutex sdl_mutex_;
    bool sdl_running_ = false;
    bool quit_pushed_ = false;
    // The watching thread's own: the signal taken and its deadlines, the start-up's.
    int pending_ = 0;
    std::optional<Clock::time_point> answer_by_;
    std::optional<Clock::time_point> end_by_;
    Clock::time_point startup_by_;
    // The start-up ticker: its timer, the action it replaced, its deadline in CLOCK_MONOTONIC
    // nanoseconds (what its handler can read).
    std::optional<timer_t> ticker_;
    struct sigaction ticker_replaced_ {};
    long long ticker_deadline_ns_ = 0;
    std::thread thread_;
};

} // namespace dw

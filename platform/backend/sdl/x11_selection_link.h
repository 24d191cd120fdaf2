#pragma once

#include <cstdint>
#include <functional>

struct _XDisplay;
union _XEvent;

namespace dw {

// What the two sides of the clipboard share: SDL's X connection, a window of our own that is
// never shown, the atoms they speak in, the clock, and the wait for our window's events.
// While a side waits for its answer, the events that are not for it go to `others`, which
// hands them to the side they are for.
class X11SelectionLink {
public:
    using Xid = unsigned long; // Xlib's Window, Atom and Time

    struct Atoms {
        Xid clipboard = 0, targets = 0, timestamp = 0, utf8 = 0, text = 0, compound = 0, incr = 0,
            selection = 0, stamp = 0, multiple = 0, manager = 0, save_targets = 0,
            save_property = 0;
    };

    X11SelectionLink(_XDisplay* display, std::function<uint64_t()> now);
    ~X11SelectionLink();
    X11SelectionLink(const X11SelectionLink&) = delete;
    X11SelectionLink& operator=(const X11SelectionLink&) = delete;

    // Where the events that a wait takes but is not waiting for go.
    void SetOthers(std::function<void(const _XEvent&)> others) { others_ = std::move(others); }

    _XDisplay* display() const { return display_; }
    Xid window() const { return window_; }
    const Atoms& atoms() const { return atoms_; }
    uint64_t Now() const { return now_(); }

    // The server's time, from a change of our own window's property.
    Xid ServerTime();
    // Waits for the next event of our own window until `deadline`; false when none came.
    // `handing_over`: property changes and ends of every window too.
    bool NextOwnEvent(_XEvent& event, uint64_t deadline, bool handing_over = false);
    // Hands the events of our window that have come so far to `others`, but for answers,
    // which are stale.
    void DropStaleEvents();
    void Others(const _XEvent& event) const;

private:
    bool WaitReadable(uint64_t deadline) const;

    _XDisplay* display_;
    std::function<uint64_t()> now_;
    std::function<void(const _XEvent&)> others_;
    Xid window_ = 0;
    Atoms atoms_;
};

} // namespace dw

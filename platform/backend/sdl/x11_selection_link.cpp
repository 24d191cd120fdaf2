#include "platform/backend/sdl/x11_selection_link.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>

namespace dw {
namespace {

constexpr uint64_t kTimestampMs = 500;

// NOLINTNEXTLINE(readability-non-const-parameter): the predicate type of XCheckIfEvent
Bool IsForWindow(Display*, XEvent* event, XPointer window) {
    // An extension's generic event has no window where the others have theirs.
    return event->type != GenericEvent && event->xany.window == *reinterpret_cast<Window*>(window)
               ? True
               : False;
}

// While handing the clipboard over at exit, a requestor's property changes (the pieces of a
// large text) matter too; SDL no longer looks at events.
// NOLINTNEXTLINE(readability-non-const-parameter): the predicate type of XCheckIfEvent
Bool IsForHandOver(Display* display, XEvent* event, XPointer window) {
    return event->type == PropertyNotify || event->type == DestroyNotify
               ? True
               : IsForWindow(display, event, window);
}

} // namespace

X11SelectionLink::X11SelectionLink(Display* display, std::function<uint64_t()> now)
    : display_(display), now_(std::move(now)) {
    XSetWindowAttributes attributes{};
    attributes.event_mask = PropertyChangeMask;
    window_ = XCreateWindow(display_, DefaultRootWindow(display_), -10, -10, 1, 1, 0, 0, InputOnly,
                            CopyFromParent, CWEventMask, &attributes);
    const struct {
        const char* name;
        Xid* atom;
    } named[] = {{"CLIPBOARD", &atoms_.clipboard},
                 {"TARGETS", &atoms_.targets},
                 {"TIMESTAMP", &atoms_.timestamp},
                 {"UTF8_STRING", &atoms_.utf8},
                 {"TEXT", &atoms_.text},
                 {"COMPOUND_TEXT", &atoms_.compound},
                 {"INCR", &atoms_.incr},
                 {"DW_SELECTION", &atoms_.selection},
                 {"DW_TIMESTAMP", &atoms_.stamp},
                 {"MULTIPLE", &atoms_.multiple},
                 {"CLIPBOARD_MANAGER", &atoms_.manager},
                 {"SAVE_TARGETS", &atoms_.save_targets},
                 {"DW_SAVE_TARGETS", &atoms_.save_property}};
    // One round trip for them all.
    std::array<char*, std::size(named)> names{};
    std::array<Atom, std::size(named)> atoms{};
    for (size_t i = 0; i < std::size(named); ++i)
        names[i] = const_cast<char*>(named[i].name);
    XInternAtoms(display_, names.data(), static_cast<int>(names.size()), False, atoms.data());
    for (size_t i = 0; i < std::size(named); ++i)
        *named[i].atom = atoms[i];
}

X11SelectionLink::~X11SelectionLink() {
    XDestroyWindow(display_, window_);
}

void X11SelectionLink::Others(const XEvent& event) const {
    if (others_)
        others_(event);
}

// Our own window's property change tells the server's time: ownership and requests carry it,
// so that answers to an abandoned request are known as such.
X11SelectionLink::Xid X11SelectionLink::ServerTime() {
    XChangeProperty(display_, window_, atoms_.stamp, XA_INTEGER, 8, PropModeAppend, nullptr, 0);
    const uint64_t deadline = now_() + kTimestampMs;
    XEvent event;
    while (NextOwnEvent(event, deadline)) {
        if (event.type == PropertyNotify && event.xproperty.atom == atoms_.stamp)
            return event.xproperty.time;
        Others(event);
    }
    return CurrentTime;
}

bool X11SelectionLink::NextOwnEvent(XEvent& event, uint64_t deadline, bool handing_over) {
    Window window = window_;
    for (;;) {
        // Reads what has arrived and flushes what we asked; leaves other windows' events to SDL.
        if (XCheckIfEvent(display_, &event, handing_over ? IsForHandOver : IsForWindow,
                          reinterpret_cast<XPointer>(&window)))
            return true;
        if (!WaitReadable(deadline))
            return false;
    }
}

bool X11SelectionLink::WaitReadable(uint64_t deadline) const {
    for (;;) {
        const uint64_t now = now_();
        if (now >= deadline)
            return false;
        pollfd fd{ConnectionNumber(display_), POLLIN, 0};
        const int wait = static_cast<int>(std::min<uint64_t>(deadline - now, INT_MAX));
        const int ready = poll(&fd, 1, wait);
        // A closed connection reads as ready: Xlib then reports its loss.
        if (ready > 0)
            return true;
        if (ready < 0 && errno != EINTR)
            return true;
    }
}

void X11SelectionLink::DropStaleEvents() {
    XEvent event;
    Window window = window_;
    while (XCheckIfEvent(display_, &event, IsForWindow, reinterpret_cast<XPointer>(&window))) {
        if (event.type != SelectionNotify)
            Others(event);
    }
}

} // namespace dw

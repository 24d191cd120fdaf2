#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/backend/sdl/x11_selection_link.h"
#include "platform/backend/sdl/x11_selection_owner.h"
#include "platform/backend/sdl/x11_selection_requestor.h"

struct _XDisplay;
union _XEvent;
struct SDL_Window;
union SDL_Event;

namespace dw {

// The CLIPBOARD selection of X, spoken directly on SDL's connection: SDL 2.26's own clipboard
// knows no incremental transfers, so a large text neither comes in nor goes out, and an owner
// that starts one is left waiting for ever. A window of our own, never shown, asks for the
// selection and owns it. While it waits for an answer it takes its own window's events from
// Xlib's queue and leaves the others to SDL; the events that SDL hands on (SDL_SYSWMEVENT) go to
// HandleEvent, which serves the selection while we own it. The owning and the requesting side
// are classes of their own on a link they share.
class X11Clipboard {
public:
    // The clipboard on the connection of SDL's window; null unless SDL uses X11. `now` is the
    // clock in milliseconds.
    static std::unique_ptr<X11Clipboard> Open(SDL_Window* window, std::function<uint64_t()> now);
    X11Clipboard(_XDisplay* display, std::function<uint64_t()> now);
    ~X11Clipboard();
    X11Clipboard(const X11Clipboard&) = delete;
    X11Clipboard& operator=(const X11Clipboard&) = delete;

    // UTF-8. Throws std::runtime_error, with a message for the user, when the text is too
    // large or its owner does not hand it over in time.
    std::string Text();
    // Cheap: asks the owner for the forms it offers, not for the text.
    bool HasText();
    void SetText(const std::string& text);

    // An event that SDL hands on: ours are taken, the rest ignored.
    void HandleEvent(const SDL_Event& event);
    // At exit: X's clipboard ends with its owner, unless a clipboard manager keeps it. When one
    // runs and we own the clipboard, asks it to save our text and serves it until it answers,
    // for at most `most_ms`; returns at once when none runs.
    void HandOver(uint64_t most_ms);

private:
    // Hands an event of ours to the side it is for.
    void Handle(const _XEvent& event);

    X11SelectionLink link_;
    X11SelectionOwner owner_;
    X11SelectionRequestor requestor_;
};

} // namespace dw

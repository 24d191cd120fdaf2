/*
 * Sends clipboard calls and X events to the owning or the requesting side, which share one link. A
 * read first asks the server who owns the selection: nobody means empty, our own window means the
 * text held here, another window means a fetch from it. Events arrive from SDL through
 * HandleEvent, or from the link while one side waits, and both paths meet in Handle.
 */
#include "platform/backend/sdl/x11_clipboard.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include "platform/backend/sdl/x11_window.h"

namespace dw {

std::unique_ptr<X11Clipboard> X11Clipboard::Open(SDL_Window* window,
                                                 std::function<uint64_t()> now) {
    Display* display = X11DisplayOf(window);
    return display != nullptr ? std::make_unique<X11Clipboard>(display, std::move(now)) : nullptr;
}

X11Clipboard::X11Clipboard(Display* display, std::function<uint64_t()> now)
    : link_(display, std::move(now)), owner_(link_), requestor_(link_) {
    // The callback keeps `this`, so the object must stay at its address. It lets a side that is
    // waiting still have requests served.
    link_.SetOthers([this](const XEvent& event) { Handle(event); });
}

X11Clipboard::~X11Clipboard() = default;

std::string X11Clipboard::Text() {
    const Window owner = XGetSelectionOwner(link_.display(), link_.atoms().clipboard);
    if (owner == None)
        return {};
    if (owner == link_.window())
        return owner_.Text();
    return requestor_.Text(owner);
}

bool X11Clipboard::HasText() {
    const Window owner = XGetSelectionOwner(link_.display(), link_.atoms().clipboard);
    if (owner == None)
        return false;
    if (owner == link_.window())
        return owner_.HasText();
    return requestor_.HasText();
}

void X11Clipboard::SetText(const std::string& text) {
    owner_.SetText(text);
}

void X11Clipboard::HandOver(uint64_t most_ms) {
    owner_.HandOver(most_ms);
}

void X11Clipboard::HandleEvent(const SDL_Event& event) {
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg == nullptr ||
        event.syswm.msg->subsystem != SDL_SYSWM_X11)
        return;
    Handle(event.syswm.msg->msg.x11.event);
}

void X11Clipboard::Handle(const XEvent& event) {
    const Window window = link_.window();
    switch (event.type) {
    case SelectionRequest:
        if (event.xselectionrequest.owner == window)
            owner_.Serve(event);
        break;
    case SelectionClear:
        if (event.xselectionclear.window == window &&
            event.xselectionclear.selection == link_.atoms().clipboard)
            owner_.Cleared();
        break;
    // On our own window a change concerns a fetch. On a requestor's window only a deletion counts,
    // since our own writes there raise PropertyNotify too.
    case PropertyNotify:
        if (event.xproperty.window == window)
            requestor_.OwnPropertyChanged(event);
        else if (event.xproperty.state == PropertyDelete)
            owner_.RequestorTook(event);
        break;
    case DestroyNotify:
        owner_.RequestorGone(event.xdestroywindow.window);
        break;
    default:
        break;
    }
    // Runs after ignored events too, so stalled transfers are found without a timer.
    owner_.ExpireSends();
}

} // namespace dw

/*
 * Keeps the user's text, claims the selection for it and answers the requests that follow. Serve
 * checks a request, lets Answer write the data to a property on the requestor's window, and then
 * notifies the requestor. A text too large for one request becomes an entry in `sends_`: each time
 * the requestor deletes the property, RequestorTook has Continue write the next piece. An entry
 * goes when its pieces are done, its window is destroyed or it has been idle too long. Entries
 * share the text they send, so a new text or the loss of the selection does not disturb them.
 */
#include "platform/backend/sdl/x11_selection_owner.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <cstddef>
#include <new>
#include <stdexcept>

#include "platform/backend/clipboard_memory.h"
#include "platform/backend/sdl/selection_sender.h"
#include "platform/backend/sdl/x11_property.h"
#include "platform/system/windows1252.h"

namespace dw {
namespace {

// Upper limit for one piece, 4194304 bytes, even where the server takes larger requests.
constexpr size_t kMostPiece = 4u << 20;

} // namespace

// One transfer in pieces, found again by its requestor and property together. `type` is that of
// the text, which the pieces carry; the announcement before them has type INCR.
struct X11SelectionOwner::Send {
    Window requestor = None;
    Atom property = None;
    Atom type = None;
    SelectionSender pieces;
};

X11SelectionOwner::X11SelectionOwner(X11SelectionLink& link) : link_(link) {}

X11SelectionOwner::~X11SelectionOwner() = default;

std::string X11SelectionOwner::Text() const {
    return owned_ && own_utf8_ ? *own_utf8_ : std::string();
}

bool X11SelectionOwner::HasText() const {
    return owned_ && own_utf8_ && !own_utf8_->empty();
}

// Transfers under way are left alone: they hold their own share of the text and run to their end.
void X11SelectionOwner::Cleared() {
    owned_ = false;
    own_utf8_.reset();
    own_latin1_.reset();
}

void X11SelectionOwner::RequestorGone(Xid window) {
    // Backwards, because EndSend erases entry i and moves only those after it. One window may have
    // several transfers.
    for (size_t i = sends_.size(); i-- > 0;) {
        if (sends_[i]->requestor == window)
            EndSend(i);
    }
}

void X11SelectionOwner::SetText(const std::string& text) {
    // The copy is made before anything changes, so a failure leaves the former text and ownership
    // as they were.
    std::shared_ptr<const std::string> copy;
    try {
        copy = std::make_shared<const std::string>(text);
    } catch (const std::bad_alloc&) {
        throw std::runtime_error(ClipboardMemoryMessage(text.size()));
    }
    own_utf8_ = std::move(copy);
    // Made from the former text; if kept, STRING requestors would still get that one.
    own_latin1_.reset();
    owned_since_ = link_.ServerTime();
    XSetSelectionOwner(link_.display(), link_.atoms().clipboard, link_.window(), owned_since_);
    // Setting the owner brings no reply, and the server ignores a claim with an outdated time, so
    // the result is read back.
    owned_ = XGetSelectionOwner(link_.display(), link_.atoms().clipboard) == link_.window();
}

// The freedesktop clipboard manager's protocol: asked to save the targets we serve, the manager
// fetches them from us while we wait for its answer.
void X11SelectionOwner::HandOver(uint64_t most_ms) {
    // The server is asked about the clipboard as well, since `owned_` stays true until a
    // SelectionClear has been handled.
    if (!owned_ || !own_utf8_ ||
        XGetSelectionOwner(link_.display(), link_.atoms().manager) == None ||
        XGetSelectionOwner(link_.display(), link_.atoms().clipboard) != link_.window())
        return;
    const uint64_t deadline = link_.Now() + most_ms;
    const Atom saved[] = {link_.atoms().utf8, XA_STRING, link_.atoms().text};
    // The list of targets to save lies on our own window, where the manager reads it; it has to be
    // there before the request goes out.
    XChangeProperty(link_.display(), link_.window(), link_.atoms().save_property, XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(saved),
                    static_cast<int>(std::size(saved)));
    XConvertSelection(link_.display(), link_.atoms().manager, link_.atoms().save_targets,
                      link_.atoms().save_property, link_.window(), link_.ServerTime());
    XFlush(link_.display());
    XEvent event;
    // The last argument also lets through property changes and ends of other windows. Without it a
    // large text would stop at its announcement, as the manager's deletions would not reach
    // RequestorTook.
    while (link_.NextOwnEvent(event, deadline, true)) {
        // Any answer ends the wait, a refusal too: the property it names is not looked at.
        if (event.type == SelectionNotify && event.xselection.selection == link_.atoms().manager &&
            event.xselection.target == link_.atoms().save_targets)
            break;
        link_.Others(event);
    }
    XDeleteProperty(link_.display(), link_.window(), link_.atoms().save_property);
}

void X11SelectionOwner::Serve(const XEvent& event) {
    const XSelectionRequestEvent& request = event.xselectionrequest;
    // An obsolete requestor names no property: the target is the property.
    const Atom property = request.property != None ? request.property : request.target;
    // A request from before we took the selection was meant for an earlier owner. With
    // `owned_since_` 5000, time 4990 is refused and 5000 accepted. CurrentTime on either side
    // leaves nothing to compare, so it passes.
    const bool current =
        request.time == CurrentTime || owned_since_ == CurrentTime || request.time >= owned_since_;
    XSelectionEvent reply{};
    reply.type = SelectionNotify;
    reply.display = link_.display();
    reply.requestor = request.requestor;
    reply.selection = request.selection;
    reply.target = request.target;
    reply.time = request.time;
    // None tells the requestor that it is refused; only a successful Answer replaces it.
    reply.property = None;
    // A requestor that asks for what does not fit in memory is refused.
    try {
        if (owned_ && request.selection == link_.atoms().clipboard && current &&
            Answer(event, property))
            reply.property = property;
    } catch (const std::bad_alloc&) {
    }
    // Sent after a refusal as well, or the requestor would wait for nothing. The data must already
    // be in the property, since the requestor reads it on this event.
    XEvent out{};
    out.xselection = reply;
    XSendEvent(link_.display(), request.requestor, False, NoEventMask, &out);
    XFlush(link_.display());
}

// True once the property holds the answer or the announcement of a transfer; false refuses the
// target. AnswerMultiple calls it again for each pair.
bool X11SelectionOwner::Answer(const XEvent& event, Xid property) {
    const XSelectionRequestEvent& request = event.xselectionrequest;
    if (request.target == link_.atoms().targets) {
        const Atom offered[] = {link_.atoms().targets, link_.atoms().timestamp, link_.atoms().utf8,
                                XA_STRING, link_.atoms().text};
        XChangeProperty(link_.display(), request.requestor, property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(offered),
                        static_cast<int>(std::size(offered)));
        return true;
    }
    if (request.target == link_.atoms().multiple)
        return AnswerMultiple(event, property);
    if (request.target == link_.atoms().timestamp) {
        // Xlib reads items of format 32 as longs, also where a long has 64 bits, so a 32-bit
        // integer would not do here.
        const long time = static_cast<long>(owned_since_);
        XChangeProperty(link_.display(), request.requestor, property, XA_INTEGER, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(&time), 1);
        return true;
    }
    std::shared_ptr<const std::string> data;
    Atom type = None;
    if (request.target == link_.atoms().utf8 || request.target == link_.atoms().text) {
        data = own_utf8_;
        // TEXT leaves the encoding to the owner; the type tells the requestor that it got UTF-8.
        type = link_.atoms().utf8;
    } else if (request.target == XA_STRING) {
        // Made when first asked for: most requestors take UTF-8.
        if (!own_latin1_ && own_utf8_)
            own_latin1_ = std::make_shared<const std::string>(Utf8ToLatin1(*own_utf8_));
        data = own_latin1_;
        type = XA_STRING;
    }
    // Null for an unknown target or when no text is held. An empty text is not null and is served
    // with length zero.
    if (!data)
        return false;
    if (!SelectionSender::NeedsPieces(data->size(), MostPerRequest())) {
        XChangeProperty(link_.display(), request.requestor, property, type, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(data->data()),
                        static_cast<int>(data->size()));
        return true;
    }
    // Too large for one request: in pieces, each when the requestor has taken the one before.
    XSelectInput(link_.display(), request.requestor, PropertyChangeMask | StructureNotifyMask);
    // INCR announces a size in 32 bits, so a text of 5 GiB is announced as 4294967295, which the
    // protocol takes as a lower bound.
    const long size = static_cast<long>(std::min<size_t>(data->size(), UINT32_MAX));
    // Stored before the announcement is written: if memory runs out here, Serve refuses the
    // request and no INCR has been promised.
    sends_.push_back(std::make_unique<Send>(
        Send{request.requestor, property, type,
             SelectionSender(data, std::min(MostPerRequest(), kMostPiece), link_.Now())}));
    // No text goes out yet. The requestor deletes this property to ask for the first piece.
    XChangeProperty(link_.display(), request.requestor, property, link_.atoms().incr, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&size), 1);
    return true;
}

// Several targets in one request: the requestor's property lists pairs of a target and the
// property for it; a target we cannot give has its property replaced by None.
bool X11SelectionOwner::AnswerMultiple(const XEvent& event, Xid property) {
    const Window requestor = event.xselectionrequest.requestor;
    X11Property pairs;
    // Read without deleting, as the same property takes the result below.
    if (!pairs.Get(link_.display(), requestor, property, 1u << 16, false) || pairs.format != 32)
        return false;
    // An odd item at the end has no partner and is dropped: 5 items give 5 / 2 * 2 = 4.
    std::vector<long> answered(reinterpret_cast<const long*>(pairs.data),
                               reinterpret_cast<const long*>(pairs.data) + pairs.items / 2 * 2);
    for (size_t i = 0; i < answered.size(); i += 2) {
        // A copy of the request with its target exchanged lets Answer treat the pair as a request
        // of its own.
        XEvent one = event;
        one.xselectionrequest.target = static_cast<Atom>(answered[i]);
        const Atom into = static_cast<Atom>(answered[i + 1]);
        // A MULTIPLE inside a MULTIPLE is refused, which keeps Answer and this method from calling
        // each other without end.
        if (one.xselectionrequest.target == link_.atoms().multiple || into == None ||
            !Answer(one, into))
            answered[i + 1] = None;
    }
    // The list goes back even when each pair failed; the requestor sees from the None entries
    // which ones.
    XChangeProperty(link_.display(), requestor, property, pairs.type, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(answered.data()),
                    static_cast<int>(answered.size()));
    return true;
}

void X11SelectionOwner::Continue(Send& send) {
    const std::string_view piece = send.pieces.NextPiece(link_.Now());
    // An empty piece is written like the others, since a property of length zero is how INCR marks
    // the end.
    XChangeProperty(link_.display(), send.requestor, send.property, send.type, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(piece.data()),
                    static_cast<int>(piece.size()));
    XFlush(link_.display());
    if (!send.pieces.Ended())
        return;
    // EndSend needs an index, so the entry is looked up by address. It destroys `send`, which must
    // not be touched afterwards.
    for (size_t i = 0; i < sends_.size(); ++i) {
        if (sends_[i].get() == &send) {
            EndSend(i);
            break;
        }
    }
}

void X11SelectionOwner::EndSend(size_t index) {
    // Taken before the erase, which destroys the entry.
    const Window requestor = sends_[index]->requestor;
    sends_.erase(sends_.begin() + static_cast<std::ptrdiff_t>(index));
    // The event mask belongs to the window, not to the transfer: clearing it while another
    // transfer to that window runs would cut off the deletions that one waits for.
    const bool more = std::any_of(sends_.begin(), sends_.end(),
                                  [&](const auto& s) { return s->requestor == requestor; });
    if (!more) {
        XSelectInput(link_.display(), requestor, NoEventMask);
        XFlush(link_.display());
    }
}

void X11SelectionOwner::ExpireSends() {
    const uint64_t now = link_.Now();
    for (size_t i = sends_.size(); i-- > 0;) {
        if (sends_[i]->pieces.Idle(now))
            EndSend(i);
    }
}

size_t X11SelectionOwner::MostPerRequest() const {
    // Counted in units of 4 bytes, and 0 when the server has no extended requests. 65535 units
    // give 65535 * 4 - 64 = 262076 bytes; the floor of 1024 units gives 4032, so the subtraction
    // cannot wrap.
    long units = XExtendedMaxRequestSize(link_.display());
    if (units <= 0)
        units = XMaxRequestSize(link_.display());
    // Room for the request's own header.
    return static_cast<size_t>(std::max(units, 1024L)) * 4 - 64;
}

// A requestor deleted the property of a transfer in pieces: it is ready for the next one.
void X11SelectionOwner::RequestorTook(const XEvent& event) {
    for (auto& send : sends_) {
        if (send->requestor == event.xproperty.window && send->property == event.xproperty.atom) {
            Continue(*send);
            // Continue may have erased the entry, which makes the loop's iterators invalid, so the
            // loop must not go on.
            return;
        }
    }
}

} // namespace dw

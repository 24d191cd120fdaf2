#include "platform/backend/sdl/x11_clipboard.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <new>
#include <stdexcept>

#include "platform/backend/clipboard_memory.h"
#include "platform/backend/sdl/selection_sender.h"
#include "platform/system/windows1252.h"

namespace dw {
namespace {

constexpr uint64_t kTimestampMs = 500;
constexpr uint64_t kTargetsMs = 500;
// A paste is answered within this, refused part way if it must be; what is left of draining a
// refused transfer goes on in the main loop.
constexpr uint64_t kPasteMs = 1800;
// Before a paste or a question for the owner's forms, an earlier refused transfer is given a
// part of that time to end, as the one property we receive in is free only then: a quarter of
// a paste's time, half of the question's.
constexpr uint64_t kDrainBeforePasteMs = kPasteMs / 4;
constexpr uint64_t kDrainBeforeTargetsMs = kTargetsMs / 2;
constexpr size_t kMostPiece = 4u << 20;
// What every paste reads under: the largest text, the owner's longest silence and transfer.
constexpr SelectionReader::Limits kPasteLimits{};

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

std::string Megabytes(size_t bytes) {
    return std::to_string((bytes + (1u << 20) - 1) >> 20) + " MB";
}

// What XGetWindowProperty hands back, freed with it.
struct Property {
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;

    Property() = default;
    Property(const Property&) = delete;
    Property& operator=(const Property&) = delete;
    ~Property() {
        if (data != nullptr)
            XFree(data);
    }
    // Deletes the property once it has been read whole. Throws std::bad_alloc when Xlib has
    // no memory for it.
    bool Get(Display* display, Window window, Atom property, size_t most_bytes, bool take) {
        const long longs = static_cast<long>(std::min<size_t>(most_bytes / 4 + 1, LONG_MAX / 4));
        const int status =
            XGetWindowProperty(display, window, property, 0, longs, take ? True : False,
                               AnyPropertyType, &type, &format, &items, &after, &data);
        if (status == BadAlloc)
            throw std::bad_alloc();
        return status == Success && type != None;
    }
    std::string_view Bytes() const {
        if (format != 8 || data == nullptr)
            return {};
        return {reinterpret_cast<const char*>(data), items};
    }
};

} // namespace

struct X11Clipboard::Send {
    Window requestor = None;
    Atom property = None;
    Atom type = None;
    SelectionSender pieces;
};

std::unique_ptr<X11Clipboard> X11Clipboard::Open(SDL_Window* window,
                                                 std::function<uint64_t()> now) {
    if (window == nullptr)
        return nullptr;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return nullptr;
    return std::make_unique<X11Clipboard>(info.info.x11.display, std::move(now));
}

X11Clipboard::X11Clipboard(Display* display, std::function<uint64_t()> now)
    : display_(display), now_(std::move(now)) {
    XSetWindowAttributes attributes{};
    attributes.event_mask = PropertyChangeMask;
    window_ = XCreateWindow(display_, DefaultRootWindow(display_), -10, -10, 1, 1, 0, 0, InputOnly,
                            CopyFromParent, CWEventMask, &attributes);
    const struct {
        const char* name;
        Xid* atom;
    } named[] = {{"CLIPBOARD", &clipboard_},
                 {"TARGETS", &targets_},
                 {"TIMESTAMP", &timestamp_},
                 {"UTF8_STRING", &utf8_},
                 {"TEXT", &text_},
                 {"COMPOUND_TEXT", &compound_},
                 {"INCR", &incr_},
                 {"DW_SELECTION", &property_},
                 {"DW_TIMESTAMP", &stamp_},
                 {"MULTIPLE", &multiple_},
                 {"CLIPBOARD_MANAGER", &manager_},
                 {"SAVE_TARGETS", &save_targets_},
                 {"DW_SAVE_TARGETS", &save_property_}};
    // One round trip for them all.
    std::array<char*, std::size(named)> names{};
    std::array<Atom, std::size(named)> atoms{};
    for (size_t i = 0; i < std::size(named); ++i)
        names[i] = const_cast<char*>(named[i].name);
    XInternAtoms(display_, names.data(), static_cast<int>(names.size()), False, atoms.data());
    for (size_t i = 0; i < std::size(named); ++i)
        *named[i].atom = atoms[i];
}

X11Clipboard::~X11Clipboard() {
    XDestroyWindow(display_, window_);
}

// Our own window's property change tells the server's time: ownership and requests carry it,
// so that answers to an abandoned request are known as such.
X11Clipboard::Xid X11Clipboard::ServerTime() {
    XChangeProperty(display_, window_, stamp_, XA_INTEGER, 8, PropModeAppend, nullptr, 0);
    const uint64_t deadline = now_() + kTimestampMs;
    XEvent event;
    while (NextOwnEvent(event, deadline)) {
        if (event.type == PropertyNotify && event.xproperty.atom == stamp_)
            return event.xproperty.time;
        Handle(event);
    }
    return CurrentTime;
}

bool X11Clipboard::NextOwnEvent(XEvent& event, uint64_t deadline, bool handing_over) {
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

bool X11Clipboard::WaitReadable(uint64_t deadline) {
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

void X11Clipboard::DropStaleEvents() {
    XEvent event;
    Window window = window_;
    while (XCheckIfEvent(display_, &event, IsForWindow, reinterpret_cast<XPointer>(&window))) {
        if (event.type != SelectionNotify)
            Handle(event);
    }
}

void X11Clipboard::SettleDrain(uint64_t until) {
    if (!drain_)
        return;
    Run(*drain_, CurrentTime, until);
    if (!drain_->Finished() || drain_->Abandoned())
        Retire();
    drain_.reset();
}

// The property an abandoned transfer came in is deleted and left to its owner: what it still
// writes there is for nobody, and the next transfer comes in another one.
void X11Clipboard::Retire() {
    XDeleteProperty(display_, window_, property_);
    const std::string name = "DW_SELECTION_" + std::to_string(++retired_);
    property_ = XInternAtom(display_, name.c_str(), False);
    XFlush(display_);
}

void X11Clipboard::Convert(Xid target, Xid time) {
    XConvertSelection(display_, clipboard_, target, property_, window_, time);
    XFlush(display_);
}

X11Clipboard::Xid X11Clipboard::TargetAtom(SelectionReader::Target target) const {
    switch (target) {
    case SelectionReader::Target::String:
        return XA_STRING;
    case SelectionReader::Target::Text:
        return text_;
    default:
        return utf8_;
    }
}

std::string X11Clipboard::Text() {
    incoming_ = received_ = 0;
    try {
        return Fetch();
    } catch (const std::bad_alloc&) {
        // Whatever the owner still sends is for nobody.
        drain_.reset();
        Retire();
        throw std::runtime_error(ClipboardMemoryMessage(incoming_));
    }
}

std::string X11Clipboard::Fetch() {
    const Window owner = XGetSelectionOwner(display_, clipboard_);
    if (owner == None)
        return {};
    if (owner == window_)
        return owned_ && own_utf8_ ? *own_utf8_ : std::string();
    const uint64_t start = now_();
    // The one property we receive in is free once an earlier refused transfer has ended.
    SettleDrain(start + kDrainBeforePasteMs);
    DropStaleEvents();
    drain_owner_ = owner;
    const Xid time = ServerTime();
    SelectionReader reader(kPasteLimits, now_());
    Convert(TargetAtom(reader.CurrentTarget()), time);
    Run(reader, time, start + kPasteMs);
    const SelectionReader::Failure failure = reader.failure();
    const size_t refused = reader.refused_size();
    // Taken before a refused transfer's reader moves on to be drained; empty after a failure.
    std::string text = reader.TakeText();
    if (!reader.Finished())
        drain_.emplace(std::move(reader));
    else if (reader.Abandoned())
        Retire();
    switch (failure) {
    case SelectionReader::Failure::TooLarge:
        throw std::runtime_error("The text on the clipboard is too large to paste (" +
                                 (refused > kPasteLimits.most_bytes
                                      ? Megabytes(refused)
                                      : "more than " + Megabytes(kPasteLimits.most_bytes)) +
                                 "); at most " + Megabytes(kPasteLimits.most_bytes) +
                                 " can be pasted.");
    case SelectionReader::Failure::Stalled:
        throw std::runtime_error("The program that holds the clipboard did not hand its text "
                                 "over; nothing was pasted.");
    case SelectionReader::Failure::TooSlow:
        throw std::runtime_error("The program that holds the clipboard took too long to hand "
                                 "its text over; nothing was pasted.");
    case SelectionReader::Failure::NoText:
        throw std::runtime_error("The clipboard's owner did not hand its text over.");
    default:
        return text;
    }
}

void X11Clipboard::Run(SelectionReader& reader, Xid time, uint64_t until) {
    for (;;) {
        // A late answer of an owner given up on is not waited for.
        if (reader.Finished() ||
            (reader.Answered() &&
             (now_() >= until || reader.failure() == SelectionReader::Failure::Stalled)))
            return;
        const uint64_t deadline =
            reader.Answered() ? std::min(until, reader.Deadline()) : reader.Deadline();
        XEvent event;
        if (NextOwnEvent(event, deadline))
            Read(reader, event, time);
        else
            reader.Tick(now_());
    }
}

void X11Clipboard::Read(SelectionReader& reader, const XEvent& event, Xid time) {
    if (event.type == SelectionNotify) {
        ReadAnswer(reader, event, time);
        return;
    }
    if (event.type == PropertyNotify) {
        if (event.xproperty.atom == property_ && event.xproperty.state == PropertyNewValue &&
            reader.Incremental())
            ReadPiece(reader);
        return;
    }
    Handle(event);
}

void X11Clipboard::ReadAnswer(SelectionReader& reader, const XEvent& event, Xid time) {
    const XSelectionEvent& notify = event.xselection;
    if (notify.selection != clipboard_ || reader.Answered() || reader.Incremental() ||
        (notify.time != time && notify.time != CurrentTime))
        return;
    if (notify.property == None)
        reader.Refused(now_());
    else
        ReadReply(reader, notify.property);
    if (!reader.Answered() && !reader.Incremental())
        Convert(TargetAtom(reader.CurrentTarget()), time);
    XFlush(display_);
}

void X11Clipboard::ReadReply(SelectionReader& reader, Xid property) {
    Property p;
    if (!p.Get(display_, window_, property, kPasteLimits.most_bytes, true)) {
        // Named in the answer, but never written: no text.
        reader.Replied(now_(), SelectionReader::Type::Other, 0, {}, false, 0);
        return;
    }
    if (p.after > 0)
        XDeleteProperty(display_, window_, property);
    const SelectionReader::Type type = ReplyType(p.type);
    size_t hint = 0;
    if (type == SelectionReader::Type::Incr && p.format == 32 && p.items > 0)
        hint = static_cast<uint32_t>(reinterpret_cast<const long*>(p.data)[0]);
    incoming_ = type == SelectionReader::Type::Incr ? hint : p.items + p.after;
    reader.Replied(now_(), type, p.format, p.Bytes(), p.after > 0, hint);
}

SelectionReader::Type X11Clipboard::ReplyType(Xid type) const {
    if (type == utf8_)
        return SelectionReader::Type::Utf8String;
    if (type == XA_STRING)
        return SelectionReader::Type::String;
    if (type == compound_)
        return SelectionReader::Type::CompoundText;
    if (type == incr_)
        return SelectionReader::Type::Incr;
    return SelectionReader::Type::Other;
}

void X11Clipboard::ReadPiece(SelectionReader& reader) {
    Property p;
    // A drained piece is only measured, not fetched.
    const bool keep = !reader.Draining();
    if (!p.Get(display_, window_, property_, keep ? kPasteLimits.most_bytes : 0, keep))
        return;
    if (keep) {
        received_ += p.items;
        incoming_ = std::max(incoming_, received_);
        if (p.after > 0)
            XDeleteProperty(display_, window_, property_);
        XFlush(display_);
        reader.Piece(now_(), p.Bytes(), p.after > 0);
        return;
    }
    // Nothing is drained for an owner that has lost the clipboard to another.
    if (XGetSelectionOwner(display_, clipboard_) != drain_owner_) {
        reader.Abandon();
        return;
    }
    // A late answer starts with the announcement of a transfer in pieces, which may be empty.
    const size_t bytes = p.items + p.after;
    reader.Drained(now_(), bytes, bytes == 0 && p.type != incr_);
    if (!reader.Abandoned())
        XDeleteProperty(display_, window_, property_);
    XFlush(display_);
}

bool X11Clipboard::HasText() {
    const Window owner = XGetSelectionOwner(display_, clipboard_);
    if (owner == None)
        return false;
    if (owner == window_)
        return owned_ && own_utf8_ && !own_utf8_->empty();
    SettleDrain(now_() + kDrainBeforeTargetsMs);
    DropStaleEvents();
    const Xid time = ServerTime();
    Convert(targets_, time);
    const uint64_t deadline = now_() + kTargetsMs;
    XEvent event;
    while (NextOwnEvent(event, deadline)) {
        if (event.type == PropertyNotify)
            continue;
        if (event.type != SelectionNotify) {
            Handle(event);
            continue;
        }
        const XSelectionEvent& notify = event.xselection;
        if (notify.target != targets_ || (notify.time != time && notify.time != CurrentTime))
            continue;
        // An owner that lists nothing may still have text.
        return notify.property == None || ListsText(notify.property);
    }
    return false;
}

// What cannot be read as a list of forms counts as text.
bool X11Clipboard::ListsText(Xid property) {
    Property p;
    if (!p.Get(display_, window_, property, 1u << 16, true))
        return true;
    if (p.after > 0)
        XDeleteProperty(display_, window_, property);
    XFlush(display_);
    if (p.type == incr_) {
        // Nobody sends a list of forms in pieces; the owner is still let finish.
        SelectionReader drain(kPasteLimits, now_());
        drain.Replied(now_(), SelectionReader::Type::Incr, 32, {}, false, SIZE_MAX);
        drain_.emplace(std::move(drain));
        drain_owner_ = XGetSelectionOwner(display_, clipboard_);
        return true;
    }
    if (p.format != 32)
        return false;
    const auto* atoms = reinterpret_cast<const Atom*>(p.data);
    return std::any_of(atoms, atoms + p.items, [this](Atom a) {
        return a == utf8_ || a == XA_STRING || a == text_ || a == compound_;
    });
}

void X11Clipboard::SetText(const std::string& text) {
    std::shared_ptr<const std::string> copy;
    try {
        copy = std::make_shared<const std::string>(text);
    } catch (const std::bad_alloc&) {
        throw std::runtime_error(ClipboardMemoryMessage(text.size()));
    }
    own_utf8_ = std::move(copy);
    own_latin1_.reset();
    owned_since_ = ServerTime();
    XSetSelectionOwner(display_, clipboard_, window_, owned_since_);
    owned_ = XGetSelectionOwner(display_, clipboard_) == window_;
}

// The freedesktop clipboard manager's protocol: asked to save the targets we serve, the manager
// fetches them from us while we wait for its answer.
void X11Clipboard::HandOver(uint64_t most_ms) {
    if (!owned_ || !own_utf8_ || XGetSelectionOwner(display_, manager_) == None ||
        XGetSelectionOwner(display_, clipboard_) != window_)
        return;
    const uint64_t deadline = now_() + most_ms;
    const Atom saved[] = {utf8_, XA_STRING, text_};
    XChangeProperty(display_, window_, save_property_, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(saved),
                    static_cast<int>(std::size(saved)));
    XConvertSelection(display_, manager_, save_targets_, save_property_, window_, ServerTime());
    XFlush(display_);
    XEvent event;
    while (NextOwnEvent(event, deadline, true)) {
        if (event.type == SelectionNotify && event.xselection.selection == manager_ &&
            event.xselection.target == save_targets_)
            break;
        Handle(event);
    }
    XDeleteProperty(display_, window_, save_property_);
}

void X11Clipboard::HandleEvent(const SDL_Event& event) {
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg == nullptr ||
        event.syswm.msg->subsystem != SDL_SYSWM_X11)
        return;
    Handle(event.syswm.msg->msg.x11.event);
}

void X11Clipboard::Handle(const XEvent& event) {
    switch (event.type) {
    case SelectionRequest:
        if (event.xselectionrequest.owner == window_)
            Serve(event);
        break;
    case SelectionClear:
        if (event.xselectionclear.window == window_ &&
            event.xselectionclear.selection == clipboard_) {
            owned_ = false;
            own_utf8_.reset();
            own_latin1_.reset();
        }
        break;
    case PropertyNotify:
        if (event.xproperty.window == window_)
            OwnPropertyChanged(event);
        else if (event.xproperty.state == PropertyDelete)
            RequestorTook(event);
        break;
    case DestroyNotify:
        for (size_t i = sends_.size(); i-- > 0;) {
            if (sends_[i]->requestor == event.xdestroywindow.window)
                EndSend(i);
        }
        break;
    default:
        break;
    }
    ExpireSends();
}

void X11Clipboard::OwnPropertyChanged(const XEvent& event) {
    if (event.xproperty.atom != property_ || event.xproperty.state != PropertyNewValue)
        return;
    // A late answer to a request we gave up on is taken away too, so that an owner that sends
    // in pieces gets to its end instead of waiting for us; within the drain's limits.
    if (!drain_)
        return;
    ReadPiece(*drain_);
    if (!drain_->Finished())
        return;
    if (drain_->Abandoned())
        Retire();
    drain_.reset();
}

// A requestor deleted the property of a transfer in pieces: it is ready for the next one.
void X11Clipboard::RequestorTook(const XEvent& event) {
    for (auto& send : sends_) {
        if (send->requestor == event.xproperty.window && send->property == event.xproperty.atom) {
            Continue(*send);
            return;
        }
    }
}

void X11Clipboard::Serve(const XEvent& event) {
    const XSelectionRequestEvent& request = event.xselectionrequest;
    // An obsolete requestor names no property: the target is the property.
    const Atom property = request.property != None ? request.property : request.target;
    const bool current =
        request.time == CurrentTime || owned_since_ == CurrentTime || request.time >= owned_since_;
    XSelectionEvent reply{};
    reply.type = SelectionNotify;
    reply.display = display_;
    reply.requestor = request.requestor;
    reply.selection = request.selection;
    reply.target = request.target;
    reply.time = request.time;
    reply.property = None;
    // A requestor that asks for what does not fit in memory is refused.
    try {
        if (owned_ && request.selection == clipboard_ && current && Answer(event, property))
            reply.property = property;
    } catch (const std::bad_alloc&) {
    }
    XEvent out{};
    out.xselection = reply;
    XSendEvent(display_, request.requestor, False, NoEventMask, &out);
    XFlush(display_);
}

bool X11Clipboard::Answer(const XEvent& event, Xid property) {
    const XSelectionRequestEvent& request = event.xselectionrequest;
    if (request.target == targets_) {
        const Atom offered[] = {targets_, timestamp_, utf8_, XA_STRING, text_};
        XChangeProperty(display_, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(offered),
                        static_cast<int>(std::size(offered)));
        return true;
    }
    if (request.target == multiple_)
        return AnswerMultiple(event, property);
    if (request.target == timestamp_) {
        const long time = static_cast<long>(owned_since_);
        XChangeProperty(display_, request.requestor, property, XA_INTEGER, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&time), 1);
        return true;
    }
    std::shared_ptr<const std::string> data;
    Atom type = None;
    if (request.target == utf8_ || request.target == text_) {
        data = own_utf8_;
        type = utf8_;
    } else if (request.target == XA_STRING) {
        // Made when first asked for: most requestors take UTF-8.
        if (!own_latin1_ && own_utf8_)
            own_latin1_ = std::make_shared<const std::string>(Utf8ToLatin1(*own_utf8_));
        data = own_latin1_;
        type = XA_STRING;
    }
    if (!data)
        return false;
    if (!SelectionSender::NeedsPieces(data->size(), MostPerRequest())) {
        XChangeProperty(display_, request.requestor, property, type, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(data->data()),
                        static_cast<int>(data->size()));
        return true;
    }
    // Too large for one request: in pieces, each when the requestor has taken the one before.
    XSelectInput(display_, request.requestor, PropertyChangeMask | StructureNotifyMask);
    const long size = static_cast<long>(std::min<size_t>(data->size(), UINT32_MAX));
    sends_.push_back(std::make_unique<Send>(
        Send{request.requestor, property, type,
             SelectionSender(data, std::min(MostPerRequest(), kMostPiece), now_())}));
    XChangeProperty(display_, request.requestor, property, incr_, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&size), 1);
    return true;
}

// Several targets in one request: the requestor's property lists pairs of a target and the
// property for it; a target we cannot give has its property replaced by None.
bool X11Clipboard::AnswerMultiple(const XEvent& event, Xid property) {
    const Window requestor = event.xselectionrequest.requestor;
    Property pairs;
    if (!pairs.Get(display_, requestor, property, 1u << 16, false) || pairs.format != 32)
        return false;
    std::vector<long> answered(reinterpret_cast<const long*>(pairs.data),
                               reinterpret_cast<const long*>(pairs.data) + pairs.items / 2 * 2);
    for (size_t i = 0; i < answered.size(); i += 2) {
        XEvent one = event;
        one.xselectionrequest.target = static_cast<Atom>(answered[i]);
        const Atom into = static_cast<Atom>(answered[i + 1]);
        if (one.xselectionrequest.target == multiple_ || into == None || !Answer(one, into))
            answered[i + 1] = None;
    }
    XChangeProperty(display_, requestor, property, pairs.type, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(answered.data()),
                    static_cast<int>(answered.size()));
    return true;
}

void X11Clipboard::Continue(Send& send) {
    const std::string_view piece = send.pieces.NextPiece(now_());
    XChangeProperty(display_, send.requestor, send.property, send.type, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(piece.data()),
                    static_cast<int>(piece.size()));
    XFlush(display_);
    if (!send.pieces.Ended())
        return;
    for (size_t i = 0; i < sends_.size(); ++i) {
        if (sends_[i].get() == &send) {
            EndSend(i);
            break;
        }
    }
}

void X11Clipboard::EndSend(size_t index) {
    const Window requestor = sends_[index]->requestor;
    sends_.erase(sends_.begin() + static_cast<std::ptrdiff_t>(index));
    const bool more = std::any_of(sends_.begin(), sends_.end(),
                                  [&](const auto& s) { return s->requestor == requestor; });
    if (!more) {
        XSelectInput(display_, requestor, NoEventMask);
        XFlush(display_);
    }
}

void X11Clipboard::ExpireSends() {
    const uint64_t now = now_();
    for (size_t i = sends_.size(); i-- > 0;) {
        if (sends_[i]->pieces.Idle(now))
            EndSend(i);
    }
}

size_t X11Clipboard::MostPerRequest() const {
    long units = XExtendedMaxRequestSize(display_);
    if (units <= 0)
        units = XMaxRequestSize(display_);
    // Room for the request's own header.
    return static_cast<size_t>(std::max(units, 1024L)) * 4 - 64;
}

} // namespace dw

#include "platform/backend/sdl/x11_selection_requestor.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <cstddef>
#include <new>
#include <stdexcept>

#include "platform/backend/clipboard_memory.h"
#include "platform/backend/sdl/x11_property.h"

namespace dw {
namespace {

constexpr uint64_t kTargetsMs = 500;
// A paste is answered within this, refused part way if it must be; what is left of draining a
// refused transfer goes on in the main loop.
constexpr uint64_t kPasteMs = 1800;
// Before a paste or a question for the owner's forms, an earlier refused transfer is given a
// part of that time to end, as the one property we receive in is free only then: a quarter of
// a paste's time, half of the question's.
constexpr uint64_t kDrainBeforePasteMs = kPasteMs / 4;
constexpr uint64_t kDrainBeforeTargetsMs = kTargetsMs / 2;
// What every paste reads under: the largest text, the owner's longest silence and transfer.
constexpr SelectionReader::Limits kPasteLimits{};

std::string Megabytes(size_t bytes) {
    return std::to_string((bytes + (1u << 20) - 1) >> 20) + " MB";
}

} // namespace

X11SelectionRequestor::X11SelectionRequestor(X11SelectionLink& link)
    : link_(link), property_(link.atoms().selection) {}

std::string X11SelectionRequestor::Text(Xid owner) {
    incoming_ = received_ = 0;
    try {
        return Fetch(owner);
    } catch (const std::bad_alloc&) {
        // Whatever the owner still sends is for nobody.
        drain_.reset();
        Retire();
        throw std::runtime_error(ClipboardMemoryMessage(incoming_));
    }
}

std::string X11SelectionRequestor::Fetch(Xid owner) {
    const uint64_t start = link_.Now();
    // The one property we receive in is free once an earlier refused transfer has ended.
    SettleDrain(start + kDrainBeforePasteMs);
    link_.DropStaleEvents();
    drain_owner_ = owner;
    const Xid time = link_.ServerTime();
    SelectionReader reader(kPasteLimits, link_.Now());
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

void X11SelectionRequestor::SettleDrain(uint64_t until) {
    if (!drain_)
        return;
    Run(*drain_, CurrentTime, until);
    if (!drain_->Finished() || drain_->Abandoned())
        Retire();
    drain_.reset();
}

// The property an abandoned transfer came in is deleted and left to its owner: what it still
// writes there is for nobody, and the next transfer comes in another one.
void X11SelectionRequestor::Retire() {
    XDeleteProperty(link_.display(), link_.window(), property_);
    const std::string name = "DW_SELECTION_" + std::to_string(++retired_);
    property_ = XInternAtom(link_.display(), name.c_str(), False);
    XFlush(link_.display());
}

void X11SelectionRequestor::Convert(Xid target, Xid time) {
    XConvertSelection(link_.display(), link_.atoms().clipboard, target, property_, link_.window(),
                      time);
    XFlush(link_.display());
}

X11SelectionRequestor::Xid X11SelectionRequestor::TargetAtom(SelectionReader::Target target) const {
    switch (target) {
    case SelectionReader::Target::String:
        return XA_STRING;
    case SelectionReader::Target::Text:
        return link_.atoms().text;
    default:
        return link_.atoms().utf8;
    }
}

void X11SelectionRequestor::Run(SelectionReader& reader, Xid time, uint64_t until) {
    for (;;) {
        // A late answer of an owner given up on is not waited for.
        if (reader.Finished() ||
            (reader.Answered() &&
             (link_.Now() >= until || reader.failure() == SelectionReader::Failure::Stalled)))
            return;
        const uint64_t deadline =
            reader.Answered() ? std::min(until, reader.Deadline()) : reader.Deadline();
        XEvent event;
        if (link_.NextOwnEvent(event, deadline))
            Read(reader, event, time);
        else
            reader.Tick(link_.Now());
    }
}

void X11SelectionRequestor::Read(SelectionReader& reader, const XEvent& event, Xid time) {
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
    link_.Others(event);
}

void X11SelectionRequestor::ReadAnswer(SelectionReader& reader, const XEvent& event, Xid time) {
    const XSelectionEvent& notify = event.xselection;
    if (notify.selection != link_.atoms().clipboard || reader.Answered() || reader.Incremental() ||
        (notify.time != time && notify.time != CurrentTime))
        return;
    if (notify.property == None)
        reader.Refused(link_.Now());
    else
        ReadReply(reader, notify.property);
    if (!reader.Answered() && !reader.Incremental())
        Convert(TargetAtom(reader.CurrentTarget()), time);
    XFlush(link_.display());
}

void X11SelectionRequestor::ReadReply(SelectionReader& reader, Xid property) {
    X11Property p;
    if (!p.Get(link_.display(), link_.window(), property, kPasteLimits.most_bytes, true)) {
        // Named in the answer, but never written: no text.
        reader.Replied(link_.Now(), SelectionReader::Type::Other, 0, {}, false, 0);
        return;
    }
    if (p.after > 0)
        XDeleteProperty(link_.display(), link_.window(), property);
    const SelectionReader::Type type = ReplyType(p.type);
    size_t hint = 0;
    if (type == SelectionReader::Type::Incr && p.format == 32 && p.items > 0)
        hint = static_cast<uint32_t>(reinterpret_cast<const long*>(p.data)[0]);
    incoming_ = type == SelectionReader::Type::Incr ? hint : p.items + p.after;
    reader.Replied(link_.Now(), type, p.format, p.Bytes(), p.after > 0, hint);
}

SelectionReader::Type X11SelectionRequestor::ReplyType(Xid type) const {
    if (type == link_.atoms().utf8)
        return SelectionReader::Type::Utf8String;
    if (type == XA_STRING)
        return SelectionReader::Type::String;
    if (type == link_.atoms().compound)
        return SelectionReader::Type::CompoundText;
    if (type == link_.atoms().incr)
        return SelectionReader::Type::Incr;
    return SelectionReader::Type::Other;
}

void X11SelectionRequestor::ReadPiece(SelectionReader& reader) {
    X11Property p;
    // A drained piece is only measured, not fetched.
    const bool keep = !reader.Draining();
    if (!p.Get(link_.display(), link_.window(), property_, keep ? kPasteLimits.most_bytes : 0,
               keep))
        return;
    if (keep) {
        received_ += p.items;
        incoming_ = std::max(incoming_, received_);
        if (p.after > 0)
            XDeleteProperty(link_.display(), link_.window(), property_);
        XFlush(link_.display());
        reader.Piece(link_.Now(), p.Bytes(), p.after > 0);
        return;
    }
    // Nothing is drained for an owner that has lost the clipboard to another.
    if (XGetSelectionOwner(link_.display(), link_.atoms().clipboard) != drain_owner_) {
        reader.Abandon();
        return;
    }
    // A late answer starts with the announcement of a transfer in pieces, which may be empty.
    const size_t bytes = p.items + p.after;
    reader.Drained(link_.Now(), bytes, bytes == 0 && p.type != link_.atoms().incr);
    if (!reader.Abandoned())
        XDeleteProperty(link_.display(), link_.window(), property_);
    XFlush(link_.display());
}

bool X11SelectionRequestor::HasText() {
    SettleDrain(link_.Now() + kDrainBeforeTargetsMs);
    link_.DropStaleEvents();
    const Xid time = link_.ServerTime();
    Convert(link_.atoms().targets, time);
    const uint64_t deadline = link_.Now() + kTargetsMs;
    XEvent event;
    while (link_.NextOwnEvent(event, deadline)) {
        if (event.type == PropertyNotify)
            continue;
        if (event.type != SelectionNotify) {
            link_.Others(event);
            continue;
        }
        const XSelectionEvent& notify = event.xselection;
        if (notify.target != link_.atoms().targets ||
            (notify.time != time && notify.time != CurrentTime))
            continue;
        // An owner that lists nothing may still have text.
        return notify.property == None || ListsText(notify.property);
    }
    return false;
}

// What cannot be read as a list of forms counts as text.
bool X11SelectionRequestor::ListsText(Xid property) {
    X11Property p;
    if (!p.Get(link_.display(), link_.window(), property, 1u << 16, true))
        return true;
    if (p.after > 0)
        XDeleteProperty(link_.display(), link_.window(), property);
    XFlush(link_.display());
    if (p.type == link_.atoms().incr) {
        // Nobody sends a list of forms in pieces; the owner is still let finish.
        SelectionReader drain(kPasteLimits, link_.Now());
        drain.Replied(link_.Now(), SelectionReader::Type::Incr, 32, {}, false, SIZE_MAX);
        drain_.emplace(std::move(drain));
        drain_owner_ = XGetSelectionOwner(link_.display(), link_.atoms().clipboard);
        return true;
    }
    if (p.format != 32)
        return false;
    const auto* atoms = reinterpret_cast<const Atom*>(p.data);
    return std::any_of(atoms, atoms + p.items, [this](Atom a) {
        return a == link_.atoms().utf8 || a == XA_STRING || a == link_.atoms().text ||
               a == link_.atoms().compound;
    });
}

void X11SelectionRequestor::OwnPropertyChanged(const XEvent& event) {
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

} // namespace dw

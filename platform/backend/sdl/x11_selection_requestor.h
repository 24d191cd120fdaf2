#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/backend/sdl/selection_reader.h"
#include "platform/backend/sdl/x11_selection_link.h"

union _XEvent;

namespace dw {

// The requesting side of the clipboard: asks another client that owns the CLIPBOARD selection
// for its text or for the forms it offers, takes a large text in pieces (INCR), and drains a
// transfer refused part way, as the main loop runs, so that its owner gets to its end.
class X11SelectionRequestor {
public:
    using Xid = X11SelectionLink::Xid;

    explicit X11SelectionRequestor(X11SelectionLink& link);
    X11SelectionRequestor(const X11SelectionRequestor&) = delete;
    X11SelectionRequestor& operator=(const X11SelectionRequestor&) = delete;

    // The text (UTF-8) of `owner`, another client. Throws std::runtime_error, with a message
    // for the user, when the text is too large or its owner does not hand it over in time.
    std::string Text(Xid owner);
    // Whether the owner, another client, offers text: asks for its forms, not for the text.
    bool HasText();
    // A property of our own window changed: a piece of the transfer that is drained.
    void OwnPropertyChanged(const _XEvent& event);

private:
    std::string Fetch(Xid owner);
    // Gives an earlier refused transfer until `until` to end, then abandons it.
    void SettleDrain(uint64_t until);
    void Retire();
    void Convert(Xid target, Xid time);
    Xid TargetAtom(SelectionReader::Target target) const;
    void Run(SelectionReader& reader, Xid time, uint64_t until);
    void Read(SelectionReader& reader, const _XEvent& event, Xid time);
    void ReadAnswer(SelectionReader& reader, const _XEvent& event, Xid time);
    void ReadReply(SelectionReader& reader, Xid property);
    SelectionReader::Type ReplyType(Xid type) const;
    void ReadPiece(SelectionReader& reader);
    bool ListsText(Xid property);

    X11SelectionLink& link_;
    // The property answers come in; another after an abandoned transfer.
    Xid property_;
    // An incremental transfer refused part way, still drained as the main loop runs.
    std::optional<SelectionReader> drain_;
    // The owner that the drained transfer comes from.
    Xid drain_owner_ = 0;
    // The size of the text coming in, as far as it is known, for a paste that runs out of
    // memory; and how much of it has come in pieces.
    size_t incoming_ = 0;
    size_t received_ = 0;
    // How many properties abandoned transfers have left behind.
    unsigned retired_ = 0;
};

} // namespace dw

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/sdl/x11_selection_link.h"

union _XEvent;

namespace dw {

// The owning side of the clipboard: holds the user's text while we own the CLIPBOARD
// selection and serves it to whoever asks, a large text in pieces (INCR), and at exit hands it
// to a clipboard manager.
class X11SelectionOwner {
public:
    using Xid = X11SelectionLink::Xid;

    explicit X11SelectionOwner(X11SelectionLink& link);
    ~X11SelectionOwner();
    X11SelectionOwner(const X11SelectionOwner&) = delete;
    X11SelectionOwner& operator=(const X11SelectionOwner&) = delete;

    // Takes the selection with `text` (UTF-8). Throws std::runtime_error, with a message for
    // the user, when there is no memory for a copy.
    void SetText(const std::string& text);
    // What we hold while we own the selection: our text, empty when we own none.
    std::string Text() const;
    bool HasText() const;
    // At exit: asks a clipboard manager, when one runs and we own the clipboard, to save our
    // text and serves it until it answers, for at most `most_ms`.
    void HandOver(uint64_t most_ms);

    // The events about owning: a request for the selection, its loss to another, a requestor
    // that took a piece or went away; then the transfers that stalled are ended.
    void Serve(const _XEvent& event);
    void Cleared();
    void RequestorTook(const _XEvent& event);
    void RequestorGone(Xid window);
    void ExpireSends();

private:
    struct Send;

    bool Answer(const _XEvent& event, Xid property);
    bool AnswerMultiple(const _XEvent& event, Xid property);
    void Continue(Send& send);
    void EndSend(size_t index);
    size_t MostPerRequest() const;

    X11SelectionLink& link_;
    // What we own: the user's text in UTF-8, and in Latin-1 once a requestor asks for STRING.
    // Shared with the transfers in pieces that are still sending it.
    bool owned_ = false;
    Xid owned_since_ = 0;
    std::shared_ptr<const std::string> own_utf8_;
    std::shared_ptr<const std::string> own_latin1_;
    std::vector<std::unique_ptr<Send>> sends_;
};

} // namespace dw

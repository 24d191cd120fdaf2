#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/sdl/selection_reader.h"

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
// HandleEvent, which serves the selection while we own it.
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
    struct Send;
    using Xid = unsigned long; // Xlib's Window, Atom and Time

    std::string Fetch();
    void Handle(const _XEvent& event);
    Xid ServerTime();
    // Waits for the next event of our own window until `deadline`; false when none came.
    // `handing_over`: property changes of every window too.
    bool NextOwnEvent(_XEvent& event, uint64_t deadline, bool handing_over = false);
    bool WaitReadable(uint64_t deadline);
    void DropStaleEvents();
    // Gives an earlier refused transfer until `until` to end, then abandons it.
    void SettleDrain(uint64_t until);
    void Retire();
    void Convert(Xid target, Xid time);
    Xid TargetAtom(SelectionReader::Target target) const;
    void Read(SelectionReader& reader, const _XEvent& event, Xid time);
    void ReadAnswer(SelectionReader& reader, const _XEvent& event, Xid time);
    void ReadReply(SelectionReader& reader, Xid property);
    SelectionReader::Type ReplyType(Xid type) const;
    void ReadPiece(SelectionReader& reader);
    bool ListsText(Xid property);
    void Run(SelectionReader& reader, Xid time, uint64_t until);
    void OwnPropertyChanged(const _XEvent& event);
    void RequestorTook(const _XEvent& event);
    void Serve(const _XEvent& event);
    bool Answer(const _XEvent& event, Xid property);
    bool AnswerMultiple(const _XEvent& event, Xid property);
    void Continue(Send& send);
    void EndSend(size_t index);
    void ExpireSends();
    size_t MostPerRequest() const;

    _XDisplay* display_;
    std::function<uint64_t()> now_;
    Xid window_ = 0;
    Xid clipboard_ = 0, targets_ = 0, timestamp_ = 0, utf8_ = 0, text_ = 0, compound_ = 0,
        incr_ = 0, property_ = 0, stamp_ = 0, multiple_ = 0, manager_ = 0, save_targets_ = 0,
        save_property_ = 0;
    // What we own: the user's text in UTF-8, and in Latin-1 once a requestor asks for STRING.
    // Shared with the transfers in pieces that are still sending it.
    bool owned_ = false;
    Xid owned_since_ = 0;
    std::shared_ptr<const std::string> own_utf8_;
    std::shared_ptr<const std::string> own_latin1_;
    std::vector<std::unique_ptr<Send>> sends_;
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

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dw {

// The requestor's side of one transfer of the X selection's text, apart from Xlib: which form to
// ask the owner for, what each answer means, how much may come, and when to give up. Incremental
// transfers (INCR) that are refused part way, and late answers to a request given up on, are
// drained, so that the owner is not left waiting for us; but only within limits, since an
// owner may send for ever.
class SelectionReader {
public:
    struct Limits {
        size_t most_bytes = 64u << 20;
        uint64_t stall_ms = 1000;  // the longest silence of the owner
        uint64_t answer_ms = 1500; // the longest a transfer may take
        // The longest a refused transfer is drained, from its refusal or, for a late answer,
        // from its first piece; it is drained for no more than most_bytes either.
        uint64_t drain_ms = 2000;
    };
    // The forms of text asked for, best first.
    enum class Target { Utf8String, String, Text };
    // The type of a property the owner wrote.
    enum class Type { Utf8String, String, CompoundText, Incr, Other };
    // NoText: the owner answered, but with something that is no text (a property it never
    // wrote, another type, items of another size).
    enum class Failure { None, TooLarge, Stalled, TooSlow, NoText };

    SelectionReader(Limits limits, uint64_t now);

    Target CurrentTarget() const { return target_; }
    // The owner answered the current request with no property: it has no text of that form.
    void Refused(uint64_t now);
    // The owner answered with a property: `data` is what it holds (complete unless `more`); for
    // INCR, `size_hint` is the lower bound on the size it announces.
    void Replied(uint64_t now, Type type, int format, std::string_view data, bool more,
                 size_t size_hint);
    // A piece of an incremental transfer; the empty one ends it.
    void Piece(uint64_t now, std::string_view data, bool more);
    // While draining: a piece of `bytes`, measured but not fetched; `end` for the empty one.
    void Drained(uint64_t now, size_t bytes, bool end);
    // Stops draining at once: the owner is no longer waited for.
    void Abandon();
    // Gives up on a silent owner, or on one that takes too long.
    void Tick(uint64_t now);

    // Whether pieces are still expected (a property to delete after each).
    bool Incremental() const { return state_ == State::Incremental || state_ == State::Draining; }
    // Whether the pieces that come are thrown away: the answer is already decided.
    bool Draining() const { return state_ == State::Draining; }
    // Whether the answer for the user is decided: text, nothing, or a failure.
    bool Answered() const { return state_ != State::Converting && state_ != State::Incremental; }
    // Whether nothing more is expected from the owner.
    bool Finished() const { return state_ == State::Done; }
    // Whether the drain ended at its limits rather than at the owner's end: what the owner
    // still sends is for nobody.
    bool Abandoned() const { return abandoned_; }
    // When Tick must be called next, if nothing arrives before.
    uint64_t Deadline() const;

    Failure failure() const { return failure_; }
    // The size of a text refused as too large, where the owner told it; 0 where it did not.
    size_t refused_size() const { return refused_size_; }
    // The text in UTF-8, once answered without a failure.
    std::string TakeText();

private:
    enum class State { Converting, Incremental, Draining, Done };

    // Refused part way: what comes is drained.
    void Fail(Failure failure, uint64_t now);
    // A reply that is no text of the form asked for.
    void NotText(uint64_t now);

    Limits limits_;
    State state_ = State::Converting;
    Target target_ = Target::Utf8String;
    Type type_ = Type::Utf8String;
    Failure failure_ = Failure::None;
    uint64_t start_ = 0;
    uint64_t last_ = 0;
    size_t refused_size_ = 0;
    bool wrong_answer_ = false;
    // While draining: since when (unset while a given-up owner has sent nothing) and how much.
    std::optional<uint64_t> drain_since_;
    size_t drained_ = 0;
    bool abandoned_ = false;
    std::string data_;
};

} // namespace dw

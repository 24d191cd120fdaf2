#include "platform/backend/sdl/selection_reader.h"

#include <algorithm>

#include "platform/system/windows1252.h"

namespace dw {
namespace {

// Makes room for `needed` bytes, doubling but never past `most`. std::string's own growth
// doubles past it, which for a text near the limit takes twice its memory.
void Grow(std::string& text, size_t needed, size_t most) {
    if (needed <= text.capacity())
        return;
    std::string bigger;
    bigger.reserve(std::max(needed, std::min(most, text.capacity() * 2)));
    bigger.append(text);
    text.swap(bigger);
}

} // namespace

SelectionReader::SelectionReader(Limits limits, uint64_t now)
    : limits_(limits), start_(now), last_(now) {}

void SelectionReader::Refused(uint64_t now) {
    if (state_ != State::Converting)
        return;
    last_ = now;
    switch (target_) {
    case Target::Utf8String:
        target_ = Target::String;
        break;
    case Target::String:
        target_ = Target::Text;
        break;
    case Target::Text:
        state_ = State::Done;
        // Listed text and handed none over: no form was honest.
        if (wrong_answer_)
            failure_ = Failure::NoText;
        break;
    }
}

void SelectionReader::NotText(uint64_t now) {
    wrong_answer_ = true;
    Refused(now);
}

void SelectionReader::Replied(uint64_t now, Type type, int format, std::string_view data, bool more,
                              size_t size_hint) {
    if (state_ != State::Converting)
        return;
    last_ = now;
    if (type == Type::Incr) {
        state_ = State::Incremental;
        type_ = target_ == Target::String ? Type::String : Type::Utf8String;
        if (size_hint > limits_.most_bytes) {
            refused_size_ = size_hint;
            Fail(Failure::TooLarge, now);
        } else {
            data_.reserve(size_hint);
        }
        return;
    }
    // Text comes in bytes; anything else is no text of this form.
    if (format != 8 || type == Type::Other) {
        NotText(now);
        return;
    }
    type_ = type;
    state_ = State::Done;
    if (more || data.size() > limits_.most_bytes) {
        refused_size_ = data.size();
        failure_ = Failure::TooLarge;
        return;
    }
    data_.assign(data);
}

void SelectionReader::Piece(uint64_t now, std::string_view data, bool more) {
    if (!Incremental())
        return;
    last_ = now;
    if (data.empty() && !more) {
        state_ = State::Done;
        return;
    }
    if (state_ == State::Draining)
        return;
    if (more || data_.size() + data.size() > limits_.most_bytes) {
        // How much more would come is not known.
        refused_size_ = 0;
        Fail(Failure::TooLarge, now);
        return;
    }
    Grow(data_, data_.size() + data.size(), limits_.most_bytes);
    data_.append(data);
}

void SelectionReader::Drained(uint64_t now, size_t bytes, bool end) {
    if (state_ != State::Draining)
        return;
    last_ = now;
    if (!drain_since_)
        drain_since_ = now;
    if (end) {
        state_ = State::Done;
        return;
    }
    drained_ += bytes;
    if (drained_ > limits_.most_bytes || now >= *drain_since_ + limits_.drain_ms)
        Abandon();
}

void SelectionReader::Abandon() {
    if (state_ != State::Draining)
        return;
    state_ = State::Done;
    abandoned_ = true;
}

void SelectionReader::Tick(uint64_t now) {
    if (state_ == State::Done)
        return;
    if (state_ == State::Draining) {
        // A given-up owner that has sent nothing yet is waited for by nobody.
        if (!drain_since_)
            return;
        // A silent owner is left to itself: there is nothing to drain.
        if (now >= last_ + limits_.stall_ms)
            state_ = State::Done;
        else if (now >= *drain_since_ + limits_.drain_ms)
            Abandon();
        return;
    }
    if (now >= last_ + limits_.stall_ms ||
        (state_ == State::Converting && now >= start_ + limits_.answer_ms)) {
        // Given up; a late answer is still taken away, within the drain's limits.
        failure_ = Failure::Stalled;
        state_ = State::Draining;
        drain_since_.reset();
        data_ = {};
        return;
    }
    if (now >= start_ + limits_.answer_ms)
        Fail(Failure::TooSlow, now);
}

uint64_t SelectionReader::Deadline() const {
    const uint64_t stall = last_ + limits_.stall_ms;
    if (state_ == State::Draining)
        return drain_since_ ? std::min(stall, *drain_since_ + limits_.drain_ms) : UINT64_MAX;
    return std::min(stall, start_ + limits_.answer_ms);
}

void SelectionReader::Fail(Failure failure, uint64_t now) {
    failure_ = failure;
    state_ = State::Draining;
    drain_since_ = now;
    data_ = {};
}

std::string SelectionReader::TakeText() {
    if (!Answered() || failure_ != Failure::None)
        return {};
    std::string raw = std::move(data_);
    data_ = {};
    switch (type_) {
    case Type::String:
        return Latin1ToUtf8(raw);
    case Type::CompoundText:
        // Without escape sequences, compound text is Latin-1.
        if (raw.find('\x1B') != std::string::npos)
            return {};
        return Latin1ToUtf8(raw);
    default:
        // As the owner wrote it: what is ill-formed is for the reader of the text to judge.
        return raw;
    }
}

} // namespace dw

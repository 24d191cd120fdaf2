#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace dw {

// The owner's side of one incremental transfer (INCR) of the X selection, apart from Xlib: the
// piece a requestor is handed each time it has taken the one before, the empty piece that ends
// it, and when a requestor that takes nothing more has gone away.
class SelectionSender {
public:
    static constexpr uint64_t kIdleMs = 10000;

    // Whether a text must go in pieces: it does not fit in one request to the server.
    static bool NeedsPieces(size_t size, size_t most_per_request) {
        return size > most_per_request;
    }

    SelectionSender(std::shared_ptr<const std::string> data, size_t piece_size, uint64_t now);

    size_t Size() const { return data_->size(); }
    // The next piece; after the last one, the empty piece, once.
    std::string_view NextPiece(uint64_t now);
    // Whether the empty piece has been handed out: nothing more is owed.
    bool Ended() const { return ended_; }
    bool Idle(uint64_t now) const { return now >= last_ + kIdleMs; }

private:
    std::shared_ptr<const std::string> data_;
    size_t piece_size_;
    size_t offset_ = 0;
    uint64_t last_;
    bool ended_ = false;
};

} // namespace dw

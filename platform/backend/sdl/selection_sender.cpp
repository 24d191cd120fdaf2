/*
 * Cuts a shared text into consecutive views of at most piece_size_ bytes, ending with an empty
 * one.
 */
#include "platform/backend/sdl/selection_sender.h"

#include <algorithm>

namespace dw {

// A piece size of 0 becomes 1, as an empty first piece would end the transfer.
SelectionSender::SelectionSender(std::shared_ptr<const std::string> data, size_t piece_size,
                                 uint64_t now)
    : data_(std::move(data)), piece_size_(std::max<size_t>(piece_size, 1)), last_(now) {}

std::string_view SelectionSender::NextPiece(uint64_t now) {
    last_ = now;
    if (ended_)
        return {};
    const size_t piece = std::min(piece_size_, data_->size() - offset_);
    const std::string_view out(data_->data() + offset_, piece);
    offset_ += piece;
    ended_ = piece == 0;
    return out;
}

} // namespace dw

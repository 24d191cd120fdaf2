/*
 * Caches the widths of a text's prefixes at block boundaries, so that a long text is not measured
 * anew for each question. Entry i of ends_ is the width of the first i + 1 blocks, extended on
 * demand and dropped when the owner or revision changes.
 */
#include "platform/controls/edit_prefix_widths.h"

#include <algorithm>

namespace dw {

void EditPrefixWidths::Follow(const void* owner, uint64_t revision) {
    if (owner != owner_ || revision != revision_) {
        ends_.clear();
        owner_ = owner;
        revision_ = revision;
    }
}

bool EditPrefixWidths::Extend(std::string_view text, const Measure& measure) {
    const size_t start = ends_.size() * kBlock;
    // Only full blocks are stored; the false also ends the callers' loops.
    if (start + kBlock > text.size())
        return false;
    ends_.push_back((ends_.empty() ? 0 : ends_.back()) + measure(text.substr(start, kBlock)));
    return true;
}

int EditPrefixWidths::Width(const void* owner, uint64_t revision, std::string_view text, size_t n,
                            const Measure& measure) {
    Follow(owner, revision);
    n = std::min(n, text.size());
    const size_t blocks = n / kBlock;
    while (ends_.size() < blocks && Extend(text, measure)) {
    }
    const int whole = blocks > 0 ? ends_[blocks - 1] : 0;
    // For two and a half blocks this adds the second entry and a fresh measure of the last half.
    return whole + measure(text.substr(blocks * kBlock, n - blocks * kBlock));
}

std::pair<size_t, int> EditPrefixWidths::BlocksWithin(const void* owner, uint64_t revision,
                                                      std::string_view text, int x,
                                                      const Measure& measure) {
    Follow(owner, revision);
    while ((ends_.empty() || ends_.back() <= x) && Extend(text, measure)) {
    }
    // The widths grow with the prefix (no advance is negative).
    const auto past = std::upper_bound(ends_.begin(), ends_.end(), x);
    // Entries equal to x count as within: ends of 400, 810 and 1230 with x 810 give two blocks and
    // 810.
    const auto blocks = static_cast<size_t>(past - ends_.begin());
    return {blocks * kBlock, blocks > 0 ? ends_[blocks - 1] : 0};
}

} // namespace dw

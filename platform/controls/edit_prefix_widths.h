#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace dw {

// The widths of a long text's prefixes at every block boundary, kept for one revision of one
// text. An edit measures its text from the start for the caret, for the scroll and for the
// paint; with this each asks only for the part past the last boundary, and a pasted text of
// megabytes is measured once.
class EditPrefixWidths {
public:
    static constexpr size_t kBlock = 4096;
    using Measure = std::function<int(std::string_view)>;

    // Forgets what was measured: the font or the masking changed.
    void Reset() {
        ends_.clear();
        owner_ = nullptr;
    }
    // The width of text[0, n). `text` is the whole text of `owner` at `revision`.
    int Width(const void* owner, uint64_t revision, std::string_view text, size_t n,
              const Measure& measure);
    // The longest run of whole blocks from the start that is at most `x` wide: its length in
    // characters, and its width.
    std::pair<size_t, int> BlocksWithin(const void* owner, uint64_t revision, std::string_view text,
                                        int x, const Measure& measure);

private:
    void Follow(const void* owner, uint64_t revision);
    // Measures the next block; false when no whole block is left.
    bool Extend(std::string_view text, const Measure& measure);

    const void* owner_ = nullptr;
    uint64_t revision_ = 0;
    std::vector<int> ends_; // ends_[k]: the width of the first k + 1 blocks
};

} // namespace dw

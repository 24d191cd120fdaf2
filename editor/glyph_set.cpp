/*
 * Each index passed in goes through the header's Wrapped before it is used, so -1 means glyph 7
 * and 8 means glyph 0.
 */
#include "editor/glyph_set.h"

#include <algorithm>

namespace pattern {

void GlyphSet::SetCurrent(int index) {
    current_ = Wrapped(index);
}

bool GlyphSet::IsEmpty(int index) const {
    const Rows& rows = Glyph(index);
    return std::all_of(rows.begin(), rows.end(), [](int v) { return v == 0; });
}

int GlyphSet::LastNotEmpty() const {
    for (int i = kCount - 1; i >= 0; --i)
        if (!IsEmpty(i))
            return i;
    return -1;
}

} // namespace pattern

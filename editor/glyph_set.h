#pragma once

#include <array>

#include "editor/pattern_text.h"

namespace pattern {

// The eight custom characters of a character display (slots 0 to 7 of its character memory),
// each as its eight row values, and which of them the window shows. A value type: the window
// keeps one, and its history keeps copies.
class GlyphSet {
public:
    static constexpr int kCount = 8;

    // Every glyph empty (every row 0), glyph 0 current.
    GlyphSet() = default;

    int Current() const { return current_; }
    // An index outside 0..7 is taken modulo 8, so that Next and Previous wrap.
    void SetCurrent(int index);

    const Rows& Glyph(int index) const { return glyphs_[Wrapped(index)]; }
    void SetGlyph(int index, const Rows& rows) { glyphs_[Wrapped(index)] = rows; }
    const Rows& CurrentGlyph() const { return glyphs_[current_]; }

    // A glyph is empty when every one of its rows is 0.
    bool IsEmpty(int index) const;
    // The highest index of a glyph that is not empty; -1 when all are empty.
    int LastNotEmpty() const;

    bool operator==(const GlyphSet&) const = default;

private:
    static int Wrapped(int index) { return ((index % kCount) + kCount) % kCount; }

    std::array<Rows, kCount> glyphs_{};
    int current_ = 0;
};

} // namespace pattern

#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

// Where the glyphs of a text of source code are: the innermost pairs of braces or brackets
// (`{...}`, `[...]`) that hold at least a glyph's count of numbers.
namespace pattern {

struct GlyphPlaces {
    // The opening brace or bracket of every innermost pair that holds at least `count` numbers
    // (counting those of the pairs inside it), in the order of the text, at most `limit` of
    // them. A pair is innermost when no pair inside it holds as many. A closing brace or
    // bracket that does not match the innermost open one is passed over.
    std::vector<size_t> pairs;
    // Where the text's first '=' is, when no pair was found (else it is not looked for).
    std::optional<size_t> first_equals;
};

GlyphPlaces FindGlyphPlaces(std::string_view text, size_t count, size_t limit);

} // namespace pattern

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dw {

// A face file the program's own font setup would choose, with fontconfig's weight and slant of
// it (FC_WEIGHT_*, FC_SLANT_*).
struct KnownFace {
    std::string file;
    int weight = 0;
    int slant = 0;
};

// The faces that the window itself asks for, "MS Sans Serif", "Arial" and the "sans-serif"
// that stands in for others, as fontconfig picks them from the program's folders; without
// asking it, whose start (its configuration parsed, the folders' caches read) would be most of
// the font work of a start-up. None for another family, a face that is not installed, or
// "MS Sans Serif" when only a scalable face will do.
std::optional<KnownFace> FindKnownFace(std::string_view family, bool bold, bool italic,
                                       bool scalable_only);

// The rules of the program's own font setup, the body of a <fontconfig> element: what the
// table above must agree with.
std::string OwnFontconfigRules();

} // namespace dw

#pragma once

#include "platform/graphics/color.h"

namespace preview {

// The two kinds of backlit display the preview can look like.
enum class Scheme { Green, Blue };

struct SchemeColours {
    TColor backlight;
    // Lit dots, and the frame around the cells that show the current glyph.
    TColor ink;
    // Dots that are off still show faintly against the backlight.
    TColor unlit;
    TColor bezel;
};

SchemeColours ColoursOf(Scheme scheme);

} // namespace preview

#include "editor/display_scheme.h"

namespace preview {

namespace {

constexpr TColor Rgb(int r, int g, int b) {
    return static_cast<TColor>(r | (g << 8) | (b << 16));
}

// A yellow-green backlight with near-black dots, and a blue one with near-white dots. An
// unlit dot is the backlight moved a little towards the ink.
constexpr SchemeColours kGreen{Rgb(0xA6, 0xC8, 0x32), Rgb(0x1C, 0x24, 0x10), Rgb(0x97, 0xB8, 0x2C),
                               Rgb(0x2A, 0x2A, 0x2A)};
constexpr SchemeColours kBlue{Rgb(0x1E, 0x3C, 0xD2), Rgb(0xEC, 0xF2, 0xFF), Rgb(0x2E, 0x4D, 0xDA),
                              Rgb(0x2A, 0x2A, 0x2A)};

} // namespace

SchemeColours ColoursOf(Scheme scheme) {
    return scheme == Scheme::Blue ? kBlue : kGreen;
}

} // namespace preview

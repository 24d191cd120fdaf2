#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "editor/display_line.h"
#include "editor/display_scheme.h"
#include "platform/graphics/color.h"

// Reads a drawn display back: whatever shows it (a raster, a window through the robot) gives
// its pixels in the display's client coordinates.
namespace preview_test {

using PixelAt = std::function<uint32_t(int x, int y)>;

// A raster holds 0x00RRGGBB, a TColor 0x00BBGGRR.
uint32_t Rgb(TColor c);

// A row of a cell's dots as text: '#' a dot all in ink, '.' one all unlit, '?' anything else.
std::string SeenDots(const PixelAt& pixel, int cell, int row,
                     const preview::SchemeColours& colours);
// The same text for a row value (its lowest five bits).
std::string ExpectedDots(int value);
// Whether the 1 px gaps between a cell's dots all show the backlight.
bool GapsShowBacklight(const PixelAt& pixel, int cell, const preview::SchemeColours& colours);
// Whether the 1 px line around a cell's character is all `rgb`.
bool FrameIs(const PixelAt& pixel, int cell, uint32_t rgb);
// The display's two lines as text, '.' an empty cell, with '|' between them.
std::string Content(const preview::DisplayLine& line);

} // namespace preview_test

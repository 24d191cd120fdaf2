/*
 * Turns the pixels of a drawn display into text or a yes or no that a test can compare. The layout
 * functions supply the rectangles, and a rectangle counts as having a colour only if each of its
 * pixels matches. Content is the exception: it reads the cells of the line itself, not pixels.
 */
#include "display_reading.h"

#include "editor/display_geometry.h"

namespace preview_test {

namespace {

// Right and Bottom are exclusive, and an empty rectangle counts as matching.
bool All(const PixelAt& pixel, const TRect& r, uint32_t rgb) {
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x)
            if (pixel(x, y) != rgb)
                return false;
    return true;
}

} // namespace

uint32_t Rgb(TColor c) {
    const auto u = static_cast<uint32_t>(c);
    // Swaps red and blue, keeps green and drops the top byte: 0x00123456 becomes 0x00563412.
    return ((u & 0xFF) << 16) | (u & 0xFF00) | ((u >> 16) & 0xFF);
}

std::string SeenDots(const PixelAt& pixel, int cell, int row,
                     const preview::SchemeColours& colours) {
    std::string s;
    for (int column = 0; column < preview::kDotColumns; ++column) {
        const TRect dot = preview::DotRect(cell, row, column);
        // A dot with even one odd pixel becomes '?', which never occurs in an expected text, so a
        // partly drawn dot fails the comparison.
        s += All(pixel, dot, Rgb(colours.ink))     ? '#'
             : All(pixel, dot, Rgb(colours.unlit)) ? '.'
                                                   : '?';
    }
    return s;
}

std::string ExpectedDots(int value) {
    std::string s;
    for (int column = 0; column < preview::kDotColumns; ++column)
        s += ((value >> (preview::kDotColumns - 1 - column)) & 1) != 0 ? '#' : '.';
    // Column 0 is the highest of the five bits: 1 gives "....#" and 16 gives "#....".
    return s;
}

bool GapsShowBacklight(const PixelAt& pixel, int cell, const preview::SchemeColours& colours) {
    const uint32_t backlight = Rgb(colours.backlight);
    const TRect character = preview::CharacterRect(cell);
    for (int i = 1; i < preview::kDotColumns; ++i) {
        // The gap is the last pixel of each pitch: with a character at x 18 and a pitch of 4, the
        // first gap is x 21.
        const int x = character.Left + i * preview::kDotPitch - 1;
        if (!All(pixel, {x, character.Top, x + 1, character.Bottom}, backlight))
            return false;
    }
    for (int i = 1; i < preview::kDotRows; ++i) {
        const int y = character.Top + i * preview::kDotPitch - 1;
        if (!All(pixel, {character.Left, y, character.Right, y + 1}, backlight))
            return false;
    }
    return true;
}

bool FrameIs(const PixelAt& pixel, int cell, uint32_t rgb) {
    const TRect f = preview::CharacterFrame(cell);
    // Four strips of 1 px along the inner edge of the frame rectangle, sharing their corners.
    return All(pixel, {f.Left, f.Top, f.Right, f.Top + 1}, rgb) &&
           All(pixel, {f.Left, f.Bottom - 1, f.Right, f.Bottom}, rgb) &&
           All(pixel, {f.Left, f.Top, f.Left + 1, f.Bottom}, rgb) &&
           All(pixel, {f.Right - 1, f.Top, f.Right, f.Bottom}, rgb);
}

std::string Content(const preview::DisplayLine& line) {
    std::string s;
    for (int cell = 0; cell < preview::kCells; ++cell) {
        if (cell == preview::kColumns)
            s += '|';
        const int glyph = line.Cell(cell);
        // Works for glyph numbers up to 9, as each must fit in one character.
        s += glyph == preview::kEmpty ? '.' : static_cast<char>('0' + glyph);
    }
    return s;
}

} // namespace preview_test

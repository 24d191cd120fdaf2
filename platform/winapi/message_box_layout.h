#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/geometry.h"

namespace dw {

// The width in pixels of a Windows-1252 text in the box's font.
using TextMeasure = std::function<int(std::string_view)>;

// Breaks a text into the lines the classic box shows: its own line breaks ("\n", "\r\n") are
// kept, and a line wider than `width` breaks after the last space that still fits, the spaces
// at the break dropped. A word wider than `width` alone breaks where it reaches the edge, so
// that none of it is cut off.
// No more than `max_lines` lines are made.
std::vector<std::string> WrapText(std::string_view text, int width, const TextMeasure& measure,
                                  size_t max_lines = SIZE_MAX);

// Where a message box's parts lie in its client area, at 96 dpi: the icon at the top left, the
// wrapped text beside it (centred on the icon's height when it is shorter), and the row of
// 75 x 23 buttons centred under both.
struct MessageBoxLayout {
    static constexpr int kMargin = 11;      // around the icon and text, and under the row
    static constexpr int kIconGap = 13;     // from the icon to the text
    static constexpr int kRowGap = 11;      // from the text or icon to the buttons
    static constexpr int kButtonWidth = 75; // 50 x 14 dialog units in the 8-point font
    static constexpr int kButtonHeight = 23;
    static constexpr int kButtonGap = 6;

    // What the layout is made from. `max_text_width` is the widest a line may be;
    // `min_width` the narrowest the client area may be (so the caption fits above it);
    // `max_height` the highest: a text with more lines shows those that fit, the last one
    // ending in "...".
    struct Input {
        std::string_view text;
        bool icon = false;
        size_t buttons = 1;
        int line_height = 13;
        int max_text_width = 0;
        int min_width = 0;
        int max_height = INT_MAX;
    };
    static MessageBoxLayout Make(const Input& in, const TextMeasure& measure);

    TSize client;
    TRect icon; // empty without one
    TRect text;
    std::vector<std::string> lines;
    int line_height = 0;
    std::vector<TRect> buttons;
};

} // namespace dw

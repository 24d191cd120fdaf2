#pragma once

#include <array>

#include "editor/display_line.h"
#include "editor/display_scheme.h"
#include "editor/pattern_text.h"

class TCanvas;

namespace preview {

using Glyphs = std::array<pattern::Rows, kGlyphs>;

// Everything the display's picture depends on.
struct DisplayPicture {
    const Glyphs& glyphs;
    const DisplayLine& line;
    // The glyph whose cells are framed; -1 for none.
    int current = -1;
    Scheme scheme = Scheme::Green;
    bool cursor_shown = true;
};

// Draws the whole display (bezel, glass, every cell, the frames and the cursor) in client
// coordinates of the canvas. Each row's lowest five bits are its dots, the leftmost worth 16.
void PaintDisplay(TCanvas& canvas, const DisplayPicture& picture);

} // namespace preview

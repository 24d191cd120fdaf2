#pragma once

#include <vector>

#include "platform/graphics/color.h"
#include "platform/graphics/device_context.h"
#include "platform/system/ansi_string.h"
#include "platform/system/geometry.h"

class TCanvas;
class TFont;

namespace dw {

// A caption with '&' accelerator marks: the text shown, and which of its characters is
// underlined (-1: none). "&&" shows one '&'; a '&' at the very end shows nothing.
struct AccelText {
    AnsiString shown;
    int underline = -1;
};
AccelText ParseAccel(const AnsiString& caption);

// Whether `key` (a character code) is the accelerator of `caption`, without regard to case.
bool IsAccel(unsigned key, const AnsiString& caption);

// The size of a caption's shown text in `font`; with `show_accel` false the '&' are text.
TSize AccelTextExtent(const TFont& font, const AnsiString& caption, bool show_accel);

// Draws a caption's shown text at (x, y) in the canvas's font with the brush left clear,
// underlining the accelerator character. Disabled text is embossed: the highlight colour one
// pixel down and right, the shadow colour over it.
void DrawAccelText(TCanvas& canvas, int x, int y, const AnsiString& caption, bool show_accel,
                   bool enabled);
// The same for text already parsed.
void DrawAccelText(TCanvas& canvas, int x, int y, const AccelText& text, bool enabled);
// Draws parsed text once, in one colour, at (x, y) in the context's font (the system font when
// it has none) with a clear background, and underlines its accelerator where the font puts its
// underline. Every accelerator text is drawn by it: labels, buttons and menu items alike.
void DrawAccelTextOnce(const DeviceContext& dc, int x, int y, const AccelText& text, TColor color);

// Breaks shown text into lines no wider than `width` at spaces and line feeds; a word wider
// than `width` has a line of its own. The underline moves into the line that holds it.
std::vector<AccelText> WrapAccelText(const TFont& font, const AccelText& text, int width);

} // namespace dw

#pragma once

#include <string_view>

#include "platform/graphics/device_context.h"
#include "platform/graphics/font_handle.h"

// ExtTextOut's options.
enum : unsigned {
    ETO_OPAQUE = 0x0002,
    ETO_CLIPPED = 0x0004,
    ETO_RTLREADING = 0x0080,
};

namespace dw {

// The font a context draws with: its selected one, or the system font.
const FontHandle& SelectedFont(const DeviceContext& dc);

// Writes `text` with the context's font and text colour, the top-left corner of its cell at
// (x, y), as Windows' ExtTextOut: ETO_OPAQUE fills `rect` with the background colour first,
// ETO_CLIPPED keeps the text inside `rect`, and in the opaque background mode the text's cell
// is filled with the background colour. Right-to-left reading changes nothing for the
// left-to-right scripts of Windows-1252.
void ExtTextOut(const DeviceContext& dc, int x, int y, unsigned options, const TRect* rect,
                std::string_view text);

// A COLORREF (0x00BBGGRR) as a raster pixel (0x00RRGGBB).
uint32_t ColorRefToPixel(uint32_t colorref);

} // namespace dw

#pragma once

#include <cstdint>

#include "platform/graphics/raster.h"
#include "platform/system/geometry.h"

namespace dw {

class FontHandle;

// A device context: where drawing lands (a raster, or nothing for a measuring context), the
// raster position of its (0, 0), the clip in raster coordinates, and the selected objects.
// The window system hands these out (BeginPaint, GetDC); TCanvas draws through them.
struct DeviceContext {
    Raster* raster = nullptr;
    TPoint origin;
    TRect clip;
    const FontHandle* font = nullptr; // nullptr: the system font
    uint32_t text_color = 0;          // 0x00BBGGRR, as COLORREF
    uint32_t bk_color = 0xFFFFFF;
    bool opaque = true; // background mode: OPAQUE or TRANSPARENT
};

} // namespace dw

using HDC = dw::DeviceContext*;

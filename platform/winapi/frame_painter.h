#pragma once

#include "platform/graphics/device_context.h"
#include "platform/winapi/window_record.h"

namespace dw {

// Draws a window's frame in the classic look: the raised outer edge, the sunken client edge,
// and for a captioned window the caption with its gradient, small icon, bold title and the
// three caption buttons.
class FramePainter {
public:
    // `dc` covers the whole window (GetWindowDC). `pressed` is the hit-test code of the caption
    // button drawn pressed, or 0.
    static void Paint(const WindowRecord& window, const DeviceContext& dc, int pressed);
};

} // namespace dw

#pragma once

#include "platform/system/geometry.h"

namespace preview {

// Where the preview opens the first time, in screen coordinates: right of the main window
// when it fits on the work area there, else below it, else over its lower right corner. It
// slides along the main window's edge to stay on the work area, and over the main window it
// is kept on the work area as far as it fits.
TRect PlacePreview(const TRect& main_window, TSize size, const TRect& work_area);

} // namespace preview

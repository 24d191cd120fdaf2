#pragma once

#include "editor/pattern_text.h"

namespace pattern {

// Moves a pattern by one cell; what leaves one edge comes back at the other, so nothing is
// lost. Up and Down move each row's whole value, as Flip does (above 31 too); Left and Right
// rotate each row's lowest five bits and drop the bits above them, as Mirror does.
enum class Roll { Up, Down, Left, Right };

Rows Rolled(const Rows& rows, Roll roll);

} // namespace pattern

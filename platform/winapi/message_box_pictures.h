#pragma once

#include <cstdint>

namespace dw {

// The icon a message box shows left of its text.
enum class MessageBoxIcon { None, Error, Warning, Information, Question };

inline constexpr int kMessageBoxPictureSize = 32;

// The icon's 32 x 32 pixels, 0xAARRGGBB, row by row; nullptr for None. The pictures are the
// program's own, made by tools/make_box_icons.py.
const uint32_t* MessageBoxPicture(MessageBoxIcon icon);

} // namespace dw

#pragma once

#include <string>
#include <string_view>

#include "platform/backend/key.h"

namespace dw {

// The backend names its keys and speaks UTF-8; the Windows calls speak of virtual keys and of
// 8-bit Windows-1252 text. Whatever crosses between them is translated here, and only here.

// The virtual-key code of a key; 0 for Key::None.
int VirtualKeyOf(Key key);
// The key of a virtual-key code; Key::None when no key has it.
Key KeyOfVirtualKey(int vk);

// Typed text: a character that Windows-1252 lacks is not typed.
std::string TypedText(std::string_view utf8);
// The clipboard's text: each character that Windows-1252 lacks becomes '?'.
std::string PastedText(std::string_view utf8);
// Text for the desktop: titles, message boxes, the clipboard, addresses.
std::string DesktopText(std::string_view text);

} // namespace dw

#pragma once

#include <SDL.h>

namespace dw {

// The Windows virtual-key code of a key, or 0 for a key Windows has no code for.
int SdlVirtualKey(const SDL_Keysym& key);

} // namespace dw

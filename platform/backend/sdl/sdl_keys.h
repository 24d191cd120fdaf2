#pragma once

#include <SDL.h>

#include "platform/backend/key.h"

namespace dw {

// The key of an SDL key event, or Key::None for a key the program has no name for.
Key SdlKey(const SDL_Keysym& key);

} // namespace dw

#pragma once

#include <string>

struct SDL_Window;

namespace dw {

// The X server's resource database as text (what xrdb -query shows), read on the window's
// display; empty when the window is not on X11 or the server holds none.
std::string X11ResourceText(SDL_Window* window);

} // namespace dw

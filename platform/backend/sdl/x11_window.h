#pragma once

struct SDL_Window;
union SDL_Event;
struct _XDisplay;

namespace dw {

// What SDL cannot do for a window on X, done on its X window; each does nothing (or answers
// 0 or false) where SDL does not use X11.

// The X window of an SDL window, and the display connection it is on.
unsigned long X11WindowOf(SDL_Window* window);
_XDisplay* X11DisplayOf(SDL_Window* window);
// The X window that one of SDL's window-system events is about.
unsigned long X11EventWindow(const SDL_Event& event);
// Marks a window not yet mapped as a dialog (_NET_WM_WINDOW_TYPE_DIALOG).
void X11MarkAsDialog(SDL_Window* window);
// Restacks a window on top without asking for the activation; false where it cannot.
bool X11Raise(SDL_Window* window);
// Maps a window on top, or unmaps it, without giving it the keyboard (which SDL's show does
// where no window manager runs); false where it cannot.
bool X11Map(SDL_Window* window, bool mapped);

} // namespace dw

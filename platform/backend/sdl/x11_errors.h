#pragma once

namespace dw {

// Makes the X errors that SDL 2 provokes by itself harmless. SDL wakes its own event wait by
// sending an event, through a second connection, to the window that waits; when that window
// is destroyed before the server gets to the event, the server answers BadWindow, and Xlib's
// default handler ends the process with exit code 1, at the latest when SDL closes the
// connection. The handler goes in before SDL starts, so that SDL's own handler hands errors on
// to it and puts it back when SDL quits. Does nothing where Xlib cannot be loaded.
void TolerateStaleWindowErrors();

} // namespace dw

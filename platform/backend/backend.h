#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/key.h"
#include "platform/graphics/raster.h"
#include "platform/system/geometry.h"

namespace dw {

// Modifier bits of an input event.
enum KeyMod : unsigned { kModShift = 1, kModCtrl = 2, kModAlt = 4 };

enum class MouseButton { Left, Right, Middle };

enum class CursorShape {
    Arrow,
    IBeam,
    HandPoint,
    SizeWE,
    SizeNS,
    SizeNWSE,
    SizeNESW,
    SizeAll,
    Wait
};

enum class WindowState { Normal, Minimized, Maximized };

// What became of the desktop's opener: still running, or ended with success or failure.
enum class OpenerState { Running, Opened, Failed };

// Names one top-level window of the backend's. kNoWindow names none; an input event that
// names none is for the first window made (the main one).
enum class WindowId : uint32_t {};
inline constexpr WindowId kNoWindow{};

// What a top-level window is to the desktop.
enum class WindowKind {
    Normal, // an application window with a task-bar entry of its own (the main form)
    Owned,  // stays above its owner, minimises with it; no task-bar entry of its own
    Dialog, // an owned window that is transient for its owner, of the desktop's dialog type,
            // and takes the keyboard as it shows, with or without a window manager
    Popup,  // a menu: no frame, no task-bar entry, above every other window of the program's,
            // never moved or decorated by a window manager, never takes the keyboard
};

// One piece of raw input for a top-level window, which it names. Positions are in that
// window's coordinates (origin at its outer top-left corner, frame included) and, for
// dragging, on the screen. Keys name the window that has the keyboard.
struct InputEvent {
    enum class Type {
        MouseMove,
        MouseDown,
        MouseUp,
        MouseLeave, // the pointer left the window
        KeyDown,    // `key`; `repeat` for auto-repeat
        KeyUp,
        Text,     // `text`, as typed
        Activate, // the window became the active one
        Deactivate,
        Close,     // the user or the system asked the window to close (close box, SIGTERM)
        Moved,     // the window was moved from outside (window manager): `x`, `y` on screen
        Resized,   // the window was resized from outside: `width`, `height`
        Expose,    // the window's contents were lost and must be presented again
        Minimized, // the window was minimised from outside (window manager, task bar)
        Restored,  // the window came back from minimised or maximised from outside
    };
    Type type = Type::MouseMove;
    int x = 0;
    int y = 0;
    int screen_x = 0;
    int screen_y = 0;
    MouseButton button = MouseButton::Left;
    unsigned mods = 0;
    Key key = Key::None;
    bool repeat = false;
    std::string text;
    int width = 0;
    int height = 0;
    WindowId window = kNoWindow;
};

// What a top-level window is created with.
struct TopLevelWindowOptions {
    TRect bounds; // outer rectangle on the screen
    std::string title;
    bool resizable = true;
    int resize_border = 4; // the outer band that sizes the window
    WindowKind kind = WindowKind::Normal;
    WindowId owner = kNoWindow; // for every kind but Normal
};

// The only seam to a real windowing system. It knows nothing of controls or messages. Every
// text that crosses it (typed text, titles, the clipboard, message boxes, addresses) is UTF-8.
class Backend {
public:
    virtual ~Backend() = default;

    // The top-level windows. Each is borderless: the platform draws the frame and caption
    // itself. A window is made hidden; its id stays unique for the backend's life.
    virtual WindowId CreateWindow(const TopLevelWindowOptions& wanted) = 0;
    virtual void DestroyWindow(WindowId window) = 0;
    // Showing a window puts it on top of the program's other windows (a popup above them all)
    // and, but for a popup, gives it the keyboard.
    virtual void ShowWindow(WindowId window, bool visible) = 0;
    // Puts a shown window on top of the program's other windows, a popup's below.
    virtual void RaiseWindow(WindowId window) = 0;
    virtual void SetTitle(WindowId window, const std::string& title) = 0;
    // A 32-bit picture with alpha in the top byte (0xAARRGGBB).
    virtual void SetIcon(WindowId window, int width, int height,
                         const std::vector<uint32_t>& argb) = 0;
    virtual void SetWindowBounds(WindowId window, const TRect& bounds) = 0;
    virtual TRect WindowBounds(WindowId window) const = 0;
    virtual void SetWindowState(WindowId window, WindowState state) = 0;
    virtual TRect WorkArea() const = 0; // where a maximised window goes

    // Where a window's picture lives, for a raster of `width` x `height` to be drawn in place
    // so that a present copies nothing: its first row and the pixels from one row to the next.
    // None when the backend keeps no such picture. The pixels stay valid until the window's
    // next LendPixels or DestroyWindow; Present may move a raster drawn in them elsewhere.
    struct LentPixels {
        uint32_t* pixels = nullptr;
        size_t pitch = 0;
    };
    virtual std::optional<LentPixels> LendPixels(WindowId /*window*/, int /*width*/,
                                                 int /*height*/) {
        return std::nullopt;
    }
    // Shows the given parts of the raster, which covers the whole window. A raster drawn in
    // lent pixels that the backend has to give up meanwhile (the window was resized) is moved,
    // its picture kept, into new lent pixels or storage of its own.
    virtual void Present(WindowId window, Raster& raster, const std::vector<TRect>& dirty) = 0;

    // Waits for the next input event until `deadline` (a Now() value), or for ever without one.
    // Returns false when the deadline passed first.
    virtual bool WaitEvent(InputEvent& event, std::optional<uint64_t> deadline) = 0;
    // Milliseconds since some fixed start.
    virtual uint64_t Now() const = 0;

    // May throw std::runtime_error with a message for the user: a text too large to paste, or
    // an owner that does not hand it over.
    virtual std::string ClipboardText() = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
    // Whether a paste would find text, without fetching it; never throws.
    virtual bool HasClipboardText() = 0;

    // The pointer's shape over every window of the program's.
    virtual void SetCursor(CursorShape shape) = 0;
    // While captured, mouse events arrive even when the pointer is outside the program's
    // windows, for the window that had the pointer when the capture began.
    virtual void CaptureMouse(bool capture) = 0;
    // Puts the pointer at a point of the screen, in the units of the events' screen positions.
    virtual void WarpPointer(TPoint screen) = 0;

    // A modal message box with one OK button.
    virtual void ShowMessageBox(const std::string& caption, const std::string& text) = 0;

    // Hands an address or file to the desktop's opener and returns at once; false when the
    // opener could not be started. Every opener is reaped when it ends, also while the
    // backend waits for input.
    virtual bool OpenDocument(const std::string& address) = 0;
    // The state of the opener that OpenDocument started last; Failed when there is none.
    virtual OpenerState LastOpener() = 0;
};

} // namespace dw

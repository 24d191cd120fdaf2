#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/graphics/raster.h"
#include "platform/system/geometry.h"
#include "platform/winapi/handles.h"

class TControl;
class TEdit;

namespace dw {

class WindowSystem;

// The backend's name of a key that a test gives as a virtual key; throws std::invalid_argument
// when no key has it, so a mistyped key fails the test instead of vanishing as Key::None.
Key TestKey(int vk);

// A message box as the robot reads it off the box's window: its texts (Windows-1252), its lines
// as wrapped, its buttons' captions (with '&' before the access letter) and places on the
// screen, the one with the focus, and the window's place on the screen (in the platform's
// units).
struct MessageBoxView {
    HWND window = nullptr;
    std::string caption;
    std::string text;
    std::vector<std::string> lines;
    std::vector<std::string> buttons;
    std::vector<TRect> button_rects;
    size_t focused = 0;
    TRect bounds;
};

// Drives the window system on a headless backend as a user would: it pushes raw input into
// the backend and pumps the loop until nothing is left to do, so every call returns with the
// reaction painted and presented. Window coordinates are those of the outer top-left corner
// of the main window; the overloads taking a control use its client coordinates. Those, and
// what finds and chooses menu items, need the controls and are in the library of their own
// (dotwright_test_support_controls), so the tests of the layers below link without them.
class Robot {
public:
    // Starts the window system; the destructor shuts it down.
    Robot();
    ~Robot();
    Robot(const Robot&) = delete;
    Robot& operator=(const Robot&) = delete;

    HeadlessBackend& backend() const { return *backend_; }
    WindowSystem& system() const;

    // Runs the loop until it is idle.
    void Pump();

    // A point of a control's client area in window coordinates.
    TPoint At(const TControl& control, int x, int y) const;
    TPoint Centre(const TControl& control) const;

    void Move(TPoint p, unsigned mods = 0);
    void Press(TPoint p, MouseButton button = MouseButton::Left, unsigned mods = 0);
    void Release(TPoint p, MouseButton button = MouseButton::Left, unsigned mods = 0);
    // Move, press and release. When the press would make a double click with the previous one,
    // the clock first moves past the double-click time, so two calls are two single clicks.
    void Click(TPoint p, MouseButton button = MouseButton::Left, unsigned mods = 0);
    void DoubleClick(TPoint p);
    void Click(const TControl& control, int x, int y) { Click(At(control, x, y)); }
    void Click(const TControl& control) { Click(Centre(control)); }
    void RightClick(TPoint p) { Click(p, MouseButton::Right); }

    // Keys are given as virtual keys; one that no key of the backend has throws.
    void KeyDown(int vk, unsigned mods = 0, bool repeat = false);
    void KeyUp(int vk, unsigned mods = 0);
    // Down and up, with the modifier keys pressed around it as a keyboard would.
    void Key(int vk, unsigned mods = 0);
    // Each character (of Windows-1252, as the edits hold it) as a keyboard would send it: a key
    // (where one exists) and its text. '\b', '\t', '\r' and '\x1b' are the keys Backspace, Tab,
    // Enter and Escape.
    void Type(const std::string& text);
    // Puts `text` (Windows-1252, as Type takes it) on the clipboard and presses Shift+Insert.
    // backend().SetClipboardText puts a desktop's UTF-8 there.
    void Paste(const std::string& text);
    // Opens an edit's context menu with a right click and chooses the item of that caption
    // ("Paste", "Select All" ...); throws when the menu or the item is missing.
    void ChooseFromContextMenu(const TEdit& edit, const std::string& caption);

    // Menus, the window menu and every other: whether one is open; where the item of a
    // caption (its '&' and shortcut left out) of an open level lies, in window coordinates.
    bool MenuOpen() const;
    std::optional<TRect> MenuItem(int level, const std::string& caption) const;
    // Clicks the items of a path through the open menu and its submenus, a caption a level
    // ({"Pattern", "Copy as hex"}); throws when an item is missing or greyed.
    void ChooseFromMenu(const std::vector<std::string>& path);
    // Opens the window menu of the main window by a click on its icon.
    void OpenWindowMenu();
    void ChooseFromWindowMenu(const std::vector<std::string>& path);

    // Moves the virtual clock, firing every timer at the moment it falls due.
    void Advance(uint64_t ms);

    // The message box on top, if one is open.
    std::optional<MessageBoxView> OpenMessageBox() const;
    // What the robot does, as a user who reads the box, when the loop waits while a message
    // box is open: `answer` is called with the box, each time the loop waits, and gives input
    // (keys, clicks, a move of the clock), which the loop takes after it returns. Giving
    // nothing fails the test. Without an answer the robot presses Enter. nullptr restores that.
    void AnswerMessageBoxes(std::function<void(const MessageBoxView&)> answer) {
        answer_ = std::move(answer);
    }
    // Every message box that was open when the loop waited, in the order they showed.
    const std::vector<MessageBoxView>& MessageBoxes() const { return boxes_; }
    // Clicks the button of that caption ('&' included) of the open box; throws without one.
    void ClickMessageBoxButton(const std::string& caption);

    // What the user sees at a point of the main window's coordinates: the main window's pixel,
    // or that of a window of the program's above it or beside it (an open menu).
    uint32_t Pixel(int x, int y) const;
    uint32_t Pixel(const TControl& control, int x, int y) const;
    // The main window's own picture.
    const Raster& Snapshot() const;

    // Every top-level window, not just the main one. Positions are in the backend's pixels, as
    // everywhere here: in a window's coordinates (its outer top-left corner) or on the screen.
    // The backend's window of a window (of its root), kNoWindow when it has none.
    WindowId Window(HWND hwnd) const;
    // The topmost shown popup (an open menu level), and the first window of a title; kNoWindow
    // when there is none.
    WindowId TopmostPopup() const { return backend_->TopmostPopup(); }
    WindowId WindowTitled(const std::string& title) const { return backend_->FindByTitle(title); }
    // Its place on the screen, in the platform's units, and its own picture.
    TRect Place(WindowId window) const { return backend_->WindowBounds(window); }
    const Raster& Picture(WindowId window) const { return backend_->Screen(window); }
    uint32_t Pixel(WindowId window, int x, int y) const;
    // The pointer in a window's coordinates, or on the screen; the event goes to the window
    // that a display server would give it to.
    void MoveIn(WindowId window, TPoint p, unsigned mods = 0);
    void ClickIn(WindowId window, TPoint p, MouseButton button = MouseButton::Left,
                 unsigned mods = 0);
    void ClickOnScreen(TPoint screen, MouseButton button = MouseButton::Left, unsigned mods = 0);
    // Keys (Key, Type) go to the window that has the keyboard, whichever window that is.

private:
    void Push(InputEvent event);
    void PushIn(WindowId window, InputEvent event);

    struct LastPress {
        uint64_t time;
        TPoint where;
    };

    bool WhenIdle();

    HeadlessBackend* backend_ = nullptr;
    std::optional<LastPress> last_press_;
    std::function<void(const MessageBoxView&)> answer_;
    std::vector<MessageBoxView> boxes_;
    std::set<HWND> seen_;
    int looks_ = 0;          // at the box seen last
    bool answering_ = false; // inside an answer, input is queued and not pumped
};

// A control's client area cut out of the presented picture.
Raster ClientPicture(const Robot& robot, const TControl& control);

} // namespace dw

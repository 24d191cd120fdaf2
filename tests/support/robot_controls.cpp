/*
 * Turns controls and menu captions into points relative to the backend window's corner, then
 * clicks or reads pixels there. A control's point goes from client to screen to window
 * coordinates; a menu item is found by caption in one of the tracker's levels, and its rectangle
 * takes the same route. A menu must therefore be open before its items can be found, and a choice
 * that cannot be made throws std::runtime_error.
 */
#include "tests/support/robot.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/controls/control.h"
#include "platform/controls/edit.h"
#include "platform/controls/edit_context_menu.h"
#include "platform/graphics/accel_text.h"
#include "platform/winapi/menu_calls.h"
#include "platform/winapi/menu_tracker.h"
#include "platform/winapi/window.h"
#include "platform/winapi/window_system.h"

// What the robot does with controls and the controls' menus; the tests of the layers below
// link without it.

namespace dw {
namespace {

// The position of the item of a caption in a menu, or -1.
int PositionOf(HMENU menu, const std::string& caption) {
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        const UINT pos = static_cast<UINT>(i);
        if (GetMenuState(menu, pos, MF_BYPOSITION) & MF_SEPARATOR)
            continue;
        char text[256];
        GetMenuStringA(menu, pos, text, sizeof text, MF_BYPOSITION);
        std::string shown = ParseAccel(text).shown;
        // Only the text before a tab counts, so "Copy\tCtrl+C" matches "Copy"; with no tab, find
        // gives npos and substr keeps the whole text. The first match wins.
        if (shown.substr(0, shown.find('\t')) == caption)
            return i;
    }
    return -1;
}

} // namespace

// With the window's corner at (100, 50), a screen point of (150, 90) becomes (50, 40).
TPoint Robot::At(const TControl& control, int x, int y) const {
    const TPoint screen = control.ClientToScreen({x, y});
    const TRect window = backend_->WindowBounds();
    return {screen.x - window.Left, screen.y - window.Top};
}

TPoint Robot::Centre(const TControl& control) const {
    return At(control, control.ClientWidth() / 2, control.ClientHeight() / 2);
}

void Robot::ChooseFromContextMenu(const TEdit& edit, const std::string& caption) {
    RightClick(Centre(edit));
    if (edit.ContextMenu() == nullptr)
        throw std::runtime_error("robot: the context menu did not open");
    // A greyed item is clicked all the same, as a user may: the menu stays open.
    const std::optional<TRect> item = MenuItem(0, caption);
    if (!item)
        throw std::runtime_error("robot: the context menu has no item '" + caption + "'");
    Click({(item->Left + item->Right) / 2, (item->Top + item->Bottom) / 2});
}

// Gives nullopt when there is no tracker, the level is out of range or no caption matches, so
// callers choose how to fail.
std::optional<TRect> Robot::MenuItem(int level, const std::string& caption) const {
    const MenuTracker* menu = system().menu_tracker();
    if (menu == nullptr || level < 0 || level >= menu->Levels())
        return std::nullopt;
    const int i = PositionOf(menu->LevelMenu(level), caption);
    if (i < 0)
        return std::nullopt;
    const TRect r = menu->ItemRect(level, i);
    // The item's rectangle is relative to its level's window. Only the corner is converted; width
    // and height carry over unchanged.
    POINT p{r.Left, r.Top};
    ClientToScreen(menu->LevelWindow(level), &p);
    const TRect window = backend_->WindowBounds();
    return Bounds(p.x - window.Left, p.y - window.Top, r.Width(), r.Height());
}

void Robot::ChooseFromMenu(const std::vector<std::string>& path) {
    for (size_t step = 0; step < path.size(); ++step) {
        const int level = static_cast<int>(step);
        // Fetched afresh at each step, because the click before may have changed the open levels:
        // for {"File", "Open"}, "Open" is sought in level 1 after "File" is clicked in level 0.
        const MenuTracker* menu = system().menu_tracker();
        if (menu == nullptr || !menu->IsOpen() || level >= menu->Levels())
            throw std::runtime_error("robot: no menu open for '" + path[step] + "'");
        const HMENU m = menu->LevelMenu(level);
        const int i = PositionOf(m, path[step]);
        if (i < 0)
            throw std::runtime_error("robot: the menu has no item '" + path[step] + "'");
        // Unlike ChooseFromContextMenu, this refuses a greyed item instead of clicking it.
        if (GetMenuState(m, static_cast<UINT>(i), MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED))
            throw std::runtime_error("robot: the menu item '" + path[step] + "' is greyed");
        // Dereferenced unchecked because the same lookup has just succeeded, with no click in
        // between.
        const TRect item = *MenuItem(level, path[step]);
        Click({(item.Left + item.Right) / 2, (item.Top + item.Bottom) / 2});
    }
}

void Robot::ChooseFromWindowMenu(const std::vector<std::string>& path) {
    OpenWindowMenu();
    ChooseFromMenu(path);
}

uint32_t Robot::Pixel(const TControl& control, int x, int y) const {
    const TPoint p = At(control, x, y);
    return Pixel(p.x, p.y);
}

// Reads pixel by pixel in client coordinates, so (0, 0) of the raster is the control's client
// origin.
Raster ClientPicture(const Robot& robot, const TControl& control) {
    const int w = control.ClientWidth(), h = control.ClientHeight();
    Raster out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            out.SetPixel(x, y, robot.Pixel(control, x, y));
    return out;
}

} // namespace dw

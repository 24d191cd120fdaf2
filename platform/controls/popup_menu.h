#pragma once

#include <memory>
#include <vector>

#include "platform/controls/menu_level.h"
#include "platform/winapi/menu_tracker.h"

class TFont;

namespace dw {

// The popup menu control: the one that shows every menu, the edit's context menu and the
// window menu alike, with its submenus. Its levels are popup windows on the screen, owned by
// the top-level window the menu is for, each placed as the classic platform places it on the
// work area. While it is open the first level holds the mouse capture
// and takes the keys, so nothing else in the window sees them: a click outside every level
// closes them all and goes no further. The focus stays where it was.
class PopupMenu : public MenuTracker {
public:
    // Milliseconds the pointer rests on an item before its submenu opens.
    static constexpr UINT kSubmenuDelay = 400;

    // Makes the window system's menu tracker one of these, unless it has one.
    static void Install();

    PopupMenu();
    ~PopupMenu() override;
    PopupMenu(const PopupMenu&) = delete;
    PopupMenu& operator=(const PopupMenu&) = delete;

    void Open(Request request) override;
    void Close() override;
    bool IsOpen() const override { return depth_ > 0; }
    HWND Owner() const override { return request_.owner; }
    int Levels() const override { return depth_; }
    HMENU LevelMenu(int level) const override;
    HWND LevelWindow(int level) const override;
    int Hot(int level) const override;
    TRect ItemRect(int level, int position) const override;

private:
    LRESULT Proc(int level, HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);
    MenuLevel& Level(int level) const { return *levels_[static_cast<size_t>(level)]; }
    MenuLevel& Deepest() const { return Level(depth_ - 1); }
    // Shows `menu` as level `level`: the first at a point of the screen, a submenu beside item
    // `position` of the level above.
    bool ShowLevel(int level, HMENU menu, int position, TPoint at, bool keyboard);
    void OpenSubmenu(int level, bool keyboard);
    void CloseFrom(int level);
    // A level and an item of it; -1 for none.
    struct Spot {
        int level = -1;
        int item = -1;
    };
    // The level and item under a point of the screen; level -1 outside them all.
    Spot ItemUnder(TPoint screen) const;
    void Step(int direction);
    // Makes the deepest level's first (or last) usable item the hot one.
    void HighlightFirst();
    void HighlightLast();
    void Choose(int level, int index, bool keyboard);
    void Key(WPARAM vk);
    void Letter(unsigned char c);
    void Mouse(UINT msg, TPoint screen);
    void Hover(int level, int index);

    std::unique_ptr<TFont> font_;
    std::vector<std::unique_ptr<MenuLevel>> levels_;
    int depth_ = 0;
    Request request_;
    uint64_t opened_at_ = 0;
    // Where the pointer was last seen, on the screen: the window system repeats a move at the
    // same place whenever windows change, and that must not take the hot item from the keys.
    TPoint pointer_{};
    int pending_level_ = -1; // the level whose hot item's submenu the timer opens
};

} // namespace dw

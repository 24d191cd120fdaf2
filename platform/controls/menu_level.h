#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/system/geometry.h"
#include "platform/winapi/menu_calls.h"
#include "platform/winapi/window.h"

class TFont;

namespace dw {

class FontHandle;

// One open level of a popup menu: a popup window of its own, owned by the top-level window
// the menu is for, that shows the items of one menu, read when it opens, and which of them is
// hot. It lies on the screen, wherever the work area has room for it.
class MenuLevel {
public:
    struct Item {
        std::string caption;  // '&' marks the access letter
        std::string shortcut; // what followed a tab
        UINT id = 0;
        HMENU submenu = nullptr;
        bool separator = false;
        bool enabled = true;
        bool checked = false;
        bool radio = false;
        bool is_default = false; // drawn in bold: what a double click on the menu's opener does
    };

    static constexpr int kItemHeight = 17;
    static constexpr int kSeparatorHeight = 9;
    static constexpr int kBorder = 3;
    // Room left of the captions for a check mark, and right of them for a submenu's arrow.
    static constexpr int kGutter = 17;
    static constexpr int kShortcutGap = 12;

    // Makes the level's window, owned by `root`, handing its messages to `proc`.
    MenuLevel(HWND root, WNDPROC proc, const TFont& font);
    ~MenuLevel();
    MenuLevel(const MenuLevel&) = delete;
    MenuLevel& operator=(const MenuLevel&) = delete;

    HWND Handle() const { return hwnd_; }
    HWND Root() const { return root_; }
    HMENU Menu() const { return menu_; }
    // Reads the items of `menu` and works out the size they need.
    void Load(HMENU menu);
    // Shows the level with its top-left corner at `at`, on the screen.
    void Show(TPoint at);
    void Hide();
    bool Shown() const { return shown_; }

    const std::vector<Item>& Items() const { return items_; }
    int Count() const { return static_cast<int>(items_.size()); }
    // Whether the item can be chosen: not a separator, not greyed.
    bool Usable(int index) const;
    // Whether the pointer can highlight it: any item but a separator, greyed ones too.
    bool Highlightable(int index) const;
    TSize Size() const { return size_; }
    // In the level's client coordinates.
    TRect ItemRect(int index) const;
    int ItemAt(TPoint client) const;
    // The level's rectangle on the screen.
    TRect Place() const { return place_; }

    int Hot() const { return hot_; }
    void SetHot(int index);

    void Paint();

private:
    void PaintItem(const DeviceContext& dc, int index) const;
    const FontHandle* FontOf(const Item& item) const;

    HWND hwnd_ = nullptr;
    HWND root_ = nullptr;
    const TFont& font_;
    std::unique_ptr<TFont> bold_; // the default item's font, made when a menu has one
    HMENU menu_ = nullptr;
    std::vector<Item> items_;
    TSize size_;
    TRect place_;
    int hot_ = -1;
    bool shown_ = false;
};

} // namespace dw

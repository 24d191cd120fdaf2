#pragma once

#include <string>
#include <vector>

#include "platform/controls/menu_level.h"
#include "platform/system/geometry.h"
#include "platform/winapi/menu_calls.h"
#include "platform/winapi/window.h"

namespace dw {

// The context menu of an edit control, shown by the popup menu control. The focus stays with
// the edit. Choosing an item posts the item's message to the edit, as the menu's command
// would.
class EditContextMenu {
public:
    struct Item {
        std::string caption; // '&' marks the mnemonic; empty for a separator
        UINT message = 0;
        WPARAM wparam = 0;
        LPARAM lparam = 0;
        bool enabled = true;
    };

    EditContextMenu() = default;
    ~EditContextMenu();
    EditContextMenu(const EditContextMenu&) = delete;
    EditContextMenu& operator=(const EditContextMenu&) = delete;

    // Opens at a point on the screen, inside the top-level window of `owner`.
    void Open(HWND owner, TPoint screen, std::vector<Item> items);
    void Close();
    bool IsOpen() const;
    HWND Handle() const;
    // The hot item, or -1.
    int Hot() const;
    // Where the item of this caption (its '&' left out) lies in the menu's client area; an
    // empty rectangle when there is no such item.
    TRect ItemRectOf(const std::string& caption) const;

    static constexpr int kItemHeight = MenuLevel::kItemHeight;
    static constexpr int kSeparatorHeight = MenuLevel::kSeparatorHeight;
    static constexpr int kBorder = MenuLevel::kBorder;
    static constexpr int kGutter = MenuLevel::kGutter;

private:
    // Makes the menu, or brings the one made before up to date when its items are the same.
    void Build(const std::vector<Item>& items);

    HMENU menu_ = nullptr;
    std::vector<Item> items_;
};

} // namespace dw

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/system/geometry.h"
#include "platform/winapi/window.h"

class TFont;

namespace dw {

// The popup menu of an edit control. It is a child window of the top-level window, raised
// above everything in it, that holds the mouse capture while it is open: a click outside closes
// it, a click on an item chooses it. The focus stays with the edit, which hands it its keys.
// Choosing an item posts the item's message to the edit, as the menu's command would.
class EditContextMenu {
public:
    struct Item {
        std::string caption; // '&' marks the mnemonic; empty for a separator
        UINT message = 0;
        WPARAM wparam = 0;
        LPARAM lparam = 0;
        bool enabled = true;
    };

    EditContextMenu();
    ~EditContextMenu();
    EditContextMenu(const EditContextMenu&) = delete;
    EditContextMenu& operator=(const EditContextMenu&) = delete;

    // Opens at a point on the screen, inside the top-level window of `owner`.
    void Open(HWND owner, TPoint screen, std::vector<Item> items);
    void Close();
    bool IsOpen() const { return open_; }
    HWND Handle() const { return hwnd_; }
    // The hot item, or -1.
    int Hot() const { return hot_; }
    // Where the item of this caption (its '&' left out) lies in the menu's client area; an
    // empty rectangle when there is no such item.
    TRect ItemRectOf(const std::string& caption) const;

    // Keys and characters of the edit while the menu is open.
    void Key(int vk);
    void Char(unsigned char c);

    static constexpr int kItemHeight = 17;
    static constexpr int kSeparatorHeight = 9;
    static constexpr int kBorder = 3;
    // Room left of the captions for a check mark, and right of them.
    static constexpr int kGutter = 17;

private:
    LRESULT Proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);
    void Paint();
    int ItemAt(TPoint client) const;
    TRect ItemRect(int index) const;
    TSize Extent() const;
    void SetHot(int index);
    void Step(int direction);
    void Choose(int index);

    HWND hwnd_ = nullptr;
    HWND owner_ = nullptr;
    std::vector<Item> items_;
    std::unique_ptr<TFont> font_;
    int hot_ = -1;
    bool open_ = false;
};

} // namespace dw

#include "platform/controls/edit_context_menu.h"

#include <algorithm>

#include "platform/graphics/font.h"
#include "platform/graphics/font_handle.h"
#include "platform/system/ansi_string.h"
#include "platform/winapi/gdi.h"
#include "platform/winapi/virtual_keys.h"

namespace dw {
namespace {

std::string Shown(const std::string& caption) {
    std::string s;
    for (const char c : caption)
        if (c != '&')
            s += c;
    return s;
}

char Mnemonic(const std::string& caption) {
    const size_t at = caption.find('&');
    return at + 1 < caption.size()
               ? static_cast<char>(UpperChar(static_cast<unsigned char>(caption[at + 1])))
               : '\0';
}

} // namespace

EditContextMenu::EditContextMenu() : font_(std::make_unique<TFont>()) {}

EditContextMenu::~EditContextMenu() {
    if (hwnd_ && IsWindow(hwnd_)) {
        if (GetCapture() == hwnd_)
            ReleaseCapture();
        DestroyWindow(hwnd_);
    }
}

TSize EditContextMenu::Extent() const {
    int text = 0;
    int height = 2 * kBorder;
    const FontHandle* font = font_->Handle();
    for (const Item& item : items_) {
        height += item.caption.empty() ? kSeparatorHeight : kItemHeight;
        if (font)
            text = std::max(text, font->TextWidth(Shown(item.caption)));
    }
    return {2 * kBorder + 2 * kGutter + text, height};
}

TRect EditContextMenu::ItemRect(int index) const {
    const TSize size = Extent();
    int top = kBorder;
    for (int i = 0; i < index; ++i)
        top += items_[static_cast<size_t>(i)].caption.empty() ? kSeparatorHeight : kItemHeight;
    const int h =
        items_[static_cast<size_t>(index)].caption.empty() ? kSeparatorHeight : kItemHeight;
    return {kBorder, top, size.cx - kBorder, top + h};
}

TRect EditContextMenu::ItemRectOf(const std::string& caption) const {
    for (size_t i = 0; i < items_.size(); ++i) {
        std::string shown;
        for (const char c : items_[i].caption)
            if (c != '&')
                shown += c;
        if (!items_[i].caption.empty() && shown == caption)
            return ItemRect(static_cast<int>(i));
    }
    return {};
}

int EditContextMenu::ItemAt(TPoint p) const {
    for (int i = 0; i < static_cast<int>(items_.size()); ++i)
        if (ItemRect(i).Contains(p))
            return i;
    return -1;
}

void EditContextMenu::Open(HWND owner, TPoint screen, std::vector<Item> items) {
    Close();
    const HWND root = GetAncestor(owner, GA_ROOT);
    if (root == nullptr)
        return;
    if (hwnd_ && (!IsWindow(hwnd_) || GetParent(hwnd_) != root)) {
        if (IsWindow(hwnd_))
            DestroyWindow(hwnd_);
        hwnd_ = nullptr;
    }
    if (!hwnd_) {
        hwnd_ = CreateWindowExA(
            0, nullptr, "", WS_CHILD | WS_CLIPSIBLINGS, 0, 0, 0, 0, root,
            [this](HWND h, UINT m, WPARAM w, LPARAM l) { return Proc(h, m, w, l); });
        if (!hwnd_)
            return;
    }
    owner_ = owner;
    items_ = std::move(items);
    hot_ = -1;
    const TSize size = Extent();
    RECT area;
    GetClientRect(root, &area);
    POINT p = screen;
    ScreenToClient(root, &p);
    // Opens to the right and below the point where it fits, else to the left or above it.
    int x = p.x + size.cx > area.Right ? p.x - size.cx : p.x;
    int y = p.y + size.cy > area.Bottom ? p.y - size.cy : p.y;
    x = std::max(x, 0);
    y = std::max(y, 0);
    SetWindowPos(hwnd_, HWND_TOP, x, y, size.cx, size.cy, SWP_NOACTIVATE);
    ShowWindow(hwnd_, SW_SHOWNA);
    open_ = true;
    SetCapture(hwnd_);
}

void EditContextMenu::Close() {
    if (!open_)
        return;
    open_ = false;
    hot_ = -1;
    if (IsWindow(hwnd_)) {
        if (GetCapture() == hwnd_)
            ReleaseCapture();
        ShowWindow(hwnd_, SW_HIDE);
    }
}

void EditContextMenu::SetHot(int index) {
    if (index == hot_)
        return;
    hot_ = index;
    InvalidateRect(hwnd_, nullptr, TRUE);
}

void EditContextMenu::Step(int direction) {
    const int n = static_cast<int>(items_.size());
    int i = hot_;
    for (int k = 0; k < n; ++k) {
        i = i < 0 ? (direction > 0 ? 0 : n - 1) : (i + direction + n) % n;
        const Item& item = items_[static_cast<size_t>(i)];
        if (!item.caption.empty() && item.enabled) {
            SetHot(i);
            return;
        }
    }
}

void EditContextMenu::Choose(int index) {
    if (index < 0 || index >= static_cast<int>(items_.size()))
        return;
    const Item item = items_[static_cast<size_t>(index)];
    if (item.caption.empty() || !item.enabled)
        return;
    Close();
    // Posted, so the edit may be freed by what the command sets off without the menu running.
    PostMessageA(owner_, item.message, item.wparam, item.lparam);
}

void EditContextMenu::Key(int vk) {
    switch (vk) {
    case VK_UP:
        Step(-1);
        break;
    case VK_DOWN:
        Step(1);
        break;
    case VK_RETURN:
        if (hot_ >= 0)
            Choose(hot_);
        else
            Close();
        break;
    case VK_ESCAPE:
        Close();
        break;
    default:
        break;
    }
}

void EditContextMenu::Char(unsigned char c) {
    const char key = static_cast<char>(UpperChar(c));
    for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
        const Item& item = items_[static_cast<size_t>(i)];
        if (item.enabled && !item.caption.empty() && Mnemonic(item.caption) == key) {
            Choose(i);
            return;
        }
    }
}

void EditContextMenu::Paint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd_, &ps);
    if (dc) {
        RECT r;
        GetClientRect(hwnd_, &r);
        FillRect(dc, &r, clMenu);
        DrawEdge(dc, &r, EDGE_RAISED, BF_RECT);
        DeviceContext d = *dc;
        d.font = font_->Handle();
        d.opaque = false;
        const int text_height = d.font ? d.font->Height() : 13;
        for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
            const Item& item = items_[static_cast<size_t>(i)];
            RECT ir = ItemRect(i);
            if (item.caption.empty()) {
                const int mid = (ir.Top + ir.Bottom) / 2 - 1;
                RECT dark{ir.Left, mid, ir.Right, mid + 1};
                RECT light{ir.Left, mid + 1, ir.Right, mid + 2};
                FillRect(&d, &dark, clBtnShadow);
                FillRect(&d, &light, clBtnHighlight);
                continue;
            }
            const bool hot = i == hot_;
            if (hot)
                FillRect(&d, &ir, clHighlight);
            const int x = ir.Left + kGutter;
            const int y = ir.Top + (ir.Height() - text_height) / 2;
            const std::string text = Shown(item.caption);
            if (!item.enabled) {
                d.text_color = static_cast<uint32_t>(ColorToRGB(clBtnHighlight));
                ExtTextOut(d, x + 1, y + 1, 0, nullptr, text);
                d.text_color = static_cast<uint32_t>(ColorToRGB(clBtnShadow));
            } else {
                d.text_color =
                    static_cast<uint32_t>(ColorToRGB(hot ? clHighlightText : clMenuText));
            }
            ExtTextOut(d, x, y, 0, nullptr, text);
        }
    }
    EndPaint(hwnd_, &ps);
}

LRESULT EditContextMenu::Proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
    const TPoint p{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
    switch (msg) {
    case WM_PAINT:
        Paint();
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_MOUSEMOVE:
        if (open_) {
            const int i = ItemAt(p);
            const bool usable = i >= 0 && !items_[static_cast<size_t>(i)].caption.empty() &&
                                items_[static_cast<size_t>(i)].enabled;
            SetHot(usable ? i : -1);
        }
        return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK: {
        RECT r;
        GetClientRect(hwnd, &r);
        if (!r.Contains(p))
            Close();
        return 0;
    }
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
        if (open_)
            Choose(ItemAt(p));
        return 0;
    case WM_CAPTURECHANGED:
    case WM_CANCELMODE:
        if (open_ && GetCapture() != hwnd)
            Close();
        return 0;
    default:
        return DefWindowProcA(hwnd, msg, wparam, lparam);
    }
}

} // namespace dw

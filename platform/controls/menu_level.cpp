/*
 * Turns one menu into a list of items, measures them and paints them into a popup window that is
 * shown without being activated. Load must come first, since it fills the items and the size that
 * Show places the window by; Hide keeps the window, so another Load can reuse it. Painting, hit
 * testing and invalidation take their rows from one calculation over the item heights, so they
 * agree. A change of the hot item only marks the rows concerned, and the next paint reads the new
 * state.
 */
#include "platform/controls/menu_level.h"

#include <algorithm>

#include "platform/graphics/accel_text.h"
#include "platform/graphics/font.h"
#include "platform/graphics/font_handle.h"
#include "platform/winapi/gdi.h"

namespace dw {
namespace {

// The classic 7 x 7 check mark and 6 x 6 radio dot, one string a row.
constexpr const char* kCheck[] = {"......#", ".....##", "#...###", "##.###.",
                                  "#####..", ".###...", "..#...."};
constexpr const char* kRadio[] = {".####.", "######", "######", "######", "######", ".####."};

template <size_t N>
void Stamp(DeviceContext d, int x, int y, const char* const (&rows)[N], TColor color) {
    for (size_t r = 0; r < N; ++r)
        for (int c = 0; rows[r][c] != '\0'; ++c)
            if (rows[r][c] == '#') {
                RECT px = Bounds(x + c, y + static_cast<int>(r), 1, 1);
                FillRect(&d, &px, color);
            }
}

// A right-pointing triangle, 4 wide and 7 high, its point at the right.
void Arrow(DeviceContext d, int x, int y, TColor color) {
    // Each column starts one pixel lower and is two shorter than the one before: heights 7, 5, 3
    // and 1.
    for (int i = 0; i < 4; ++i) {
        RECT col = Bounds(x + i, y + i, 1, 7 - 2 * i);
        FillRect(&d, &col, color);
    }
}

} // namespace

// The window starts hidden and without a size, because the extent is known only after Load. The
// font is kept by reference, so it must outlive the level.
MenuLevel::MenuLevel(HWND root, WNDPROC proc, const TFont& font) : root_(root), font_(font) {
    hwnd_ = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, nullptr, "", WS_POPUP, 0, 0, 0, 0,
                            root, std::move(proc));
}

// Destroying the root also destroys the windows it owns, so the handle may already be dead here.
MenuLevel::~MenuLevel() {
    if (hwnd_ != nullptr && IsWindow(hwnd_))
        DestroyWindow(hwnd_);
}

void MenuLevel::Load(HMENU menu) {
    menu_ = menu;
    items_.clear();
    hot_ = -1;
    // The count is -1 for a handle that is no menu; clamping it gives an empty level.
    const int n = std::max(GetMenuItemCount(menu), 0);
    int caption_width = 0, shortcut_width = 0;
    int height = 2 * kBorder;
    for (int i = 0; i < n; ++i) {
        const UINT pos = static_cast<UINT>(i);
        const UINT state = GetMenuState(menu, pos, MF_BYPOSITION);
        Item item;
        item.separator = (state & MF_SEPARATOR) != 0;
        item.enabled = (state & (MF_GRAYED | MF_DISABLED)) == 0;
        item.checked = (state & MF_CHECKED) != 0;
        item.radio = (state & MFT_RADIOCHECK) != 0;
        item.is_default = (state & MF_DEFAULT) != 0 && !item.separator;
        // Made at the first default item and kept for later loads. It must exist before FontOf is
        // called below, or the caption would be measured in the regular font but painted in bold.
        if (item.is_default && bold_ == nullptr) {
            bold_ = std::make_unique<TFont>();
            bold_->Assign(font_);
            bold_->SetStyle(font_.Style() + TFontStyles{fsBold});
        }
        item.submenu = GetSubMenu(menu, i);
        item.id = item.submenu != nullptr ? 0 : GetMenuItemID(menu, i);
        // The call without a buffer returns the length alone; the second allows one more for the
        // terminator, which lands on the string's own.
        std::string text(static_cast<size_t>(GetMenuStringA(menu, pos, nullptr, 0, MF_BYPOSITION)),
                         '\0');
        GetMenuStringA(menu, pos, text.data(), static_cast<int>(text.size()) + 1, MF_BYPOSITION);
        const size_t tab = text.find('\t');
        item.caption = text.substr(0, tab);
        if (tab != std::string::npos)
            item.shortcut = text.substr(tab + 1);
        const FontHandle* font = FontOf(item);
        if (!item.separator && font != nullptr) {
            caption_width =
                std::max(caption_width, font->TextWidth(ParseAccel(item.caption).shown));
            shortcut_width = std::max(shortcut_width, font->TextWidth(item.shortcut));
        }
        height += item.separator ? kSeparatorHeight : kItemHeight;
        items_.push_back(std::move(item));
    }
    // The gap counts only when some item has a shortcut. Captions up to 60 wide and shortcuts up
    // to 30 give a width of 6 + 34 + 60 + 42 = 142.
    const int shortcut = shortcut_width > 0 ? kShortcutGap + shortcut_width : 0;
    size_ = {2 * kBorder + 2 * kGutter + caption_width + shortcut, height};
}

void MenuLevel::Show(TPoint at) {
    place_ = Bounds(at.x, at.y, size_.cx, size_.cy);
    SetWindowPos(hwnd_, HWND_TOP, at.x, at.y, size_.cx, size_.cy, SWP_NOACTIVATE);
    // A reused window may get another menu of the same size, so its old picture has to be
    // invalidated explicitly.
    InvalidateRect(hwnd_, nullptr, TRUE);
    ShowWindow(hwnd_, SW_SHOWNA);
    shown_ = true;
}

void MenuLevel::Hide() {
    shown_ = false;
    hot_ = -1;
    if (IsWindow(hwnd_))
        ShowWindow(hwnd_, SW_HIDE);
}

bool MenuLevel::Usable(int index) const {
    return Highlightable(index) && items_[static_cast<size_t>(index)].enabled;
}

// The range test lets callers pass -1, meaning no item, and get false.
bool MenuLevel::Highlightable(int index) const {
    return index >= 0 && index < Count() && !items_[static_cast<size_t>(index)].separator;
}

const FontHandle* MenuLevel::FontOf(const Item& item) const {
    return item.is_default && bold_ != nullptr ? bold_->Handle() : font_.Handle();
}

// The index must be in range. For an item, a separator and an item, index 2 gets top 3 + 17 + 9 =
// 29 and bottom 46.
TRect MenuLevel::ItemRect(int index) const {
    int top = kBorder;
    for (int i = 0; i < index; ++i)
        top += items_[static_cast<size_t>(i)].separator ? kSeparatorHeight : kItemHeight;
    const int h = items_[static_cast<size_t>(index)].separator ? kSeparatorHeight : kItemHeight;
    return {kBorder, top, size_.cx - kBorder, top + h};
}

int MenuLevel::ItemAt(TPoint client) const {
    for (int i = 0; i < Count(); ++i)
        if (ItemRect(i).Contains(client))
            return i;
    return -1;
}

// Takes the index as given; keeping separators out is the caller's part. Rows outside the current
// items are not invalidated.
void MenuLevel::SetHot(int index) {
    if (index == hot_)
        return;
    if (hot_ >= 0 && hot_ < Count()) {
        const RECT old = ItemRect(hot_);
        InvalidateRect(hwnd_, &old, FALSE);
    }
    hot_ = index;
    if (hot_ >= 0 && hot_ < Count()) {
        const RECT now = ItemRect(hot_);
        InvalidateRect(hwnd_, &now, FALSE);
    }
}

void MenuLevel::Paint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd_, &ps);
    if (dc != nullptr) {
        RECT r;
        GetClientRect(hwnd_, &r);
        FillRect(dc, &r, clMenu);
        DrawEdge(dc, &r, EDGE_RAISED, BF_RECT);
        DeviceContext d = *dc;
        d.font = font_.Handle();
        // Text must not fill its background, or it would cover the highlight bar and the first
        // pass of the embossing.
        d.opaque = false;
        for (int i = 0; i < Count(); ++i)
            PaintItem(d, i);
    }
    EndPaint(hwnd_, &ps);
}

void MenuLevel::PaintItem(const DeviceContext& dc, int index) const {
    const Item& item = items_[static_cast<size_t>(index)];
    DeviceContext d = dc;
    d.font = FontOf(item);
    RECT r = ItemRect(index);
    if (item.separator) {
        // A separator with top 20 and bottom 29 gets mid = 49 / 2 - 1 = 23: dark line on row 23,
        // light line on row 24.
        const int mid = (r.Top + r.Bottom) / 2 - 1;
        RECT dark{r.Left, mid, r.Right, mid + 1};
        RECT light{r.Left, mid + 1, r.Right, mid + 2};
        FillRect(&d, &dark, clBtnShadow);
        FillRect(&d, &light, clBtnHighlight);
        return;
    }
    const bool hot = index == hot_;
    if (hot)
        FillRect(&d, &r, clHighlight);
    const int text_height = d.font != nullptr ? d.font->Height() : 13;
    const int y = r.Top + (r.Height() - text_height) / 2;
    const AccelText caption = ParseAccel(item.caption);
    const AccelText shortcut{item.shortcut, -1};
    const int shortcut_x =
        r.Right - kGutter - (d.font != nullptr ? d.font->TextWidth(item.shortcut) : 0);
    // Greyed parts are embossed: the highlight colour one pixel down and right, grey over it.
    auto draw = [&](int dx, int dy, TColor color) {
        DrawAccelTextOnce(d, r.Left + kGutter + dx, y + dy, caption, color);
        if (!item.shortcut.empty())
            DrawAccelTextOnce(d, shortcut_x + dx, y + dy, shortcut, color);
        const int mark_y = r.Top + (r.Height() - 7) / 2 + dy;
        if (item.checked && item.radio)
            Stamp(d, r.Left + (kGutter - 6) / 2 + dx, mark_y, kRadio, color);
        else if (item.checked)
            Stamp(d, r.Left + (kGutter - 7) / 2 + dx, mark_y, kCheck, color);
        if (item.submenu != nullptr)
            Arrow(d, r.Right - (kGutter + 4) / 2 + dx, mark_y, color);
    };
    // Embossing is for the plain menu face; on the highlight bar a greyed item gets the grey pass
    // alone.
    if (!item.enabled && !hot) {
        draw(1, 1, clBtnHighlight);
        draw(0, 0, clBtnShadow);
    } else if (!item.enabled) {
        draw(0, 0, clBtnShadow);
    } else {
        draw(0, 0, hot ? clHighlightText : clMenuText);
    }
}

} // namespace dw

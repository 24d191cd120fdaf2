/*
 * Runs a popup menu and its submenus as a stack of level windows, of which the first depth_ are
 * open. Open stores the request, shows level 0 and gives its window the mouse capture and the key
 * grab, so input arrives at Proc there and is passed on as keys, letters or screen points. Those
 * move the hot item, open or close deeper levels, or end in Choose, which closes the menu and then
 * reports the item's id. Submenus under a resting pointer open through a timer on the first
 * window. Closed levels stay in the vector, hidden, for reuse under the same root.
 */
#include "platform/controls/popup_menu.h"

#include "platform/controls/menu_placement.h"
#include "platform/graphics/accel_text.h"
#include "platform/graphics/font.h"
#include "platform/winapi/char_codes.h"
#include "platform/winapi/system_metrics.h"
#include "platform/winapi/virtual_keys.h"
#include "platform/winapi/window_system.h"

namespace dw {
namespace {

constexpr UINT_PTR kSubmenuTimer = 1;

} // namespace

void PopupMenu::Install() {
    WindowSystem* system = WindowSystem::Get();
    if (system != nullptr && system->menu_tracker() == nullptr)
        system->SetMenuTracker(std::make_unique<PopupMenu>());
}

PopupMenu::PopupMenu() : font_(std::make_unique<TFont>()) {}

PopupMenu::~PopupMenu() {
    Close();
}

// Levels past depth_ may still exist but are hidden, so the queries are bounded by depth_ and not
// by the vector's size.
HMENU PopupMenu::LevelMenu(int level) const {
    return level >= 0 && level < depth_ ? Level(level).Menu() : nullptr;
}

HWND PopupMenu::LevelWindow(int level) const {
    return level >= 0 && level < depth_ ? Level(level).Handle() : nullptr;
}

int PopupMenu::Hot(int level) const {
    return level >= 0 && level < depth_ ? Level(level).Hot() : -1;
}

TRect PopupMenu::ItemRect(int level, int position) const {
    if (level < 0 || level >= depth_ || position < 0 || position >= Level(level).Count())
        return {};
    return Level(level).ItemRect(position);
}

void PopupMenu::Open(Request request) {
    Close();
    const HWND root = GetAncestor(request.owner, GA_ROOT);
    if (root == nullptr || !IsMenu(request.menu))
        return;
    // The levels belong to one top-level window; another one needs windows of its own.
    if (!levels_.empty() &&
        (levels_.front()->Root() != root || !IsWindow(levels_.front()->Handle())))
        levels_.clear();
    // Stored before ShowLevel, which reads the owner from it, and cleared again if no level could
    // be shown.
    request_ = std::move(request);
    opened_at_ = GetTickCount();
    POINT cursor{};
    GetCursorPos(&cursor);
    // Starting from the present position keeps a repeated move, sent because the new window
    // appeared, from counting as a real one.
    pointer_ = cursor;
    if (!ShowLevel(0, request_.menu, 0, request_.screen, request_.keyboard)) {
        request_ = {};
        return;
    }
    const HWND first = Level(0).Handle();
    SetCapture(first);
    if (WindowSystem* system = WindowSystem::Get())
        system->SetKeyGrab(first);
}

void PopupMenu::Close() {
    if (depth_ == 0)
        return;
    const HWND first = Level(0).Handle();
    // Cleared before the capture is released: that sends WM_CAPTURECHANGED to the first window,
    // and with depth_ at 0 the message no longer leads to a second round of closing.
    depth_ = 0;
    pending_level_ = -1;
    request_ = {};
    if (IsWindow(first))
        KillTimer(first, kSubmenuTimer);
    for (const auto& level : levels_)
        if (level->Shown())
            level->Hide();
    if (WindowSystem* system = WindowSystem::Get(); system != nullptr && system->KeyGrab() == first)
        system->SetKeyGrab(nullptr);
    if (GetCapture() == first)
        ReleaseCapture();
}

bool PopupMenu::ShowLevel(int level, HMENU menu, int position, TPoint at, bool keyboard) {
    const HWND owner = request_.owner;
    // Before the items are read, so the owner can grey or check them from its state now.
    SendMessageA(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu),
                 MAKELPARAM(position, request_.window_menu && level == 0 ? TRUE : FALSE));
    // The owner's handler may have destroyed its window or the menu, or closed this popup, while
    // the message was sent. A submenu for level 1 needs depth_ to be still 1; if it has become 0,
    // nothing is shown.
    if (!IsWindow(owner) || !IsMenu(menu) || depth_ != level)
        return false;
    const HWND root = GetAncestor(owner, GA_ROOT);
    while (static_cast<int>(levels_.size()) <= level) {
        const int index = static_cast<int>(levels_.size());
        // The handler captures its index so that Proc knows which level a message is for. Levels
        // are held by pointer, so growing the vector does not move them.
        levels_.push_back(std::make_unique<MenuLevel>(
            root,
            [this, index](HWND h, UINT m, WPARAM w, LPARAM l) { return Proc(index, h, m, w, l); },
            *font_));
    }
    MenuLevel& l = Level(level);
    l.Load(menu);
    if (l.Count() == 0)
        return false;
    RECT work{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    TPoint place = at;
    if (level == 0) {
        place = MenuPlacement::AtPoint(l.Size(), at, work);
    } else {
        const MenuLevel& parent = Level(level - 1);
        const TRect item =
            parent.ItemRect(position).Offset(parent.Place().Left, parent.Place().Top);
        place = MenuPlacement::BesideItem(l.Size(), parent.Place(), item, MenuLevel::kBorder, work);
    }
    l.Show(place);
    // Must be raised before HighlightFirst, which works on the deepest open level.
    depth_ = level + 1;
    if (keyboard)
        HighlightFirst();
    return true;
}

void PopupMenu::OpenSubmenu(int level, bool keyboard) {
    if (level < 0 || level >= depth_)
        return;
    const MenuLevel& l = Level(level);
    const int hot = l.Hot();
    if (!l.Usable(hot) || l.Items()[static_cast<size_t>(hot)].submenu == nullptr)
        return;
    const HMENU submenu = l.Items()[static_cast<size_t>(hot)].submenu;
    // The wanted submenu is already open, so it stays as it is; the keyboard only gives it a hot
    // item if it has none.
    if (depth_ > level + 1 && Level(level + 1).Menu() == submenu) {
        if (keyboard && Level(level + 1).Hot() < 0)
            HighlightFirst();
        return;
    }
    // Brings depth_ down to level + 1, which ShowLevel requires for the next level.
    CloseFrom(level + 1);
    ShowLevel(level + 1, submenu, hot, {}, keyboard);
}

void PopupMenu::CloseFrom(int level) {
    if (level <= 0) {
        Close();
        return;
    }
    for (int l = level; l < depth_; ++l)
        Level(l).Hide();
    depth_ = std::min(depth_, level);
}

// Searches from the deepest level up, because a submenu overlaps its parent and lies on top. A
// point on a level's border gives that level with item -1.
PopupMenu::Spot PopupMenu::ItemUnder(TPoint screen) const {
    for (int l = depth_ - 1; l >= 0; --l) {
        const TRect place = Level(l).Place();
        if (place.Contains(screen))
            return {l, Level(l).ItemAt({screen.x - place.Left, screen.y - place.Top})};
    }
    return {};
}

// Tries each item at most once, wrapping at the ends, and leaves the hot item alone if none is
// usable. With 4 items and item 0 hot, a step of -1 goes to (0 - 1 + 4) % 4 = 3.
void PopupMenu::Step(int direction) {
    MenuLevel& d = Deepest();
    const int n = d.Count();
    int i = d.Hot();
    for (int k = 0; k < n; ++k) {
        i = i < 0 ? (direction > 0 ? 0 : n - 1) : (i + direction + n) % n;
        if (d.Usable(i)) {
            d.SetHot(i);
            return;
        }
    }
}

void PopupMenu::HighlightFirst() {
    Deepest().SetHot(-1);
    Step(1);
}

void PopupMenu::HighlightLast() {
    Deepest().SetHot(-1);
    Step(-1);
}

void PopupMenu::Choose(int level, int index, bool keyboard) {
    MenuLevel& l = Level(level);
    if (!l.Usable(index))
        return;
    const MenuLevel::Item& item = l.Items()[static_cast<size_t>(index)];
    l.SetHot(index);
    if (item.submenu != nullptr) {
        OpenSubmenu(level, keyboard);
        return;
    }
    // The id and the callback are copied out first because Close resets the request. The callback
    // runs last, when the menu is already closed.
    const UINT id = item.id;
    const auto chosen = request_.chosen;
    Close();
    if (chosen)
        chosen(id);
}

// A single match is chosen at once. With matches 1, 4 and 6, a press while 4 is hot moves to 6,
// and the next finds nothing higher and returns to 1.
void PopupMenu::Letter(unsigned char c) {
    const int level = depth_ - 1;
    MenuLevel& d = Deepest();
    std::vector<int> matches;
    for (int i = 0; i < d.Count(); ++i)
        if (d.Usable(i) && IsAccel(c, d.Items()[static_cast<size_t>(i)].caption))
            matches.push_back(i);
    if (matches.empty())
        return;
    if (matches.size() == 1) {
        Choose(level, matches.front(), true);
        return;
    }
    // Items that share a letter: each press moves on to the next of them.
    for (const int i : matches)
        if (i > d.Hot()) {
            d.SetHot(i);
            return;
        }
    d.SetHot(matches.front());
}

void PopupMenu::Key(WPARAM vk) {
    switch (vk) {
    case VK_UP:
        Step(-1);
        break;
    case VK_DOWN:
        Step(1);
        break;
    case VK_HOME:
        HighlightFirst();
        break;
    case VK_END:
        HighlightLast();
        break;
    case VK_RIGHT:
        OpenSubmenu(depth_ - 1, true);
        break;
    case VK_LEFT:
        if (depth_ > 1)
            CloseFrom(depth_ - 1);
        break;
    case VK_RETURN:
        if (Deepest().Hot() >= 0)
            Choose(depth_ - 1, Deepest().Hot(), true);
        else
            Close();
        break;
    case VK_ESCAPE:
        // Escape closes one level at a time; on the first level this amounts to Close.
        CloseFrom(depth_ - 1);
        break;
    case VK_MENU:
    case VK_F10:
        Close();
        break;
    default:
        break;
    }
}

void PopupMenu::Hover(int level, int index) {
    MenuLevel& l = Level(level);
    // A greyed item is highlighted too, as the classic menu does, though nothing chooses it.
    const int hot = l.Highlightable(index) ? index : -1;
    // Below the pointer's level only the deepest can be without an open submenu.
    if (level < depth_ - 1)
        Deepest().SetHot(-1);
    if (hot == l.Hot())
        return;
    l.SetHot(hot);
    // A new hot item restarts the delay. The timer is needed for an item with a submenu to open,
    // but also for one without, when deeper levels are open and have to go.
    const HWND first = Level(0).Handle();
    KillTimer(first, kSubmenuTimer);
    pending_level_ = level;
    const bool has_submenu =
        l.Usable(hot) && l.Items()[static_cast<size_t>(hot)].submenu != nullptr;
    if (has_submenu || depth_ > level + 1)
        SetTimer(first, kSubmenuTimer, kSubmenuDelay);
}

void PopupMenu::Mouse(UINT msg, TPoint screen) {
    const auto [level, index] = ItemUnder(screen);
    if (msg == WM_MOUSEMOVE) {
        if (screen == pointer_)
            return;
        pointer_ = screen;
        if (level >= 0) {
            Hover(level, index);
        } else {
            // Outside the levels only the deepest loses its hot item; those above keep marking the
            // path to it.
            MenuLevel& d = Deepest();
            d.SetHot(-1);
        }
        return;
    }
    if (IsButtonDown(msg)) {
        if (level >= 0) {
            // A press on a submenu's item opens it at once; other items are chosen on release.
            Hover(level, index);
            if (Level(level).Usable(index) &&
                Level(level).Items()[static_cast<size_t>(index)].submenu != nullptr) {
                KillTimer(Level(0).Handle(), kSubmenuTimer);
                OpenSubmenu(level, false);
            }
            return;
        }
        // Worked out before Close, which clears the anchor. A second press on the anchor within
        // the double-click time counts as a double click on it.
        const bool again = !request_.anchor.IsEmpty() && request_.anchor.Contains(screen) &&
                           GetTickCount() - opened_at_ <= metrics::kDoubleClickTime;
        const auto double_click = request_.anchor_double_click;
        Close();
        if (again && double_click)
            double_click();
        return;
    }
    // A middle button chooses nothing.
    if (IsButtonUp(msg) && msg != WM_MBUTTONUP && level >= 0 && Level(level).Usable(index))
        Choose(level, index, false);
}

LRESULT PopupMenu::Proc(int level, HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
    switch (msg) {
    case WM_PAINT:
        Level(level).Paint();
        return 0;
    case WM_ERASEBKGND:
        return 1;
    default:
        break;
    }
    if (!IsOpen() || level >= depth_)
        return DefWindowProcA(hwnd, msg, wparam, lparam);
    if (IsMouseMessage(msg)) {
        // With the capture, the first window also gets events over other levels, so its client
        // coordinates are turned into screen ones before the level is looked up.
        const TRect place = Level(level).Place();
        Mouse(msg, {GET_X_LPARAM(lparam) + place.Left, GET_Y_LPARAM(lparam) + place.Top});
        return 0;
    }
    switch (msg) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        Key(wparam);
        return 0;
    case WM_CHAR:
    case WM_SYSCHAR:
        // Control characters are dropped here, since keys such as Enter and Escape have already
        // acted on their key-down message.
        if (wparam >= chars::kSpace && !(msg == WM_SYSCHAR && wparam == chars::kSpace))
            Letter(static_cast<unsigned char>(wparam));
        return 0;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        return 0;
    case WM_TIMER:
        if (wparam == kSubmenuTimer) {
            KillTimer(hwnd, kSubmenuTimer);
            const int pending = pending_level_;
            // The level may have closed since the timer was set. As pending is at least 0,
            // CloseFrom gets 1 or more and never closes the whole menu.
            if (pending >= 0 && pending < depth_) {
                CloseFrom(pending + 1);
                OpenSubmenu(pending, false);
            }
        }
        return 0;
    case WM_CAPTURECHANGED:
    case WM_CANCELMODE:
        // Without the capture, clicks outside the levels would no longer arrive to close the menu,
        // so its loss closes it.
        if (level == 0 && GetCapture() != hwnd)
            Close();
        return 0;
    default:
        return DefWindowProcA(hwnd, msg, wparam, lparam);
    }
}

} // namespace dw

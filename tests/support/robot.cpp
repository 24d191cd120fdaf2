#include "tests/support/robot.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/controls/accel_text.h"
#include "platform/controls/control.h"
#include "platform/controls/edit.h"
#include "platform/controls/edit_context_menu.h"
#include "platform/winapi/backend_translation.h"
#include "platform/winapi/frame_layout.h"
#include "platform/winapi/menu_calls.h"
#include "platform/winapi/system_metrics.h"
#include "platform/winapi/virtual_keys.h"
#include "platform/winapi/window.h"
#include "platform/winapi/window_system.h"

namespace dw {
namespace {

// The key a character comes from on a US keyboard. A character of no key of its own comes
// as an input method sends it, behind VK_PACKET: a keyboard always sends a key before text.
int KeyOf(char c) {
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 'A';
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return c;
    switch (c) {
    case ' ':
        return VK_SPACE;
    case '-':
        return VK_OEM_MINUS;
    case '.':
        return VK_OEM_PERIOD;
    case ',':
        return VK_OEM_COMMA;
    default:
        return VK_PACKET;
    }
}

} // namespace

Key TestKey(int vk) {
    const Key key = KeyOfVirtualKey(vk);
    if (key == Key::None)
        throw std::invalid_argument("robot: no key has the virtual key " + std::to_string(vk));
    return key;
}

Robot::Robot() {
    auto backend = std::make_unique<HeadlessBackend>();
    backend_ = backend.get();
    // Away from zero, so a test does not start where the click clock would see a double click.
    backend_->SetNow(100000);
    WindowSystem::Start(std::move(backend));
}

Robot::~Robot() {
    WindowSystem::Shutdown();
}

WindowSystem& Robot::system() const {
    return WindowSystem::Instance();
}

void Robot::Pump() {
    system().PumpUntilIdle();
}

TPoint Robot::At(const TControl& control, int x, int y) const {
    const TPoint screen = control.ClientToScreen({x, y});
    const TRect window = backend_->WindowBounds();
    return {screen.x - window.Left, screen.y - window.Top};
}

TPoint Robot::Centre(const TControl& control) const {
    return At(control, control.ClientWidth() / 2, control.ClientHeight() / 2);
}

void Robot::Push(InputEvent event) {
    const TRect window = backend_->WindowBounds();
    event.screen_x = window.Left + event.x;
    event.screen_y = window.Top + event.y;
    backend_->Push(event);
    Pump();
}

void Robot::Move(TPoint p, unsigned mods) {
    InputEvent e;
    e.type = InputEvent::Type::MouseMove;
    e.x = p.x;
    e.y = p.y;
    e.mods = mods;
    Push(e);
}

void Robot::Press(TPoint p, MouseButton button, unsigned mods) {
    InputEvent e;
    e.type = InputEvent::Type::MouseDown;
    e.x = p.x;
    e.y = p.y;
    e.button = button;
    e.mods = mods;
    last_press_ = LastPress{backend_->Now(), p};
    Push(e);
}

void Robot::Release(TPoint p, MouseButton button, unsigned mods) {
    InputEvent e;
    e.type = InputEvent::Type::MouseUp;
    e.x = p.x;
    e.y = p.y;
    e.button = button;
    e.mods = mods;
    Push(e);
}

void Robot::Click(TPoint p, MouseButton button, unsigned mods) {
    // Only when this press would make a double click with the last one does the clock move.
    if (last_press_ && backend_->Now() - last_press_->time <= metrics::kDoubleClickTime &&
        std::abs(p.x - last_press_->where.x) <= metrics::kDoubleClickArea &&
        std::abs(p.y - last_press_->where.y) <= metrics::kDoubleClickArea)
        Advance(last_press_->time + metrics::kDoubleClickTime + 1 - backend_->Now());
    Move(p, mods);
    Press(p, button, mods);
    Release(p, button, mods);
}

void Robot::DoubleClick(TPoint p) {
    Click(p);
    Press(p);
    Release(p);
}

void Robot::KeyDown(int vk, unsigned mods, bool repeat) {
    InputEvent e;
    e.type = InputEvent::Type::KeyDown;
    e.key = TestKey(vk);
    e.mods = mods;
    e.repeat = repeat;
    Push(e);
}

void Robot::KeyUp(int vk, unsigned mods) {
    InputEvent e;
    e.type = InputEvent::Type::KeyUp;
    e.key = TestKey(vk);
    e.mods = mods;
    Push(e);
}

void Robot::Key(int vk, unsigned mods) {
    unsigned held = 0;
    const auto hold = [&](unsigned bit, int key) {
        if ((mods & bit) && vk != key) {
            held |= bit;
            KeyDown(key, held);
        }
    };
    hold(kModShift, VK_SHIFT);
    hold(kModCtrl, VK_CONTROL);
    hold(kModAlt, VK_MENU);
    KeyDown(vk, mods);
    KeyUp(vk, mods);
    if (held & kModAlt)
        KeyUp(VK_MENU, held &= ~kModAlt);
    if (held & kModCtrl)
        KeyUp(VK_CONTROL, held &= ~kModCtrl);
    if (held & kModShift)
        KeyUp(VK_SHIFT, held &= ~kModShift);
}

void Robot::Type(const std::string& text) {
    for (const char c : text) {
        switch (c) {
        case '\b':
            Key(VK_BACK);
            continue;
        case '\t':
            Key(VK_TAB);
            continue;
        case '\r':
        case '\n':
            Key(VK_RETURN);
            continue;
        case '\x1b':
            Key(VK_ESCAPE);
            continue;
        default:
            break;
        }
        const int vk = KeyOf(c);
        const bool upper = c >= 'A' && c <= 'Z';
        const unsigned mods = upper ? unsigned{kModShift} : 0u;
        if (upper)
            KeyDown(VK_SHIFT, mods);
        KeyDown(vk, mods);
        InputEvent e;
        e.type = InputEvent::Type::Text;
        e.text = DesktopText(std::string(1, c));
        e.mods = mods;
        Push(e);
        KeyUp(vk, mods);
        if (upper)
            KeyUp(VK_SHIFT, 0);
    }
}

void Robot::Paste(const std::string& text) {
    backend_->SetClipboardText(DesktopText(text));
    Key(VK_INSERT, kModShift);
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

bool Robot::MenuOpen() const {
    const MenuTracker* menu = system().menu_tracker();
    return menu != nullptr && menu->IsOpen();
}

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
        if (shown.substr(0, shown.find('\t')) == caption)
            return i;
    }
    return -1;
}

} // namespace

std::optional<TRect> Robot::MenuItem(int level, const std::string& caption) const {
    const MenuTracker* menu = system().menu_tracker();
    if (menu == nullptr || level < 0 || level >= menu->Levels())
        return std::nullopt;
    const int i = PositionOf(menu->LevelMenu(level), caption);
    if (i < 0)
        return std::nullopt;
    const TRect r = menu->ItemRect(level, i);
    POINT p{r.Left, r.Top};
    ClientToScreen(menu->LevelWindow(level), &p);
    const TRect window = backend_->WindowBounds();
    return Bounds(p.x - window.Left, p.y - window.Top, r.Width(), r.Height());
}

void Robot::ChooseFromMenu(const std::vector<std::string>& path) {
    for (size_t step = 0; step < path.size(); ++step) {
        const int level = static_cast<int>(step);
        const MenuTracker* menu = system().menu_tracker();
        if (menu == nullptr || !menu->IsOpen() || level >= menu->Levels())
            throw std::runtime_error("robot: no menu open for '" + path[step] + "'");
        const HMENU m = menu->LevelMenu(level);
        const int i = PositionOf(m, path[step]);
        if (i < 0)
            throw std::runtime_error("robot: the menu has no item '" + path[step] + "'");
        if (GetMenuState(m, static_cast<UINT>(i), MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED))
            throw std::runtime_error("robot: the menu item '" + path[step] + "' is greyed");
        const TRect item = *MenuItem(level, path[step]);
        Click({(item.Left + item.Right) / 2, (item.Top + item.Bottom) / 2});
    }
}

void Robot::OpenWindowMenu() {
    WindowSystem& ws = system();
    const HWND main = ws.MainWindow();
    const WindowRecord* w = ws.Find(main);
    if (w == nullptr)
        throw std::runtime_error("robot: no main window");
    const TRect icon = FrameLayout(w->style, w->ex_style, w->rect.Width(), w->rect.Height()).Icon();
    Click({(icon.Left + icon.Right) / 2, (icon.Top + icon.Bottom) / 2});
    if (!MenuOpen())
        throw std::runtime_error("robot: the window menu did not open");
}

void Robot::ChooseFromWindowMenu(const std::vector<std::string>& path) {
    OpenWindowMenu();
    ChooseFromMenu(path);
}

void Robot::Advance(uint64_t ms) {
    WindowSystem& ws = system();
    const uint64_t end = backend_->Now() + ms;
    Pump();
    for (int n = 0;; ++n) {
        if (n > 1000000)
            throw std::runtime_error("robot: timers never stop falling due");
        const std::optional<uint64_t> next = ws.NextDeadline();
        if (!next || *next > end)
            break;
        if (*next > backend_->Now())
            backend_->SetNow(*next);
        Pump();
    }
    backend_->SetNow(end);
    Pump();
}

uint32_t Robot::Pixel(int x, int y) const {
    const Raster& screen = backend_->Screen();
    if (x < 0 || y < 0 || x >= screen.Width() || y >= screen.Height())
        throw std::out_of_range("robot: pixel outside the window");
    return screen.Pixel(x, y);
}

uint32_t Robot::Pixel(const TControl& control, int x, int y) const {
    const TPoint p = At(control, x, y);
    return Pixel(p.x, p.y);
}

const Raster& Robot::Snapshot() const {
    return backend_->Screen();
}

Raster ClientPicture(const Robot& robot, const TControl& control) {
    const int w = control.ClientWidth(), h = control.ClientHeight();
    Raster out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            out.SetPixel(x, y, robot.Pixel(control, x, y));
    return out;
}

} // namespace dw

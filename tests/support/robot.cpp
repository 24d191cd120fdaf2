/*
 * Turns a user's actions into input events for the headless backend and runs the window system's
 * loop after each one, so a call comes back when its effects are done. Time is the backend's
 * virtual clock, which Advance steps from one timer to the next. When the loop would wait while a
 * message box is open, the backend calls WhenIdle, which lets the test's answer, or Enter, act on
 * the box. During that answer input is only queued, because the loop is already running further up
 * the stack.
 */
#include "tests/support/robot.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/winapi/backend_translation.h"
#include "platform/winapi/frame_layout.h"
#include "platform/winapi/menu_calls.h"
#include "platform/winapi/message_box_window.h"
#include "platform/winapi/system_metrics.h"
#include "platform/winapi/virtual_keys.h"
#include "platform/winapi/window.h"
#include "platform/winapi/window_system.h"

namespace dw {
namespace {

// The key a character comes from on a US keyboard. A character of no key of its own comes
// as an input method sends it, behind VK_PACKET: a keyboard always sends a key before text.
int KeyOf(char c) {
    // The virtual key of a letter is its capital's code, so 'a' and 'A' both give 'A', and Type
    // adds Shift for the capital. Digits are their own codes.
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
        // Signs such as '!' end here too, as do the accented letters of Windows-1252; which
        // character it was travels in the Text event alone.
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
    // The robot keeps a plain pointer, since ownership passes to the window system below.
    backend_ = backend.get();
    // Away from zero, so a test does not start where the click clock would see a double click.
    backend_->SetNow(100000);
    backend_->SetWhenIdle([this] { return WhenIdle(); });
    WindowSystem::Start(std::move(backend));
}

Robot::~Robot() {
    // Members are destroyed after this body, so the idle hook would still find them if it were
    // called during the shutdown.
    WindowSystem::Shutdown();
}

WindowSystem& Robot::system() const {
    return WindowSystem::Instance();
}

void Robot::Pump() {
    if (!answering_)
        system().PumpUntilIdle();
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
    // Noted before the push, since handling the press may move the clock and Click measures from
    // the moment of the press.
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

// The button is not compared, so a right click soon after a left one at the same spot also moves
// the clock. A press exactly at the limit still counts as a double click, hence the 1 added: after
// a press at T the next one comes at T + kDoubleClickTime + 1.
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

// The first click may move the clock to part itself from an earlier one. The second press bypasses
// Click and its clock check, so it follows at the same place without a wait, which makes the pair
// a double click.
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

// For Ctrl+Shift+A the events are Shift down, Ctrl down, A down, A up, Ctrl up, Shift up.
// Modifiers are let go in reverse order, and `held` tracks the ones this call pressed itself.
void Robot::Key(int vk, unsigned mods) {
    unsigned held = 0;
    const auto hold = [&](unsigned bit, int key) {
        // When the key is itself the modifier, it is not pressed a second time around itself.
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
    // The bit is cleared as the argument is formed, so a modifier's release already reports the
    // state without it.
    if (held & kModAlt)
        KeyUp(VK_MENU, held &= ~kModAlt);
    if (held & kModCtrl)
        KeyUp(VK_CONTROL, held &= ~kModCtrl);
    if (held & kModShift)
        KeyUp(VK_SHIFT, held &= ~kModShift);
}

void Robot::Type(const std::string& text) {
    for (const char c : text) {
        // These control characters are keys without text: `continue` goes on to the next character
        // and skips the Text event below.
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
        // A capital comes as Shift down, key down, text, key up, Shift up. Other characters get no
        // Shift, even where a US keyboard needs it.
        const bool upper = c >= 'A' && c <= 'Z';
        const unsigned mods = upper ? unsigned{kModShift} : 0u;
        if (upper)
            KeyDown(VK_SHIFT, mods);
        KeyDown(vk, mods);
        InputEvent e;
        e.type = InputEvent::Type::Text;
        // Windows-1252 has one byte to a character, so each can be converted by itself.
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
    // The keys go to whichever window has the keyboard, so the edit must have the focus first.
    Key(VK_INSERT, kModShift);
}

bool Robot::MenuOpen() const {
    const MenuTracker* menu = system().menu_tracker();
    return menu != nullptr && menu->IsOpen();
}

void Robot::OpenWindowMenu() {
    WindowSystem& ws = system();
    const HWND main = ws.MainWindow();
    const WindowRecord* w = ws.Find(main);
    if (w == nullptr)
        throw std::runtime_error("robot: no main window");
    // The icon's place comes from the window's current styles and outer size, so the click follows
    // a window that was resized or restyled.
    const TRect icon = FrameLayout(w->style, w->ex_style, w->rect.Width(), w->rect.Height()).Icon();
    Click({(icon.Left + icon.Right) / 2, (icon.Top + icon.Bottom) / 2});
    if (!MenuOpen())
        throw std::runtime_error("robot: the window menu did not open");
}

void Robot::Advance(uint64_t ms) {
    WindowSystem& ws = system();
    const uint64_t end = backend_->Now() + ms;
    // The box's loop fires what fell due once the answer returns.
    if (answering_) {
        // The clock jumps straight to the end, without a stop at each timer.
        backend_->SetNow(end);
        return;
    }
    // Work still queued may set or stop timers, so it is done before the first deadline is read.
    Pump();
    // Each round serves one deadline, read anew because a timer's handler may set another. With a
    // timer of 25 just set and a call of 60, the clock stops at 25 and 50, finds 75 beyond the end
    // and goes on to 60. The limit catches a timer that stays due for ever.
    for (int n = 0;; ++n) {
        if (n > 1000000)
            throw std::runtime_error("robot: timers never stop falling due");
        const std::optional<uint64_t> next = ws.NextDeadline();
        if (!next || *next > end)
            break;
        // A deadline already past is served without turning the clock back.
        if (*next > backend_->Now())
            backend_->SetNow(*next);
        Pump();
    }
    backend_->SetNow(end);
    Pump();
}

std::optional<MessageBoxView> Robot::OpenMessageBox() const {
    const std::vector<WindowRecord*>& tops = system().tree().TopLevels();
    // The list is searched from its end, where the topmost window is, and hidden boxes are passed
    // over.
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
        const HWND hwnd = (*it)->handle;
        const MessageBoxWindow* box = MessageBoxWindow::FromHandle(hwnd);
        if (box == nullptr || !IsWindowVisible(hwnd))
            continue;
        MessageBoxView view;
        view.window = hwnd;
        view.caption = box->Caption();
        view.text = box->Text();
        view.lines = box->Layout().lines;
        // Captions and rectangles are added in step, as ClickMessageBoxButton finds a rectangle by
        // its caption's index.
        for (size_t i = 0; i < box->Kind().buttons.size(); ++i) {
            view.buttons.push_back(box->Kind().buttons[i].caption);
            // This is a copy, because MapWindowPoints rewrites it in place: the rectangle goes in
            // as two corner points and comes out in screen coordinates.
            TRect r = box->Layout().buttons[i];
            MapWindowPoints(hwnd, nullptr, reinterpret_cast<POINT*>(&r), 2);
            view.button_rects.push_back(r);
        }
        view.focused = box->Focused();
        GetWindowRect(hwnd, &view.bounds);
        return view;
    }
    return std::nullopt;
}

bool Robot::WhenIdle() {
    const std::optional<MessageBoxView> box = OpenMessageBox();
    if (!box)
        return false;
    // A box is recorded the first time the loop waits on it; later waits on the same window only
    // add to looks_.
    if (seen_.insert(box->window).second) {
        boxes_.push_back(*box);
        looks_ = 0;
    }
    // A box that every answer leaves open would keep the test here for ever.
    if (++looks_ > 1000)
        throw std::runtime_error("robot: the message box \"" + box->caption + ": " + box->text +
                                 "\" stays open whatever it is given");
    // Taken before the answer, to tell afterwards whether it did anything.
    const size_t pending = backend_->PendingInput();
    const uint64_t now = backend_->Now();
    answering_ = true;
    try {
        if (answer_)
            answer_(*box);
        else
            Key(VK_RETURN);
    } catch (...) {
        // Left set, the flag would keep Pump from running the loop again.
        answering_ = false;
        throw;
    }
    answering_ = false;
    // New input or a moved clock gives the loop something to go on with. With neither it would
    // wait on the same box again, so the test fails here.
    if (backend_->PendingInput() == pending && backend_->Now() == now)
        throw std::runtime_error("robot: the message box \"" + box->caption + ": " + box->text +
                                 "\" waits for an answer that never comes");
    return true;
}

void Robot::ClickMessageBoxButton(const std::string& caption) {
    const std::optional<MessageBoxView> box = OpenMessageBox();
    if (!box)
        throw std::runtime_error("robot: no message box is open");
    for (size_t i = 0; i < box->buttons.size(); ++i)
        if (box->buttons[i] == caption) {
            // The rectangle is in the platform's units, so its centre is scaled to pixels before
            // ClickOnScreen makes it a point of the main window.
            const TRect& r = box->button_rects[i];
            ClickOnScreen(backend_->Scale().ToPhysical(
                TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}));
            return;
        }
    throw std::runtime_error("robot: the message box has no button " + caption);
}

// What the user sees there: a menu or another window of the program's over the main window
// shows instead of it, and so does one beside it.
uint32_t Robot::Pixel(int x, int y) const {
    const TRect main = backend_->WindowBounds();
    const TPoint origin = backend_->Scale().ToPhysical(TPoint{main.Left, main.Top});
    if (const std::optional<uint32_t> seen = backend_->SeenAt({origin.x + x, origin.y + y}))
        return *seen;
    // With nothing seen on the screen there, the main window's own picture is read instead, and a
    // point beyond its edges throws.
    const Raster& screen = backend_->Screen();
    if (x < 0 || y < 0 || x >= screen.Width() || y >= screen.Height())
        throw std::out_of_range("robot: pixel outside the window");
    return screen.Pixel(x, y);
}

const Raster& Robot::Snapshot() const {
    return backend_->Screen();
}

WindowId Robot::Window(HWND hwnd) const {
    return system().NativeOf(hwnd);
}

uint32_t Robot::Pixel(WindowId window, int x, int y) const {
    // This is the window's own picture, so whatever lies over it on the screen makes no
    // difference.
    const Raster& picture = backend_->Screen(window);
    if (x < 0 || y < 0 || x >= picture.Width() || y >= picture.Height())
        throw std::out_of_range("robot: pixel outside the window");
    return picture.Pixel(x, y);
}

void Robot::PushIn(WindowId window, InputEvent event) {
    // Places are in the platform's units and event points in pixels, so the place is scaled first.
    // At a scale of 2 a popup at (320, 80) starts at pixel (640, 160), and its point (100, 60) is
    // (740, 220) on the screen.
    const TPoint origin = backend_->Scale().ToPhysical(
        TPoint{backend_->WindowBounds(window).Left, backend_->WindowBounds(window).Top});
    event.window = window;
    event.screen_x = origin.x + event.x;
    event.screen_y = origin.y + event.y;
    backend_->Push(event);
    Pump();
}

void Robot::MoveIn(WindowId window, TPoint p, unsigned mods) {
    InputEvent e;
    e.type = InputEvent::Type::MouseMove;
    e.x = p.x;
    e.y = p.y;
    e.mods = mods;
    PushIn(window, e);
}

void Robot::ClickIn(WindowId window, TPoint p, MouseButton button, unsigned mods) {
    MoveIn(window, p, mods);
    for (const InputEvent::Type type : {InputEvent::Type::MouseDown, InputEvent::Type::MouseUp}) {
        InputEvent e;
        e.type = type;
        e.x = p.x;
        e.y = p.y;
        e.button = button;
        e.mods = mods;
        PushIn(window, e);
    }
    // The press noted earlier is out of date, and this one's point is in another window's
    // coordinates, so the next Click has nothing to compare with and leaves the clock alone.
    last_press_.reset();
}

void Robot::ClickOnScreen(TPoint screen, MouseButton button, unsigned mods) {
    const TRect main = backend_->WindowBounds();
    const TPoint origin = backend_->Scale().ToPhysical(TPoint{main.Left, main.Top});
    // A point left of or above the main window comes out negative: at a scale of 1, screen x 40
    // with the window at 100 gives -60.
    Click({screen.x - origin.x, screen.y - origin.y}, button, mods);
}

} // namespace dw

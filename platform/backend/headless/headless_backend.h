#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/backend/display_scale.h"
#include "platform/graphics/raster.h"

namespace dw {

// A backend without a display, for tests: it keeps what a user would see (each window's
// presented picture, place, title, icon and stacking on a virtual screen, the cursor), a
// virtual clock that moves only when told, an input queue that the test fills, a clipboard and
// the message boxes shown. The calls without a window id are about the main window: the first
// window of the normal kind that still exists.
class HeadlessBackend final : public Backend {
public:
    struct MessageBox {
        std::string caption;
        std::string text;
    };

    HeadlessBackend() = default;

    WindowId CreateWindow(const TopLevelWindowOptions& wanted) override;
    void DestroyWindow(WindowId window) override;
    void ShowWindow(WindowId window, bool visible) override;
    void RaiseWindow(WindowId window) override;
    void SetTitle(WindowId window, const std::string& title) override;
    void SetIcon(WindowId window, int width, int height,
                 const std::vector<uint32_t>& argb) override;
    void SetWindowBounds(WindowId window, const TRect& bounds) override;
    TRect WindowBounds(WindowId window) const override;
    void SetWindowState(WindowId window, WindowState state) override;
    TRect WorkArea() const override { return work_area_; }

    // Copies the dirty parts into the window's picture, N x N at a scale of N.
    void Present(WindowId window, Raster& raster, const std::vector<TRect>& dirty) override;

    // The main window's, as a window manager would change it.
    void ShowWindow(bool visible) { ShowWindow(MainWindow(), visible); }
    void SetTitle(const std::string& title) { SetTitle(MainWindow(), title); }
    void SetWindowBounds(const TRect& bounds) { SetWindowBounds(MainWindow(), bounds); }
    TRect WindowBounds() const { return WindowBounds(MainWindow()); }
    void SetWindowState(WindowState state) { SetWindowState(MainWindow(), state); }

    // The next queued event, or the next timed one whose time has come. With none, a wait
    // with a deadline returns false at once (the clock does not move) unless the clock
    // follows waits; a wait without one throws std::runtime_error, so a test that waits for
    // input that never comes fails instead of hanging.
    bool WaitEvent(InputEvent& event, std::optional<uint64_t> deadline) override;
    uint64_t Now() const override { return now_; }

    // Each fetch is counted; while a failure is set, each throws it as std::runtime_error, as a
    // desktop's clipboard that refuses its text does.
    std::string ClipboardText() override;
    void SetClipboardText(const std::string& text) override { clipboard_ = text; }
    bool HasClipboardText() override { return !clipboard_.empty(); }
    int ClipboardFetches() const { return clipboard_fetches_; }
    void SetClipboardFailure(std::optional<std::string> message) {
        clipboard_failure_ = std::move(message);
    }
    void SetCursor(CursorShape shape) override { cursor_ = shape; }
    void CaptureMouse(bool capture) override { captured_ = capture; }
    // Records the warp and moves the pointer there; no event follows, as a pointer that is
    // put where it is reports no motion.
    void WarpPointer(TPoint screen) override {
        pointer_ = screen;
        warps_.push_back(screen);
    }
    // Where the pointer is on the screen: where the last pointer event or warp put it.
    TPoint Pointer() const { return pointer_; }
    const std::vector<TPoint>& Warps() const { return warps_; }
    void ShowMessageBox(const std::string& caption, const std::string& text) override {
        message_boxes_.push_back({caption, text});
    }

    // Records the address and starts a pretend opener on the virtual clock: it ends after
    // what SetOpenerRunsFor said (at once at first), as SetOpenResult said (success at first).
    bool OpenDocument(const std::string& address) override;
    OpenerState LastOpener() override;
    const std::vector<std::string>& Opened() const { return opened_; }
    void SetOpenResult(bool result) { open_result_ = result; }
    // How long the next openers run on the virtual clock; nullopt for ever.
    void SetOpenerRunsFor(std::optional<uint64_t> ms) { opener_runs_for_ = ms; }

    // Input as a display server sends it: a pointer event that names no window goes to the
    // topmost shown window under its screen point, in that window's coordinates (to the main
    // window when there is none); a key names the window that has the keyboard; anything else
    // without a name stays so, which the platform takes for the main window's (a close
    // request without a name is the system's, as from a signal).
    void Push(const InputEvent& event) { input_.push_back(event); }
    // A screen of N times the density: the picture is shown N x N, and the positions of the
    // pointer events pushed from then on are the screen's (x, y in the window, screen_x and
    // screen_y on the screen), divided by N on their way to the platform. Window bounds and
    // the work area stay in the platform's units. Set before the window is shown.
    void SetScale(int n) { scale_ = DisplayScale(n); }
    const DisplayScale& Scale() const { return scale_; }
    // Input that arrives when the virtual clock reaches `time`.
    void PushAt(uint64_t time, const InputEvent& event);
    // Called, as a user who looks at the screen, when a wait that would block finds no input:
    // it may push input or move the clock, and answers whether it did. Then the wait goes on
    // with what it gave; without anything it goes on as it would have.
    void SetWhenIdle(std::function<bool()> when_idle) { when_idle_ = std::move(when_idle); }
    // Lets the clock run in a wait with a deadline, up to the deadline or the next timed
    // input, as a real clock would while the program sleeps.
    void SetClockFollowsWaits(bool follows) { clock_follows_waits_ = follows; }
    size_t PendingInput() const { return input_.size(); }
    void Advance(uint64_t ms) { now_ += ms; }
    void SetNow(uint64_t ms) { now_ = ms; }
    void SetWorkArea(const TRect& area) { work_area_ = area; }
    // The virtual screen, in the platform's units; the work area lies in it.
    void SetScreenSize(TSize size) { screen_size_ = size; }
    TSize ScreenSize() const { return screen_size_; }

    bool HasWindow() const { return MainWindow() != kNoWindow; }
    bool Visible() const { return Visible(MainWindow()); }
    const std::string& Title() const { return Title(MainWindow()); }
    WindowState State() const { return State(MainWindow()); }
    int IconWidth() const;
    int IconHeight() const;
    const std::vector<uint32_t>& Icon() const;
    CursorShape Cursor() const { return cursor_; }

    // The windows that exist, bottom to top of the stacking order, and their states.
    std::vector<WindowId> Windows() const;
    WindowId MainWindow() const;
    bool Exists(WindowId window) const { return Find(window) != nullptr; }
    bool Visible(WindowId window) const;
    const std::string& Title(WindowId window) const;
    WindowState State(WindowId window) const;
    WindowKind Kind(WindowId window) const;
    WindowId Owner(WindowId window) const;
    // The window that has the keyboard: the one shown last, or raised last, that is no popup.
    WindowId Focused() const { return Exists(focused_) ? focused_ : MainWindow(); }
    // The topmost shown popup; None without one.
    WindowId TopmostPopup() const;
    // The first window (in creation order) of that title; None without one.
    WindowId FindByTitle(const std::string& title) const;
    // The topmost shown window at a point of the screen, in the platform's units.
    WindowId WindowAt(TPoint screen) const;
    // Whether `upper` is shown above `lower`.
    bool Above(WindowId upper, WindowId lower) const;
    // A window's picture, 0x00RRGGBB at the backend's scale; empty for no such window.
    const Raster& Screen(WindowId window) const;
    int PresentCount(WindowId window) const;
    // The virtual screen as the user sees it, at the backend's scale: the shown windows'
    // pictures in their stacking order over black.
    Raster Desktop() const;
    // What the user sees at a point of the screen at the backend's scale: the pixel of the
    // topmost shown window there; none where no window is.
    std::optional<uint32_t> SeenAt(TPoint physical) const;
    bool Captured() const { return captured_; }
    const std::vector<MessageBox>& MessageBoxes() const { return message_boxes_; }

    // What the user sees of the main window, 0x00RRGGBB: its pixels at the backend's scale.
    const Raster& Screen() const { return Screen(MainWindow()); }
    // The dirty rectangles of the main window's last present, and how many presents it had.
    const std::vector<TRect>& Presented() const;
    int PresentCount() const { return PresentCount(MainWindow()); }

private:
    struct Window {
        WindowId id = kNoWindow;
        WindowKind kind = WindowKind::Normal;
        WindowId owner = kNoWindow;
        bool visible = false;
        TRect bounds;
        std::string title;
        WindowState state = WindowState::Normal;
        int icon_width = 0;
        int icon_height = 0;
        std::vector<uint32_t> icon;
        Raster screen;
        std::vector<TRect> presented;
        int present_count = 0;
    };
    Window* Find(WindowId window);
    const Window* Find(WindowId window) const;
    void Name(InputEvent& event) const;

    std::vector<Window> windows_; // bottom to top
    uint32_t last_id_ = 0;
    WindowId focused_ = kNoWindow;
    TSize screen_size_{1024, 768};
    TRect work_area_{0, 0, 1024, 768};
    DisplayScale scale_;
    std::deque<InputEvent> input_;
    uint64_t now_ = 0;
    std::string clipboard_;
    int clipboard_fetches_ = 0;
    std::optional<std::string> clipboard_failure_;
    CursorShape cursor_ = CursorShape::Arrow;
    bool captured_ = false;
    TPoint pointer_;
    std::vector<TPoint> warps_;
    std::vector<MessageBox> message_boxes_;
    struct TimedInput {
        uint64_t time;
        InputEvent event;
    };
    bool TakeTimed(InputEvent& event);
    // What the idle hook gave for a wait: its answer, or none to go on as without the hook.
    std::optional<bool> AskWhenIdle(InputEvent& event, std::optional<uint64_t> deadline);

    std::vector<std::string> opened_;
    bool open_result_ = true;
    std::optional<uint64_t> opener_runs_for_ = 0;
    uint64_t opener_started_ = 0;
    bool opener_result_ = false;
    std::optional<uint64_t> opener_runs_ = 0;
    std::deque<TimedInput> timed_;
    bool clock_follows_waits_ = false;
    std::function<bool()> when_idle_;
    bool in_when_idle_ = false;
};

} // namespace dw

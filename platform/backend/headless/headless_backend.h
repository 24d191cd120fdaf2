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

// A backend without a display, for tests: it keeps what a user would see (the presented
// picture, the window's place, title, icon and cursor), a virtual clock that moves only when
// told, an input queue that the test fills, a clipboard and the message boxes shown.
class HeadlessBackend final : public Backend {
public:
    struct MessageBox {
        std::string caption;
        std::string text;
    };

    HeadlessBackend() = default;

    void CreateWindow(const TopLevelWindowOptions& wanted) override;
    void DestroyWindow() override;
    void ShowWindow(bool visible) override { visible_ = visible; }
    void SetTitle(const std::string& title) override { title_ = title; }
    void SetIcon(int width, int height, const std::vector<uint32_t>& argb) override;
    void SetWindowBounds(const TRect& bounds) override { bounds_ = bounds; }
    TRect WindowBounds() const override { return bounds_; }
    void SetWindowState(WindowState state) override { state_ = state; }
    TRect WorkArea() const override { return work_area_; }

    // Copies the dirty parts into the picture the user sees, N x N at a scale of N.
    void Present(Raster& raster, const std::vector<TRect>& dirty) override;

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

    bool HasWindow() const { return created_; }
    bool Visible() const { return created_ && visible_; }
    const std::string& Title() const { return title_; }
    WindowState State() const { return state_; }
    int IconWidth() const { return icon_width_; }
    int IconHeight() const { return icon_height_; }
    const std::vector<uint32_t>& Icon() const { return icon_; }
    CursorShape Cursor() const { return cursor_; }
    bool Captured() const { return captured_; }
    const std::vector<MessageBox>& MessageBoxes() const { return message_boxes_; }

    // What the user sees, 0x00RRGGBB: the window's pixels at the backend's scale.
    const Raster& Screen() const { return screen_; }
    // The dirty rectangles of the last present, and how many presents there were.
    const std::vector<TRect>& Presented() const { return presented_; }
    int PresentCount() const { return present_count_; }

private:
    bool created_ = false;
    bool visible_ = false;
    TRect bounds_;
    TRect work_area_{0, 0, 1024, 768};
    std::string title_;
    WindowState state_ = WindowState::Normal;
    int icon_width_ = 0;
    int icon_height_ = 0;
    std::vector<uint32_t> icon_;
    DisplayScale scale_;
    Raster screen_;
    std::vector<TRect> presented_;
    int present_count_ = 0;
    std::deque<InputEvent> input_;
    uint64_t now_ = 0;
    std::string clipboard_;
    int clipboard_fetches_ = 0;
    std::optional<std::string> clipboard_failure_;
    CursorShape cursor_ = CursorShape::Arrow;
    bool captured_ = false;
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

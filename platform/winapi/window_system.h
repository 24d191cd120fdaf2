#pragma once

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/winapi/clipboard_state.h"
#include "platform/winapi/focus_manager.h"
#include "platform/winapi/frame_tracker.h"
#include "platform/winapi/keyboard_router.h"
#include "platform/winapi/keyboard_state.h"
#include "platform/winapi/memory_blocks.h"
#include "platform/winapi/menu_table.h"
#include "platform/winapi/menu_tracker.h"
#include "platform/winapi/mouse_router.h"
#include "platform/winapi/paint_scheduler.h"
#include "platform/winapi/system_caret.h"
#include "platform/winapi/timer_queue.h"
#include "platform/winapi/window_tree.h"

namespace dw {

// The window system: the one instance behind the Windows calls. It owns the backend, the
// windows, the message queue, the timers, the caret, focus and capture, and runs the loop:
// posted messages, then input, then due timers, then one paint pass and one present.
class WindowSystem {
public:
    using PreTranslateHook = std::function<bool(MSG&)>;
    using IdleHook = std::function<void()>;
    using ExceptionHook = std::function<void(std::exception_ptr)>;

    static WindowSystem& Start(std::unique_ptr<Backend> backend);
    // Throws std::logic_error when the window system was not started.
    static WindowSystem& Instance();
    static WindowSystem* Get() { return instance_.get(); }
    // The record of a window, or nullptr for no window or no window system.
    static WindowRecord* Lookup(HWND hwnd) {
        return instance_ != nullptr ? instance_->tree_.Find(hwnd) : nullptr;
    }
    // Drops every window without a message and closes the backend.
    static void Shutdown();

    ~WindowSystem();
    WindowSystem(const WindowSystem&) = delete;
    WindowSystem& operator=(const WindowSystem&) = delete;

    Backend& backend() const { return *backend_; }
    // The desktop's message box, for Windows-1252 texts: what MessageBoxA shows where its own
    // box cannot be drawn.
    void ShowMessageBox(std::string_view caption, std::string_view text);
    uint64_t Now() const { return backend_->Now(); }

    // Dispatches what is queued, the backend's input, the due timers, then paints and
    // presents. With `wait` and nothing to do it first blocks until input or the next
    // deadline. Returns whether anything happened.
    bool PumpOnce(bool wait);
    // Pumps without blocking until nothing is left; throws std::runtime_error when the work
    // never ends (a handler that keeps posting), so a test fails instead of hanging.
    void PumpUntilIdle();
    // Pumps, blocking while idle, until WM_QUIT or until `done` answers true.
    void Run(const std::function<bool()>& done = {});
    void PostQuit(int exit_code);
    bool QuitPosted() const { return quit_; }
    int QuitCode() const { return quit_code_; }
    // The earliest timer or caret blink.
    std::optional<uint64_t> NextDeadline() const;

    // A wait that keeps the window alive: until `done` answers true or the clock reaches
    // `until`, the timers run, the caret blinks and the windows paint, while the input that
    // arrives is held and handled by the loop afterwards, in order. Posted messages wait too.
    // A wait inside a wait returns at once.
    void WaitHoldingInput(const std::function<bool()>& done, uint64_t until);
    bool Waiting() const { return waiting_; }
    // True while the loop handles input that a wait held.
    bool HandlingHeldInput() const { return handling_held_; }
    // What ShellExecuteA last waited for, so that the clicks held meanwhile do not start the
    // same opener again.
    struct OpenerVerdict {
        std::string address;
        bool opened = false;
    };
    std::optional<OpenerVerdict>& LastOpenerVerdict() { return last_opener_; }

    void Post(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
        queue_.push_back(MakeMsg(hwnd, msg, wparam, lparam));
    }
    MSG MakeMsg(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) const;
    // Keyboard messages pass the pre-translate hook first; a message it takes is not
    // dispatched, and false is returned. An exception that escapes goes to the exception hook.
    bool DispatchFromLoop(MSG msg);
    // Runs `f`; an exception that escapes it goes to the exception hook.
    void Guard(const std::function<void()>& f);

    void SetPreTranslateHook(PreTranslateHook hook) { pre_translate_ = std::move(hook); }
    void SetIdleHook(IdleHook hook) { idle_ = std::move(hook); }
    // nullptr restores the default: the message in a message box, captioned "Error";
    // EAbort shows nothing.
    void SetExceptionHook(ExceptionHook hook) { exception_hook_ = std::move(hook); }
    void HandleException(const std::exception_ptr& error);

    // The main window: the first top-level window without an owner that the backend showed.
    HWND MainWindow() const { return main_; }
    bool IsMain(const WindowRecord& window) const {
        return main_ != nullptr &&
               WindowTree::Root(const_cast<WindowRecord&>(window)).handle == main_;
    }

    // Every top-level window gets a window of the backend's when it is first shown, and keeps
    // it until it is destroyed or becomes a child. What it is to the desktop follows from its
    // styles and owner:
    // - a popup (a menu): WS_POPUP and WS_EX_TOPMOST without a caption;
    // - a dialog: an owner and WS_EX_DLGMODALFRAME (WS_POPUP | WS_CAPTION | WS_SYSMENU with
    //   WS_EX_DLGMODALFRAME draws the classic dialog frame with a caption and a close button);
    // - an owned window: any other window with an owner;
    // - else a normal one.
    struct NativeWindow {
        HWND hwnd = nullptr;
        WindowId id = kNoWindow;
    };
    static WindowKind KindOf(const WindowRecord& window);
    const std::vector<NativeWindow>& Natives() const { return natives_; }
    // The backend's window of a window's root; None without one.
    WindowId NativeOf(HWND hwnd) const;
    // The window of a backend's window; None stands for the main window.
    HWND FromNative(WindowId id) const;
    bool HasNative(const WindowRecord& window) const;
    void BindWindow(WindowRecord& window);
    void UnbindWindow(HWND hwnd);
    // The shown top-level windows that have a backend's window, bottom to top: popups above
    // every other window, each owned window above its owner.
    std::vector<HWND> ZOrder() const;
    // Puts a top-level window on top of the others (below the popups), its owned windows
    // above it, and tells the backend.
    void Raise(HWND hwnd);
    // What a press on a top-level window does first: it activates the window, unless it is a
    // popup or disabled; a disabled one activates its enabled dialog instead.
    void ActivateByClick(HWND root);
    // The shown, enabled dialog that `hwnd` owns (or that one of its dialogs owns), if any.
    HWND EnabledDialogOf(HWND hwnd) const;

    // Runs the one loop for a modal dialog until `done` answers true, the dialog is destroyed
    // or WM_QUIT is posted (which stays posted for the outer loop). Meanwhile its owner and the
    // owner's other top-level windows are disabled: a click on them is swallowed, but they
    // paint and their timers run. The dialog is activated first, and the window that was
    // active before is again afterwards. Returns false when WM_QUIT ended it. A modal loop
    // inside another one is fine.
    bool RunModal(HWND dialog, const std::function<bool()>& done);
    // Keeps the backend's mouse capture on while a button is down, a window has the capture
    // or the frame is being dragged.
    void SyncBackendCapture();
    // True while a move or size reported by the backend is applied, so it is not sent back.
    bool ApplyingBackendChange() const { return from_backend_; }

    WindowTree& tree() { return tree_; }
    const WindowTree& tree() const { return tree_; }
    WindowRecord* Find(HWND hwnd) const { return tree_.Find(hwnd); }
    PaintScheduler& paint_scheduler() { return paint_scheduler_; }
    TimerQueue& timers() { return timers_; }
    SystemCaret& caret() { return caret_; }
    FocusManager& focus() { return focus_; }
    KeyboardState& keys() { return keys_; }
    MouseRouter& mouse() { return mouse_; }
    FrameTracker& tracker() { return tracker_; }
    MenuTable& menus() { return menus_; }
    MemoryBlocks& memory() { return memory_; }
    ClipboardState& clipboard() { return clipboard_; }
    // What shows popup menus; nullptr until one is installed, and then no menu opens.
    MenuTracker* menu_tracker() const { return menu_tracker_.get(); }
    void SetMenuTracker(std::unique_ptr<MenuTracker> tracker) {
        menu_tracker_ = std::move(tracker);
    }
    // While set, the keys go straight to this window (an open menu), past the focus and the
    // pre-translate hook.
    HWND KeyGrab() const { return key_grab_; }
    void SetKeyGrab(HWND hwnd) { key_grab_ = hwnd; }
    CursorShape Cursor() const { return cursor_; }
    void SetCursorShape(CursorShape shape);

    // System-wide settings as programs see them. Linux has new-style controls (edits with
    // margins of their own and a 3-D look) and no Middle-East locale; tests may switch either.
    struct Settings {
        bool new_style_controls = true;
        bool middle_east_locale = false;
    };
    Settings& settings() { return settings_; }
    const Settings& settings() const { return settings_; }

private:
    explicit WindowSystem(std::unique_ptr<Backend> backend);
    void Route(const InputEvent& event);
    void RouteWindowEvent(const InputEvent& event);
    bool DispatchQueued();
    bool DispatchTimers();

    static std::unique_ptr<WindowSystem> instance_;

    std::unique_ptr<Backend> backend_;
    WindowTree tree_;
    std::deque<MSG> queue_;
    std::deque<InputEvent> held_;
    bool waiting_ = false;
    bool handling_held_ = false;
    std::optional<OpenerVerdict> last_opener_;
    std::vector<NativeWindow> natives_;
    TimerQueue timers_;
    SystemCaret caret_;
    KeyboardState keys_;
    FocusManager focus_;
    PaintScheduler paint_scheduler_;
    MouseRouter mouse_;
    KeyboardRouter keyboard_;
    FrameTracker tracker_;
    MenuTable menus_;
    MemoryBlocks memory_;
    ClipboardState clipboard_;
    HWND key_grab_ = nullptr;
    HWND main_ = nullptr;
    CursorShape cursor_ = CursorShape::Arrow;
    bool backend_capture_ = false;
    bool from_backend_ = false;
    bool cursor_sent_ = false;
    uint64_t dispatched_ = 0; // messages dispatched by the loop, for PumpUntilIdle
    const std::function<bool()>* run_done_ = nullptr; // the innermost Run's end
    bool quit_ = false;
    int quit_code_ = 0;
    PreTranslateHook pre_translate_;
    IdleHook idle_;
    ExceptionHook exception_hook_;
    Settings settings_;
    std::unique_ptr<MenuTracker> menu_tracker_;
};

} // namespace dw

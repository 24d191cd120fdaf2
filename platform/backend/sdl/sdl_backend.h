#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/backend/desktop_opener.h"
#include "platform/backend/display_scale.h"

struct SDL_Window;
struct SDL_Cursor;
union SDL_Event;

namespace dw {

class ConnectionWait;
class SdlWindow;
class SignalWatch;
class X11Clipboard;

// The real windows: SDL2 with their window surfaces (each an SdlWindow). Creating it
// initialises SDL's video; there is one of these in a process.
class SdlBackend final : public Backend {
public:
    // Throws std::runtime_error when no display can be opened.
    SdlBackend();
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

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
    TRect WorkArea() const override;

    std::optional<LentPixels> LendPixels(WindowId window, int width, int height) override;
    void Present(WindowId window, Raster& raster, const std::vector<TRect>& dirty) override;

    bool WaitEvent(InputEvent& event, std::optional<uint64_t> deadline) override;
    uint64_t Now() const override;

    std::string ClipboardText() override;
    void SetClipboardText(const std::string& text) override;
    bool HasClipboardText() override;

    void SetCursor(CursorShape shape) override;
    void CaptureMouse(bool capture) override;
    void WarpPointer(TPoint screen) override;

    void ShowMessageBox(const std::string& caption, const std::string& text) override;
    bool OpenDocument(const std::string& address) override { return opener_.Start(address); }
    OpenerState LastOpener() override { return opener_.Last(); }

private:
    // Returns false for what the platform has no use for.
    bool Translate(const SDL_Event& sdl, InputEvent& event);
    bool TakeRefit(InputEvent& event);
    SdlWindow* Find(WindowId window) const;
    // The window that takes the keyboard when `leaving` is hidden or destroyed, if any.
    WindowId KeyboardHeir(const SdlWindow& leaving) const;
    void HandKeyboardTo(WindowId heir);
    // The window an SDL event is about: by SDL's window id, or by its X window for X's own.
    SdlWindow* About(const SDL_Event& sdl) const;
    // The first window still there, which message boxes and the work area go by.
    SDL_Window* First() const;
    void ChooseScaleFromResources(SdlWindow& window, const TRect& bounds);
    TRect PhysicalWorkArea(SDL_Window* window) const;
    void ApplyCursor();
    // The X selection of our own, made on first use; null where SDL does not use X11.
    X11Clipboard* Selection();
    static int WatchSurface(void* data, SDL_Event* event);

    std::vector<std::unique_ptr<SdlWindow>> windows_;
    uint32_t last_id_ = 0;
    bool x11_ = false;
    std::array<SDL_Cursor*, 9> cursors_{};
    std::optional<CursorShape> cursor_;
    std::optional<CursorShape> wanted_cursor_;
    bool pointer_seen_ = false;
    // The modifiers as of the last key event taken from the queue, so that a click queued behind
    // a Shift press sees it even when Shift has been released since.
    unsigned mods_ = 0;
    bool exit_after_first_frame_ = false;
    // From showing the window to its first present: the picture goes out before the input.
    bool frame_pending_ = false;
    bool report_first_frame_ = false;
    DesktopOpener opener_;
    // The platform's coordinates are the scale's logical ones; SDL and place_ use the screen's.
    DisplayScale scale_;
    bool scale_from_resources_ = false;
    struct WorkAreaOf {
        int display = 0;
        TRect physical_area;
    };
    mutable std::optional<WorkAreaOf> work_area_;
    std::unique_ptr<X11Clipboard> selection_;
    std::unique_ptr<ConnectionWait> connection_wait_;
    std::unique_ptr<SignalWatch> signals_;
};

// The backend for the running program. Throws std::runtime_error when no display can be opened.
std::unique_ptr<Backend> CreateSdlBackend();

} // namespace dw

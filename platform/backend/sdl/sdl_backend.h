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
#include "platform/backend/sdl/window_place.h"

struct SDL_Window;
struct SDL_Cursor;
struct SDL_Surface;
union SDL_Event;

namespace dw {

class SignalWatch;
class X11Clipboard;

// The real window: SDL2 with its window surface. Creating it initialises SDL's video; there is
// one of these in a process.
class SdlBackend final : public Backend {
public:
    // Throws std::runtime_error when no display can be opened.
    SdlBackend();
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    void CreateWindow(const TopLevelWindowOptions& wanted) override;
    void DestroyWindow() override;
    void ShowWindow(bool visible) override;
    void SetTitle(const std::string& title) override;
    void SetIcon(int width, int height, const std::vector<uint32_t>& argb) override;
    void SetWindowBounds(const TRect& bounds) override;
    TRect WindowBounds() const override;
    void SetWindowState(WindowState state) override;
    TRect WorkArea() const override;

    std::optional<LentPixels> LendPixels(int width, int height) override;
    void Present(Raster& raster, const std::vector<TRect>& dirty) override;

    bool WaitEvent(InputEvent& event, std::optional<uint64_t> deadline) override;
    uint64_t Now() const override;

    std::string ClipboardText() override;
    void SetClipboardText(const std::string& text) override;
    bool HasClipboardText() override;

    void SetCursor(CursorShape shape) override;
    void CaptureMouse(bool capture) override;

    void ShowMessageBox(const std::string& caption, const std::string& text) override;
    bool OpenDocument(const std::string& address) override { return opener_.Start(address); }
    OpenerState LastOpener() override { return opener_.Last(); }

private:
    // Returns false for what the platform has no use for.
    bool Translate(const SDL_Event& sdl, InputEvent& event);
    bool TranslateWindowEvent(const SDL_Event& sdl, bool placed_by_others, InputEvent& event) const;
    void FillMouse(InputEvent& event, InputEvent::Type type, int x, int y) const;
    void ApplyIcon();
    void ChooseScaleFromResources(const TRect& bounds);
    void ApplyCursor();
    void UpdateResizeBand();
    // The X selection of our own, made on first use; null where SDL does not use X11.
    X11Clipboard* Selection();
    bool Lendable(const SDL_Surface* surface, int width, int height) const;
    SDL_Surface* Surface(Raster& raster);
    static int WatchSurface(void* data, SDL_Event* event);

    SDL_Window* window_ = nullptr;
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
    WindowPlace place_;
    WindowState state_ = WindowState::Normal;
    bool resizable_ = false;
    int resize_border_ = 0;
    // Read by the hit-test callback: the width of the sizing band, 0 while it must not size.
    int resize_band_ = 0;
    int icon_width_ = 0;
    int icon_height_ = 0;
    std::vector<uint32_t> icon_;
    // The window surface whose pixels a raster draws in, and whether SDL has dropped it since
    // (a resize: the next SDL_GetWindowSurface frees it).
    SDL_Surface* lent_ = nullptr;
    bool surface_stale_ = false;
    struct WorkAreaOf {
        int display = 0;
        TRect area;
    };
    mutable std::optional<WorkAreaOf> work_area_;
    std::unique_ptr<X11Clipboard> selection_;
    std::unique_ptr<SignalWatch> signals_;
};

// The backend for the running program. Throws std::runtime_error when no display can be opened.
std::unique_ptr<Backend> CreateSdlBackend();

} // namespace dw

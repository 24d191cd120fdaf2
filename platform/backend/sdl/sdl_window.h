#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/backend/display_scale.h"
#include "platform/backend/sdl/window_place.h"

struct SDL_Window;
struct SDL_Surface;
union SDL_Event;

namespace dw {

// One top-level window of the SDL backend: the SDL window with its surface, where it is, and
// what it is to the desktop. Positions it takes and gives are in the platform's (logical)
// units; SDL and its place use the screen's.
class SdlWindow {
public:
    // Throws std::runtime_error when SDL cannot make it. `owner` is null for a normal window.
    SdlWindow(WindowId id, const TopLevelWindowOptions& wanted, const DisplayScale& scale,
              SDL_Window* owner, bool x11);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    WindowId Id() const { return id_; }
    WindowKind Kind() const { return kind_; }
    WindowId Owner() const { return owner_; }
    SDL_Window* Handle() const { return window_; }
    uint32_t SdlId() const { return sdl_id_; }
    // The X window, 0 where SDL does not use X11.
    unsigned long XWindow() const { return x_window_; }

    // Back to the wanted place at a scale that changed before the window was first shown.
    void Rescale(const TRect& bounds);
    // Returns whether the window was hidden before.
    bool Show(bool visible);
    bool Shown() const { return shown_; }
    void Raise();
    void SetTitle(const std::string& title);
    void SetIcon(int width, int height, const std::vector<uint32_t>& argb);
    void SetBounds(const TRect& bounds);
    TRect Place() const;
    void SetState(WindowState state);

    std::optional<Backend::LentPixels> LendPixels(int width, int height);
    // Returns whether anything was shown.
    bool Present(Raster& raster, const std::vector<TRect>& dirty);
    // SDL has dropped the window surface (a resize): the next SDL_GetWindowSurface frees it.
    void SurfaceDropped() { surface_stale_ = true; }

    // Every event taken from the queue that is about this window, in order. True for a move
    // or resize that someone else made. A size that is not believed is set back in SDL.
    bool Observe(const SDL_Event& event);
    // Keeps the window's place where it fits on the work area (in screen pixels), else moves
    // it just enough; the platform is told with the next TakeRefit.
    void FitOnWorkArea(const TRect& physical_work_area);
    // Once after a move by FitOnWorkArea: true, with the event that tells the platform.
    bool TakeRefit(InputEvent& event);
    // Fills the position of a pointer event at the window's point, in screen pixels.
    void FillMouse(InputEvent& event, InputEvent::Type type, int physical_x, int physical_y) const;
    // Where in the window the last pointer event took place, as far as the driver tells.
    std::optional<TPoint> Pointer() const { return place_.Pointer(); }
    // The window event in the platform's terms; false for what the platform has no use for.
    bool TranslateWindowEvent(const SDL_Event& sdl, bool placed_by_others, InputEvent& event) const;

private:
    void ApplyIcon();
    void UpdateResizeBand();
    bool Lendable(const SDL_Surface* surface, int width, int height) const;
    SDL_Surface* Surface(Raster& raster);

    WindowId id_;
    WindowKind kind_;
    WindowId owner_;
    const DisplayScale& scale_;
    SDL_Window* window_ = nullptr;
    uint32_t sdl_id_ = 0;
    unsigned long x_window_ = 0;
    WindowPlace place_;
    WindowState state_ = WindowState::Normal;
    bool resizable_ = false;
    int resize_border_ = 0;
    // Read by the hit-test callback: the width of the sizing band in screen pixels, 0 while it
    // must not size.
    int physical_resize_band_ = 0;
    int icon_width_ = 0;
    int icon_height_ = 0;
    std::vector<uint32_t> icon_;
    // The window surface whose pixels a raster draws in, and whether SDL has dropped it since.
    SDL_Surface* lent_ = nullptr;
    bool surface_stale_ = false;
    bool shown_ = false;
};

} // namespace dw

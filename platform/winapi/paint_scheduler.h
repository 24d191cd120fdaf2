#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/graphics/device_context.h"
#include "platform/graphics/raster.h"
#include "platform/winapi/window_record.h"

namespace dw {

class WindowSystem;

// Update rectangles, the paint pass, device contexts and the present. Everything is drawn
// into one back raster the size of the main window, parents before children and lower
// siblings before higher ones; a window that repaints a region has everything above it in
// that region repaint in the same pass, so children and higher siblings stay on top.
class PaintScheduler {
public:
    explicit PaintScheduler(WindowSystem& system) : system_(system) {}

    Raster& raster() { return raster_; }
    const Raster& raster() const { return raster_; }
    void ResizeRaster(int width, int height);

    // `rect` in client coordinates; nullptr stands for the whole client area.
    void Invalidate(WindowRecord& window, const TRect* rect, bool erase);
    void InvalidateFrame(WindowRecord& window);
    // The frame and the whole client area, to be erased.
    void InvalidateWhole(WindowRecord& window);
    // A part of a window in window coordinates: its frame part dirties the frame.
    void InvalidateWindowArea(WindowRecord& window, const TRect& area);
    void Validate(WindowRecord& window, const TRect* rect);

    // One pass over the main window's tree; returns whether any window was painted.
    bool PaintPass();
    // UpdateWindow: paints one window now, and marks what lies above it for the next pass.
    void PaintNow(WindowRecord& window);
    // Shows the drawn parts and the caret through the backend, once; returns whether it did.
    bool Present();
    void PresentAll() { present_all_ = true; }
    // Whether the caret's blink changes the picture: it is shown, or has a place where it
    // would show. A caret that a window covers, or whose window is hidden, need not wake the
    // loop.
    bool BlinkShows() const;

    HDC BeginPaint(WindowRecord& window, PAINTSTRUCT* paint);
    // A DC of a window's client area or whole window; nullptr: a DC that draws nothing.
    HDC GetDC(WindowRecord* window, bool whole_window);
    // What a released DC could reach is presented with the next present.
    bool ReleaseDC(HDC dc);
    void AddDirty(const TRect& area);
    void Reset();

private:
    struct DcSlot {
        std::unique_ptr<DeviceContext> dc;
        TRect area; // what it may draw on, in raster coordinates
        bool in_use = false;
    };
    struct Place {
        HWND hwnd;
        TRect visible; // VisibleInRoot
        TPoint origin; // OriginInRoot
    };

    void MarkNeeded(const WindowRecord& window);
    HDC NewDC(Raster* raster, TPoint origin, TRect clip);
    std::vector<Place> Order(WindowRecord& root) const;
    void PaintOne(WindowRecord& window, const std::vector<Place>& order, size_t index);
    void Propagate(const std::vector<TRect>& areas, const std::vector<Place>& order, size_t from);
    // Where the caret shows in the "on" half of its blink; CaretArea in the half it is in.
    std::optional<TRect> CaretPlace() const;
    std::optional<TRect> CaretArea() const;

    WindowSystem& system_;
    Raster raster_;
    std::vector<DcSlot> dcs_;
    std::vector<TRect> dirty_; // raster coordinates
    bool present_all_ = false;
    bool needs_pass_ = false;
    std::optional<TRect> presented_caret_;
};

} // namespace dw

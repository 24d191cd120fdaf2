#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/raster.h"
#include "platform/winapi/window_record.h"

namespace dw {

class WindowSystem;

// Update rectangles, the paint pass, device contexts and the present. Each top-level window
// that the backend shows has a back raster of its size (a surface); a window's tree is drawn
// into its root's, parents before children and lower siblings before higher ones; a window
// that repaints a region has everything above it in that region repaint in the same pass, so
// children and higher siblings stay on top. Windows of a root without a surface draw nothing.
class PaintScheduler {
public:
    explicit PaintScheduler(WindowSystem& system) : system_(system) {}

    // The main window's raster; an empty one without it.
    Raster& raster();
    // A surface for a top-level window that the backend shows as `native`.
    void AddSurface(WindowRecord& root, WindowId native);
    // Drops the surface of a root; contexts still held on it draw nothing any more.
    void RemoveSurface(HWND root);
    void ResizeRaster(HWND root, int width, int height);

    // `rect` in client coordinates; nullptr stands for the whole client area.
    void Invalidate(WindowRecord& window, const TRect* rect, bool erase);
    void InvalidateFrame(WindowRecord& window);
    // The frame and the whole client area, to be erased.
    void InvalidateWhole(WindowRecord& window);
    // A part of a window in window coordinates: its frame part dirties the frame.
    void InvalidateWindowArea(WindowRecord& window, const TRect& area);
    void Validate(WindowRecord& window, const TRect* rect);

    // One pass over the tree of every surface; returns whether any window was painted.
    bool PaintPass();
    // UpdateWindow: paints one window now, and marks what lies above it for the next pass.
    void PaintNow(WindowRecord& window);
    // Shows the drawn parts and the caret through the backend, once; returns whether it did.
    bool Present();
    void PresentAll();
    void PresentAll(HWND root);

    HDC BeginPaint(WindowRecord& window, PAINTSTRUCT* paint);
    // A DC of a window's client area or whole window; nullptr: a DC that draws nothing.
    HDC GetDC(WindowRecord* window, bool whole_window);
    // What a released DC could reach is presented with the next present.
    bool ReleaseDC(HDC dc);
    void Reset();

private:
    struct Surface {
        HWND root = nullptr;
        WindowId native = kNoWindow;
        Raster raster;
        std::vector<TRect> dirty; // raster coordinates
        bool present_all = false;
        std::optional<TRect> presented_caret;
    };
    struct DcSlot {
        std::unique_ptr<DeviceContext> dc;
        TRect area; // what it may draw on, in raster coordinates
        Surface* surface = nullptr;
        bool in_use = false;
    };
    struct Place {
        HWND hwnd;
        TRect visible; // VisibleInRoot
        TPoint origin; // OriginInRoot
    };

    Surface* SurfaceOf(HWND root) const;
    Surface* SurfaceOf(const WindowRecord& window) const;
    static void AddDirty(Surface& surface, const TRect& area);
    bool PresentSurface(Surface& surface, const std::optional<TRect>& caret);
    void MarkNeeded(const WindowRecord& window);
    HDC NewDC(Surface* surface, TPoint origin, TRect clip);
    std::vector<Place> Order(WindowRecord& root) const;
    void PaintOne(WindowRecord& window, const std::vector<Place>& order, size_t index);
    void Propagate(const std::vector<TRect>& areas, const std::vector<Place>& order, size_t from);
    // The caret's part of its root's raster, and that root.
    std::optional<TRect> CaretArea(HWND& root) const;

    WindowSystem& system_;
    std::vector<std::unique_ptr<Surface>> surfaces_; // in the order they were made
    std::vector<DcSlot> dcs_;
    bool needs_pass_ = false;
};

} // namespace dw

#pragma once

#include <cstdint>
#include <string>

#include "platform/graphics/canvas.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/raster.h"

// A raster filled with a marker colour, a device context on it and a canvas bound to it.
// Pixel reads are in the context's coordinates.
struct Surface {
    static constexpr uint32_t kMarker = 0x123456;

    explicit Surface(int width = 40, int height = 30, TPoint origin = {}, TRect clip = {})
        : raster(width, height, kMarker) {
        dc.raster = &raster;
        dc.origin = origin;
        dc.clip = clip.IsEmpty() ? raster.Bounds() : clip;
        canvas.SetHandle(&dc);
    }

    uint32_t At(int x, int y) const { return raster.Pixel(x + dc.origin.x, y + dc.origin.y); }

    // Pixels of the raster that are no longer the marker, outside `r` (context coordinates).
    int ChangedOutside(const TRect& r) const {
        const TRect inside = r.Offset(dc.origin.x, dc.origin.y);
        int n = 0;
        for (int y = 0; y < raster.Height(); ++y)
            for (int x = 0; x < raster.Width(); ++x)
                if (!inside.Contains({x, y}) && raster.Pixel(x, y) != kMarker)
                    ++n;
        return n;
    }

    int ChangedInside(const TRect& r) const {
        const TRect inside = r.Offset(dc.origin.x, dc.origin.y).Intersect(raster.Bounds());
        int n = 0;
        for (int y = inside.Top; y < inside.Bottom; ++y)
            for (int x = inside.Left; x < inside.Right; ++x)
                if (raster.Pixel(x, y) != kMarker)
                    ++n;
        return n;
    }

    // One row as text, for failure messages: '.' marker, '#' `ink`, '?' anything else.
    std::string Row(int y, int x0, int x1, uint32_t ink) const {
        std::string s;
        for (int x = x0; x < x1; ++x) {
            const uint32_t p = At(x, y);
            s += p == kMarker ? '.' : p == ink ? '#' : '?';
        }
        return s;
    }

    dw::Raster raster;
    dw::DeviceContext dc;
    TCanvas canvas;
};

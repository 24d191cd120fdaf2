#pragma once

#include <cstdint>
#include <optional>

#include "platform/graphics/device_context.h"

// Windows' binary raster operations: how a pen's colour meets the pixel already there.
enum : int {
    R2_BLACK = 1,
    R2_NOTMERGEPEN,
    R2_MASKNOTPEN,
    R2_NOTCOPYPEN,
    R2_MASKPENNOT,
    R2_NOT,
    R2_XORPEN,
    R2_NOTMASKPEN,
    R2_MASKPEN,
    R2_NOTXORPEN,
    R2_NOP,
    R2_MERGENOTPEN,
    R2_COPYPEN,
    R2_MERGEPENNOT,
    R2_MERGEPEN,
    R2_WHITE,
};

namespace dw {

// The result of raster operation `rop2` for pen colour `pen` over pixel `dst` (both 0x00RRGGBB).
uint32_t ApplyRop2(int rop2, uint32_t pen, uint32_t dst);

// Writes pixels into a device context's raster, in the context's coordinates, and never
// outside the context's clip or the raster. A context without a raster paints nothing.
class Painter {
public:
    explicit Painter(const DeviceContext& dc);
    // Further limited to `clip`, given in the context's coordinates.
    Painter(const DeviceContext& dc, const TRect& clip);

    bool Empty() const { return clip_.IsEmpty(); }
    // The clip, in the context's coordinates.
    TRect Clip() const { return clip_.Offset(-origin_.x, -origin_.y); }

    void Fill(const TRect& r, uint32_t rgb, int rop2 = R2_COPYPEN);
    // Row y from x0 up to, not including, x1.
    void Span(int y, int x0, int x1, uint32_t rgb, int rop2 = R2_COPYPEN);
    void Plot(int x, int y, uint32_t rgb, int rop2 = R2_COPYPEN);
    // `count` pixels as they are into row y from x on.
    void Put(int x, int y, const uint32_t* pixels, int count);
    // The pixel at (x, y), when it lies inside the clip.
    std::optional<uint32_t> Get(int x, int y) const;

    enum class Blend {
        Copy,     // every pixel as it is
        ColorKey, // all but the pixels of the key colour
        Alpha,    // blended by the top byte, 0 transparent to 255 opaque
    };
    // Draws the part `src` of an image of `width` x `height` pixels (rows top first) scaled to
    // `dst`, each target pixel taking its nearest source pixel.
    void Stretch(const uint32_t* pixels, int width, int height, const TRect& src, const TRect& dst,
                 Blend blend, uint32_t key = 0);

private:
    Raster* raster_ = nullptr;
    TPoint origin_;
    TRect clip_; // in raster coordinates
};

// `src` over `dst` by coverage `alpha` (0 to 255), both 0x00RRGGBB.
uint32_t BlendPixel(uint32_t dst, uint32_t src, unsigned alpha);

} // namespace dw

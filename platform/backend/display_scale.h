#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/graphics/raster.h"
#include "platform/system/geometry.h"

namespace dw {

// How a backend shows a 96-dpi window on a denser screen: each window pixel as N x N screen
// pixels, and the screen's coordinates divided by N on the way back. Logical coordinates are
// what the platform sees; physical ones are the screen's.
class DisplayScale {
public:
    static constexpr int kLargest = 8;

    DisplayScale() = default;
    // Kept within 1 to kLargest.
    explicit DisplayScale(int factor);

    int Factor() const { return n_; }

    int ToPhysical(int v) const { return v * n_; }
    TPoint ToPhysical(TPoint p) const { return {p.x * n_, p.y * n_}; }
    TRect ToPhysical(const TRect& r) const {
        return {r.Left * n_, r.Top * n_, r.Right * n_, r.Bottom * n_};
    }
    // Rounds towards minus infinity, so a point just left of or above the window stays outside.
    int ToLogical(int v) const;
    TPoint ToLogical(TPoint p) const { return {ToLogical(p.x), ToLogical(p.y)}; }
    // A window's bounds: its corner rounded down and its size rounded up, so that the logical
    // window covers every screen pixel of the real one.
    TRect ToLogical(const TRect& r) const;
    // The largest logical rectangle that lies inside `r` (a work area).
    TRect LogicalInside(const TRect& r) const;

    // Writes the logical part `r` of `raster` (clipped to it) at N x N into a 32-bit picture
    // of the window whose rows are `pitch` bytes apart and whose first pixel, at `pixels`, is
    // the window's physical point `origin`; the picture must hold ToPhysical(r).
    void Copy(const Raster& raster, const TRect& r, uint32_t* pixels, size_t pitch,
              TPoint origin = {}) const;

private:
    int n_ = 1;
};

// The factor for a desktop: the whole number in `own` (1 to DisplayScale::kLargest) when it is
// one, else the whole number in `gdk` (GDK_SCALE), else the X resource Xft.dpi found in
// `resources` over 96, rounded down; at least 1 and at most DisplayScale::kLargest. Null
// strings count as unset.
int ChooseScale(const char* own, const char* gdk, const char* resources);

// Whether `own` or `gdk` settles the factor, so that the X resources need not be read.
bool ScaleDecided(const char* own, const char* gdk);

// The value of Xft.dpi in the text of the X server's resource database (name: value lines),
// or 0 when it holds none.
double XftDpi(std::string_view resources);

} // namespace dw

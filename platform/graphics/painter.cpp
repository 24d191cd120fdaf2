#include "platform/graphics/painter.h"

#include <algorithm>
#include <optional>

namespace dw {

uint32_t ApplyRop2(int rop2, uint32_t pen, uint32_t dst) {
    // The code less one is a truth table: bit (2 * pen bit + destination bit) gives the result.
    const unsigned table = static_cast<unsigned>(rop2 - 1) & 0xF;
    uint32_t out = 0;
    if (table & 1)
        out |= ~pen & ~dst;
    if (table & 2)
        out |= ~pen & dst;
    if (table & 4)
        out |= pen & ~dst;
    if (table & 8)
        out |= pen & dst;
    return out & 0xFFFFFF;
}

uint32_t BlendPixel(uint32_t dst, uint32_t src, unsigned alpha) {
    uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int d = static_cast<int>((dst >> shift) & 0xFF);
        const int s = static_cast<int>((src >> shift) & 0xFF);
        const int v = d + ((s - d) * static_cast<int>(alpha) + (s > d ? 127 : -127)) / 255;
        out |= static_cast<uint32_t>(v) << shift;
    }
    return out;
}

Painter::Painter(const DeviceContext& dc) : raster_(dc.raster), origin_(dc.origin) {
    if (raster_)
        clip_ = dc.clip.Intersect(raster_->Bounds());
}

Painter::Painter(const DeviceContext& dc, const TRect& clip) : Painter(dc) {
    clip_ = clip_.Intersect(clip.Offset(origin_.x, origin_.y));
}

namespace {

void FillRow(uint32_t* row, int left, int right, uint32_t rgb, int rop2) {
    const auto width = static_cast<size_t>(right - left);
    // Lines and edges are fills a few pixels wide, row by row: those without a call.
    if (rop2 == R2_COPYPEN && width < 8)
        std::fill_n(row + left, width, rgb);
    else if (rop2 == R2_COPYPEN)
        FillPixels(row + left, width, rgb);
    else
        for (int x = left; x < right; ++x)
            row[x] = ApplyRop2(rop2, rgb, row[x]);
}

} // namespace

void Painter::Fill(const TRect& r, uint32_t rgb, int rop2) {
    const TRect c = r.Offset(origin_.x, origin_.y).Intersect(clip_);
    if (c.IsEmpty())
        return;
    for (int y = c.Top; y < c.Bottom; ++y)
        FillRow(raster_->Row(y), c.Left, c.Right, rgb, rop2);
}

// A shape is drawn a row at a time, so a row is clipped on its own.
void Painter::Span(int y, int x0, int x1, uint32_t rgb, int rop2) {
    y += origin_.y;
    if (y < clip_.Top || y >= clip_.Bottom)
        return;
    x0 = std::max(x0 + origin_.x, clip_.Left);
    x1 = std::min(x1 + origin_.x, clip_.Right);
    if (x0 < x1)
        FillRow(raster_->Row(y), x0, x1, rgb, rop2);
}

void Painter::Plot(int x, int y, uint32_t rgb, int rop2) {
    x += origin_.x;
    y += origin_.y;
    if (!clip_.Contains({x, y}))
        return;
    uint32_t& p = raster_->Row(y)[x];
    p = rop2 == R2_COPYPEN ? rgb : ApplyRop2(rop2, rgb, p);
}

void Painter::Put(int x, int y, const uint32_t* pixels, int count) {
    x += origin_.x;
    y += origin_.y;
    if (y < clip_.Top || y >= clip_.Bottom)
        return;
    const int from = std::max(x, clip_.Left);
    const int to = std::min(x + count, clip_.Right);
    if (from < to)
        std::copy(pixels + (from - x), pixels + (to - x), raster_->Row(y) + from);
}

std::optional<uint32_t> Painter::Get(int x, int y) const {
    x += origin_.x;
    y += origin_.y;
    if (!clip_.Contains({x, y}))
        return std::nullopt;
    return raster_->Pixel(x, y);
}

namespace {

// The source pixels [first, last) that target pixel `i` of `target` pixels stands for: one
// when enlarging, all that fall on it when shrinking.
struct SourceRange {
    int64_t first;
    int64_t last;
};
SourceRange SourceSpan(int i, int source, int target, int start) {
    const int64_t first = start + static_cast<int64_t>(i) * source / target;
    const int64_t last = start + static_cast<int64_t>(i + 1) * source / target;
    return {first, std::max(last, first + 1)};
}

// SourceSpan cut to the source's `size` pixels, and to the first pixel unless `combine`;
// nothing when no source pixel is left.
std::optional<SourceRange> ClippedSpan(int i, int source, int target, int start, bool combine,
                                       int size) {
    SourceRange span = SourceSpan(i, source, target, start);
    if (!combine)
        span.last = span.first + 1;
    span.first = std::max<int64_t>(span.first, 0);
    span.last = std::min<int64_t>(span.last, size);
    if (span.first >= span.last)
        return std::nullopt;
    return span;
}

// The colour pixel `p`'s alpha blends onto `out`.
void PutAlpha(uint32_t& out, uint32_t p) {
    if ((p >> 24) == 255)
        out = p & 0xFFFFFF;
    else if ((p >> 24) != 0)
        out = BlendPixel(out, p & 0xFFFFFF, p >> 24);
}

// The source pixels of a block combined with AND, leaving out the key colour when `keyed`;
// nothing when all were left out.
std::optional<uint32_t> CombineBlock(const uint32_t* pixels, int width, SourceRange rows,
                                     SourceRange columns, bool keyed, uint32_t key) {
    uint32_t combined = 0xFFFFFF;
    bool any = false;
    for (int64_t sy = rows.first; sy < rows.last; ++sy)
        for (int64_t sx = columns.first; sx < columns.last; ++sx) {
            const uint32_t p = pixels[sy * width + sx] & 0xFFFFFF;
            // A transparent pixel gives way to any opaque one beside it.
            if (keyed && p == key)
                continue;
            combined &= p;
            any = true;
        }
    if (!any)
        return std::nullopt;
    return combined;
}

} // namespace

void Painter::Stretch(const uint32_t* pixels, int width, int height, const TRect& src,
                      const TRect& dst, Blend blend, uint32_t key) {
    if (src.IsEmpty() || dst.IsEmpty())
        return;
    const TRect d = dst.Offset(origin_.x, origin_.y);
    const TRect c = d.Intersect(clip_);
    // Shrinking keeps what Windows' default stretch mode (BLACKONWHITE) keeps: the source
    // pixels that fall on one target pixel are combined with AND, so dark lines survive. The
    // alpha-blended path, for icons, takes the nearest pixel.
    const bool combine = blend != Blend::Alpha;
    for (int y = c.Top; y < c.Bottom; ++y) {
        const std::optional<SourceRange> rows =
            ClippedSpan(y - d.Top, src.Height(), d.Height(), src.Top, combine, height);
        if (!rows)
            continue;
        uint32_t* out = raster_->Row(y);
        for (int x = c.Left; x < c.Right; ++x) {
            const std::optional<SourceRange> columns =
                ClippedSpan(x - d.Left, src.Width(), d.Width(), src.Left, combine, width);
            if (!columns)
                continue;
            if (blend == Blend::Alpha) {
                PutAlpha(out[x], pixels[rows->first * width + columns->first]);
                continue;
            }
            if (const std::optional<uint32_t> combined =
                    CombineBlock(pixels, width, *rows, *columns, blend == Blend::ColorKey, key))
                out[x] = *combined;
        }
    }
}

} // namespace dw

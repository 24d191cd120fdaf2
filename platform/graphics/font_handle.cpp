/*
 * Measures and paints text from glyphs that the shared cache renders on first use. Measuring and
 * drawing add up the same advances, so the pen ends exactly the measured width from where it
 * started, and the underline and strike-out lines span that distance. Drawing shifts the text by
 * the context's origin and narrows the clip to the raster's bounds before any pixel is touched,
 * which keeps every row and column written inside the raster.
 */
#include "platform/graphics/font_handle.h"

#include <algorithm>

#include "platform/graphics/glyph_cache.h"
#include "platform/graphics/painter.h"

namespace dw {

namespace {

void BlitGlyph(Raster& raster, const TRect& clip, const Glyph& g, int left, int top, uint32_t rgb) {
    const TRect area = TRect{left, top, left + g.width, top + g.rows}.Intersect(clip);
    for (int y = area.Top; y < area.Bottom; ++y) {
        // Coverage is indexed from the glyph's own corner, not the clipped one: with top -2 and a
        // clip starting at 0, the first row painted is coverage row 2.
        const uint8_t* cov = g.coverage.data() + static_cast<size_t>(y - top) * g.width;
        uint32_t* row = raster.Row(y);
        for (int x = area.Left; x < area.Right; ++x) {
            const unsigned a = cov[x - left];
            if (a == 255)
                row[x] = rgb;
            else if (a != 0)
                row[x] = BlendPixel(row[x], rgb, a);
        }
    }
}

} // namespace

FontHandle::FontHandle(FontRequest request, std::string face_name, bool bitmap_strike,
                       const FontMetrics& metrics, GlyphCache* glyphs)
    : request_(std::move(request)), face_name_(std::move(face_name)), bitmap_strike_(bitmap_strike),
      metrics_(metrics), glyphs_(glyphs) {}

int FontHandle::TextWidth(std::string_view text) const {
    int width = 0;
    for (char c : text)
        width += glyphs_->Get(static_cast<unsigned char>(c)).advance;
    return width;
}

void FontHandle::Draw(const DeviceContext& dc, int x, int y, std::string_view text,
                      uint32_t rgb) const {
    if (!dc.raster)
        return;
    const TRect clip = dc.clip.Intersect(dc.raster->Bounds());
    if (clip.IsEmpty())
        return;
    const int start = x + dc.origin.x;
    // The given y is the top of the cell, while glyphs hang from the baseline: y 20, origin 5 and
    // ascent 11 put it at 36, and a glyph whose top is 8 starts at row 28.
    const int baseline = y + dc.origin.y + metrics_.ascent;
    int pen = start;
    for (char c : text) {
        const Glyph& g = glyphs_->Get(static_cast<unsigned char>(c));
        BlitGlyph(*dc.raster, clip, g, pen + g.left, baseline - g.top, rgb);
        pen += g.advance;
    }
    if (request_.underline) {
        const int top = baseline + metrics_.underline_offset;
        dc.raster->Fill(TRect{start, top, pen, top + metrics_.underline_thickness}.Intersect(clip),
                        rgb);
    }
    if (request_.strike_out) {
        const int top = baseline - metrics_.strike_offset;
        dc.raster->Fill(TRect{start, top, pen, top + metrics_.strike_thickness}.Intersect(clip),
                        rgb);
    }
}

} // namespace dw

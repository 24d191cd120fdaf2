/*
 * Draws a run of text through a device context, laying the backgrounds down first and the glyphs
 * over them, with each colour turned into pixel order on the way.
 */
#include "platform/graphics/text_out.h"

#include "platform/graphics/font_engine.h"
#include "platform/graphics/painter.h"

namespace dw {

const FontHandle& SelectedFont(const DeviceContext& dc) {
    return dc.font ? *dc.font : *FontEngine::Instance().SystemFont();
}

uint32_t ColorRefToPixel(uint32_t colorref) {
    // Swaps the outer bytes and leaves the middle one: 0x00112233 becomes 0x00332211.
    return ((colorref & 0xFF) << 16) | (colorref & 0xFF00) | ((colorref >> 16) & 0xFF);
}

void ExtTextOut(const DeviceContext& dc, int x, int y, unsigned options, const TRect* rect,
                std::string_view text) {
    if (!dc.raster)
        return;
    const FontHandle& font = SelectedFont(dc);
    DeviceContext target = dc;
    // The rectangle is shifted by the context's origin before it meets the clip. Only the copy is
    // narrowed, so the caller's context keeps its clip.
    if (rect && (options & ETO_CLIPPED))
        target.clip = target.clip.Intersect(rect->Offset(dc.origin.x, dc.origin.y));
    const uint32_t background = ColorRefToPixel(dc.bk_color);
    // Comes before the return for empty text, so a call without text still fills the rectangle.
    if (rect && (options & ETO_OPAQUE))
        Painter(dc).Fill(*rect, background);
    if (text.empty())
        return;
    if (dc.opaque)
        Painter(target).Fill({x, y, x + font.TextWidth(text), y + font.Height()}, background);
    font.Draw(target, x, y, text, ColorRefToPixel(dc.text_color));
}

} // namespace dw

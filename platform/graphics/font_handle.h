#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/graphics/device_context.h"
#include "platform/graphics/gdi_object.h"

namespace dw {

class GlyphCache;

// What a font request asks for: the family, the height as Windows reads it (negative: the
// character height in pixels; positive: the cell height, ascent plus descent) and the style.
struct FontRequest {
    std::string family;
    int height = -11;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike_out = false;
};

// The pixel measures of a realised font, as GetTextMetrics reports them.
struct FontMetrics {
    int ascent = 0;
    int descent = 0;
    int internal_leading = 0;
    int external_leading = 0;
    int ave_char_width = 0;
    int max_char_width = 0;
    int underline_offset = 1; // rows from the baseline down to the underline
    int underline_thickness = 1;
    int strike_offset = 3; // rows from the baseline up to the strike-out line
    int strike_thickness = 1;
};

// A realised font (HFONT): the face chosen for a request, at its size. The font engine makes
// and keeps them; they are never freed while the engine lives.
class FontHandle : public GdiObject {
public:
    FontHandle(FontRequest request, std::string face_name, bool bitmap_strike,
               const FontMetrics& metrics, GlyphCache* glyphs);

    const std::string& Family() const { return request_.family; }
    const std::string& FaceName() const { return face_name_; }
    int RequestedHeight() const { return request_.height; }
    bool Bold() const { return request_.bold; }
    bool Italic() const { return request_.italic; }
    bool Underline() const { return request_.underline; }
    bool StrikeOut() const { return request_.strike_out; }
    bool BitmapStrike() const { return bitmap_strike_; }

    int Ascent() const { return metrics_.ascent; }
    int Descent() const { return metrics_.descent; }
    int Height() const { return metrics_.ascent + metrics_.descent; }
    int InternalLeading() const { return metrics_.internal_leading; }
    int ExternalLeading() const { return metrics_.external_leading; }
    int AveCharWidth() const { return metrics_.ave_char_width; }
    int MaxCharWidth() const { return metrics_.max_char_width; }
    const FontMetrics& Metrics() const { return metrics_; }

    // The advance of a Windows-1252 text, in pixels.
    int TextWidth(std::string_view text) const;
    // Draws the text's glyphs (and its underline and strike-out lines) in `rgb` (0x00RRGGBB),
    // the top-left corner of its cell at (x, y) in the context's coordinates, clipped to the
    // context's clip. The background is left alone.
    void Draw(const DeviceContext& dc, int x, int y, std::string_view text, uint32_t rgb) const;

private:
    FontRequest request_;
    std::string face_name_;
    bool bitmap_strike_;
    FontMetrics metrics_;
    GlyphCache* glyphs_;
};

} // namespace dw

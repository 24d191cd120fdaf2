/*
 * Draws an EditBuffer as a single line and converts between pixels and text positions. SetFont
 * caches one width per byte value, and text widths are sums of these. Painting, caret placement
 * and hit testing all start from FormatRect and subtract the buffer's scroll offset, so they must
 * keep to the same geometry to agree.
 */
#include "platform/controls/edit_painter.h"

#include <algorithm>
#include <string>

#include "platform/graphics/font_handle.h"
#include "platform/winapi/gdi.h"

namespace dw {

void EditPainter::SetFont(const FontHandle* font) {
    // Only the pointer is compared, so the widths are not measured again for the same object. The
    // pointer is kept and used later for the height and for drawing, so the font must outlive its
    // use here.
    if (font == font_)
        return;
    font_ = font;
    for (int c = 0; c < 256; ++c) {
        const char ch = static_cast<char>(c);
        advance_[static_cast<size_t>(c)] = font ? font->TextWidth(std::string_view(&ch, 1)) : 0;
    }
}

int EditPainter::LineHeight() const {
    return font_ ? font_->Height() : 13;
}

int EditPainter::Width(std::string_view text) const {
    // Every character is shown as the same mask, so the width is one advance times the count; a
    // password_ of 0 means no masking.
    if (password_)
        return advance_[password_] * static_cast<int>(text.size());
    int width = 0;
    for (const char c : text)
        width += advance_[static_cast<unsigned char>(c)];
    return width;
}

TRect EditPainter::FormatRect(const TRect& client, const EditLook& look) {
    TRect r = client.Inflate(-look.inset, -look.inset);
    r.Left += look.left_margin;
    r.Right -= look.right_margin;
    // Insets and margins can exceed a small client area; the box then collapses to zero width or
    // height instead of turning inside out, and Paint stops at the empty box.
    r.Right = std::max(r.Right, r.Left);
    r.Bottom = std::max(r.Bottom, r.Top);
    return r;
}

TPoint EditPainter::CaretPos(const EditBuffer& buffer, const TRect& client,
                             const EditLook& look) const {
    const TRect f = FormatRect(client, look);
    return {f.Left + buffer.XFromPosition(buffer.Caret(), Measure()) - buffer.ScrollX(), f.Top};
}

int EditPainter::PositionAt(const EditBuffer& buffer, int x, const TRect& client,
                            const EditLook& look) const {
    const TRect f = FormatRect(client, look);
    // The inverse of CaretPos: the box's left edge comes off and the scroll is added back, giving
    // x from the start of the text.
    return buffer.PositionFromX(x - f.Left + buffer.ScrollX(), Measure());
}

void EditPainter::Paint(const DeviceContext& dc, const TRect& client, const EditBuffer& buffer,
                        const EditLook& look) const {
    DeviceContext d = dc;
    RECT whole = client;
    FillRect(&d, &whole, look.color);
    if (look.frame) {
        for (RECT edge : {RECT{client.Left, client.Top, client.Right, client.Top + 1},
                          RECT{client.Left, client.Bottom - 1, client.Right, client.Bottom},
                          RECT{client.Left, client.Top, client.Left + 1, client.Bottom},
                          RECT{client.Right - 1, client.Top, client.Right, client.Bottom}})
            FillRect(&d, &edge, clWindowFrame);
    }
    const TRect f = FormatRect(client, look);
    if (f.IsEmpty() || buffer.Length() == 0)
        return;
    d.font = font_;
    d.opaque = false;
    // The box is in the window's coordinates but the clip includes the context's origin, hence the
    // offset. Only the copy d is narrowed, so the caller's clip stays as it was.
    d.clip = dc.clip.Intersect(f.Offset(dc.origin.x, dc.origin.y));
    if (d.clip.IsEmpty())
        return;

    // Skip what lies left of the box without drawing it, then draw up to its right edge.
    const std::string& text = buffer.Text();
    const int length = buffer.Length();
    int first = 0;
    int x = f.Left - buffer.ScrollX();
    // Characters that end at or before the left edge are skipped. With scroll 20 and characters 8
    // wide, two are skipped and x becomes f.Left - 4, so the third is drawn partly clipped.
    while (first < length && x + Advance(static_cast<unsigned char>(text[first])) <= f.Left)
        x += Advance(static_cast<unsigned char>(text[first++]));
    int last = first;
    for (int right = x; last < length && right < f.Right;)
        right += Advance(static_cast<unsigned char>(text[last++]));

    const bool show_selection = look.focused && buffer.SelLength() > 0;
    // Without a visible selection both ends are set to the text length, so the clamps below leave
    // everything to the first run.
    const int sel_start = show_selection ? buffer.SelStart() : length;
    const int sel_end = show_selection ? buffer.SelStart() + buffer.SelLength() : length;
    const TColor normal = look.enabled ? look.text_color : clGrayText;
    const int line = LineHeight();
    // Each run advances the shared x, so the three calls must go from left to right. Empty runs
    // return early and leave x unchanged.
    const auto run = [&](int from, int to, bool selected) {
        if (from >= to)
            return;
        std::string shown = text.substr(static_cast<size_t>(from), static_cast<size_t>(to - from));
        if (password_)
            std::fill(shown.begin(), shown.end(), static_cast<char>(password_));
        const int width = Width(shown);
        if (selected) {
            RECT back{x, f.Top, x + width, f.Top + line};
            FillRect(&d, &back, clHighlight);
        }
        d.text_color = static_cast<uint32_t>(ColorToRGB(selected ? clHighlightText : normal));
        ExtTextOut(d, x, f.Top, 0, nullptr, shown);
        x += width;
    };
    run(first, std::clamp(sel_start, first, last), false);
    run(std::clamp(sel_start, first, last), std::clamp(sel_end, first, last), true);
    run(std::clamp(sel_end, first, last), last, false);
}

} // namespace dw

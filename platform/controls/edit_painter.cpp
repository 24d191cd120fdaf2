/*
 * Measures and draws an edit's text from a table of character advances that is filled as
 * characters are first met. Caret placement, hit testing and painting all start from FormatRect
 * and the buffer's scroll offset, so they agree on where a character lies. For long texts they
 * share the cached block widths in prefixes_. Those widths hold for one font and one password
 * character, so a change of either drops them.
 */
#include "platform/controls/edit_painter.h"

#include <algorithm>
#include <string>

#include "platform/graphics/font_handle.h"
#include "platform/winapi/gdi.h"

namespace dw {

void EditPainter::SetFont(const FontHandle* font) {
    if (font == font_)
        return;
    font_ = font;
    // An edit shows a few of the 256 characters: only those are rendered to be measured.
    advance_.fill(font ? kUnmeasured : 0);
    prefixes_.Reset();
}

void EditPainter::SetPassword(char c) {
    const auto mask = static_cast<unsigned char>(c);
    if (mask == password_)
        return;
    password_ = mask;
    // The buffer's revision says nothing about the mask, so the cached widths have to be dropped
    // here.
    prefixes_.Reset();
}

int EditPainter::CharAdvance(unsigned char c) const {
    int& advance = advance_[c];
    if (advance == kUnmeasured) {
        const char ch = static_cast<char>(c);
        advance = font_->TextWidth(std::string_view(&ch, 1));
    }
    return advance;
}

int EditPainter::Advance(unsigned char c) const {
    return CharAdvance(password_ ? password_ : c);
}

std::pair<int, bool> EditPainter::Sum(std::string_view text) const {
    // A pasted text may be megabytes long: four sums side by side let the processor add
    // without waiting on the one before, and an unmeasured advance shows in the sign of `any`.
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    int w0 = 0;
    int w1 = 0;
    int w2 = 0;
    int w3 = 0;
    int any = 0;
    size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        const int a0 = advance_[p[i]];
        const int a1 = advance_[p[i + 1]];
        const int a2 = advance_[p[i + 2]];
        const int a3 = advance_[p[i + 3]];
        w0 += a0;
        w1 += a1;
        w2 += a2;
        w3 += a3;
        // An unmeasured advance is -1, and its sign bit survives the OR. It has also been added to
        // the sum, so a flagged sum is not a width.
        any |= a0 | a1 | a2 | a3;
    }
    for (; i < n; ++i) {
        w0 += advance_[p[i]];
        any |= advance_[p[i]];
    }
    return {w0 + w1 + w2 + w3, any < 0};
}

int EditPainter::LineHeight() const {
    return font_ ? font_->Height() : 13;
}

int EditPainter::Width(std::string_view text) const {
    // With a mask the characters themselves don't matter, only their number: 5 characters under a
    // mask 6 pixels wide measure 30.
    if (password_)
        return Advance(password_) * static_cast<int>(text.size());
    if (const auto [width, unmeasured] = Sum(text); !unmeasured)
        return width;
    // Fills in the advances this text lacks, after which the second sum is exact. Later texts of
    // the same characters need one pass.
    for (const char c : text)
        CharAdvance(static_cast<unsigned char>(c));
    return Sum(text).first;
}

EditBuffer::Measure EditPainter::Measure(const EditBuffer& buffer) const {
    // The function refers to the painter and the buffer, so both must outlive it.
    return [this, &buffer](std::string_view text) {
        const std::string& whole = buffer.Text();
        // A view that starts at the buffer's own first byte is a prefix of its text and can use
        // the cached blocks. Anything else, or a short prefix, is summed directly.
        if (text.data() != whole.data() || text.size() < 2 * EditPrefixWidths::kBlock)
            return Width(text);
        return prefixes_.Width(&buffer, buffer.Revision(), whole, text.size(),
                               [this](std::string_view part) { return Width(part); });
    };
}

TRect EditPainter::FormatRect(const TRect& client, const EditLook& look) {
    // A client 100 wide with inset 1 and margins of 1 gives 2 to 98. When the client is too small
    // the clamps below yield an empty rectangle instead of an inverted one.
    TRect r = client.Inflate(-look.inset, -look.inset);
    r.Left += look.left_margin;
    r.Right -= look.right_margin;
    r.Right = std::max(r.Right, r.Left);
    r.Bottom = std::max(r.Bottom, r.Top);
    return r;
}

TPoint EditPainter::CaretPos(const EditBuffer& buffer, const TRect& client,
                             const EditLook& look) const {
    const TRect f = FormatRect(client, look);
    return {f.Left + buffer.XFromPosition(buffer.Caret(), Measure(buffer)) - buffer.ScrollX(),
            f.Top};
}

int EditPainter::PositionAt(const EditBuffer& buffer, int x, const TRect& client,
                            const EditLook& look) const {
    const TRect f = FormatRect(client, look);
    // The inverse of CaretPos: the left edge is taken off and the scroll offset added to get
    // pixels from the start of the text.
    return buffer.PositionFromX(x - f.Left + buffer.ScrollX(), Measure(buffer));
}

void EditPainter::Paint(const DeviceContext& dc, const TRect& client, const EditBuffer& buffer,
                        const EditLook& look) const {
    // Works on a copy, so the font, clip and colours set below don't reach the caller's context.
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
    // The clip is in device coordinates, hence the shift by the origin. It is narrowed only after
    // the background and frame are drawn, as those cover the whole client area.
    d.clip = dc.clip.Intersect(f.Offset(dc.origin.x, dc.origin.y));
    if (d.clip.IsEmpty())
        return;

    // Skip what lies left of the box without drawing it, then draw up to its right edge.
    const std::string& text = buffer.Text();
    const int length = buffer.Length();
    int first = 0;
    int x = f.Left - buffer.ScrollX();
    // Whole blocks first, from what the caret's measure left: a long text scrolled far is
    // skipped without measuring it again.
    if (length >= static_cast<int>(2 * EditPrefixWidths::kBlock)) {
        const auto [chars, width] =
            prefixes_.BlocksWithin(&buffer, buffer.Revision(), text, buffer.ScrollX(),
                                   [this](std::string_view part) { return Width(part); });
        first = static_cast<int>(chars);
        x += width;
    }
    // Drops characters that end at or before the left edge. With the edge at 2, scroll 30 and
    // advances of 8, x starts at -28; three characters go, and the fourth is drawn from -4 and
    // clipped.
    while (first < length && x + Advance(static_cast<unsigned char>(text[first])) <= f.Left)
        x += Advance(static_cast<unsigned char>(text[first++]));
    // The character that crosses the right edge is still included; the clip cuts it.
    int last = first;
    for (int right = x; last < length && right < f.Right;)
        right += Advance(static_cast<unsigned char>(text[last++]));

    const bool show_selection = look.focused && buffer.SelLength() > 0;
    // With no selection to show, both ends lie at the text's end, so the first run below draws
    // everything visible and the other two are empty.
    const int sel_start = show_selection ? buffer.SelStart() : length;
    const int sel_end = show_selection ? buffer.SelStart() + buffer.SelLength() : length;
    const TColor normal = look.enabled ? look.text_color : clGrayText;
    const int line = LineHeight();
    // Each run moves x on by its width, so the runs must be drawn from left to right.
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
    // Clamping cuts the selection to the visible characters: with 3 to 6 visible and 1 to 5
    // selected, the runs are 3 to 3, 3 to 5 and 5 to 6.
    run(first, std::clamp(sel_start, first, last), false);
    run(std::clamp(sel_start, first, last), std::clamp(sel_end, first, last), true);
    run(std::clamp(sel_end, first, last), last, false);
}

} // namespace dw

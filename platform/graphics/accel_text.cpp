/*
 * Parses, measures, draws and wraps captions with '&' marks. ParseAccel splits a caption into
 * shown text and the index of its underlined character, and the rest works on that pair. Both
 * DrawAccelText forms end in DrawAccelTextOnce, once for enabled text and twice for disabled.
 * WrapAccelText cuts a parsed caption into lines that can be drawn the same way.
 */
#include "platform/graphics/accel_text.h"

#include <optional>
#include <string_view>

#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/graphics/font_handle.h"
#include "platform/graphics/painter.h"
#include "platform/graphics/text_out.h"

namespace dw {

// "&File" gives "File" with underline 0, and "A&B&C" gives "ABC" with underline 1: the first mark
// wins and later ones just vanish.
AccelText ParseAccel(const AnsiString& caption) {
    AccelText out;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] != '&') {
            out.shown += caption[i];
            continue;
        }
        if (i + 1 >= caption.size())
            break;
        ++i;
        if (caption[i] != '&' && out.underline < 0)
            out.underline = static_cast<int>(out.shown.size());
        out.shown += caption[i];
    }
    return out;
}

bool IsAccel(unsigned key, const AnsiString& caption) {
    const AccelText t = ParseAccel(caption);
    if (t.underline < 0 || key > 0xFF)
        return false;
    // The casts to unsigned char keep bytes above 0x7F from turning negative before the
    // comparison.
    const unsigned char accel =
        static_cast<unsigned char>(t.shown[static_cast<size_t>(t.underline)]);
    return UpperChar(accel) == UpperChar(static_cast<unsigned char>(key));
}

// Measures a single line. The height is the font's whatever the text, so an empty caption still
// has one.
TSize AccelTextExtent(const TFont& font, const AnsiString& caption, bool show_accel) {
    const AnsiString shown = show_accel ? ParseAccel(caption).shown : caption;
    const FontHandle* handle = font.Handle();
    return {handle->TextWidth(shown), handle->Height()};
}

void DrawAccelTextOnce(const DeviceContext& dc, int x, int y, const AccelText& t, TColor color) {
    // Works on a copy, so the caller's text colour and background mode stay as they were.
    DeviceContext d = dc;
    d.text_color = static_cast<uint32_t>(ColorToRGB(color)) & 0xFFFFFF;
    d.opaque = false;
    ExtTextOut(d, x, y, 0, nullptr, t.shown);
    if (t.underline < 0)
        return;
    const FontHandle& font = SelectedFont(d);
    const std::string_view shown = t.shown;
    const auto at = static_cast<size_t>(t.underline);
    const int left = x + font.TextWidth(shown.substr(0, at));
    const int width = font.TextWidth(shown.substr(at, 1));
    const FontMetrics& m = font.Metrics();
    // With y = 5, an ascent of 11 and an offset of 1, the underline starts at row 17.
    const int top = y + m.ascent + m.underline_offset;
    Painter(d).Fill(TRect{left, top, left + width, top + m.underline_thickness}, ToPixel(color));
}

namespace {

void DrawOnce(TCanvas& canvas, int x, int y, const AccelText& t, TColor color) {
    DeviceContext d = *canvas.Handle();
    d.font = canvas.Font()->Handle();
    DrawAccelTextOnce(d, x, y, t, color);
}

} // namespace

void DrawAccelText(TCanvas& canvas, int x, int y, const AnsiString& caption, bool show_accel,
                   bool enabled) {
    AccelText t;
    if (show_accel)
        t = ParseAccel(caption);
    else
        t.shown = caption;
    DrawAccelText(canvas, x, y, t, enabled);
}

void DrawAccelText(TCanvas& canvas, int x, int y, const AccelText& t, bool enabled) {
    canvas.Brush()->SetStyle(bsClear);
    if (enabled) {
        DrawOnce(canvas, x, y, t, canvas.Font()->Color());
        return;
    }
    DrawOnce(canvas, x + 1, y + 1, t, clBtnHighlight);
    DrawOnce(canvas, x, y, t, clBtnShadow);
}

namespace {

// The end of the longest run of whole words from `start` that fits in `width`, stopping at a
// line feed; at least one word, however wide.
size_t LineEnd(const FontHandle& font, const AnsiString& s, size_t start, int width) {
    // `end` stays before the space while `scan` moves past it. If "one two" fits but "one two
    // three" does not, the result is 7. The first word is taken without measuring, so each line
    // makes progress.
    size_t end = start;
    size_t scan = start;
    while (scan < s.size() && s[scan] != '\n') {
        size_t word_end = s.find_first_of(" \n", scan);
        if (word_end == AnsiString::npos)
            word_end = s.size();
        if (end > start && font.TextWidth(s.substr(start, word_end - start)) > width)
            break;
        end = word_end;
        scan = word_end < s.size() && s[word_end] == ' ' ? word_end + 1 : word_end;
    }
    return end;
}

// Where the line after one that ends at `end` starts: past the spaces and one line feed; none
// when the text ends there.
std::optional<size_t> NextLineStart(const AnsiString& s, size_t end) {
    // Taking just one line feed keeps blank lines: "a\n\nb" wraps to "a", an empty line and "b".
    size_t next = end;
    while (next < s.size() && s[next] == ' ')
        ++next;
    if (next < s.size() && s[next] == '\n')
        return next + 1;
    if (next >= s.size())
        return std::nullopt;
    return next;
}

// The part of `text` from `from` to `to`, with the underline if it falls inside.
AccelText LineOf(const AccelText& text, size_t from, size_t to) {
    AccelText line;
    line.shown = text.shown.substr(from, to - from);
    // An underline on a space dropped at a break belongs to no line and is lost.
    if (text.underline >= static_cast<int>(from) && text.underline < static_cast<int>(to))
        line.underline = text.underline - static_cast<int>(from);
    return line;
}

} // namespace

// Empty text still gives one empty line, and so does the end of a text after a final line feed.
std::vector<AccelText> WrapAccelText(const TFont& font, const AccelText& text, int width) {
    const FontHandle& handle = *font.Handle();
    std::vector<AccelText> lines;
    std::optional<size_t> start = 0;
    while (start) {
        const size_t end = LineEnd(handle, text.shown, *start, width);
        lines.push_back(LineOf(text, *start, end));
        start = NextLineStart(text.shown, end);
    }
    return lines;
}

} // namespace dw

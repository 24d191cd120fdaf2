#include "platform/winapi/message_box_layout.h"

#include <algorithm>

namespace dw {
namespace {

// The longest start of `line` (whose spaces after it are left out) that fits in `width`, and
// where the next line starts; a single character at least, so every line makes progress.
struct Break {
    size_t end;
    size_t next;
};

Break BreakLine(std::string_view line, int width, const TextMeasure& measure) {
    // No glyph is narrower than a pixel, so no more characters than that are measured: a
    // long text costs in proportion to what is shown, not to its length.
    const size_t cap = std::min(line.size(), static_cast<size_t>(std::max(width, 0)) + 1);
    if (cap == line.size() && measure(line) <= width)
        return {line.size(), line.size()};
    // The longest start that fits, in characters, found by halving: a start is never
    // narrower than a shorter one.
    size_t fits = 0;
    size_t too_long = cap + 1;
    while (too_long - fits > 1) {
        const size_t mid = fits + (too_long - fits) / 2;
        if (measure(line.substr(0, mid)) <= width)
            fits = mid;
        else
            too_long = mid;
    }
    // The last space inside what fits, or just after it, ends the line's words.
    size_t space = line.find_last_of(' ', fits);
    while (space != std::string_view::npos && space > 0 && line[space - 1] == ' ')
        --space;
    if (space != std::string_view::npos && space > 0) {
        size_t next = space;
        while (next < line.size() && line[next] == ' ')
            ++next;
        return {space, next};
    }
    const size_t end = std::max<size_t>(fits, 1);
    return {end, end};
}

} // namespace

std::vector<std::string> WrapText(std::string_view text, int width, const TextMeasure& measure,
                                  size_t max_lines) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (lines.size() < max_lines) {
        const size_t feed = text.find('\n', start);
        std::string_view line = text.substr(
            start, feed == std::string_view::npos ? std::string_view::npos : feed - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        do {
            const Break b = BreakLine(line, width, measure);
            lines.emplace_back(line.substr(0, b.end));
            line.remove_prefix(b.next);
        } while (!line.empty() && lines.size() < max_lines);
        if (feed == std::string_view::npos)
            break;
        start = feed + 1;
    }
    return lines;
}

MessageBoxLayout MessageBoxLayout::Make(const Input& in, const TextMeasure& measure) {
    MessageBoxLayout l;
    l.line_height = std::max(1, in.line_height);
    const int max_text_width = std::max(1, in.max_text_width);
    // As many lines as leave the row of buttons inside the height; the last one shown says
    // that more follows.
    const int room = in.max_height - 2 * kMargin - kRowGap - kButtonHeight;
    const size_t max_lines = static_cast<size_t>(std::max(1, room / l.line_height));
    l.lines = WrapText(in.text, max_text_width, measure, max_lines + 1);
    if (l.lines.size() > max_lines) {
        l.lines.resize(max_lines);
        std::string& last = l.lines.back();
        while (!last.empty() && measure(last + "...") > max_text_width)
            last.pop_back();
        last += "...";
    }
    int text_width = 0;
    for (const std::string& line : l.lines)
        text_width = std::max(text_width, measure(line));
    const int text_height = static_cast<int>(l.lines.size()) * l.line_height;

    int text_left = kMargin;
    int content_bottom = kMargin + text_height;
    int text_top = kMargin;
    if (in.icon) {
        constexpr int kIcon = 32;
        l.icon = Bounds(kMargin, kMargin, kIcon, kIcon);
        text_left = l.icon.Right + kIconGap;
        if (text_height < kIcon)
            text_top = kMargin + (kIcon - text_height) / 2;
        content_bottom = std::max(l.icon.Bottom, text_top + text_height);
    }
    l.text = Bounds(text_left, text_top, text_width, text_height);

    const int n = static_cast<int>(std::max<size_t>(in.buttons, 1));
    const int row_width = n * kButtonWidth + (n - 1) * kButtonGap;
    const int width = std::max({l.text.Right + kMargin, row_width + 2 * kMargin, in.min_width});
    const int row_top = content_bottom + kRowGap;
    int x = (width - row_width) / 2;
    for (int i = 0; i < n; ++i, x += kButtonWidth + kButtonGap)
        l.buttons.push_back(Bounds(x, row_top, kButtonWidth, kButtonHeight));
    l.client = {width, row_top + kButtonHeight + kMargin};
    return l;
}

} // namespace dw

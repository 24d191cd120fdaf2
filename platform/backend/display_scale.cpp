/*
 * Converts window pixels to the logical pixels of a raster n_ times smaller, enlarges that raster
 * into the window's picture, and picks the factor. ChooseScale takes the first usable of its
 * sources, with the dpi from XftDpi last and 1 when none serves. The factor is clamped to at least
 * 1, so the divisions by it are defined.
 */
#include "platform/backend/display_scale.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>

namespace dw {
namespace {

// Plain division rounds toward zero; this rounds down for negatives too: -5 by 4 gives -((5 + 3) /
// 4) = -2. `n` must be positive.
int FloorDiv(int v, int n) {
    return v >= 0 ? v / n : -((-v + n - 1) / n);
}

int CeilDiv(int v, int n) {
    return -FloorDiv(-v, n);
}

// Digits only: a sign, a space or a fraction make it no whole number.
std::optional<int> WholeNumber(const char* text) {
    if (text == nullptr || *text == '\0')
        return std::nullopt;
    const char* end = text + std::strlen(text);
    int value = 0;
    const auto [stop, error] = std::from_chars(text, end, value);
    // from_chars takes a minus itself and stops at the first odd character, so 2x fails on `stop`;
    // a number too big for int is an error.
    if (error != std::errc() || stop != end || *text == '-' || *text == '+')
        return std::nullopt;
    return value;
}

std::optional<int> OwnScale(const char* own) {
    const std::optional<int> n = WholeNumber(own);
    // Out of range counts as unset, so the next source decides; GdkScale instead lowers a large
    // value to kLargest.
    if (n && *n >= 1 && *n <= DisplayScale::kLargest)
        return n;
    return std::nullopt;
}

std::optional<int> GdkScale(const char* gdk) {
    const std::optional<int> n = WholeNumber(gdk);
    if (n && *n >= 1)
        return std::min(*n, DisplayScale::kLargest);
    return std::nullopt;
}

std::string_view Trim(std::string_view s) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && space(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && space(s.back()))
        s.remove_suffix(1);
    return s;
}

} // namespace

DisplayScale::DisplayScale(int factor) : n_(std::clamp(factor, 1, kLargest)) {}

int DisplayScale::ToLogical(int v) const {
    return FloorDiv(v, n_);
}

TRect DisplayScale::ToLogical(const TRect& r) const {
    // The size is rounded up apart from the position, so a move alone does not change it: left 3
    // and width 5 at scale 2 give 1 and 3.
    return Bounds(ToLogical(r.Left), ToLogical(r.Top), CeilDiv(r.Width(), n_),
                  CeilDiv(r.Height(), n_));
}

TRect DisplayScale::LogicalInside(const TRect& r) const {
    // Edges round inward: 3..9 at scale 2 gives 2..4. With no whole logical pixel inside, the
    // right can fall below the left.
    return {CeilDiv(r.Left, n_), CeilDiv(r.Top, n_), FloorDiv(r.Right, n_), FloorDiv(r.Bottom, n_)};
}

void DisplayScale::Copy(const Raster& raster, const TRect& r, uint32_t* pixels, size_t pitch,
                        TPoint origin) const {
    // `r` is in logical pixels, `origin` in enlarged ones and `pitch` in bytes. At scale 2, left 6
    // and origin 10 start at column 12 - 10 = 2.
    const TRect area = r.Intersect(raster.Bounds());
    auto* base = reinterpret_cast<uint8_t*>(pixels);
    for (int y = area.Top; y < area.Bottom; ++y) {
        const uint32_t* in = raster.Row(y) + area.Left;
        auto* first = reinterpret_cast<uint32_t*>(base + static_cast<ptrdiff_t>(y * n_ - origin.y) *
                                                             static_cast<ptrdiff_t>(pitch)) +
                      (area.Left * n_ - origin.x);
        if (n_ == 1) {
            std::copy_n(in, area.Width(), first);
            continue;
        }
        uint32_t* out = first;
        for (int x = 0; x < area.Width(); ++x, out += n_)
            std::fill_n(out, n_, in[x]);
        // The other rows of the band repeat the first.
        const size_t bytes = static_cast<size_t>(area.Width()) * n_ * sizeof(uint32_t);
        for (int k = 1; k < n_; ++k)
            std::memcpy(reinterpret_cast<uint8_t*>(first) + k * pitch, first, bytes);
    }
}

int ChooseScale(const char* own, const char* gdk, const char* resources) {
    if (const std::optional<int> n = OwnScale(own))
        return *n;
    if (const std::optional<int> n = GdkScale(gdk))
        return *n;
    const double dpi = resources != nullptr ? XftDpi(resources) : 0.0;
    // Rounded down: 144 dpi is 1.5 and gives 1, 192 gives 2. The limit comes before the cast, as a
    // huge double does not fit an int.
    const double n = std::floor(dpi / 96.0);
    return n >= 1 ? static_cast<int>(std::min<double>(n, DisplayScale::kLargest)) : 1;
}

bool ScaleDecided(const char* own, const char* gdk) {
    // The same two tests as in ChooseScale, so true means that the resources would not be looked
    // at.
    return OwnScale(own).has_value() || GdkScale(gdk).has_value();
}

double XftDpi(std::string_view resources) {
    double dpi = 0.0;
    while (!resources.empty()) {
        const size_t eol = resources.find('\n');
        const std::string_view line = resources.substr(0, eol);
        resources.remove_prefix(eol == std::string_view::npos ? resources.size() : eol + 1);
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos || Trim(line.substr(0, colon)) != "Xft.dpi")
            continue;
        const std::string_view value = Trim(line.substr(colon + 1));
        double parsed = 0.0;
        // from_chars also reads inf and nan, hence the isfinite test. A bad later entry leaves the
        // earlier value standing.
        const auto [stop, error] =
            std::from_chars(value.data(), value.data() + value.size(), parsed);
        // The database keeps the last of repeated entries.
        if (error == std::errc() && stop == value.data() + value.size() && std::isfinite(parsed) &&
            parsed > 0)
            dpi = parsed;
    }
    return dpi;
}

} // namespace dw

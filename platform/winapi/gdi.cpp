/*
 * Offers GDI-style calls as thin wrappers over the dw drawing code. Each call checks its context
 * and required pointers, reports failure through its return value, and otherwise reads or changes
 * the device context or hands the work to Painter, the font or a dw drawing function. Selected
 * font, colours and background mode live in the context, so a setting lasts until the next call
 * that changes it. Colours cross between COLORREF, with red in the low byte, and pixels, with red
 * in the third.
 */
#include "platform/winapi/gdi.h"

#include <cstring>
#include <string_view>

#include "platform/graphics/font_engine.h"

namespace {

// A negative count means the text ends at its NUL; null text gives an empty view whatever the
// count.
std::string_view Text(LPCSTR text, int count) {
    if (!text)
        return {};
    return count < 0 ? std::string_view(text) : std::string_view(text, static_cast<size_t>(count));
}

// Swaps red and blue and leaves green in place: pixel 0x112233 becomes 0x332211.
COLORREF PixelToColorRef(uint32_t rgb) {
    return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

} // namespace

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    // The cast also yields null for a null object, so one test rejects both that and objects that
    // are not fonts.
    const auto* font = dynamic_cast<const dw::FontHandle*>(object);
    if (!dc || !font)
        return nullptr;
    const dw::FontHandle* previous = &dw::SelectedFont(*dc);
    dc->font = font;
    return previous;
}

HGDIOBJ GetStockObject(int object) {
    switch (object) {
    case ANSI_VAR_FONT:
    case SYSTEM_FONT:
    case DEFAULT_GUI_FONT:
        return dw::FontEngine::Instance().SystemFont();
    default:
        return nullptr;
    }
}

BOOL GetTextMetricsA(HDC dc, TEXTMETRICA* metrics) {
    if (!dc || !metrics)
        return 0;
    const dw::FontHandle& f = dw::SelectedFont(*dc);
    // Zeroing first gives defined values to fields not set below, such as tmOverhang.
    std::memset(metrics, 0, sizeof *metrics);
    metrics->tmHeight = f.Height();
    metrics->tmAscent = f.Ascent();
    metrics->tmDescent = f.Descent();
    metrics->tmInternalLeading = f.InternalLeading();
    metrics->tmExternalLeading = f.ExternalLeading();
    metrics->tmAveCharWidth = f.AveCharWidth();
    metrics->tmMaxCharWidth = f.MaxCharWidth();
    metrics->tmWeight = f.Bold() ? 700 : 400;
    metrics->tmDigitizedAspectX = 96;
    metrics->tmDigitizedAspectY = 96;
    metrics->tmFirstChar = 0x20;
    metrics->tmLastChar = 0xFF;
    metrics->tmDefaultChar = 0x80;
    metrics->tmBreakChar = 0x20;
    metrics->tmItalic = f.Italic();
    metrics->tmUnderlined = f.Underline();
    metrics->tmStruckOut = f.StrikeOut();
    // A variable pitch (bit 0 set means not fixed) in the Swiss family.
    metrics->tmPitchAndFamily = 0x20 | (f.BitmapStrike() ? 0x01 : 0x07);
    metrics->tmCharSet = 0;
    return 1;
}

BOOL GetTextExtentPoint32A(HDC dc, LPCSTR text, int count, SIZE* size) {
    if (!dc || !size)
        return 0;
    const dw::FontHandle& f = dw::SelectedFont(*dc);
    *size = {f.TextWidth(Text(text, count)), f.Height()};
    return 1;
}

COLORREF SetTextColor(HDC dc, COLORREF color) {
    if (!dc)
        return CLR_INVALID;
    const COLORREF previous = dc->text_color;
    // Dropping the top byte keeps a colour stored here from ever equalling CLR_INVALID, so callers
    // can tell it from failure.
    dc->text_color = color & 0xFFFFFF;
    return previous;
}

COLORREF GetTextColor(HDC dc) {
    return dc ? dc->text_color : CLR_INVALID;
}

COLORREF SetBkColor(HDC dc, COLORREF color) {
    if (!dc)
        return CLR_INVALID;
    const COLORREF previous = dc->bk_color;
    dc->bk_color = color & 0xFFFFFF;
    return previous;
}

COLORREF GetBkColor(HDC dc) {
    return dc ? dc->bk_color : CLR_INVALID;
}

int SetBkMode(HDC dc, int mode) {
    // Both valid modes are non-zero, which leaves 0 free to report failure.
    if (!dc || (mode != OPAQUE && mode != TRANSPARENT))
        return 0;
    const int previous = dc->opaque ? OPAQUE : TRANSPARENT;
    dc->opaque = mode == OPAQUE;
    return previous;
}

int GetBkMode(HDC dc) {
    return dc ? (dc->opaque ? OPAQUE : TRANSPARENT) : 0;
}

// The spacing array is accepted but ignored; characters keep the font's own advances.
BOOL ExtTextOutA(HDC dc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT count,
                 const INT*) {
    if (!dc)
        return 0;
    dw::ExtTextOut(*dc, x, y, options, rect, Text(text, static_cast<int>(count)));
    return 1;
}

BOOL TextOutA(HDC dc, int x, int y, LPCSTR text, int count) {
    // A negative count becomes 0 and draws no characters; passed on, it would make Text read up to
    // the NUL.
    return ExtTextOutA(dc, x, y, 0, nullptr, text, static_cast<UINT>(std::max(count, 0)), nullptr);
}

BOOL DrawEdge(HDC dc, RECT* rect, UINT edge, UINT flags) {
    if (!dc || !rect)
        return 0;
    // The caller's rectangle itself is passed, so BF_ADJUST shrinks it in place.
    dw::DrawEdge(*dc, *rect, edge, flags);
    return 1;
}

BOOL DrawFocusRect(HDC dc, const RECT* rect) {
    if (!dc || !rect)
        return 0;
    dw::DrawFocusRect(*dc, *rect);
    return 1;
}

int FillRect(HDC dc, const RECT* rect, TColor color) {
    if (!dc || !rect)
        return 0;
    dw::Painter(*dc).Fill(*rect, dw::ToPixel(color));
    return 1;
}

COLORREF GetPixel(HDC dc, int x, int y) {
    if (!dc)
        return CLR_INVALID;
    const std::optional<uint32_t> p = dw::Painter(*dc).Get(x, y);
    return p ? PixelToColorRef(*p) : CLR_INVALID;
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF color) {
    if (!dc)
        return CLR_INVALID;
    dw::Painter painter(*dc);
    // Get serves as a probe: where it yields no pixel, nothing is plotted and the call fails.
    if (!painter.Get(x, y))
        return CLR_INVALID;
    painter.Plot(x, y, dw::ColorRefToPixel(color));
    return color & 0xFFFFFF;
}

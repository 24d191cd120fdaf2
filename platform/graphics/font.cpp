/*
 * Keeps a font description, publishes its properties and links it lazily to a realised font.
 * Single-value setters go through Update, which ignores equal values, while Assign compares and
 * copies everything at once; both end in Changed. Changed drops the cached handle before it fires
 * OnChange, so a listener that calls Handle gets the font for the new values.
 */
#include "platform/graphics/font.h"

#include <cmath>
#include <cstdlib>
#include <iterator>
#include <utility>

#include "platform/graphics/font_engine.h"
#include "platform/system/property.h"

namespace {

constexpr int kPixelsPerInch = 96;
constexpr int kPointsPerInch = 72;

// a * b / c rounded to the nearest, halves away from zero, as Windows' MulDiv.
int MulDiv(int a, int b, int c) {
    // The product is formed in 64 bits. For -11 * 72 / 96, n is -792 and half is 48; the signs
    // differ, so -840 / 96 truncates to -8. `c` must not be 0.
    const long long n = static_cast<long long>(a) * b;
    const long long half = std::llabs(c) / 2;
    return static_cast<int>(((n < 0) != (c < 0) ? n - half : n + half) / c);
}

const std::pair<const char*, int> kCharsets[] = {
    {"ANSI_CHARSET", ANSI_CHARSET},
    {"DEFAULT_CHARSET", DEFAULT_CHARSET},
    {"SYMBOL_CHARSET", SYMBOL_CHARSET},
    {"MAC_CHARSET", MAC_CHARSET},
    {"SHIFTJIS_CHARSET", SHIFTJIS_CHARSET},
    {"HANGEUL_CHARSET", HANGEUL_CHARSET},
    {"JOHAB_CHARSET", JOHAB_CHARSET},
    {"GB2312_CHARSET", GB2312_CHARSET},
    {"CHINESEBIG5_CHARSET", CHINESEBIG5_CHARSET},
    {"GREEK_CHARSET", GREEK_CHARSET},
    {"TURKISH_CHARSET", TURKISH_CHARSET},
    {"VIETNAMESE_CHARSET", VIETNAMESE_CHARSET},
    {"HEBREW_CHARSET", HEBREW_CHARSET},
    {"ARABIC_CHARSET", ARABIC_CHARSET},
    {"BALTIC_CHARSET", BALTIC_CHARSET},
    {"RUSSIAN_CHARSET", RUSSIAN_CHARSET},
    {"THAI_CHARSET", THAI_CHARSET},
    {"EASTEUROPE_CHARSET", EASTEUROPE_CHARSET},
    {"OEM_CHARSET", OEM_CHARSET},
};

// A character set stored as a number from 0 to 255 or by its name.
dw::NameOrNumberConverter CharsetConverter() {
    return {
        {std::begin(kCharsets), std::end(kCharsets)}, dw::IntConverter{0, 255}, "a character set"};
}

} // namespace

// Built once, on the first call. The defaults listed here equal the member initialisers in the
// class, so change both together. Size is not listed because it is derived from Height.
const dw::ClassInfo& TFont::StaticClass() {
    static const dw::ClassInfo info{
        "TFont",
        &TPersistent::StaticClass(),
        {
            dw::Property<TFont, std::string>(
                "Name", [](const TFont& f) { return f.Name(); },
                [](TFont& f, const std::string& v) { f.SetName(v); }, std::string("MS Sans Serif"),
                dw::StringConverter{}),
            dw::IntProperty<TFont>(
                "Height", [](const TFont& f) { return f.Height(); },
                [](TFont& f, int v) { f.SetHeight(v); }, -11),
            dw::SetProperty<TFont, TFontStyle>(
                "Style", [](const TFont& f) { return f.Style(); },
                [](TFont& f, TFontStyles v) { f.SetStyle(v); },
                {{"fsBold", fsBold},
                 {"fsItalic", fsItalic},
                 {"fsUnderline", fsUnderline},
                 {"fsStrikeOut", fsStrikeOut}},
                TFontStyles{}),
            dw::ColorProperty<TFont>(
                "Color", [](const TFont& f) { return f.Color(); },
                [](TFont& f, TColor v) { f.SetColor(v); }, clWindowText),
            dw::Property<TFont, int>(
                "Charset", [](const TFont& f) { return f.Charset(); },
                [](TFont& f, int v) { f.SetCharset(v); }, DEFAULT_CHARSET, CharsetConverter()),
            dw::EnumProperty<TFont, TFontPitch>(
                "Pitch", [](const TFont& f) { return f.Pitch(); },
                [](TFont& f, TFontPitch v) { f.SetPitch(v); },
                {{"fpDefault", fpDefault}, {"fpVariable", fpVariable}, {"fpFixed", fpFixed}},
                fpDefault),
        },
        {},
        {}};
    return info;
}

const dw::ClassInfo& TFont::ClassType() const {
    return StaticClass();
}

template <class T> void TFont::Update(T& field, const T& value) {
    if (field == value)
        return;
    field = value;
    Changed();
}

void TFont::Changed() {
    // Dropped for any change, even of the colour; the next Handle call looks the font up again.
    // The engine owns the font, so nothing is freed here.
    handle_ = nullptr;
    OnChange(this);
}

void TFont::Assign(const TFont& source) {
    if (&source == this)
        return;
    // Compares and copies the fields directly, since going through the setters could notify up to
    // six times. The handle and OnChange are not taken over.
    const bool same = name_ == source.name_ && height_ == source.height_ &&
                      style_ == source.style_ && color_ == source.color_ &&
                      charset_ == source.charset_ && pitch_ == source.pitch_;
    if (same)
        return;
    name_ = source.name_;
    height_ = source.height_;
    style_ = source.style_;
    color_ = source.color_;
    charset_ = source.charset_;
    pitch_ = source.pitch_;
    Changed();
}

void TFont::SetName(const AnsiString& name) {
    Update(name_, name);
}
void TFont::SetHeight(int height) {
    Update(height_, height);
}
int TFont::Size() const {
    // A negative Height is a character height, so -11 gives 8 points. A positive one gives a
    // negative size: 16 gives -12.
    return -MulDiv(height_, kPointsPerInch, kPixelsPerInch);
}
void TFont::SetSize(int points) {
    // 8 points give (768 + 36) / 72 = 11, stored as -11. Rounding to whole pixels means that some
    // sizes share a height.
    SetHeight(-MulDiv(points, kPixelsPerInch, kPointsPerInch));
}
void TFont::SetStyle(TFontStyles style) {
    Update(style_, style);
}
void TFont::SetColor(TColor color) {
    Update(color_, color);
}
void TFont::SetCharset(int charset) {
    Update(charset_, charset);
}
void TFont::SetPitch(TFontPitch pitch) {
    Update(pitch_, pitch);
}

const dw::FontHandle* TFont::Handle() const {
    // Looked up on first use and after each change. If Realise throws, the handle stays null and
    // the next call tries again. The request is filled by position, so the values must follow the
    // order of its fields.
    if (!handle_)
        handle_ = dw::FontEngine::Instance().Realise(
            {name_, height_, style_.Contains(fsBold), style_.Contains(fsItalic),
             style_.Contains(fsUnderline), style_.Contains(fsStrikeOut)});
    return handle_;
}

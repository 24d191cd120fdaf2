#pragma once

#include "platform/graphics/color.h"
#include "platform/system/ansi_string.h"
#include "platform/system/event.h"
#include "platform/system/object.h"
#include "platform/system/set.h"

namespace dw {
class FontHandle;
}

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = Set<TFontStyle>;

enum TFontPitch { fpDefault, fpVariable, fpFixed };

// The Windows character-set numbers a form may name.
enum : int {
    ANSI_CHARSET = 0,
    DEFAULT_CHARSET = 1,
    SYMBOL_CHARSET = 2,
    MAC_CHARSET = 77,
    SHIFTJIS_CHARSET = 128,
    HANGEUL_CHARSET = 129,
    JOHAB_CHARSET = 130,
    GB2312_CHARSET = 134,
    CHINESEBIG5_CHARSET = 136,
    GREEK_CHARSET = 161,
    TURKISH_CHARSET = 162,
    VIETNAMESE_CHARSET = 163,
    HEBREW_CHARSET = 177,
    ARABIC_CHARSET = 178,
    BALTIC_CHARSET = 186,
    RUSSIAN_CHARSET = 204,
    THAI_CHARSET = 222,
    EASTEUROPE_CHARSET = 238,
    OEM_CHARSET = 255,
};

// A font description. Each setter compares first, and only a change notifies OnChange with
// the font as sender. Size is in points at 96 pixels per inch; Height is what forms store.
class TFont : public TPersistent {
public:
    TFont() = default;
    TFont(const TFont&) = delete;
    TFont& operator=(const TFont&) = delete;

    const dw::ClassInfo& ClassType() const override;
    static const dw::ClassInfo& StaticClass();

    // Takes every attribute of `source`; notifies once if any of them changed.
    void Assign(const TFont& source);

    const AnsiString& Name() const { return name_; }
    void SetName(const AnsiString& name);
    int Height() const { return height_; }
    void SetHeight(int height);
    int Size() const;
    void SetSize(int points);
    TFontStyles Style() const { return style_; }
    void SetStyle(TFontStyles style);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    int Charset() const { return charset_; }
    void SetCharset(int charset);
    TFontPitch Pitch() const { return pitch_; }
    void SetPitch(TFontPitch pitch);

    // The realised font for Name, Height and Style (Color, Charset and Pitch do not choose it).
    const dw::FontHandle* Handle() const;

    TNotifyEvent OnChange;

private:
    template <class T> void Update(T& field, const T& value);
    void Changed();

    AnsiString name_ = "MS Sans Serif";
    int height_ = -11;
    TFontStyles style_;
    TColor color_ = clWindowText;
    int charset_ = DEFAULT_CHARSET;
    TFontPitch pitch_ = fpDefault;
    mutable const dw::FontHandle* handle_ = nullptr;
};

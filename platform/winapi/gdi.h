#pragma once

#include <cstdint>

#include "platform/graphics/color.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/edges.h"
#include "platform/graphics/font_handle.h"
#include "platform/graphics/gdi_object.h"
#include "platform/graphics/painter.h"
#include "platform/graphics/text_out.h"
#include "platform/system/geometry.h"
#include "platform/winapi/handles.h"
#include "platform/winapi/win_types.h"

// The GDI calls the program makes, on the platform's device contexts. The rectangle calls
// (InflateRect and its kin) are the window system's, in window.h.
using RECT = TRect;
using POINT = TPoint;
using SIZE = TSize;
using HGDIOBJ = const dw::GdiObject*;
using HFONT = const dw::FontHandle*;
using INT = int;
using CHAR = char;

struct TEXTMETRICA {
    LONG tmHeight;
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading;
    LONG tmExternalLeading;
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
    LONG tmOverhang;
    LONG tmDigitizedAspectX;
    LONG tmDigitizedAspectY;
    BYTE tmFirstChar;
    BYTE tmLastChar;
    BYTE tmDefaultChar;
    BYTE tmBreakChar;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
};
using TEXTMETRIC = TEXTMETRICA;

enum : int { TRANSPARENT = 1, OPAQUE = 2 };

// Stock objects: both fonts are the system font, "MS Sans Serif" height -11.
enum : int { ANSI_VAR_FONT = 12, SYSTEM_FONT = 13, DEFAULT_GUI_FONT = 17 };

inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

inline constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) {
    return static_cast<COLORREF>(r) | static_cast<COLORREF>(g) << 8 |
           static_cast<COLORREF>(b) << 16;
}

// Selects a font into the context and returns the one it had (the system font when it had
// none selected); nullptr for a null context or anything that is not a font.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
HGDIOBJ GetStockObject(int object);
BOOL GetTextMetricsA(HDC dc, TEXTMETRICA* metrics);
BOOL GetTextExtentPoint32A(HDC dc, LPCSTR text, int count, SIZE* size);

COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF GetTextColor(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF GetBkColor(HDC dc);
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);

BOOL ExtTextOutA(HDC dc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT count,
                 const INT* dx);
BOOL TextOutA(HDC dc, int x, int y, LPCSTR text, int count);

BOOL DrawEdge(HDC dc, RECT* rect, UINT edge, UINT flags);
BOOL DrawFocusRect(HDC dc, const RECT* rect);
// Fills with a colour (system colours resolved) in place of a brush.
int FillRect(HDC dc, const RECT* rect, TColor color);
COLORREF GetPixel(HDC dc, int x, int y);
COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);

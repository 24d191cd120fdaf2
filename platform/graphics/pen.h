#pragma once

#include "platform/graphics/color.h"
#include "platform/system/event.h"
#include "platform/system/object.h"

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };

// The classic pen modes, each one of Windows' binary raster operations (R2_...).
enum TPenMode {
    pmBlack,
    pmWhite,
    pmNop,
    pmNot,
    pmCopy,
    pmNotCopy,
    pmMergePenNot,
    pmMaskPenNot,
    pmMergeNotPen,
    pmMaskNotPen,
    pmMerge,
    pmNotMerge,
    pmMask,
    pmNotMask,
    pmXor,
    pmNotXor,
};

// The Windows raster operation (R2_BLACK .. R2_WHITE) of a pen mode.
int PenModeToRop2(TPenMode mode);

// How a canvas draws lines and outlines. A change notifies OnChange with the pen as sender.
// The dash styles apply to pens one pixel wide; wider pens draw solid, as on Windows 9x.
class TPen : public TPersistent {
public:
    TPen() = default;
    TPen(const TPen&) = delete;
    TPen& operator=(const TPen&) = delete;

    const dw::ClassInfo& ClassType() const override;
    static const dw::ClassInfo& StaticClass();

    void Assign(const TPen& source);

    TColor Color() const { return color_; }
    void SetColor(TColor color);
    int Width() const { return width_; }
    void SetWidth(int width);
    TPenStyle Style() const { return style_; }
    void SetStyle(TPenStyle style);
    TPenMode Mode() const { return mode_; }
    void SetMode(TPenMode mode);

    TNotifyEvent OnChange;

private:
    template <class T> void Update(T& field, T value);

    TColor color_ = clBlack;
    int width_ = 1;
    TPenStyle style_ = psSolid;
    TPenMode mode_ = pmCopy;
};

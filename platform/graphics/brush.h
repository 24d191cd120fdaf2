#pragma once

#include "platform/graphics/color.h"
#include "platform/system/event.h"
#include "platform/system/object.h"

enum TBrushStyle {
    bsSolid,
    bsClear,
    bsHorizontal,
    bsVertical,
    bsFDiagonal,
    bsBDiagonal,
    bsCross,
    bsDiagCross,
};

// How a canvas fills: a colour, or nothing at all with bsClear. The hatch styles fill as
// bsSolid does. A change notifies OnChange with the brush as sender.
class TBrush : public TPersistent {
public:
    TBrush() = default;
    TBrush(const TBrush&) = delete;
    TBrush& operator=(const TBrush&) = delete;

    const dw::ClassInfo& ClassType() const override;
    static const dw::ClassInfo& StaticClass();

    void Assign(const TBrush& source);

    TColor Color() const { return color_; }
    void SetColor(TColor color);
    TBrushStyle Style() const { return style_; }
    void SetStyle(TBrushStyle style);

    TNotifyEvent OnChange;

private:
    TColor color_ = clWhite;
    TBrushStyle style_ = bsSolid;
};

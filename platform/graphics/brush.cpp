/*
 * Keeps a fill colour and style and publishes both as form properties. The setters and Assign
 * compare before they store, so OnChange fires only on a real change and after the new values are
 * in place.
 */
#include "platform/graphics/brush.h"

#include "platform/system/property.h"

const dw::ClassInfo& TBrush::StaticClass() {
    // Built once, on the first call. The defaults clWhite and bsSolid repeat the initial values of
    // the fields, so change them together. The style names are the spellings tied to the enum
    // values.
    static const dw::ClassInfo info{"TBrush",
                                    &TPersistent::StaticClass(),
                                    {
                                        dw::ColorProperty<TBrush>(
                                            "Color", [](const TBrush& b) { return b.Color(); },
                                            [](TBrush& b, TColor v) { b.SetColor(v); }, clWhite),
                                        dw::EnumProperty<TBrush, TBrushStyle>(
                                            "Style", [](const TBrush& b) { return b.Style(); },
                                            [](TBrush& b, TBrushStyle v) { b.SetStyle(v); },
                                            {{"bsSolid", bsSolid},
                                             {"bsClear", bsClear},
                                             {"bsHorizontal", bsHorizontal},
                                             {"bsVertical", bsVertical},
                                             {"bsFDiagonal", bsFDiagonal},
                                             {"bsBDiagonal", bsBDiagonal},
                                             {"bsCross", bsCross},
                                             {"bsDiagCross", bsDiagCross}},
                                            bsSolid),
                                    },
                                    {},
                                    {}};
    return info;
}

const dw::ClassInfo& TBrush::ClassType() const {
    return StaticClass();
}

void TBrush::Assign(const TBrush& source) {
    // Comparing both fields together gives one notification for the whole assignment, where
    // calling SetColor and SetStyle could give two.
    if (color_ == source.color_ && style_ == source.style_)
        return;
    color_ = source.color_;
    style_ = source.style_;
    OnChange(this);
}

void TBrush::SetColor(TColor color) {
    if (color_ == color)
        return;
    // Stored before the event, so a handler that reads Color() gets the new value.
    color_ = color;
    OnChange(this);
}

void TBrush::SetStyle(TBrushStyle style) {
    // Setting the current style again is silent, which spares listeners needless work.
    if (style_ == style)
        return;
    style_ = style;
    OnChange(this);
}

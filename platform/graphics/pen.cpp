/*
 * Holds a pen's colour, width, style and mode, and tells OnChange when one of them really changes.
 * The single setters go through Update, while Assign copies all four fields and notifies once.
 * StaticClass describes the same four values as named properties whose writers call the setters,
 * so a value set by property name notifies in the same way. PenModeToRop2 translates the mode for
 * the drawing code.
 */
#include "platform/graphics/pen.h"

#include <array>

#include "platform/system/property.h"

int PenModeToRop2(TPenMode mode) {
    // Indexed by TPenMode, so the entries must stay in the order of that enum. For example pmXor
    // is 14 and finds 7, which is R2_XORPEN, and pmCopy is 4 and finds 13, R2_COPYPEN. The value
    // isn't range-checked.
    static constexpr std::array<int, 16> kRop2 = {1,  16, 11, 6, 13, 4, 14, 5,
                                                  12, 3,  15, 2, 9,  8, 7,  10};
    return kRop2[static_cast<size_t>(mode)];
}

const dw::ClassInfo& TPen::StaticClass() {
    // Built on the first call and shared by all later ones. The last argument of each property
    // repeats the initial value of the matching field in TPen, so the two should be changed
    // together.
    static const dw::ClassInfo info{"TPen",
                                    &TPersistent::StaticClass(),
                                    {
                                        dw::ColorProperty<TPen>(
                                            "Color", [](const TPen& p) { return p.Color(); },
                                            [](TPen& p, TColor v) { p.SetColor(v); }, clBlack),
                                        dw::IntProperty<TPen>(
                                            "Width", [](const TPen& p) { return p.Width(); },
                                            [](TPen& p, int v) { p.SetWidth(v); }, 1),
                                        dw::EnumProperty<TPen, TPenStyle>(
                                            "Style", [](const TPen& p) { return p.Style(); },
                                            [](TPen& p, TPenStyle v) { p.SetStyle(v); },
                                            {{"psSolid", psSolid},
                                             {"psDash", psDash},
                                             {"psDot", psDot},
                                             {"psDashDot", psDashDot},
                                             {"psDashDotDot", psDashDotDot},
                                             {"psClear", psClear},
                                             {"psInsideFrame", psInsideFrame}},
                                            psSolid),
                                        dw::EnumProperty<TPen, TPenMode>(
                                            "Mode", [](const TPen& p) { return p.Mode(); },
                                            [](TPen& p, TPenMode v) { p.SetMode(v); },
                                            {{"pmBlack", pmBlack},
                                             {"pmWhite", pmWhite},
                                             {"pmNop", pmNop},
                                             {"pmNot", pmNot},
                                             {"pmCopy", pmCopy},
                                             {"pmNotCopy", pmNotCopy},
                                             {"pmMergePenNot", pmMergePenNot},
                                             {"pmMaskPenNot", pmMaskPenNot},
                                             {"pmMergeNotPen", pmMergeNotPen},
                                             {"pmMaskNotPen", pmMaskNotPen},
                                             {"pmMerge", pmMerge},
                                             {"pmNotMerge", pmNotMerge},
                                             {"pmMask", pmMask},
                                             {"pmNotMask", pmNotMask},
                                             {"pmXor", pmXor},
                                             {"pmNotXor", pmNotXor}},
                                            pmCopy),
                                    },
                                    {},
                                    {}};
    return info;
}

const dw::ClassInfo& TPen::ClassType() const {
    return StaticClass();
}

// Setting the value a pen already has is silent, which also stops a handler that sets the same
// value again from looping. The field is written before OnChange runs, so handlers read the new
// value.
template <class T> void TPen::Update(T& field, T value) {
    if (field == value)
        return;
    field = value;
    OnChange(this);
}

void TPen::Assign(const TPen& source) {
    // Equal pens, including a pen assigned to itself, cause no notification.
    if (color_ == source.color_ && width_ == source.width_ && style_ == source.style_ &&
        mode_ == source.mode_)
        return;
    color_ = source.color_;
    width_ = source.width_;
    style_ = source.style_;
    mode_ = source.mode_;
    // One call after all four fields are copied, so no handler sees a half-copied pen. The
    // source's own OnChange handler is not taken over.
    OnChange(this);
}

void TPen::SetColor(TColor color) {
    Update(color_, color);
}
void TPen::SetWidth(int width) {
    Update(width_, width);
}
void TPen::SetStyle(TPenStyle style) {
    Update(style_, style);
}
void TPen::SetMode(TPenMode mode) {
    Update(mode_, mode);
}

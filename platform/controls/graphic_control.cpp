/*
 * Lends the parent's device context to the control's own canvas for the length of one PaintOn
 * call, so what Paint draws through Canvas() lands on the parent's window.
 */
#include "platform/controls/graphic_control.h"

#include "platform/controls/win_control.h"
#include "platform/graphics/canvas.h"

TGraphicControl::TGraphicControl(TComponent* owner) : TControl(owner), canvas_(new TCanvas()) {}

TGraphicControl::~TGraphicControl() {
    delete canvas_;
}

void TGraphicControl::PaintOn(HDC dc) {
    const dw::LentHandle lent(*canvas_, dc);
    Paint();
}

const dw::ClassInfo& TGraphicControl::StaticClass() {
    static const dw::ClassInfo info{"TGraphicControl", &TControl::StaticClass(), {}, {}, {}};
    return info;
}

const dw::ClassInfo& TGraphicControl::ClassType() const {
    return StaticClass();
}

/*
 * Lets a windowed control draw itself: PaintWindow lends the given device context to the owned
 * canvas and calls the virtual Paint.
 */
#include "platform/controls/custom_control.h"

#include "platform/graphics/canvas.h"

TCustomControl::TCustomControl(TComponent* owner) : TWinControl(owner), canvas_(new TCanvas()) {}

TCustomControl::~TCustomControl() {
    delete canvas_;
}

void TCustomControl::PaintWindow(HDC dc) {
    // A named local, so the loan lasts until Paint has returned.
    const dw::LentHandle lent(*canvas_, dc);
    Paint();
}

const dw::ClassInfo& TCustomControl::StaticClass() {
    static const dw::ClassInfo info{"TCustomControl", &TWinControl::StaticClass(), {}, {}, {}};
    return info;
}

const dw::ClassInfo& TCustomControl::ClassType() const {
    return StaticClass();
}

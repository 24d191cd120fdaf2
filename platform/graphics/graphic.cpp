#include "platform/graphics/graphic.h"

#include "platform/system/class_info.h"

const dw::ClassInfo& TGraphic::StaticClass() {
    static const dw::ClassInfo info{"TGraphic", &TPersistent::StaticClass(), {}, {}, {}};
    return info;
}

const dw::ClassInfo& TGraphic::ClassType() const {
    return StaticClass();
}

void TGraphic::SetTransparent(bool transparent) {
    if (transparent_ == transparent)
        return;
    transparent_ = transparent;
    Changed();
}

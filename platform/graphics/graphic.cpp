/*
 * Gives graphics their class record, a transparency flag that calls Changed only when its value
 * really changes, and a ready-made "Data" property through which form data fills a graphic from
 * bytes.
 */
#include "platform/graphics/graphic.h"

#include "platform/system/class_info.h"
#include "platform/system/property.h"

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

dw::PropertyInfo TGraphic::DataProperty() {
    dw::PropertyInfo data;
    data.name = "Data";
    data.kind = dw::PropertyInfo::Kind::Value;
    // The casts here are unchecked, so the property belongs only on TGraphic and its descendants.
    // The kind is tested before the bytes are used.
    data.write = [](TObject& o, const dw::FormValue& v) {
        if (v.kind != dw::FormValue::Kind::Binary)
            dw::ThrowBadValue(v, "binary data");
        static_cast<TGraphic&>(o).LoadFromBytes(v.bytes);
    };
    data.is_stored = [](const TObject& o) { return !static_cast<const TGraphic&>(o).Empty(); };
    return data;
}

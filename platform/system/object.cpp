/*
 * Supplies the property tables of the two root classes, each a static built on first use;
 * ClassName goes through the virtual ClassType, so it reports the most derived class that
 * overrides it.
 */
#include "platform/system/object.h"

#include "platform/system/class_info.h"

const dw::ClassInfo& TObject::StaticClass() {
    static const dw::ClassInfo info{"TObject", nullptr, {}, {}, {}};
    return info;
}

const dw::ClassInfo& TObject::ClassType() const {
    return StaticClass();
}

AnsiString TObject::ClassName() const {
    return ClassType().name;
}

const dw::ClassInfo& TPersistent::StaticClass() {
    static const dw::ClassInfo info{"TPersistent", &TObject::StaticClass(), {}, {}, {}};
    return info;
}

const dw::ClassInfo& TPersistent::ClassType() const {
    return StaticClass();
}

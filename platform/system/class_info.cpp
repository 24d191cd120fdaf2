#include "platform/system/class_info.h"

#include "platform/system/ansi_string.h"

namespace dw {

const PropertyInfo* ClassInfo::FindProperty(std::string_view property) const {
    for (const ClassInfo* c = this; c; c = c->parent)
        for (const PropertyInfo& p : c->properties)
            // Names compare without regard to case, as in the form language. Most differ in
            // length, which is seen without a call: a form looks up every property it sets.
            if (p.name.size() == property.size() && SameText(p.name, property))
                return &p;
    return nullptr;
}

const FieldInfo* ClassInfo::FindField(std::string_view field) const {
    for (const ClassInfo* c = this; c; c = c->parent)
        for (const FieldInfo& f : c->fields)
            if (f.name.size() == field.size() && SameText(f.name, field))
                return &f;
    return nullptr;
}

bool ClassInfo::InheritsFrom(const ClassInfo& other) const {
    for (const ClassInfo* c = this; c; c = c->parent)
        if (c == &other)
            return true;
    return false;
}

} // namespace dw

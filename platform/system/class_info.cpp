#include "platform/system/class_info.h"

#include "platform/system/ansi_string.h"

namespace dw {

namespace {
bool SameName(std::string_view a, std::string_view b) {
    // Property and class names compare without regard to case, as in the form language.
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (LowerChar(static_cast<unsigned char>(a[i])) !=
            LowerChar(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
} // namespace

const PropertyInfo* ClassInfo::FindProperty(std::string_view property) const {
    for (const ClassInfo* c = this; c; c = c->parent)
        for (const PropertyInfo& p : c->properties)
            if (SameName(p.name, property))
                return &p;
    return nullptr;
}

const FieldInfo* ClassInfo::FindField(std::string_view field) const {
    for (const ClassInfo* c = this; c; c = c->parent)
        for (const FieldInfo& f : c->fields)
            if (SameName(f.name, field))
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

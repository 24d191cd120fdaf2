#include "platform/system/class_info.h"

#include <utility>

namespace dw {

ClassInfo::ClassInfo(std::string class_name, const ClassInfo* parent_class,
                     std::vector<PropertyInfo> property_table, std::vector<FieldInfo> field_table,
                     std::function<TComponent*(TComponent* owner)> creator)
    : name(std::move(class_name)), parent(parent_class), properties(std::move(property_table)),
      fields(std::move(field_table)), create(std::move(creator)) {
    const size_t inherited_properties = parent ? parent->property_index_.size() : 0;
    const size_t inherited_fields = parent ? parent->field_index_.size() : 0;
    property_index_ = NameIndex<PropertyInfo>(properties.size() + inherited_properties);
    field_index_ = NameIndex<FieldInfo>(fields.size() + inherited_fields);
    // The class's own first, each table in its order, then what the parent finds: the first of
    // a name is the one found.
    for (const PropertyInfo& p : properties)
        property_index_.Add(p.name, &p);
    for (const FieldInfo& f : fields)
        field_index_.Add(f.name, &f);
    if (parent) {
        property_index_.Merge(parent->property_index_);
        field_index_.Merge(parent->field_index_);
    }
}

const PropertyInfo* ClassInfo::FindProperty(std::string_view property) const {
    return property_index_.Find(property);
}

const FieldInfo* ClassInfo::FindField(std::string_view field) const {
    return field_index_.Find(field);
}

// Compares addresses, not names; a class counts as inheriting from itself.
bool ClassInfo::InheritsFrom(const ClassInfo& other) const {
    for (const ClassInfo* c = this; c; c = c->parent)
        if (c == &other)
            return true;
    return false;
}

} // namespace dw

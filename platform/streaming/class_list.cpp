/*
 * Keeps class descriptions in a flat list, searched from the front by name without regard to case.
 */
#include "platform/streaming/class_list.h"

#include "platform/system/ansi_string.h"

namespace dw {

ClassList::ClassList(std::initializer_list<std::reference_wrapper<const ClassInfo>> classes) {
    for (const ClassInfo& info : classes)
        Add(info);
}

void ClassList::Add(const ClassInfo& info) {
    for (const ClassInfo*& listed : classes_)
        if (listed->name.size() == info.name.size() && SameText(listed->name, info.name)) {
            // The reference overwrites the slot in place, so a name stays listed once and at its
            // old position.
            listed = &info;
            return;
        }
    classes_.push_back(&info);
}

const ClassInfo* ClassList::Find(std::string_view name) const {
    for (const ClassInfo* info : classes_)
        if (info->name.size() == name.size() && SameText(info->name, name))
            return info;
    return nullptr;
}

} // namespace dw

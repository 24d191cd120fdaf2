/*
 * Keeps a small table of classes under lower-case names. Add and Find fold a name the same way
 * before a linear search, so they agree on what counts as the same name.
 */
#include "platform/streaming/class_list.h"

#include <string>
#include <utility>

#include "platform/system/ansi_string.h"

namespace dw {

ClassList::ClassList(std::initializer_list<std::reference_wrapper<const ClassInfo>> classes) {
    for (const ClassInfo& info : classes)
        Add(info);
}

void ClassList::Add(const ClassInfo& info) {
    AnsiString key = LowerCase(info.name);
    for (auto& [name, listed] : classes_)
        if (name == key) {
            // Replaced in place, which keeps one entry per name. The list stores the address, so
            // `info` must outlive it.
            listed = &info;
            return;
        }
    classes_.emplace_back(std::move(key), &info);
}

const ClassInfo* ClassList::Find(std::string_view name) const {
    const AnsiString key = LowerCase(AnsiString(name));
    for (const auto& [listed_name, info] : classes_)
        if (listed_name == key)
            return info;
    return nullptr;
}

} // namespace dw

#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/system/class_info.h"

namespace dw {

// The classes a form may name, found by name without regard to case. Whoever reads a form
// builds one from the classes it uses.
class ClassList {
public:
    ClassList() = default;
    ClassList(std::initializer_list<std::reference_wrapper<const ClassInfo>> classes);

    // A class of the same name as one already listed takes its place.
    void Add(const ClassInfo& info);
    const ClassInfo* Find(std::string_view name) const;

private:
    // Few: a form names a handful of classes, and a look-up compares lengths before letters.
    std::vector<const ClassInfo*> classes_;
};

} // namespace dw

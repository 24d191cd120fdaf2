#pragma once

#include <any>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/system/class_info.h"
#include "platform/system/exception.h"
#include "platform/system/set.h"

// Building blocks for the published-property tables that each class keeps beside its
// declaration. A converter turns a FormValue into the property's type:
//   T FromForm(const dw::FormValue&) const;
namespace dw {

[[noreturn]] void ThrowBadValue(const FormValue& v, const char* expected);

struct IntConverter {
    int64_t min = INT32_MIN;
    int64_t max = INT32_MAX;
    int64_t FromForm(const FormValue& v) const;
};

// A value stored by the name of one of its constants or as a number in `range` (a cursor,
// a character set); anything else says it expected `what`.
struct NameOrNumberConverter {
    std::vector<std::pair<const char*, int>> names;
    IntConverter range;
    const char* what;
    int64_t FromForm(const FormValue& v) const;
};

struct BoolConverter {
    bool FromForm(const FormValue& v) const;
};

struct StringConverter {
    std::string FromForm(const FormValue& v) const;
};

// An enumeration stored by its identifiers.
template <class E> struct EnumConverter {
    std::vector<std::pair<const char*, E>> names;
    E FromForm(const FormValue& v) const {
        if (v.kind == FormValue::Kind::Ident)
            for (const auto& [n, e] : names)
                if (SameText(n, v.text))
                    return e;
        ThrowBadValue(v, "an identifier of the enumeration");
    }
};

// A set stored as `[item, item]`.
template <class E> struct SetConverter {
    std::vector<std::pair<const char*, E>> names;
    Set<E> FromForm(const FormValue& v) const {
        if (v.kind != FormValue::Kind::Set)
            ThrowBadValue(v, "a set");
        Set<E> s;
        for (const std::string& item : v.items) {
            bool found = false;
            for (const auto& [n, e] : names)
                if (SameText(n, item)) {
                    s << e;
                    found = true;
                }
            if (!found)
                throw Exception("Invalid set element '" + item + "' on line " +
                                std::to_string(v.line));
        }
        return s;
    }
};

// A property of class C written through `set(C&, T)`, read through `get(const C&)` for the
// stored check against its declared default (none: always stored).
template <class C, class T, class Conv, class Get, class Put>
PropertyInfo Property(std::string name, Get get, Put set, std::optional<T> default_value,
                      Conv conv) {
    PropertyInfo p;
    p.name = std::move(name);
    p.kind = PropertyInfo::Kind::Value;
    p.write = [set, conv](TObject& o, const FormValue& v) {
        set(static_cast<C&>(o), static_cast<T>(conv.FromForm(v)));
    };
    p.is_stored = [get, default_value](const TObject& o) {
        return !default_value || !(static_cast<T>(get(static_cast<const C&>(o))) == *default_value);
    };
    return p;
}

template <class C, class Get, class Put>
PropertyInfo IntProperty(std::string name, Get get, Put set, std::optional<int> def = {}) {
    return Property<C, int>(std::move(name), get, set, def, IntConverter{});
}

template <class C, class Get, class Put>
PropertyInfo BoolProperty(std::string name, Get get, Put set, std::optional<bool> def = {}) {
    return Property<C, bool>(std::move(name), get, set, def, BoolConverter{});
}

template <class C, class Get, class Put>
PropertyInfo StringProperty(std::string name, Get get, Put set) {
    // Strings have no declared default: an empty one is left out.
    return Property<C, std::string>(std::move(name), get, set, std::string(), StringConverter{});
}

template <class C, class E, class Get, class Put>
PropertyInfo EnumProperty(std::string name, Get get, Put set,
                          std::vector<std::pair<const char*, E>> names, std::optional<E> def = {}) {
    return Property<C, E>(std::move(name), get, set, def, EnumConverter<E>{std::move(names)});
}

template <class C, class E, class Get, class Put>
PropertyInfo SetProperty(std::string name, Get get, Put set,
                         std::vector<std::pair<const char*, E>> names,
                         std::optional<::Set<E>> def = {}) {
    return Property<C, ::Set<E>>(std::move(name), get, set, def, SetConverter<E>{std::move(names)});
}

// A nested object such as `Font` or `Brush`, whose properties follow a dot.
template <class C, class Get> PropertyInfo ObjectProperty(std::string name, Get get) {
    PropertyInfo p;
    p.name = std::move(name);
    p.kind = PropertyInfo::Kind::Object;
    p.object = [get](TObject& o) -> TPersistent* { return get(static_cast<C&>(o)); };
    p.is_stored = [](const TObject&) { return true; };
    return p;
}

// An event bound by handler name; the handler must have the event's type Ev.
template <class C, class Ev, class Put>
PropertyInfo EventProperty(const std::string& name, Put set) {
    PropertyInfo p;
    p.name = name;
    p.kind = PropertyInfo::Kind::Event;
    p.bind = [set, name](TObject& o, const std::any& method) {
        const Ev* e = std::any_cast<Ev>(&method);
        if (!e)
            throw Exception("The handler for " + name + " has the wrong type");
        set(static_cast<C&>(o), *e);
    };
    p.is_stored = [](const TObject&) { return true; };
    return p;
}

template <class C> FieldInfo Field(std::string name, auto C::*member) {
    using Ptr = std::remove_reference_t<decltype(std::declval<C&>().*member)>;
    return FieldInfo{std::move(name), [member](TObject& owner, TComponent* c) {
                         Ptr p = dynamic_cast<Ptr>(c);
                         if (!p)
                             throw Exception("Field type mismatch");
                         static_cast<C&>(owner).*member = p;
                     }};
}

} // namespace dw

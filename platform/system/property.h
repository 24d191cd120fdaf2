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

// What a value property's write and stored check hold. The accessors are captureless lambdas,
// which take no room, so that the common converters (numbers, flags, strings, colours) leave
// the whole under the size std::function keeps without allocating, made or copied.
template <class C, class T, class Conv, class Put> struct PropertyWriter {
    [[no_unique_address]] Put set;
    [[no_unique_address]] Conv conv;
    void operator()(TObject& o, const FormValue& v) const {
        set(static_cast<C&>(o), static_cast<T>(conv.FromForm(v)));
    }
};

template <class C, class T, class Get> struct StoredUnlessDefault {
    [[no_unique_address]] Get get;
    std::optional<T> default_value;
    bool operator()(const TObject& o) const {
        return !default_value || !(static_cast<T>(get(static_cast<const C&>(o))) == *default_value);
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
    p.write = PropertyWriter<C, T, Conv, Put>{set, std::move(conv)};
    p.is_stored = StoredUnlessDefault<C, T, Get>{get, std::move(default_value)};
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
    PropertyInfo p;
    p.name = std::move(name);
    p.kind = PropertyInfo::Kind::Value;
    p.write = PropertyWriter<C, std::string, StringConverter, Put>{set, StringConverter{}};
    // Strings have no declared default: an empty one is left out.
    p.is_stored = [get](const TObject& o) { return !get(static_cast<const C&>(o)).empty(); };
    return p;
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
// `name` is a literal, which the binding keeps for its message without a copy.
template <class C, class Ev, class Put> PropertyInfo EventProperty(const char* name, Put set) {
    PropertyInfo p;
    p.name = name;
    p.kind = PropertyInfo::Kind::Event;
    p.bind = [set, name](TObject& o, const std::any& method) {
        const Ev* e = std::any_cast<Ev>(&method);
        if (!e)
            throw Exception(std::string("The handler for ") + name + " has the wrong type");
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

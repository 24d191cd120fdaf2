#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/name_index.h"

class TObject;
class TPersistent;
class TComponent;

namespace dw {

// One value of a stored form: `Left = 20`, `Caption = 'Dec'`, `Kind = neHex`,
// `Font.Style = [fsBold]`, `Glyph.Data = {0A1B...}`.
struct FormValue {
    enum class Kind { Integer, String, Ident, Set, Binary };
    Kind kind = Kind::Integer;
    int64_t integer = 0;
    std::string text;               // String and Ident
    std::vector<std::string> items; // Set
    std::vector<uint8_t> bytes;     // Binary
    int line = 0;                   // where it stands in the form, for messages
};

// One published property of a class.
struct PropertyInfo {
    enum class Kind { Value, Object, Event };
    std::string name;
    Kind kind = Kind::Value;
    // Value: converts and stores through the setter; throws Exception on a value of the wrong kind.
    std::function<void(TObject&, const FormValue&)> write;
    // Object: the nested object whose own properties follow a dot (`Font` of `Font.Height`).
    std::function<TPersistent*(TObject&)> object;
    // Event: binds a handler found by name; `method` holds one Event<...> type.
    std::function<void(TObject&, const std::any& method)> bind;
    // Whether a form stores the current value: true without a declared default, or when the
    // value differs from it.
    std::function<bool(const TObject&)> is_stored;
};

// A published component field of a form class, filled when the form reader creates the
// component of that name.
struct FieldInfo {
    std::string name;
    std::function<void(TObject& owner, TComponent* component)> assign;
};

// What the form reader and the tests know of a class: its name, parent, published properties
// and fields, and how to create one. The tables are fixed once made: each class indexes its own
// names and those it inherits when it is made, so a look-up is one hashed probe however long
// the chain of parents. A parent must outlive the classes derived from it.
struct ClassInfo {
    ClassInfo(std::string class_name, const ClassInfo* parent_class,
              std::vector<PropertyInfo> property_table, std::vector<FieldInfo> field_table = {},
              std::function<TComponent*(TComponent* owner)> creator = {});
    // The indexes point into the tables.
    ClassInfo(const ClassInfo&) = delete;
    ClassInfo& operator=(const ClassInfo&) = delete;

    const std::string name;
    const ClassInfo* const parent;
    const std::vector<PropertyInfo> properties;
    const std::vector<FieldInfo> fields;
    const std::function<TComponent*(TComponent* owner)> create; // empty: never created by name

    const PropertyInfo* FindProperty(std::string_view property) const;
    const FieldInfo* FindField(std::string_view field) const;
    bool InheritsFrom(const ClassInfo& other) const;

private:
    // Over the class and its parents, the nearest declaration of a name first.
    NameIndex<PropertyInfo> property_index_;
    NameIndex<FieldInfo> field_index_;
};

} // namespace dw

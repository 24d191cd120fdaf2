#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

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
// and fields, and how to create one.
struct ClassInfo {
    std::string name;
    const ClassInfo* parent = nullptr;
    std::vector<PropertyInfo> properties;
    std::vector<FieldInfo> fields;
    std::function<TComponent*(TComponent* owner)> create; // empty for classes never created by name

    const PropertyInfo* FindProperty(std::string_view property) const;
    const FieldInfo* FindField(std::string_view field) const;
    bool InheritsFrom(const ClassInfo& other) const;
};

} // namespace dw

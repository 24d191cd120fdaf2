#include "platform/system/property.h"

namespace dw {

void ThrowBadValue(const FormValue& v, const char* expected) {
    throw Exception("Invalid property value on line " + std::to_string(v.line) + ": expected " +
                    expected);
}

int64_t IntConverter::FromForm(const FormValue& v) const {
    if (v.kind != FormValue::Kind::Integer)
        ThrowBadValue(v, "an integer");
    if (v.integer < min || v.integer > max)
        ThrowBadValue(v, "an integer in range");
    return v.integer;
}

bool BoolConverter::FromForm(const FormValue& v) const {
    if (v.kind == FormValue::Kind::Ident) {
        if (LowerCase(v.text) == "true")
            return true;
        if (LowerCase(v.text) == "false")
            return false;
    }
    ThrowBadValue(v, "True or False");
}

std::string StringConverter::FromForm(const FormValue& v) const {
    if (v.kind != FormValue::Kind::String)
        ThrowBadValue(v, "a string");
    return v.text;
}

} // namespace dw

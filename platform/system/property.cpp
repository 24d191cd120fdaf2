/*
 * Turns values read from a form into property types: each converter checks the value's kind, then
 * its content, and reports a mismatch through ThrowBadValue with the form's line number.
 */
#include "platform/system/property.h"

namespace dw {

void ThrowBadValue(const FormValue& v, const char* expected) {
    throw Exception("Invalid property value on line " + std::to_string(v.line) + ": expected " +
                    expected);
}

int64_t IntConverter::FromForm(const FormValue& v) const {
    if (v.kind != FormValue::Kind::Integer)
        ThrowBadValue(v, "an integer");
    // Compared in 64 bits, before the property's write casts to a narrower type: with the default
    // range, 2147483648 is refused instead of wrapping.
    if (v.integer < min || v.integer > max)
        ThrowBadValue(v, "an integer in range");
    return v.integer;
}

int64_t NameOrNumberConverter::FromForm(const FormValue& v) const {
    // A number has to lie in the range but need not equal one of the named constants.
    if (v.kind == FormValue::Kind::Integer)
        return range.FromForm(v);
    if (v.kind == FormValue::Kind::Ident)
        for (const auto& [name, value] : names)
            if (SameText(name, v.text))
                return value;
    // Reached by an unknown identifier as well as a wrong kind; the call does not return, so no
    // value follows.
    ThrowBadValue(v, what);
}

bool BoolConverter::FromForm(const FormValue& v) const {
    if (v.kind == FormValue::Kind::Ident) {
        if (SameText(v.text, "true"))
            return true;
        if (SameText(v.text, "false"))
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

#pragma once

#include <string_view>

#include "platform/streaming/class_list.h"
#include "platform/system/component.h"

namespace dw {

// Reads a stored form into `root`, whose class the top object must name. Each nested object
// becomes a component of a class from `classes`, owned by the root and placed in the component
// it is nested in; properties go through the class tables in file order and events bind to the
// root's methods by name. Then every component read, the root first, gets Loaded.
// `text` may also be the form compiled at build time (compiled_form.h), read without parsing.
// Malformed text, an unknown class, property or handler throws Exception naming the line; the
// components made until then stay owned by the root, out of the loading state.
void ReadForm(TComponent& root, std::string_view text, const ClassList& classes);

} // namespace dw

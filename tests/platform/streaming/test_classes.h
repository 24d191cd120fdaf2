#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "platform/streaming/class_list.h"
#include "tests/platform/streaming/test_item.h"
#include "tests/platform/streaming/test_panel.h"

// The classes the streaming tests' forms are made of.
inline const dw::ClassList& TestClasses() {
    static const dw::ClassList classes{TTestItem::StaticClass(), TTestPanel::StaticClass()};
    return classes;
}

// A file of the source tree, named from its top, as it is.
inline std::string SourceFile(const std::string& path) {
    std::ifstream in(std::string(DW_SOURCE_DIR) + "/" + path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

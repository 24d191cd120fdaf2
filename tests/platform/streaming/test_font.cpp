/*
 * Describes a test font's Height and Name to the form reader and reports each change to the item
 * that holds the font. The "Font." prefix makes a nested property appear in the journal under the
 * item's name, as in "Panel1 Font.Height=-11".
 */
#include "tests/platform/streaming/test_font.h"

#include "platform/system/property.h"
#include "tests/platform/streaming/test_item.h"

const dw::ClassInfo& TTestFont::StaticClass() {
    // Built once, on the first call. The write functions go through the setters and not to the
    // members, otherwise a streamed value would leave no journal entry.
    static const dw::ClassInfo info{"TTestFont",
                                    &TPersistent::StaticClass(),
                                    {dw::IntProperty<TTestFont>(
                                         "Height", [](const TTestFont& f) { return f.Height(); },
                                         [](TTestFont& f, int v) { f.SetHeight(v); }),
                                     dw::StringProperty<TTestFont>(
                                         "Name", [](const TTestFont& f) { return f.Name(); },
                                         [](TTestFont& f, const std::string& v) { f.SetName(v); })},
                                    {},
                                    {}};
    return info;
}

const dw::ClassInfo& TTestFont::ClassType() const {
    return StaticClass();
}

void TTestFont::SetHeight(int height) {
    height_ = height;
    item_.Record("Font.Height=" + std::to_string(height));
}

void TTestFont::SetName(const std::string& name) {
    name_ = name;
    item_.Record("Font.Name=" + name);
}

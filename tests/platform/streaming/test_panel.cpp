/*
 * Adds one logged integer property to the item class and names that class as parent, which is how
 * lookups reach the inherited properties.
 */
#include "tests/platform/streaming/test_panel.h"

#include "platform/system/property.h"

const dw::ClassInfo& TTestPanel::StaticClass() {
    // The default 1 must match the initialiser of columns_.
    static const dw::ClassInfo info{
        "TTestPanel",
        &TTestItem::StaticClass(),
        {dw::IntProperty<TTestPanel>(
            "Columns", [](const TTestPanel& c) { return c.Columns(); },
            [](TTestPanel& c, int v) { c.SetColumns(v); }, 1)},
        {},
        [](TComponent* owner) -> TComponent* { return new TTestPanel(owner); }};
    return info;
}

const dw::ClassInfo& TTestPanel::ClassType() const {
    return StaticClass();
}

void TTestPanel::SetColumns(int columns) {
    columns_ = columns;
    Record("Columns=" + std::to_string(columns));
}

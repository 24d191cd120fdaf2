#pragma once

#include "tests/platform/streaming/test_item.h"

// A second class, derived from TTestItem, so that inherited properties are found through it.
class TTestPanel : public TTestItem {
public:
    explicit TTestPanel(TComponent* owner) : TTestItem(owner) {}

    const dw::ClassInfo& ClassType() const override;
    static const dw::ClassInfo& StaticClass();

    void SetColumns(int columns);
    int Columns() const { return columns_; }

private:
    int columns_ = 1;
};

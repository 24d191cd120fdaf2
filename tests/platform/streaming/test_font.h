#pragma once

#include <string>

#include "platform/system/object.h"

class TTestItem;

// A nested object like a control's Font: its setters report to the item that holds it.
class TTestFont : public TPersistent {
public:
    explicit TTestFont(TTestItem& item) : item_(item) {}

    const dw::ClassInfo& ClassType() const override;
    static const dw::ClassInfo& StaticClass();

    void SetHeight(int height);
    int Height() const { return height_; }
    void SetName(const std::string& name);
    const std::string& Name() const { return name_; }

private:
    TTestItem& item_;
    int height_ = 0;
    std::string name_;
};

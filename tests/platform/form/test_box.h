#pragma once

#include "platform/controls/custom_control.h"

// A focusable windowed control for the form tests: it takes Tab stops, paints its Color, and
// takes the accelerator of its Caption ("&Second": Alt+S) by focusing itself.
class TTestBox : public TCustomControl {
public:
    explicit TTestBox(TComponent* owner);

    const dw::ClassInfo& ClassType() const override;
    static const dw::ClassInfo& StaticClass();

    int Accelerated() const { return accelerated_; }
    int Entered() const { return entered_; }

    void WndProc(TMessage& message) override;

protected:
    void Paint() override;

private:
    void CMDialogChar(TMessage& m);

    int accelerated_ = 0;
    int entered_ = 0;
};

// A container that never takes the focus itself, for nested tab orders.
class TTestGroup : public TCustomControl {
public:
    explicit TTestGroup(TComponent* owner);

    const dw::ClassInfo& ClassType() const override;
    static const dw::ClassInfo& StaticClass();
};

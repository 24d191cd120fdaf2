#pragma once

#include "platform/controls/control.h"

class TCanvas;

// A control without a window: its parent paints it, beneath the parent's windowed children,
// and hands it the mouse messages that fall on it.
class TGraphicControl : public TControl {
public:
    explicit TGraphicControl(TComponent* owner);
    ~TGraphicControl() override;

    const dw::ClassInfo& ClassType() const override;
    static const dw::ClassInfo& StaticClass();

    TCanvas* Canvas() const { return canvas_; }
    // Called by the parent with a device context whose origin is this control's top-left.
    void PaintOn(HDC dc);

protected:
    virtual void Paint() {}

private:
    TCanvas* canvas_ = nullptr;
};

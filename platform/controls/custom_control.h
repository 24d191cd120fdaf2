#pragma once

#include "platform/controls/win_control.h"

class TCanvas;

// A windowed control that draws its own face in Paint on its Canvas.
class TCustomControl : public TWinControl {
public:
    explicit TCustomControl(TComponent* owner);
    ~TCustomControl() override;

    const dw::ClassInfo& ClassType() const override;
    static const dw::ClassInfo& StaticClass();

    TCanvas* Canvas() const { return canvas_; }

protected:
    virtual void Paint() {}
    void PaintWindow(HDC dc) override;
    bool PaintsItself() const override { return true; }

private:
    TCanvas* canvas_ = nullptr;
};

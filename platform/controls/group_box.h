#pragma once

#include "platform/controls/custom_control.h"

// A frame with a caption that groups controls: an etched line around the client area with
// the caption over its top edge. The caption's accelerator focuses the first control inside.
class TGroupBox : public TCustomControl {
public:
    explicit TGroupBox(TComponent* owner);

    const dw::ClassInfo& ClassType() const override;
    static const dw::ClassInfo& StaticClass();

    // Below the caption line and inside the frame.
    TRect AlignClientRect() const override;

    void WndProc(TMessage& message) override;

protected:
    void Paint() override;
    void CMDialogChar(TMessage& message);
    void CMFontChanged(TMessage& message);
    void CMCtl3DChanged(TMessage& message);
};

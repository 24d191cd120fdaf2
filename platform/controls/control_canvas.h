#pragma once

#include "platform/graphics/canvas.h"
#include "platform/winapi/handles.h"

class TControl;

// A canvas that draws on a control: asked to draw without a device context, it takes one of
// the control's window (a windowless control: its part of the parent's window) and keeps it
// until FreeHandle, the next SetControl or the destructor. A context given by SetHandle is
// the caller's and is never released here.
class TControlCanvas : public TCanvas {
public:
    TControlCanvas() = default;
    ~TControlCanvas() override;

    const dw::ClassInfo& ClassType() const override;
    static const dw::ClassInfo& StaticClass();

    TControl* Control() const { return control_; }
    void SetControl(TControl* control);
    // Lets go of a context this canvas took.
    void FreeHandle();

protected:
    void CreateHandle() override;

private:
    TControl* control_ = nullptr;
    HWND window_ = nullptr;
    HDC taken_ = nullptr;
    // A windowless control draws through a copy of its parent's context, moved to its place.
    dw::DeviceContext moved_;
};

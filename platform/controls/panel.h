#pragma once

#include "platform/controls/custom_control.h"

// One bevel of a panel: none, sunk into the face, raised from it, or a blank band.
enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
using TBevelWidth = int;  // 1 .. MaxInt
using TBorderWidth = int; // 0 .. MaxInt

// A raised or sunken area that holds controls and may show a caption in its middle: an outer
// bevel, a border band in the face colour, an inner bevel, then the face.
class TPanel : public TCustomControl {
public:
    explicit TPanel(TComponent* owner);

    const dw::ClassInfo& ClassType() const override;
    static const dw::ClassInfo& StaticClass();

    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut v);
    TBevelCut BevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut v);
    TBevelWidth BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(TBevelWidth v);
    TBorderWidth BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(TBorderWidth v);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle v);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment v);
    // Whether a change of size repaints the whole face rather than what the change uncovered.
    bool FullRepaint() const { return FFullRepaint; }
    void SetFullRepaint(bool v) { FFullRepaint = v; }

    // Inside the bevels and the border.
    TRect AlignClientRect() const override;

    void WndProc(TMessage& message) override;

protected:
    void Paint() override;
    void CreateParams(TCreateParams& params) override;
    void BoundsChanged(const TRect& old_bounds) override;
    void CMCtl3DChanged(TMessage& message);

private:
    // How far the bevels and the border reach in from each edge.
    int FrameInset() const;
    void FrameChanged();

    TBevelCut FBevelOuter = bvRaised;
    TBevelCut FBevelInner = bvNone;
    TBevelWidth FBevelWidth = 1;
    TBorderWidth FBorderWidth = 0;
    TBorderStyle FBorderStyle = bsNone;
    TAlignment FAlignment = taCenter;
    bool FFullRepaint = true;
};

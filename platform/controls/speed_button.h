#pragma once

#include <memory>

#include "platform/controls/graphic_control.h"
#include "platform/graphics/bitmap.h"

enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
enum TButtonState { bsUp, bsDisabled, bsDown, bsExclusive };
using TNumGlyphs = int; // 1 .. 4

// A button without a window, so it never takes the focus: a glyph beside a caption on a 3-D
// face. It looks pressed while the left button is held over it and clicks on a release over
// it; the caption's accelerator clicks it too. With a GroupIndex it stays down, and the
// buttons of one group on one parent let each other up.
class TSpeedButton : public TGraphicControl {
public:
    explicit TSpeedButton(TComponent* owner);
    ~TSpeedButton() override;

    const dw::ClassInfo& ClassType() const override;
    static const dw::ClassInfo& StaticClass();

    // Up to four images side by side: up, disabled, down, and down to stay.
    TBitmap* Glyph() const { return FGlyph.get(); }
    void SetGlyph(const TBitmap* v) { FGlyph->Assign(*v); }
    TNumGlyphs NumGlyphs() const { return FNumGlyphs; }
    void SetNumGlyphs(TNumGlyphs v);
    TButtonLayout Layout() const { return FLayout; }
    void SetLayout(TButtonLayout v);
    // The distance of the glyph from the edge; -1 centres glyph and caption together.
    int Margin() const { return FMargin; }
    void SetMargin(int v);
    // The distance between glyph and caption; -1 spreads them evenly.
    int Spacing() const { return FSpacing; }
    void SetSpacing(int v);
    bool Flat() const { return FFlat; }
    void SetFlat(bool v);
    int GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int v);
    bool Down() const { return FDown; }
    void SetDown(bool v);
    bool AllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool v);
    TButtonState State() const { return FState; }

    void WndProc(TMessage& message) override;

protected:
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void CMDialogChar(TMessage& message);
    void CMEnabledChanged(TMessage& message);
    void CMMouseEnter(TMessage& message);
    void CMMouseLeave(TMessage& message);
    void CMButtonPressed(TMessage& message);

private:
    void GlyphChanged(TObject* sender);
    void SetState(TButtonState v);
    // Lets the other buttons of the group up.
    void UpdateExclusive();
    void DrawGlyph(TCanvas& canvas, int x, int y) const;

    std::unique_ptr<TBitmap> FGlyph;
    TNumGlyphs FNumGlyphs = 1;
    TButtonLayout FLayout = blGlyphLeft;
    int FMargin = -1;
    int FSpacing = 4;
    bool FFlat = false;
    int FGroupIndex = 0;
    bool FDown = false;
    bool FAllowAllUp = false;
    bool FDragging = false;
    bool FMouseInControl = false;
    TButtonState FState = bsUp;
};

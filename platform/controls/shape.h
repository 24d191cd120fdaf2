/*
 * Declares a graphic control that owns its pen and brush for its whole life. Callers change them
 * in place or have settings assigned to them, and either way the control hears of it through
 * StyleChanged.
 */
#pragma once

#include <memory>

#include "platform/controls/graphic_control.h"
#include "platform/graphics/brush.h"
#include "platform/graphics/pen.h"

enum TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

// A figure drawn with its own pen and brush; a change of either repaints it at once.
class TShape : public TGraphicControl {
public:
    explicit TShape(TComponent* owner);

    const dw::ClassInfo& ClassType() const override;
    static const dw::ClassInfo& StaticClass();

    TBrush* Brush() const { return FBrush.get(); }
    // Assigns into the control's own brush instead of taking over v, so pointers from Brush() stay
    // valid. v is dereferenced and must not be null.
    void SetBrush(const TBrush* v) { FBrush->Assign(*v); }
    TPen* Pen() const { return FPen.get(); }
    void SetPen(const TPen* v) { FPen->Assign(*v); }
    TShapeType Shape() const { return FShape; }
    void SetShape(TShapeType v);

protected:
    void Paint() override;

private:
    void StyleChanged(TObject* sender);

    std::unique_ptr<TPen> FPen;
    std::unique_ptr<TBrush> FBrush;
    TShapeType FShape = stRectangle;
};

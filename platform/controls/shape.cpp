/*
 * Draws one of six figures to fill the control. The setters and the pen's and brush's change
 * events all lead to Invalidate, and Paint later works out the figure's box from the current size,
 * pen width and shape, so no geometry is stored.
 */
#include "platform/controls/shape.h"

#include <algorithm>

#include "platform/graphics/canvas.h"
#include "platform/system/property.h"

TShape::TShape(TComponent* owner)
    : TGraphicControl(owner), FPen(std::make_unique<TPen>()), FBrush(std::make_unique<TBrush>()) {
    SetControlStyle(ControlStyle() << csReplicatable);
    SetBounds(Left(), Top(), 65, 65);
    // Both objects can be changed through Pen() and Brush() without passing the control, so their
    // events are what triggers the repaint.
    FPen->OnChange = TNotifyEvent(this, &TShape::StyleChanged);
    FBrush->OnChange = TNotifyEvent(this, &TShape::StyleChanged);
}

void TShape::SetShape(TShapeType v) {
    if (FShape == v)
        return;
    FShape = v;
    Invalidate();
}

void TShape::StyleChanged(TObject*) {
    Invalidate();
}

void TShape::Paint() {
    TCanvas& c = *Canvas();
    c.SetPen(FPen.get());
    c.SetBrush(FBrush.get());
    // The outline is centred on the figure's edge, so a wide pen moves it in by half its
    // width and the figure keeps inside the control.
    const int pen = FPen->Width();
    int x = pen / 2;
    int y = x;
    // The right and bottom edges are exclusive. In a control 65 wide, pen 1 gives 0 to 65 and pen
    // 3 gives 1 to 64. Pen 0 would give 66, so it is cut back to 65 below.
    int w = Width() - pen + 1;
    int h = Height() - pen + 1;
    if (pen == 0) {
        --w;
        --h;
    }
    const int s = std::min(w, h);
    if (FShape == stSquare || FShape == stRoundSquare || FShape == stCircle) {
        // The square kinds take the shorter side and are centred: a box of 100 by 60 becomes 60 by
        // 60, moved right by 20.
        x += (w - s) / 2;
        y += (h - s) / 2;
        w = s;
        h = s;
    }
    switch (FShape) {
    case stRectangle:
    case stSquare:
        c.Rectangle(x, y, x + w, y + h);
        break;
    case stRoundRect:
    case stRoundSquare:
        c.RoundRect(x, y, x + w, y + h, s / 4, s / 4);
        break;
    case stEllipse:
    case stCircle:
        c.Ellipse(x, y, x + w, y + h);
        break;
    }
}

const dw::ClassInfo& TShape::StaticClass() {
    using C = TShape;
    static const dw::ClassInfo info{
        "TShape",
        &TGraphicControl::StaticClass(),
        {
            dw::ObjectProperty<C>("Brush", [](C& c) { return c.Brush(); }),
            dw::ObjectProperty<C>("Pen", [](C& c) { return c.Pen(); }),
            dw::EnumProperty<C, TShapeType>(
                "Shape", [](const C& c) { return c.Shape(); },
                [](C& c, TShapeType v) { c.SetShape(v); },
                {{"stRectangle", stRectangle},
                 {"stSquare", stSquare},
                 {"stRoundRect", stRoundRect},
                 {"stRoundSquare", stRoundSquare},
                 {"stEllipse", stEllipse},
                 {"stCircle", stCircle}},
                stRectangle),
        },
        {},
        [](TComponent* owner) -> TComponent* { return new TShape(owner); }};
    return info;
}

const dw::ClassInfo& TShape::ClassType() const {
    return StaticClass();
}

/*
 * Answers questions about the screen straight from the window system, so work area and active form
 * are read anew on each call. The one stored state is the cursor, which SetCursor translates
 * through ShapeOf and shows.
 */
#include "platform/controls/screen.h"

#include "platform/controls/form.h"
#include "platform/winapi/window.h"
#include "platform/winapi/window_system.h"

namespace {

dw::CursorShape ShapeOf(TCursor cursor) {
    switch (cursor) {
    case crIBeam:
        return dw::CursorShape::IBeam;
    case crHandPoint:
        return dw::CursorShape::HandPoint;
    case crSizeWE:
        return dw::CursorShape::SizeWE;
    case crSizeNS:
        return dw::CursorShape::SizeNS;
    case crSizeNWSE:
        return dw::CursorShape::SizeNWSE;
    case crSizeNESW:
        return dw::CursorShape::SizeNESW;
    case crSizeAll:
        return dw::CursorShape::SizeAll;
    case crHourGlass:
    case crAppStart:
        return dw::CursorShape::Wait;
    default:
        return dw::CursorShape::Arrow;
    }
}

} // namespace

TScreen::TScreen(TComponent* owner) : TComponent(owner) {}

TRect TScreen::WorkAreaRect() {
    RECT area{};
    if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0))
        return {};
    return area;
}

TForm* TScreen::ActiveForm() const {
    const HWND active = GetActiveWindow();
    if (active == nullptr)
        return nullptr;
    // The user data is read back as a TWinControl pointer, so the cast to TForm must start from
    // that type; it yields null for empty user data or a window that is no form.
    return dynamic_cast<TForm*>(
        reinterpret_cast<TWinControl*>(GetWindowLongPtrA(active, GWLP_USERDATA)));
}

void TScreen::SetCursor(TCursor cursor) {
    if (cursor_ == cursor)
        return;
    cursor_ = cursor;
    // Going back to crDefault changes no shape here, it just ends the override.
    if (cursor != crDefault)
        if (dw::WindowSystem* system = dw::WindowSystem::Get())
            system->SetCursorShape(ShapeOf(cursor));
}

const dw::ClassInfo& TScreen::StaticClass() {
    static const dw::ClassInfo info{"TScreen", &TComponent::StaticClass(), {}, {}, {}};
    return info;
}

const dw::ClassInfo& TScreen::ClassType() const {
    return StaticClass();
}

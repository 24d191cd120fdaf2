#pragma once

#include "platform/controls/control_types.h"
#include "platform/system/component.h"
#include "platform/system/geometry.h"

class TForm;

// What the program may ask of the screen: the desktop's work area, the active form, and a
// cursor that, while set, stands for every control's own.
class TScreen : public TComponent {
public:
    explicit TScreen(TComponent* owner);

    const dw::ClassInfo& ClassType() const override;
    static const dw::ClassInfo& StaticClass();

    // The size of the work area, where forms are placed and maximised.
    int Width() const { return WorkAreaRect().Width(); }
    int Height() const { return WorkAreaRect().Height(); }
    // Empty without a window system. Forms ask it too, with or without a screen.
    static TRect WorkAreaRect();
    int WorkAreaLeft() const { return WorkAreaRect().Left; }
    int WorkAreaTop() const { return WorkAreaRect().Top; }
    int WorkAreaWidth() const { return Width(); }
    int WorkAreaHeight() const { return Height(); }
    int PixelsPerInch() const { return 96; }

    // The form whose window is the active one, if any.
    TForm* ActiveForm() const;

    TCursor Cursor() const { return cursor_; }
    // Anything but crDefault shows at once and holds until the pointer next moves, when the
    // windows set their own cursors again.
    void SetCursor(TCursor cursor);

private:
    TCursor cursor_ = crDefault;
};

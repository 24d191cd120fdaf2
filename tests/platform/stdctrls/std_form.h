#pragma once

#include <memory>
#include <string>

#include "platform/controls/application.h"
#include "platform/controls/form.h"
#include "platform/controls/group_box.h"
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/controls/shape.h"
#include "platform/controls/speed_button.h"
#include "platform/controls/timer.h"
#include "tests/support/robot.h"

// A small window of the standard controls, read from forms/std.dfm: a group box holding a
// lowered client panel with two shapes, a speed button with a glyph and a bold label, and a
// timer. Its handlers count what they are called for.
class TStdForm : public TForm {
public:
    explicit TStdForm(TComponent* owner = nullptr);

    const dw::ClassInfo& ClassType() const override;
    static const dw::ClassInfo& StaticClass();
    std::any MethodAddress(const AnsiString& name) override;

    void Shape1MouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void SpeedButton1Click(TObject* sender);
    void Timer1Timer(TObject* sender);

    TGroupBox* GroupBox1 = nullptr;
    TPanel* Panel1 = nullptr;
    TShape* Shape1 = nullptr;
    TShape* Shape2 = nullptr;
    TSpeedButton* SpeedButton1 = nullptr;
    TLabel* Label1 = nullptr;
    TTimer* Timer1 = nullptr;

    int clicks = 0;
    int ticks = 0;
};

// The robot with the form shown and painted, and an application that hands the keys to the
// form's accelerators.
struct StdWindow {
    StdWindow();
    ~StdWindow();

    dw::Robot robot;
    TApplication app{nullptr};
    std::unique_ptr<TStdForm> form;
};

// Pixel values (0x00RRGGBB) of the classic scheme.
inline constexpr uint32_t kFace = 0xC0C0C0;
inline constexpr uint32_t kShadow = 0x808080;
inline constexpr uint32_t kHighlight = 0xFFFFFF;
inline constexpr uint32_t kBlack = 0x000000;

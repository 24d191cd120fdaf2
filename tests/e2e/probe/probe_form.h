#pragma once

#include <any>

#include "platform/controls/edit.h"
#include "platform/controls/form.h"
#include "platform/controls/shape.h"
#include "platform/controls/speed_button.h"

// The end-to-end tests' window, read from probe.dfm: an edit, a shape and a speed button.
// Each handler reports on stdout, one line at a time, so that a test can see what reached the
// program.
class TProbeForm : public TForm {
public:
    explicit TProbeForm(TComponent* owner);

    const dw::ClassInfo& ClassType() const override;
    static const dw::ClassInfo& StaticClass();
    std::any MethodAddress(const AnsiString& name) override;

    void FormActivate(TObject* sender);
    void FormDeactivate(TObject* sender);
    void FormClose(TObject* sender, TCloseAction& action);
    void Shape1MouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void Shape1MouseUp(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void SpeedButton1Click(TObject* sender);
    void Edit1Change(TObject* sender);

    TShape* Shape1 = nullptr;
    TSpeedButton* SpeedButton1 = nullptr;
    TEdit* Edit1 = nullptr;
};

extern TProbeForm* ProbeForm;

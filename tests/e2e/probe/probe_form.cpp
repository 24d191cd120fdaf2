/*
 * Builds the end-to-end tests' window from its embedded form and reports the events it handles as
 * lines on stdout. The constructor reads the form: the class list names the control classes, the
 * fields in StaticClass tie the controls to the members by name, and MethodAddress turns stored
 * handler names into events. From then on the handlers work independently, each ending in Say; the
 * shape's two also recolour it.
 */
#include "tests/e2e/probe/probe_form.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "platform/streaming/class_list.h"
#include "platform/system/property.h"
#include "platform/system/windows1252.h"

// The stored form as bytes with its length apart, so no terminating zero is needed to find its
// end.
extern const unsigned char probe_dfm[];
extern const unsigned long probe_dfm_size;

TProbeForm* ProbeForm = nullptr;

namespace {

// The shape's colour while it is not pressed: an unlit cell's.
constexpr TColor kReleased = 0xFF8080;

// The test reads the output while the program runs, so every line goes out at once.
void Say(const std::string& line) {
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

const char* ButtonName(TMouseButton button) {
    switch (button) {
    case mbLeft:
        return "left";
    case mbRight:
        return "right";
    default:
        return "middle";
    }
}

std::string MouseLine(const char* what, TMouseButton button, int x, int y) {
    return std::string("shape ") + what + " " + ButtonName(button) + " at " + std::to_string(x) +
           "," + std::to_string(y);
}

} // namespace

TProbeForm::TProbeForm(TComponent* owner) : TForm(owner) {
    const dw::ClassList classes{TShape::StaticClass(), TSpeedButton::StaticClass(),
                                TEdit::StaticClass()};
    // Read here rather than in the base class: TForm's constructor has finished, so virtual calls
    // made during the reading reach this class's MethodAddress and ClassType.
    ReadStoredForm(std::string_view(reinterpret_cast<const char*>(probe_dfm), probe_dfm_size),
                   classes);
}

// Each name needs the event type of the property it is stored for, since the any holds exactly
// that type.
std::any TProbeForm::MethodAddress(const AnsiString& name) {
    if (name == "FormActivate")
        return TNotifyEvent(this, &TProbeForm::FormActivate);
    if (name == "FormDeactivate")
        return TNotifyEvent(this, &TProbeForm::FormDeactivate);
    if (name == "FormClose")
        return TCloseEvent(this, &TProbeForm::FormClose);
    if (name == "Shape1MouseDown")
        return TMouseEvent(this, &TProbeForm::Shape1MouseDown);
    if (name == "Shape1MouseUp")
        return TMouseEvent(this, &TProbeForm::Shape1MouseUp);
    if (name == "SpeedButton1Click")
        return TNotifyEvent(this, &TProbeForm::SpeedButton1Click);
    if (name == "Edit1Change")
        return TNotifyEvent(this, &TProbeForm::Edit1Change);
    // An unknown name gives an empty any; the base class is not asked.
    return {};
}

void TProbeForm::FormActivate(TObject*) {
    Say("form activated");
}

void TProbeForm::FormDeactivate(TObject*) {
    Say("form deactivated");
}

void TProbeForm::FormClose(TObject*, TCloseAction&) {
    Say("form closing");
}

// The shape turns black while pressed, so a screenshot shows that the press arrived too.
void TProbeForm::Shape1MouseDown(TObject*, TMouseButton button, TShiftState, int x, int y) {
    Shape1->Brush()->SetColor(clBlack);
    Say(MouseLine("pressed", button, x, y));
}

void TProbeForm::Shape1MouseUp(TObject*, TMouseButton button, TShiftState, int x, int y) {
    Shape1->Brush()->SetColor(kReleased);
    Say(MouseLine("released", button, x, y));
}

void TProbeForm::SpeedButton1Click(TObject*) {
    Say("button clicked");
}

void TProbeForm::Edit1Change(TObject*) {
    // The edit holds Windows-1252 text; the test gets UTF-8.
    Say("edit text=" + dw::Windows1252ToUtf8(Edit1->Text()));
}

const dw::ClassInfo& TProbeForm::StaticClass() {
    using C = TProbeForm;
    // Built once, on the first call. A control the code uses needs its field here under the name
    // it has in the form.
    static const dw::ClassInfo info{"TProbeForm",
                                    &TForm::StaticClass(),
                                    {},
                                    {
                                        dw::Field<C>("Shape1", &C::Shape1),
                                        dw::Field<C>("SpeedButton1", &C::SpeedButton1),
                                        dw::Field<C>("Edit1", &C::Edit1),
                                    },
                                    {}};
    return info;
}

const dw::ClassInfo& TProbeForm::ClassType() const {
    return StaticClass();
}

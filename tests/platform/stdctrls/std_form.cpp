/*
 * Builds the test form from its stored text and gives the reader what it needs: the classes that
 * may occur, the handlers by name and the fields that receive the components. StdWindow then
 * starts the application, creates and shows the form and pumps once, so a test begins with a
 * painted window.
 */
#include "tests/platform/stdctrls/std_form.h"

#include <fstream>
#include <sstream>

#include "platform/streaming/class_list.h"
#include "platform/system/property.h"

namespace {

std::string ReadStdForm() {
    // Binary mode keeps the line ends as they are in the file. If the file cannot be opened, the
    // result is an empty string.
    std::ifstream in(std::string(DW_SOURCE_DIR) + "/tests/platform/stdctrls/forms/std.dfm",
                     std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

TStdForm::TStdForm(TComponent* owner) : TForm(owner) {
    const dw::ClassList classes{TGroupBox::StaticClass(), TPanel::StaticClass(),
                                TShape::StaticClass(),    TSpeedButton::StaticClass(),
                                TLabel::StaticClass(),    TTimer::StaticClass()};
    ReadStoredForm(ReadStdForm(), classes);
}

// A std::any gives back only the exact type put in, so each handler is wrapped in its event's own
// type. An unknown name yields an empty value.
std::any TStdForm::MethodAddress(const AnsiString& name) {
    if (name == "Shape1MouseDown")
        return TMouseEvent(this, &TStdForm::Shape1MouseDown);
    if (name == "SpeedButton1Click")
        return TNotifyEvent(this, &TStdForm::SpeedButton1Click);
    if (name == "Timer1Timer")
        return TNotifyEvent(this, &TStdForm::Timer1Timer);
    return {};
}

void TStdForm::Shape1MouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    // Any colour other than black turns black, so two presses restore only 0xFF8080.
    Shape1->Brush()->SetColor(Shape1->Brush()->Color() == clBlack ? 0xFF8080 : clBlack);
}

void TStdForm::SpeedButton1Click(TObject*) {
    ++clicks;
}

void TStdForm::Timer1Timer(TObject*) {
    ++ticks;
}

const dw::ClassInfo& TStdForm::StaticClass() {
    using C = TStdForm;
    static const dw::ClassInfo info{"TStdForm",
                                    &TForm::StaticClass(),
                                    {},
                                    {
                                        dw::Field<C>("GroupBox1", &C::GroupBox1),
                                        dw::Field<C>("Panel1", &C::Panel1),
                                        dw::Field<C>("Shape1", &C::Shape1),
                                        dw::Field<C>("Shape2", &C::Shape2),
                                        dw::Field<C>("SpeedButton1", &C::SpeedButton1),
                                        dw::Field<C>("Label1", &C::Label1),
                                        dw::Field<C>("Timer1", &C::Timer1),
                                    },
                                    {}};
    return info;
}

const dw::ClassInfo& TStdForm::ClassType() const {
    return StaticClass();
}

StdWindow::StdWindow() {
    app.Initialize();
    form = std::make_unique<TStdForm>();
    form->Show();
    robot.Pump();
}

StdWindow::~StdWindow() {
    // The form goes while the application and the robot still exist, whatever the order of the
    // members.
    form.reset();
}

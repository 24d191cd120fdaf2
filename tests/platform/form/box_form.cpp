/*
 * Implements a form whose layout is read from text. The constructors pass the text and a class
 * list to the form reader, which finds fields through the class info and handlers through
 * MethodAddress, both by name. The handlers count their calls and obey public settings, so a test
 * sets throw_kind, message or close_action before an event and looks at the counters after it.
 */
#include "tests/platform/form/box_form.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/streaming/class_list.h"
#include "platform/system/exception.h"
#include "platform/system/property.h"

namespace {

const dw::ClassList& BoxClasses() {
    static const dw::ClassList classes{TTestBox::StaticClass(), TTestGroup::StaticClass()};
    return classes;
}

} // namespace

std::string FormFile(const std::string& name) {
    std::ifstream in(std::string(DW_SOURCE_DIR) + "/tests/platform/form/forms/" + name,
                     std::ios::binary);
    if (!in)
        throw std::runtime_error("missing test form " + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TBoxForm::TBoxForm(TComponent* owner) : TBoxForm(owner, FormFile("boxes.dfm")) {}

// The read belongs in this body: the member initialisers have run, so nothing resets what the
// reader stores, and virtual calls now reach TBoxForm's versions.
TBoxForm::TBoxForm(TComponent* owner, std::string_view text) : TForm(owner) {
    ReadStoredForm(text, BoxClasses());
}

void TBoxForm::FormCreate(TObject*) {
    ++created;
}

void TBoxForm::FormClose(TObject*, TCloseAction& action) {
    ++closes;
    action = close_action;
}

void TBoxForm::BoxClick(TObject*) {
    // Counted before the switch, so a click that throws is counted too.
    ++clicks;
    switch (throw_kind) {
    case Throw::Error:
        throw Exception(message);
    case Throw::Abort:
        throw EAbort(message);
    case Throw::Standard:
        throw std::runtime_error(message);
    case Throw::Nothing:
        break;
    }
}

std::any TBoxForm::MethodAddress(const AnsiString& name) {
    // The exact event type matters, as std::any gives back just the type stored: BoxClick offered
    // for OnClose is refused.
    if (name == "FormCreate")
        return TNotifyEvent(this, &TBoxForm::FormCreate);
    if (name == "FormClose")
        return TCloseEvent(this, &TBoxForm::FormClose);
    if (name == "BoxClick")
        return TNotifyEvent(this, &TBoxForm::BoxClick);
    return TForm::MethodAddress(name);
}

const dw::ClassInfo& TBoxForm::StaticClass() {
    using C = TBoxForm;
    static const dw::ClassInfo info{"TBoxForm",
                                    &TForm::StaticClass(),
                                    {},
                                    {
                                        dw::Field<C>("Group", &C::Group),
                                        dw::Field<C>("Box1", &C::Box1),
                                        dw::Field<C>("Box2", &C::Box2),
                                        dw::Field<C>("Box3", &C::Box3),
                                        dw::Field<C>("Box4", &C::Box4),
                                        dw::Field<C>("Skipped", &C::Skipped),
                                    },
                                    {}};
    return info;
}

const dw::ClassInfo& TBoxForm::ClassType() const {
    return StaticClass();
}

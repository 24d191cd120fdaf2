/*
 * Acts as the root form of the reader tests: it publishes two properties and three component
 * fields, resolves handler names, and keeps the journal. Setters, handlers and Loaded all pass
 * through Record, so entries are in the order of the calls.
 */
#include "tests/platform/streaming/test_form.h"

#include "platform/system/class_info.h"
#include "platform/system/event.h"
#include "platform/system/property.h"
#include "tests/platform/streaming/test_item.h"
#include "tests/platform/streaming/test_panel.h"

TTestForm::TTestForm(TComponent* owner) : TComponent(owner) {}

// The owned components go while this is still a TTestForm, whose journal they write to.
TTestForm::~TTestForm() {
    DestroyComponents();
}

const dw::ClassInfo& TTestForm::StaticClass() {
    static const dw::ClassInfo info{
        "TTestForm",
        &TComponent::StaticClass(),
        {dw::StringProperty<TTestForm>(
             "Caption", [](const TTestForm& f) { return f.Caption(); },
             [](TTestForm& f, const std::string& v) { f.SetCaption(v); }),
         dw::IntProperty<TTestForm>(
             "Width", [](const TTestForm& f) { return f.Width(); },
             [](TTestForm& f, int v) { f.SetWidth(v); })},
        {dw::Field<TTestForm>("Item1", &TTestForm::Item1),
         dw::Field<TTestForm>("Panel1", &TTestForm::Panel1),
         dw::Field<TTestForm>("Inner", &TTestForm::Inner)},
        {}};
    return info;
}

const dw::ClassInfo& TTestForm::ClassType() const {
    return StaticClass();
}

// Wraps the handler, already bound to this form, in a std::any whose stored type tells its
// signature. An unknown name gives an empty any, which the reader reports differently from a
// handler of the wrong type.
std::any TTestForm::MethodAddress(const AnsiString& name) {
    if (name == "ItemClick")
        return TNotifyEvent(this, &TTestForm::ItemClick);
    if (name == "ItemChange")
        return TNotifyEvent(this, &TTestForm::ItemChange);
    if (name == "BadHandler")
        return Event<void(TObject*, int)>(this, &TTestForm::BadHandler);
    return {};
}

void TTestForm::Loaded() {
    // Recorded before the base class runs, so the entry shows the state as it was when Loaded was
    // called.
    Record(*this, "Loaded");
    TComponent::Loaded();
}

// Copies the state of the component and of this form at the time of the call; both change later.
void TTestForm::Record(const TComponent& who, const std::string& what) {
    journal.entries.push_back({who.Name(), what, who.ComponentState(), ComponentState()});
}

void TTestForm::SetCaption(const std::string& caption) {
    caption_ = caption;
    Record(*this, "Caption=" + caption);
}

void TTestForm::SetWidth(int width) {
    width_ = width;
    Record(*this, "Width=" + std::to_string(width));
}

void TTestForm::ItemClick(TObject* sender) {
    // The cast to a reference throws std::bad_cast if the sender is not a component, and sender
    // must not be null.
    Record(*this, "ItemClick " + dynamic_cast<TComponent&>(*sender).Name());
}

void TTestForm::ItemChange(TObject* sender) {
    Record(*this, "ItemChange " + dynamic_cast<TComponent&>(*sender).Name());
}

void TTestForm::BadHandler(TObject*, int) {}

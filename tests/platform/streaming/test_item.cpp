/*
 * Publishes an item's properties in a class table and logs what is written to them. A value read
 * from a form goes through the property's lambda into a setter, which stores it first and then
 * hands a short text to Record. Record passes that text to the owning test form, so the journal
 * shows the order of the calls. Font and the two events bypass the setters and add no entry here.
 */
#include "tests/platform/streaming/test_item.h"

#include "platform/system/property.h"
#include "tests/platform/streaming/test_form.h"

namespace {

// Binary data has no helper of its own: written straight from the form value's bytes.
dw::PropertyInfo DataProperty() {
    dw::PropertyInfo p;
    p.name = "Data";
    // The kind is tested before SetData, because bytes mean something only for a Binary value. The
    // static_cast needs the object to be a TTestItem or a class derived from it.
    p.write = [](TObject& o, const dw::FormValue& v) {
        if (v.kind != dw::FormValue::Kind::Binary)
            dw::ThrowBadValue(v, "binary data");
        static_cast<TTestItem&>(o).SetData(v.bytes);
    };
    // Empty data is the initial state, so it counts as not stored.
    p.is_stored = [](const TObject& o) { return !static_cast<const TTestItem&>(o).Data().empty(); };
    return p;
}

} // namespace

TTestItem::TTestItem(TComponent* owner) : TComponent(owner) {}

const dw::ClassInfo& TTestItem::StaticClass() {
    // Built on the first call and shared from then on, so addresses taken from it stay valid. The
    // defaults given here (0, true, tkOne, empty set) must match the member initialisers, or a
    // fresh item would count as changed.
    static const dw::ClassInfo info{
        "TTestItem",
        &TComponent::StaticClass(),
        {dw::IntProperty<TTestItem>(
             "Count", [](const TTestItem& c) { return c.Count(); },
             [](TTestItem& c, int v) { c.SetCount(v); }, 0),
         dw::StringProperty<TTestItem>(
             "Caption", [](const TTestItem& c) { return c.Caption(); },
             [](TTestItem& c, const std::string& v) { c.SetCaption(v); }),
         dw::BoolProperty<TTestItem>(
             "Enabled", [](const TTestItem& c) { return c.Enabled(); },
             [](TTestItem& c, bool v) { c.SetEnabled(v); }, true),
         dw::EnumProperty<TTestItem, TTestKind>(
             "Kind", [](const TTestItem& c) { return c.Kind(); },
             [](TTestItem& c, TTestKind v) { c.SetKind(v); },
             {{"tkOne", tkOne}, {"tkTwo", tkTwo}, {"tkThree", tkThree}}, tkOne),
         dw::SetProperty<TTestItem, TTestStyle>(
             "Style", [](const TTestItem& c) { return c.Style(); },
             [](TTestItem& c, TTestStyles v) { c.SetStyle(v); },
             {{"tsBold", tsBold}, {"tsItalic", tsItalic}, {"tsUnderline", tsUnderline}},
             TTestStyles{}),
         DataProperty(),
         dw::ObjectProperty<TTestItem>("Font", [](TTestItem& c) { return c.Font(); }),
         dw::EventProperty<TTestItem, TNotifyEvent>(
             "OnClick", [](TTestItem& c, const TNotifyEvent& e) { c.OnClick = e; }),
         dw::EventProperty<TTestItem, TNotifyEvent>(
             "OnChange", [](TTestItem& c, const TNotifyEvent& e) { c.OnChange = e; })},
        {},
        [](TComponent* owner) -> TComponent* { return new TTestItem(owner); }};
    return info;
}

const dw::ClassInfo& TTestItem::ClassType() const {
    return StaticClass();
}

void TTestItem::SetParentComponent(TComponent* parent) {
    // Only the pointer is kept; GetParentComponent hands it back. A null parent is logged as
    // "Parent=nil".
    parent_ = parent;
    Record("Parent=" + (parent ? parent->Name() : std::string("nil")));
}

void TTestItem::Loaded() {
    // Logged before the base class runs, so the entry precedes whatever the base Loaded does.
    Record("Loaded");
    TComponent::Loaded();
}

void TTestItem::Record(const std::string& what) const {
    // With no owner, or an owner that is not a TTestForm, the cast gives null and the entry is
    // dropped.
    if (auto* form = dynamic_cast<TTestForm*>(Owner()))
        form->Record(*this, what);
}

void TTestItem::SetCount(int count) {
    count_ = count;
    Record("Count=" + std::to_string(count));
}

void TTestItem::SetCaption(const std::string& caption) {
    caption_ = caption;
    Record("Caption=" + caption);
}

void TTestItem::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Record(enabled ? "Enabled=True" : "Enabled=False");
}

void TTestItem::SetKind(TTestKind kind) {
    kind_ = kind;
    // The ordinal is logged, not the identifier: tkThree gives "Kind=2".
    Record("Kind=" + std::to_string(kind));
}

void TTestItem::SetStyle(TTestStyles style) {
    style_ = style;
    // The set is logged as its bit mask: tsBold and tsUnderline give 1 + 4, hence "Style=5".
    Record("Style=" + std::to_string(style.Bits()));
}

void TTestItem::SetData(const std::vector<uint8_t>& data) {
    data_ = data;
    Record("Data=" + std::to_string(data.size()) + " bytes");
}

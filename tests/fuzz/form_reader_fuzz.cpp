#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/streaming/form_reader.h"
#include "platform/system/event.h"
#include "platform/system/exception.h"
#include "platform/system/property.h"

// Reads arbitrary bytes as a form: it must either succeed or throw Exception, and never touch
// memory it should not.
namespace {

enum TFuzzKind { fkOne, fkTwo };
enum TFuzzStyle { fsBold, fsItalic };

class TFuzzFont : public TPersistent {
public:
    const dw::ClassInfo& ClassType() const override { return StaticClass(); }
    static const dw::ClassInfo& StaticClass() {
        static const dw::ClassInfo info{
            "TFuzzFont",
            &TPersistent::StaticClass(),
            {dw::IntProperty<TFuzzFont>(
                 "Height", [](const TFuzzFont& f) { return f.height; },
                 [](TFuzzFont& f, int v) { f.height = v; }),
             dw::StringProperty<TFuzzFont>(
                 "Name", [](const TFuzzFont& f) { return f.name; },
                 [](TFuzzFont& f, const std::string& v) { f.name = v; })},
            {},
            {}};
        return info;
    }

    int height = 0;
    std::string name;
};

class TFuzzItem : public TComponent {
public:
    explicit TFuzzItem(TComponent* owner) : TComponent(owner) {}
    const dw::ClassInfo& ClassType() const override { return StaticClass(); }
    static const dw::ClassInfo& StaticClass();
    void SetParentComponent(TComponent* parent) override { parent_ = parent; }
    TComponent* GetParentComponent() const override { return parent_; }

    int left = 0;
    std::string caption;
    bool visible = true;
    TFuzzKind kind = fkOne;
    Set<TFuzzStyle> style;
    std::vector<uint8_t> data;
    TFuzzFont font;
    TNotifyEvent on_click;

private:
    TComponent* parent_ = nullptr;
};

dw::PropertyInfo DataProperty() {
    dw::PropertyInfo p;
    p.name = "Data";
    p.write = [](TObject& o, const dw::FormValue& v) {
        if (v.kind != dw::FormValue::Kind::Binary)
            dw::ThrowBadValue(v, "binary data");
        static_cast<TFuzzItem&>(o).data = v.bytes;
    };
    return p;
}

const dw::ClassInfo& TFuzzItem::StaticClass() {
    static const dw::ClassInfo info{
        "TFuzzItem",
        &TComponent::StaticClass(),
        {dw::IntProperty<TFuzzItem>(
             "Left", [](const TFuzzItem& c) { return c.left; },
             [](TFuzzItem& c, int v) { c.left = v; }, 0),
         dw::StringProperty<TFuzzItem>(
             "Caption", [](const TFuzzItem& c) { return c.caption; },
             [](TFuzzItem& c, const std::string& v) { c.caption = v; }),
         dw::BoolProperty<TFuzzItem>(
             "Visible", [](const TFuzzItem& c) { return c.visible; },
             [](TFuzzItem& c, bool v) { c.visible = v; }, true),
         dw::EnumProperty<TFuzzItem, TFuzzKind>(
             "Kind", [](const TFuzzItem& c) { return c.kind; },
             [](TFuzzItem& c, TFuzzKind v) { c.kind = v; }, {{"fkOne", fkOne}, {"fkTwo", fkTwo}}),
         dw::SetProperty<TFuzzItem, TFuzzStyle>(
             "Style", [](const TFuzzItem& c) { return c.style; },
             [](TFuzzItem& c, Set<TFuzzStyle> v) { c.style = v; },
             {{"fsBold", fsBold}, {"fsItalic", fsItalic}}),
         DataProperty(),
         dw::ObjectProperty<TFuzzItem>("Font", [](TFuzzItem& c) { return &c.font; }),
         dw::EventProperty<TFuzzItem, TNotifyEvent>(
             "OnClick", [](TFuzzItem& c, TNotifyEvent e) { c.on_click = e; })},
        {},
        [](TComponent* owner) -> TComponent* { return new TFuzzItem(owner); }};
    return info;
}

class TFuzzForm : public TComponent {
public:
    TFuzzForm() : TComponent(nullptr) {}
    ~TFuzzForm() override { DestroyComponents(); }
    const dw::ClassInfo& ClassType() const override { return StaticClass(); }
    static const dw::ClassInfo& StaticClass() {
        static const dw::ClassInfo info{
            "TFuzzForm",
            &TComponent::StaticClass(),
            {dw::IntProperty<TFuzzForm>(
                 "Width", [](const TFuzzForm& f) { return f.width; },
                 [](TFuzzForm& f, int v) { f.width = v; }),
             dw::StringProperty<TFuzzForm>(
                 "Caption", [](const TFuzzForm& f) { return f.caption; },
                 [](TFuzzForm& f, const std::string& v) { f.caption = v; })},
            {dw::Field<TFuzzForm>("Item1", &TFuzzForm::item1),
             dw::Field<TFuzzForm>("Item2", &TFuzzForm::item2)},
            {}};
        return info;
    }
    std::any MethodAddress(const AnsiString& name) override {
        if (name == "Click")
            return TNotifyEvent(this, &TFuzzForm::Click);
        if (name == "Other")
            return Event<void(TObject*, int)>([](TObject*, int) {});
        return {};
    }
    void Click(TObject*) {}

    int width = 0;
    std::string caption;
    TFuzzItem* item1 = nullptr;
    TFuzzItem* item2 = nullptr;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const dw::ClassList classes{TFuzzItem::StaticClass()};
    TFuzzForm form;
    try {
        dw::ReadForm(form, std::string_view(reinterpret_cast<const char*>(data), size), classes);
    } catch (const Exception&) {
    }
    return 0;
}

#include "platform/streaming/form_reader.h"

#include <string>
#include <unordered_set>
#include <vector>

#include "platform/streaming/compiled_form.h"
#include "platform/streaming/form_parser.h"
#include "platform/system/exception.h"

namespace dw {

namespace {

std::string OnLine(int line) {
    return " (line " + std::to_string(line) + ")";
}

// Names the component, property and line in a message from a setter or converter, keeping the
// exception's class.
[[noreturn]] void Rethrow(Exception& e, const std::string& where, int line) {
    AnsiString message = "Error reading " + where + ": " + e.Message;
    if (e.Message.find("line " + std::to_string(line)) == AnsiString::npos)
        message += OnLine(line);
    e.Message = std::move(message);
    throw;
}

class FormReader {
public:
    FormReader(TComponent& root, const ClassList& classes) : root_(root), classes_(classes) {}

    void Read(const FormObject& top);

private:
    void ReadRoot(const FormObject& top);
    void ReadObject(const FormObject& object, TComponent& parent);
    void ApplyProperty(TComponent& component, const FormProperty& property);
    void BindEvent(TObject& target, const PropertyInfo& info, const FormValue& value,
                   const std::string& where);

    TComponent& root_;
    const ClassList& classes_;
    std::vector<TComponent*> read_;         // in creation order, the root first
    std::unordered_set<std::string> names_; // in lower case
};

void FormReader::Read(const FormObject& top) {
    try {
        ReadRoot(top);
    } catch (...) {
        for (TComponent* c : read_) {
            c->ExcludeState(csReading);
            c->ExcludeState(csLoading);
        }
        throw;
    }
    for (size_t i = 0; i < read_.size(); ++i) {
        try {
            read_[i]->Loaded();
        } catch (...) {
            for (size_t j = i; j < read_.size(); ++j)
                read_[j]->ExcludeState(csLoading);
            throw;
        }
    }
}

void FormReader::ReadRoot(const FormObject& top) {
    if (!SameText(top.class_name, root_.ClassType().name))
        throw Exception("Form class " + top.class_name + " does not match " +
                        root_.ClassType().name + OnLine(top.line));
    read_.push_back(&root_);
    root_.IncludeState(csLoading);
    root_.IncludeState(csReading);
    root_.SetName(top.name);
    for (const FormProperty& p : top.properties)
        ApplyProperty(root_, p);
    for (const FormObject& child : top.children)
        ReadObject(child, root_);
    root_.ExcludeState(csReading);
}

void FormReader::ReadObject(const FormObject& object, TComponent& parent) {
    const ClassInfo* info = classes_.Find(object.class_name);
    if (!info)
        throw Exception("Class " + object.class_name + " not found" + OnLine(object.line));
    if (!info->create)
        throw Exception("Class " + object.class_name + " cannot be created" + OnLine(object.line));
    if (!names_.insert(LowerCase(object.name)).second)
        throw Exception("A component named " + object.name + " already exists" +
                        OnLine(object.line));
    TComponent* component = info->create(&root_);
    if (!component)
        throw Exception("Class " + object.class_name + " cannot be created" + OnLine(object.line));
    read_.push_back(component);
    component->SetName(object.name);
    component->IncludeState(csLoading);
    component->IncludeState(csReading);
    component->SetParentComponent(&parent);
    if (const FieldInfo* field = root_.ClassType().FindField(object.name)) {
        try {
            field->assign(root_, component);
        } catch (Exception& e) {
            Rethrow(e, "field " + object.name, object.line);
        }
    }
    for (const FormProperty& p : object.properties)
        ApplyProperty(*component, p);
    for (const FormObject& child : object.children)
        ReadObject(child, *component);
    component->ExcludeState(csReading);
}

void FormReader::ApplyProperty(TComponent& component, const FormProperty& property) {
    const int line = property.value.line;
    const std::string& name = property.name;
    // `Font.Height`: every part but the last names a nested object.
    TObject* target = &component;
    const PropertyInfo* info = nullptr;
    for (size_t start = 0;;) {
        const size_t dot = name.find('.', start);
        info = target->ClassType().FindProperty(
            std::string_view(name).substr(start, dot == std::string::npos ? dot : dot - start));
        if (!info || (dot != std::string::npos && info->kind != PropertyInfo::Kind::Object))
            throw Exception("Property " + name + " does not exist" + OnLine(line));
        if (dot == std::string::npos)
            break;
        target = info->object ? info->object(*target) : nullptr;
        if (!target)
            throw Exception("Property " + name.substr(0, dot) + " holds no object" + OnLine(line));
        start = dot + 1;
    }
    const std::string where = component.Name() + "." + name;
    if (info->kind == PropertyInfo::Kind::Event) {
        BindEvent(*target, *info, property.value, where);
        return;
    }
    try {
        if (info->kind == PropertyInfo::Kind::Object)
            throw Exception("Invalid property value on line " + std::to_string(line) + ": " +
                            info->name + " is an object, not a value");
        if (!info->write)
            throw Exception("Property " + name + " cannot be written");
        info->write(*target, property.value);
    } catch (Exception& e) {
        Rethrow(e, where, line);
    }
}

void FormReader::BindEvent(TObject& target, const PropertyInfo& info, const FormValue& value,
                           const std::string& where) {
    std::any method;
    if (value.kind == FormValue::Kind::Ident) {
        method = root_.MethodAddress(value.text);
        if (!method.has_value())
            throw Exception("Method " + value.text + " not found" + OnLine(value.line));
    }
    try {
        if (!method.has_value())
            throw Exception("Invalid property value on line " + std::to_string(value.line) +
                            ": expected a method name");
        if (!info.bind)
            throw Exception("Property " + info.name + " cannot be written");
        info.bind(target, method);
    } catch (Exception& e) {
        Rethrow(e, where, value.line);
    }
}

} // namespace

void ReadForm(TComponent& root, std::string_view text, const ClassList& classes) {
    FormReader(root, classes)
        .Read(CompiledForm::Is(text) ? CompiledForm::Read(text) : FormParser::Parse(text));
}

} // namespace dw

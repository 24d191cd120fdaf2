/*
 * Builds a form's components from stored text or compiled data, starting from a root that already
 * exists. Both formats are driven through the same calls: begin an object, apply its properties,
 * read its children, end it. Every component begun is recorded, so that after a complete read each
 * gets its Loaded call, and after a failure none is left marked as loading. Property names are
 * resolved through class descriptions, and errors are given the component, property and line on
 * their way out.
 */
#include "platform/streaming/form_reader.h"

#include <string>
#include <string_view>
#include <vector>

#include "platform/streaming/compiled_form.h"
#include "platform/streaming/form_parser.h"
#include "platform/system/exception.h"
#include "platform/system/name_index.h"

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
    // The bare throw passes on the exception being handled, with its real class and the new
    // message. It works only while a catch block is active and `e` refers to that same exception.
    throw;
}

class FormReader {
public:
    FormReader(TComponent& root, const ClassList& classes) : root_(root), classes_(classes) {}

    // `read_root` reads the whole form through the calls below, the root first.
    template <class ReadRoot> void Read(ReadRoot read_root);

    // The root when `parent` is null, else a new component placed in `parent`; in the reading
    // state until EndObject. The names are views that outlive the read.
    TComponent& BeginObject(std::string_view name, std::string_view class_name, int line,
                            TComponent* parent);
    void EndObject(TComponent& component) { component.ExcludeState(csReading); }
    void ApplyProperty(TComponent& component, std::string_view name, const FormValue& value);

private:
    void BeginRoot(std::string_view name, std::string_view class_name, int line);
    void BindEvent(TObject& target, const PropertyInfo& info, const FormValue& value,
                   const TComponent& component, std::string_view name);

    TComponent& root_;
    const ClassList& classes_;
    std::vector<TComponent*> read_; // in creation order, the root first
    NameIndex<TComponent> names_;   // those read but the root, under the names the form gives
};

// Gives the place for a message, such as Edit1.Font.Height, with the property path as the form
// writes it.
std::string Where(const TComponent& component, std::string_view name) {
    std::string where = component.Name();
    where += '.';
    where += name;
    return where;
}

template <class ReadRoot> void FormReader::Read(ReadRoot read_root) {
    try {
        read_root();
    } catch (...) {
        // The failure may have come at any depth, so both states are cleared on every component
        // begun so far, finished or not. The components themselves are not deleted here.
        for (TComponent* c : read_) {
            c->ExcludeState(csReading);
            c->ExcludeState(csLoading);
        }
        throw;
    }
    // Loaded waits until the whole form is read, so a component can count on the others existing
    // with their properties set. The root goes first, then the rest in creation order.
    for (size_t i = 0; i < read_.size(); ++i) {
        try {
            read_[i]->Loaded();
        } catch (...) {
            // Starts at i, not i + 1: the component whose Loaded threw may still be marked as
            // loading too.
            for (size_t j = i; j < read_.size(); ++j)
                read_[j]->ExcludeState(csLoading);
            throw;
        }
    }
}

void FormReader::BeginRoot(std::string_view name, std::string_view class_name, int line) {
    if (!SameText(class_name, root_.ClassType().name))
        throw Exception("Form class " + std::string(class_name) + " does not match " +
                        root_.ClassType().name + OnLine(line));
    // Recorded only once the class matches, so a form for another class leaves the root untouched,
    // and before the states are set, so that Read can clear them if naming the root throws.
    read_.push_back(&root_);
    root_.IncludeState(csLoading);
    root_.IncludeState(csReading);
    root_.SetName(AnsiString(name));
}

TComponent& FormReader::BeginObject(std::string_view name, std::string_view class_name, int line,
                                    TComponent* parent) {
    if (!parent) {
        BeginRoot(name, class_name, line);
        return root_;
    }
    const ClassInfo* info = classes_.Find(class_name);
    if (!info)
        throw Exception("Class " + std::string(class_name) + " not found" + OnLine(line));
    if (!info->create)
        throw Exception("Class " + std::string(class_name) + " cannot be created" + OnLine(line));
    // Names are unique across the whole form, not just within one parent. This and the tests above
    // come before creation, so a refused object leaves no component behind.
    if (names_.Find(name))
        throw Exception("A component named " + std::string(name) + " already exists" +
                        OnLine(line));
    // The root is passed to create at every nesting level; the place in the hierarchy is set
    // separately by SetParentComponent below.
    TComponent* component = info->create(&root_);
    if (!component)
        throw Exception("Class " + std::string(class_name) + " cannot be created" + OnLine(line));
    // Recorded before the calls below, which may throw, so that Read's clean-up reaches this
    // component as well.
    read_.push_back(component);
    names_.Add(name, component);
    component->SetName(AnsiString(name));
    // Both states are set before the parent is, so code that runs on placement can tell that the
    // component is still being read.
    component->IncludeState(csLoading);
    component->IncludeState(csReading);
    component->SetParentComponent(parent);
    // When the root's class has a field of this name, it is given the component. A name without a
    // field is no error.
    if (const FieldInfo* field = root_.ClassType().FindField(name)) {
        try {
            field->assign(root_, component);
        } catch (Exception& e) {
            Rethrow(e, "field " + std::string(name), line);
        }
    }
    return *component;
}

void FormReader::ApplyProperty(TComponent& component, std::string_view name,
                               const FormValue& value) {
    const int line = value.line;
    // `Font.Height`: every part but the last names a nested object.
    TObject* target = &component;
    const PropertyInfo* info = nullptr;
    // For `Font.Height` the first pass finds Font and moves the target to that object; the second
    // starts at 5, finds no more dots and stops with Height. The target is then the object that
    // holds the last part.
    for (size_t start = 0;;) {
        const size_t dot = name.find('.', start);
        info = target->ClassType().FindProperty(
            name.substr(start, dot == std::string_view::npos ? dot : dot - start));
        // A part before a dot must be of kind Object; one that is a plain value gives the same
        // message as an unknown name.
        if (!info || (dot != std::string_view::npos && info->kind != PropertyInfo::Kind::Object))
            throw Exception("Property " + std::string(name) + " does not exist" + OnLine(line));
        if (dot == std::string_view::npos)
            break;
        target = info->object ? info->object(*target) : nullptr;
        if (!target)
            throw Exception("Property " + std::string(name.substr(0, dot)) + " holds no object" +
                            OnLine(line));
        start = dot + 1;
    }
    if (info->kind == PropertyInfo::Kind::Event) {
        BindEvent(*target, *info, value, component, name);
        return;
    }
    // The errors above already name the property and line. Those raised in here, above all by the
    // setter, know only the value, so Rethrow adds the place.
    try {
        if (info->kind == PropertyInfo::Kind::Object)
            throw Exception("Invalid property value on line " + std::to_string(line) + ": " +
                            info->name + " is an object, not a value");
        if (!info->write)
            throw Exception("Property " + std::string(name) + " cannot be written");
        info->write(*target, value);
    } catch (Exception& e) {
        Rethrow(e, Where(component, name), line);
    }
}

void FormReader::BindEvent(TObject& target, const PropertyInfo& info, const FormValue& value,
                           const TComponent& component, std::string_view name) {
    // Stays empty unless the value is an identifier, and the test below takes empty to mean the
    // wrong sort of value.
    std::any method;
    if (value.kind == FormValue::Kind::Ident) {
        // The method is looked up on the root, not on the component that has the event, so
        // handlers for all nested components come from the form.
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
        Rethrow(e, Where(component, name), value.line);
    }
}

// Properties are applied before the children are created, and the component leaves the reading
// state only after all its children have.
void ReadTree(FormReader& reader, const FormObject& object, TComponent* parent) {
    TComponent& component = reader.BeginObject(object.name, object.class_name, object.line, parent);
    for (const FormProperty& p : object.properties)
        reader.ApplyProperty(component, p.name, p.value);
    for (const FormObject& child : object.children)
        ReadTree(reader, child, &component);
    reader.EndObject(component);
}

// One value's storage serves every property, so that its strings and bytes are allocated
// only when a value outgrows those before it.
void ReadCompiled(FormReader& reader, CompiledFormCursor& cursor, FormValue& value,
                  TComponent* parent) {
    const CompiledFormCursor::Object object = cursor.BeginObject();
    TComponent& component = reader.BeginObject(object.name, object.class_name, object.line, parent);
    for (size_t i = 0; i < object.properties; ++i) {
        const std::string_view name = cursor.NextProperty(value);
        // The value must be used up here, because the next property, or a child's, overwrites the
        // same storage.
        reader.ApplyProperty(component, name, value);
    }
    // The count is stored even when it is zero, so it has to be read for every object to keep the
    // cursor in step.
    for (size_t children = cursor.Children(); children > 0; --children)
        ReadCompiled(reader, cursor, value, &component);
    reader.EndObject(component);
}

} // namespace

void ReadForm(TComponent& root, std::string_view text, const ClassList& classes) {
    FormReader reader(root, classes);
    if (CompiledForm::Is(text)) {
        // The cursor checks all the data on construction, before the root is touched, so damaged
        // data leaves the root as it was.
        CompiledFormCursor cursor(text);
        FormValue value;
        reader.Read([&] { ReadCompiled(reader, cursor, value, nullptr); });
    } else {
        // Parsing the whole text first does the same here: a syntax error is thrown before any
        // component is created or changed.
        const FormObject top = FormParser::Parse(text);
        reader.Read([&] { ReadTree(reader, top, nullptr); });
    }
}

} // namespace dw

#include "platform/streaming/compiled_form.h"

#include <cstdint>
#include <cstring>

#include "platform/system/exception.h"

namespace dw {

namespace {

void PutNumber(std::string& out, uint64_t n) {
    // Seven bits a byte, low first; the top bit says more follow.
    do {
        const auto low = static_cast<uint8_t>(n & 0x7F);
        n >>= 7;
        out += static_cast<char>(n != 0 ? low | 0x80 : low);
    } while (n != 0);
}

void PutText(std::string& out, std::string_view text) {
    PutNumber(out, text.size());
    out += text;
}

void PutValue(std::string& out, const FormValue& v) {
    out += static_cast<char>(v.kind);
    PutNumber(out, static_cast<uint64_t>(v.line));
    switch (v.kind) {
    case FormValue::Kind::Integer:
        PutNumber(out, static_cast<uint64_t>(v.integer));
        break;
    case FormValue::Kind::String:
    case FormValue::Kind::Ident:
        PutText(out, v.text);
        break;
    case FormValue::Kind::Set:
        PutNumber(out, v.items.size());
        for (const std::string& item : v.items)
            PutText(out, item);
        break;
    case FormValue::Kind::Binary:
        PutNumber(out, v.bytes.size());
        out.append(reinterpret_cast<const char*>(v.bytes.data()), v.bytes.size());
        break;
    }
}

void PutObject(std::string& out, const FormObject& object) {
    PutNumber(out, static_cast<uint64_t>(object.line));
    PutText(out, object.name);
    PutText(out, object.class_name);
    PutNumber(out, object.properties.size());
    for (const FormProperty& p : object.properties) {
        PutText(out, p.name);
        PutValue(out, p.value);
    }
    PutNumber(out, object.children.size());
    for (const FormObject& child : object.children)
        PutObject(out, child);
}

// Takes the data apart from `pos` on, moving it past what it reads.
class Reader {
public:
    Reader(std::string_view data, size_t& pos) : data_(data), pos_(pos) {}

    FormObject Object(int depth);
    // Walks an object as Object reads it, building nothing.
    void Check(int depth);
    bool AtEnd() const { return pos_ == data_.size(); }

    uint64_t Number();
    int Line();
    // A count of things each at least one byte long: more than the bytes left is damage, and
    // so no count can make a vector larger than the data.
    size_t Count();
    std::string_view Bytes(size_t n);
    std::string_view TextView() { return Bytes(Count()); }
    FormValue::Kind Kind();
    // Into `v`, reusing its storage; the parts its kind does not use are left empty.
    void Value(FormValue& v);

private:
    [[noreturn]] static void Fail() { throw Exception("The compiled form is damaged"); }

    std::string_view data_;
    size_t& pos_;
};

uint64_t Reader::Number() {
    uint64_t n = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        if (pos_ >= data_.size())
            Fail();
        const auto byte = static_cast<uint8_t>(data_[pos_++]);
        n |= static_cast<uint64_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0)
            return n;
    }
    Fail();
}

int Reader::Line() {
    const uint64_t line = Number();
    if (line > INT32_MAX)
        Fail();
    return static_cast<int>(line);
}

size_t Reader::Count() {
    const uint64_t n = Number();
    if (n > data_.size() - pos_)
        Fail();
    return static_cast<size_t>(n);
}

std::string_view Reader::Bytes(size_t n) {
    if (n > data_.size() - pos_)
        Fail();
    const std::string_view bytes = data_.substr(pos_, n);
    pos_ += n;
    return bytes;
}

FormValue::Kind Reader::Kind() {
    const auto kind = static_cast<uint8_t>(Bytes(1)[0]);
    if (kind > static_cast<uint8_t>(FormValue::Kind::Binary))
        Fail();
    return static_cast<FormValue::Kind>(kind);
}

void Reader::Value(FormValue& v) {
    v.kind = Kind();
    v.line = Line();
    v.integer = 0;
    v.text.clear();
    v.items.clear();
    v.bytes.clear();
    switch (v.kind) {
    case FormValue::Kind::Integer:
        v.integer = static_cast<int64_t>(Number());
        break;
    case FormValue::Kind::String:
    case FormValue::Kind::Ident:
        v.text.assign(TextView());
        break;
    case FormValue::Kind::Set:
        v.items.resize(Count());
        for (std::string& item : v.items)
            item.assign(TextView());
        break;
    case FormValue::Kind::Binary: {
        const std::string_view bytes = Bytes(Count());
        v.bytes.assign(bytes.begin(), bytes.end());
        break;
    }
    }
}

FormObject Reader::Object(int depth) {
    if (depth > FormParser::kMaxDepth)
        Fail();
    FormObject object;
    object.line = Line();
    object.name = TextView();
    object.class_name = TextView();
    object.properties.resize(Count());
    for (FormProperty& p : object.properties) {
        p.name = TextView();
        Value(p.value);
    }
    object.children.resize(Count());
    for (FormObject& child : object.children)
        child = Object(depth + 1);
    return object;
}

void Reader::Check(int depth) {
    if (depth > FormParser::kMaxDepth)
        Fail();
    Line();
    TextView();
    TextView();
    for (size_t properties = Count(); properties > 0; --properties) {
        TextView();
        const FormValue::Kind kind = Kind();
        Line();
        switch (kind) {
        case FormValue::Kind::Integer:
            Number();
            break;
        case FormValue::Kind::String:
        case FormValue::Kind::Ident:
        case FormValue::Kind::Binary:
            TextView();
            break;
        case FormValue::Kind::Set:
            for (size_t items = Count(); items > 0; --items)
                TextView();
            break;
        }
    }
    for (size_t children = Count(); children > 0; --children)
        Check(depth + 1);
}

} // namespace

std::string CompiledForm::Write(const FormObject& top) {
    std::string out(kSignature);
    PutObject(out, top);
    return out;
}

FormObject CompiledForm::Read(std::string_view data) {
    if (!Is(data))
        throw Exception("The compiled form is damaged");
    size_t pos = kSignature.size();
    Reader reader(data, pos);
    FormObject top = reader.Object(1);
    if (!reader.AtEnd())
        throw Exception("The compiled form is damaged");
    return top;
}

CompiledFormCursor::CompiledFormCursor(std::string_view data)
    : data_(data), pos_(CompiledForm::kSignature.size()) {
    if (!CompiledForm::Is(data))
        throw Exception("The compiled form is damaged");
    size_t pos = pos_;
    Reader reader(data, pos);
    reader.Check(1);
    if (!reader.AtEnd())
        throw Exception("The compiled form is damaged");
}

CompiledFormCursor::Object CompiledFormCursor::BeginObject() {
    Reader reader(data_, pos_);
    Object object;
    object.line = reader.Line();
    object.name = reader.TextView();
    object.class_name = reader.TextView();
    object.properties = reader.Count();
    return object;
}

std::string_view CompiledFormCursor::NextProperty(FormValue& value) {
    Reader reader(data_, pos_);
    const std::string_view name = reader.TextView();
    reader.Value(value);
    return name;
}

size_t CompiledFormCursor::Children() {
    return Reader(data_, pos_).Count();
}

} // namespace dw

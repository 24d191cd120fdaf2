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

class Reader {
public:
    explicit Reader(std::string_view data) : data_(data) {}

    FormObject Object(int depth);
    bool AtEnd() const { return pos_ == data_.size(); }

private:
    [[noreturn]] static void Fail() { throw Exception("The compiled form is damaged"); }

    uint64_t Number();
    int Line();
    // A count of things each at least one byte long: more than the bytes left is damage, and
    // so no count can make a vector larger than the data.
    size_t Count();
    std::string_view Bytes(size_t n);
    std::string Text() { return std::string(Bytes(Count())); }
    FormValue Value();

    std::string_view data_;
    size_t pos_ = 0;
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

FormValue Reader::Value() {
    FormValue v;
    const auto kind = static_cast<uint8_t>(Bytes(1)[0]);
    if (kind > static_cast<uint8_t>(FormValue::Kind::Binary))
        Fail();
    v.kind = static_cast<FormValue::Kind>(kind);
    v.line = Line();
    switch (v.kind) {
    case FormValue::Kind::Integer:
        v.integer = static_cast<int64_t>(Number());
        break;
    case FormValue::Kind::String:
    case FormValue::Kind::Ident:
        v.text = Text();
        break;
    case FormValue::Kind::Set:
        v.items.resize(Count());
        for (std::string& item : v.items)
            item = Text();
        break;
    case FormValue::Kind::Binary: {
        const std::string_view bytes = Bytes(Count());
        v.bytes.assign(bytes.begin(), bytes.end());
        break;
    }
    }
    return v;
}

FormObject Reader::Object(int depth) {
    if (depth > FormParser::kMaxDepth)
        Fail();
    FormObject object;
    object.line = Line();
    object.name = Text();
    object.class_name = Text();
    object.properties.resize(Count());
    for (FormProperty& p : object.properties) {
        p.name = Text();
        p.value = Value();
    }
    object.children.resize(Count());
    for (FormObject& child : object.children)
        child = Object(depth + 1);
    return object;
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
    Reader reader(data.substr(kSignature.size()));
    FormObject top = reader.Object(1);
    if (!reader.AtEnd())
        throw Exception("The compiled form is damaged");
    return top;
}

} // namespace dw

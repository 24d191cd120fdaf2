/*
 * Turns a form tree into a compact byte string and back. The writer puts down an object's line,
 * names, properties and then children, recursively, and the reading side must take the same fields
 * in the same order, since the data carries no field tags. Numbers are variable-length, and line
 * numbers are steps from the last one, so position and last line advance together through a read.
 * Damage of any sort ends in one Exception. The cursor first walks the whole data, then hands out
 * the pieces on request.
 */
#include "platform/streaming/compiled_form.h"

#include <cstdint>
#include <cstring>

#include "platform/system/exception.h"

namespace dw {

namespace {

// Zero still writes one byte, because the loop tests at its end. 300 becomes AC 02: the low seven
// bits, 2C, with the top bit set, then the remaining 2.
void PutNumber(std::string& out, uint64_t n) {
    // Seven bits a byte, low first; the top bit says more follow.
    do {
        const auto low = static_cast<uint8_t>(n & 0x7F);
        n >>= 7;
        out += static_cast<char>(n != 0 ? low | 0x80 : low);
    } while (n != 0);
}

// Signed numbers go zigzag (0, -1, 1, -2 ...), so that a small negative one takes one byte.
uint64_t Zigzag(int64_t n) {
    // The right shift gives all ones for a negative number and zero otherwise, so the exclusive-or
    // flips the doubled value only for negatives: -3 doubles to -6 and flips to 5.
    return (static_cast<uint64_t>(n) << 1) ^ static_cast<uint64_t>(n >> 63);
}

int64_t Unzigzag(uint64_t n) {
    // Bit 0 holds the sign: 5 halves to 2, and flipping 2 with all ones gives -3 back.
    return static_cast<int64_t>(n >> 1) ^ -static_cast<int64_t>(n & 1);
}

class Writer {
public:
    explicit Writer(std::string& out) : out_(out) {}

    void Object(const FormObject& object);

private:
    void Number(uint64_t n) { PutNumber(out_, n); }
    void Text(std::string_view text) {
        Number(text.size());
        out_ += text;
    }
    // Each line as the step from the one before, one byte for all but the longest gaps.
    void Line(int line) {
        Number(Zigzag(int64_t{line} - last_line_));
        last_line_ = line;
    }
    void Value(const FormValue& v);

    std::string& out_;
    int last_line_ = 0;
};

// The kind goes first because it decides what follows the line. Reader::Value and Reader::Check
// depend on this layout, so a new kind or field has to be added in all three.
void Writer::Value(const FormValue& v) {
    out_ += static_cast<char>(v.kind);
    Line(v.line);
    switch (v.kind) {
    case FormValue::Kind::Integer:
        Number(Zigzag(v.integer));
        break;
    case FormValue::Kind::String:
    case FormValue::Kind::Ident:
        Text(v.text);
        break;
    case FormValue::Kind::Set:
        Number(v.items.size());
        for (const std::string& item : v.items)
            Text(item);
        break;
    case FormValue::Kind::Binary:
        Text(std::string_view(reinterpret_cast<const char*>(v.bytes.data()), v.bytes.size()));
        break;
    }
}

void Writer::Object(const FormObject& object) {
    Line(object.line);
    Text(object.name);
    Text(object.class_name);
    Number(object.properties.size());
    for (const FormProperty& p : object.properties) {
        Text(p.name);
        Value(p.value);
    }
    Number(object.children.size());
    for (const FormObject& child : object.children)
        Object(child);
}

// Takes the data apart from `pos` on, moving it past what it reads; `line` is the last line
// read, which the next is a step from.
class Reader {
public:
    // Position and line are references to the caller's variables. That lets the cursor make a
    // short-lived Reader for each call and still go on where the last one stopped.
    Reader(std::string_view data, size_t& pos, int& line) : data_(data), pos_(pos), line_(line) {}

    FormObject Object(int depth);
    // Walks an object as Object reads it, building nothing.
    void Check(int depth);
    bool AtEnd() const { return pos_ == data_.size(); }

    // Nearly every number of a form is below 128, one byte; the rest take the long way.
    uint64_t Number() {
        if (pos_ < data_.size() && static_cast<uint8_t>(data_[pos_]) < 0x80)
            return static_cast<uint8_t>(data_[pos_++]);
        return LongNumber();
    }
    int Line() {
        const int64_t line = int64_t{line_} + Unzigzag(Number());
        if (line < 0 || line > INT32_MAX)
            Fail();
        line_ = static_cast<int>(line);
        return line_;
    }
    // A count of things each at least one byte long: more than the bytes left is damage, and
    // so no count can make a vector larger than the data.
    size_t Count() {
        const uint64_t n = Number();
        if (n > data_.size() - pos_)
            Fail();
        return static_cast<size_t>(n);
    }
    std::string_view Bytes(size_t n) {
        // Comparing with what is left, and not adding n to the position, avoids a wrap-around for
        // a huge n. It relies on the position never passing the end, which each read here keeps
        // true.
        if (n > data_.size() - pos_)
            Fail();
        const std::string_view bytes = data_.substr(pos_, n);
        pos_ += n;
        return bytes;
    }
    std::string_view TextView() { return Bytes(Count()); }
    FormValue::Kind Kind() {
        const auto kind = static_cast<uint8_t>(Bytes(1)[0]);
        // The range is tested before the cast, so a byte above Binary's value is reported as
        // damage and does not slip through a switch without a matching case.
        if (kind > static_cast<uint8_t>(FormValue::Kind::Binary))
            Fail();
        return static_cast<FormValue::Kind>(kind);
    }
    // Into `v`, reusing its storage; the parts its kind does not use are left empty.
    void Value(FormValue& v);

private:
    [[noreturn]] static void Fail();
    uint64_t LongNumber();

    std::string_view data_;
    size_t& pos_;
    int& line_;
};

void Reader::Fail() {
    throw Exception("The compiled form is damaged");
}

// Reads at most ten bytes, at shifts 0, 7 and so on to 63, enough for 64 bits. Data that ends
// early fails, and so does a tenth byte that still announces another.
uint64_t Reader::LongNumber() {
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

void Reader::Value(FormValue& v) {
    v.kind = Kind();
    v.line = Line();
    v.integer = 0;
    // Clearing leaves the string's capacity in place, which is what makes a value passed in again
    // and again cheap.
    v.text.clear();
    v.items.clear();
    v.bytes.clear();
    switch (v.kind) {
    case FormValue::Kind::Integer:
        v.integer = Unzigzag(Number());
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
    // The test comes before anything is read or any child is entered, so damaged data cannot drive
    // the recursion beyond the parser's own limit. The top object is depth 1.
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

// Must consume exactly the bytes that Object and Value consume. If it differed, the cursor would
// accept data it later fails on, halfway through building a form.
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
        // Binary data has the same shape as text, a length and then that many bytes, so one skip
        // serves both.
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
    Writer(out).Object(top);
    return out;
}

FormObject CompiledForm::Read(std::string_view data) {
    if (!Is(data))
        throw Exception("The compiled form is damaged");
    size_t pos = kSignature.size();
    int line = 0;
    Reader reader(data, pos, line);
    FormObject top = reader.Object(1);
    // Bytes left over after the top object also count as damage.
    if (!reader.AtEnd())
        throw Exception("The compiled form is damaged");
    return top;
}

CompiledFormCursor::CompiledFormCursor(std::string_view data)
    : data_(data), pos_(CompiledForm::kSignature.size()) {
    if (!CompiledForm::Is(data))
        throw Exception("The compiled form is damaged");
    size_t pos = pos_;
    int line = line_;
    Reader reader(data, pos, line);
    reader.Check(1);
    if (!reader.AtEnd())
        throw Exception("The compiled form is damaged");
}

// Leaves the cursor at the first property, or at the child count when there are none. The caller
// must take exactly `properties` properties and then call Children, or the next read starts in the
// wrong place.
CompiledFormCursor::Object CompiledFormCursor::BeginObject() {
    Reader reader(data_, pos_, line_);
    Object object;
    object.line = reader.Line();
    object.name = reader.TextView();
    object.class_name = reader.TextView();
    object.properties = reader.Count();
    return object;
}

std::string_view CompiledFormCursor::NextProperty(FormValue& value) {
    Reader reader(data_, pos_, line_);
    // The name is a view into the data and stays valid when the next property is read, while
    // `value` is overwritten.
    const std::string_view name = reader.TextView();
    reader.Value(value);
    return name;
}

size_t CompiledFormCursor::Children() {
    return Reader(data_, pos_, line_).Count();
}

} // namespace dw

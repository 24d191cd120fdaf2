#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "editor/pattern_text.h"

// Any text a clipboard can hold: the parser gives eight values from 0 to 31 or a refusal with
// its reason, and whatever it reads, every format writes in a way that it reads back.
namespace {

void Check(bool ok, const char* what, const std::string& text) {
    if (ok)
        return;
    std::fprintf(stderr, "pattern text property broken: %s (text \"%s\")\n", what, text.c_str());
    std::abort();
}

void CheckRoundTrip(const pattern::Rows& rows) {
    for (const pattern::TextFormat format : pattern::kTextFormats) {
        const std::string text = pattern::Format(rows, format);
        const pattern::ParseResult again = pattern::Parse(text, format);
        Check(again && *again.rows == rows, "a written pattern reads back", text);
    }
}

// A set read from any text is one to eight glyphs of values from 0 to 31, or a refusal; and the
// set written in every format reads back.
void CheckSet(const std::string& text, pattern::TextFormat format) {
    const pattern::SetParseResult set = pattern::ParseSet(text, format);
    if (!set) {
        Check(set.refusal.starts_with("The clipboard holds no pattern: "), "a set's refusal", text);
        return;
    }
    Check(set.glyphs.size() <= 8 && set.refusal.empty(), "one to eight glyphs", text);
    for (const pattern::Rows& rows : set.glyphs)
        for (const int v : rows)
            Check(v >= 0 && v <= 31, "a set's values from 0 to 31", text);
    for (const pattern::TextFormat again_in : pattern::kTextFormats) {
        const std::string written = pattern::FormatSet(set.glyphs, again_in);
        const pattern::SetParseResult again = pattern::ParseSet(written, again_in);
        Check(again && again.glyphs == set.glyphs, "a written set reads back", written);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const pattern::ParseResult parsed = pattern::Parse(text);
    if (parsed) {
        for (const int v : *parsed.rows)
            Check(v >= 0 && v <= 31, "values from 0 to 31", text);
        Check(parsed.refusal.empty(), "no refusal beside values", text);
        CheckRoundTrip(*parsed.rows);
    } else {
        Check(parsed.refusal.starts_with("The clipboard holds no pattern: ") &&
                  parsed.refusal.ends_with("."),
              "a refusal says why", text);
    }
    CheckSet(text, pattern::TextFormat::Arduino);
    CheckSet(text, pattern::TextFormat::AdafruitColumns);
    if (size >= 8) {
        pattern::Rows rows{};
        for (size_t i = 0; i < 8; ++i)
            rows[i] = data[i] & 31;
        CheckRoundTrip(rows);
    }
    return 0;
}

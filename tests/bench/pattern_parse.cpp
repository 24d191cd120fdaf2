#include <benchmark/benchmark.h>

#include <string>

#include "editor/custom.h"
#include "editor/pattern_text.h"
#include "platform/controls/application.h"
#include "tests/support/robot.h"

// Paste pattern of a 10 MB clipboard: the parser alone, for texts that make it read all of it,
// and the whole command through the real window.
namespace {

constexpr size_t kTenMegabytes = 10u << 20;

std::string Repeated(const std::string& piece, const std::string& tail = "") {
    std::string text;
    text.reserve(kTenMegabytes + piece.size() + tail.size());
    while (text.size() < kTenMegabytes)
        text += piece;
    return text + tail;
}

const std::string kGlyph = "byte smiley[8] = {B00000, B10001, B00000, B00000, B10001, B01110, "
                           "B00000, B00000};\n";

void Parse(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        const pattern::ParseResult parsed = pattern::Parse(text);
        benchmark::DoNotOptimize(parsed.rows);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// Code, comments and '#' lines with the glyph at the very end: every byte is looked at.
void BM_ParseSketchGlyphLast(benchmark::State& state) {
    static const std::string text =
        Repeated("#define LED 13 // the pin\nint level = analogRead(A0) * 4; /* 0..1023 */\n"
                 "  lcd.setCursor(0, 1); lcd.print(\"level\");\n",
                 kGlyph);
    Parse(state, text);
}
BENCHMARK(BM_ParseSketchGlyphLast)->Unit(benchmark::kMillisecond);

// Numbers with no braces at all: the pairs are looked for through the whole text.
void BM_ParseDecimalListNoPairs(benchmark::State& state) {
    static const std::string text = Repeated("0, 10, 31, 31, 14, 4, 0, 0\n");
    Parse(state, text);
}
BENCHMARK(BM_ParseDecimalListNoPairs)->Unit(benchmark::kMillisecond);

// A pair of one number after another: every number is read and counted, the slowest text.
void BM_ParseSmallPairsOnly(benchmark::State& state) {
    static const std::string text = Repeated("[1] ");
    Parse(state, text);
}
BENCHMARK(BM_ParseSmallPairsOnly)->Unit(benchmark::kMillisecond);

// The command as the user gives it: the clipboard's text fetched, parsed, the rows set.
void BM_PastePatternOfTenMegabytes(benchmark::State& state) {
    dw::Robot robot;
    dw::ApplicationScope application;
    Application->CreateForm(custom);
    custom->Show();
    robot.Pump();
    static const std::string text =
        Repeated("#define LED 13 // the pin\nint level = analogRead(A0) * 4;\n", kGlyph);
    robot.backend().SetClipboardText(text);
    for (auto _ : state) {
        custom->PastePattern();
        state.PauseTiming();
        robot.Pump();
        state.ResumeTiming();
    }
    if (custom->dec2->Value() != 17)
        state.SkipWithError("the glyph was not pasted");
    custom = nullptr;
}
BENCHMARK(BM_PastePatternOfTenMegabytes)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

#include <benchmark/benchmark.h>

#include <string>

#include "editor/custom.h"
#include "editor/pattern_text.h"
#include "platform/controls/application.h"
#include "tests/support/robot.h"

namespace {

constexpr size_t kTenMegabytes = size_t{10} << 20;
constexpr pattern::Rows kRows = {1, 2, 4, 8, 16, 31, 0, 17};

// A sketch as large pastes come: 10 MB of comment lines, then the pattern as Arduino source,
// so that the whole text is read before the numbers are found.
std::string LargeSketch() {
    const AnsiString tail = pattern::Format(kRows, pattern::TextFormat::Arduino);
    const std::string line = "// a line of a long comment before the glyph's bytes\n";
    std::string text;
    text.reserve(kTenMegabytes + tail.size());
    while (text.size() + line.size() <= kTenMegabytes)
        text += line;
    return text + tail;
}

void BM_ParsePattern10MB(benchmark::State& state) {
    const std::string text = LargeSketch();
    for (auto _ : state) {
        const pattern::ParseResult result = pattern::Parse(text);
        if (!result || *result.rows != kRows)
            state.SkipWithError("the pattern was not read");
        benchmark::DoNotOptimize(result.rows);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParsePattern10MB)->Unit(benchmark::kMillisecond);

// Ctrl+Shift+V on the real main window with 10 MB of the desktop's UTF-8 on the clipboard: the
// fetch, the conversion, the parse and the rows set and presented.
void BM_PastePattern10MBIntoWindow(benchmark::State& state) {
    dw::Robot robot;
    dw::ApplicationScope application;
    Application->CreateForm(custom);
    custom->Show();
    robot.Pump();
    const std::string text = LargeSketch();
    for (auto _ : state) {
        robot.backend().SetClipboardText(text);
        robot.Key('V', dw::kModCtrl | dw::kModShift);
    }
    // The rows' decimal edits show what was pasted.
    if (custom->dec1->Text() != "1" || custom->dec8->Text() != "17")
        state.SkipWithError("the pattern was not pasted");
    custom = nullptr;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_PastePattern10MBIntoWindow)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

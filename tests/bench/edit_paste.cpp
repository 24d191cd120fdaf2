/*
 * Times EditBuffer on a one-megabyte text: a paste into an empty buffer, a paste over a full
 * selection with upper-casing on, and single characters typed in the middle. Each iteration also
 * scrolls to the caret, so that cost counts too.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "platform/controls/edit_buffer.h"

namespace {

constexpr int kMegabyte = 1 << 20;
constexpr int kVisibleWidth = 200;

// Sums per-character advances, as a measure backed by a font's glyph cache does.
int Measure(std::string_view text) {
    // A digit is 5 to 8 wide: '0' is 0x30 and adds 0, '3' is 0x33 and adds 3.
    int width = 0;
    for (char c : text)
        width += 5 + (static_cast<unsigned char>(c) & 3);
    return width;
}

std::string ClipboardText() {
    std::string text(kMegabyte, ' ');
    for (int i = 0; i < kMegabyte; ++i)
        text[static_cast<size_t>(i)] = static_cast<char>('0' + i % 10);
    return text;
}

void BM_Paste1MB(benchmark::State& state) {
    const std::string clipboard = ClipboardText();
    for (auto _ : state) {
        // A new buffer in each iteration keeps the paste from adding to earlier text.
        dw::EditBuffer buffer;
        buffer.Paste(clipboard);
        buffer.ScrollToCaret(kVisibleWidth, Measure);
        benchmark::DoNotOptimize(buffer.ScrollX());
    }
    state.SetBytesProcessed(state.iterations() * kMegabyte);
}
BENCHMARK(BM_Paste1MB);

void BM_Paste1MBOver1MBUpperCase(benchmark::State& state) {
    const std::string clipboard = ClipboardText();
    dw::EditBuffer buffer;
    buffer.SetCase(dw::LetterCase::Upper);
    buffer.SetText(clipboard);
    for (auto _ : state) {
        // Selecting everything makes the paste replace the text, which keeps it at one megabyte.
        buffer.SelectAll();
        buffer.Paste(clipboard);
        buffer.ScrollToCaret(kVisibleWidth, Measure);
        benchmark::DoNotOptimize(buffer.ScrollX());
    }
    state.SetBytesProcessed(state.iterations() * kMegabyte);
}
BENCHMARK(BM_Paste1MBOver1MBUpperCase);

void BM_TypeInMiddleOf1MB(benchmark::State& state) {
    dw::EditBuffer buffer;
    buffer.SetText(ClipboardText());
    buffer.MoveTo(kMegabyte / 2, false);
    for (auto _ : state) {
        // Nothing removes the character, so the text grows with each iteration.
        buffer.InsertChar('a');
        buffer.ScrollToCaret(kVisibleWidth, Measure);
        benchmark::DoNotOptimize(buffer.ScrollX());
    }
}
BENCHMARK(BM_TypeInMiddleOf1MB);

} // namespace

BENCHMARK_MAIN();

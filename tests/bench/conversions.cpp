#include <benchmark/benchmark.h>

#include <string>

#include "platform/system/windows1252.h"
#include "platform/winapi/backend_translation.h"

namespace {

constexpr size_t kTenMegabytes = size_t{10} << 20;

// A desktop's UTF-8 as a large paste brings it: lines of ASCII, and with `every` > 0 an
// accented letter (two bytes of UTF-8) that often.
std::string DesktopPaste(size_t every) {
    std::string text;
    text.reserve(kTenMegabytes);
    for (size_t i = 0; text.size() < kTenMegabytes; ++i) {
        if (every > 0 && i % every == every - 1)
            text += "\xC3\xA9";
        else
            text += i % 64 == 63 ? '\n' : static_cast<char>('0' + i % 10);
    }
    return text;
}

void BM_PastedText10MBAscii(benchmark::State& state) {
    const std::string utf8 = DesktopPaste(0);
    for (auto _ : state)
        benchmark::DoNotOptimize(dw::PastedText(utf8));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * utf8.size()));
}
BENCHMARK(BM_PastedText10MBAscii)->Unit(benchmark::kMillisecond);

// One accented letter in a thousand characters: the fast path starts over after each.
void BM_PastedText10MBLatin(benchmark::State& state) {
    const std::string utf8 = DesktopPaste(1000);
    for (auto _ : state)
        benchmark::DoNotOptimize(dw::PastedText(utf8));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * utf8.size()));
}
BENCHMARK(BM_PastedText10MBLatin)->Unit(benchmark::kMillisecond);

void BM_DesktopText10MBAscii(benchmark::State& state) {
    const std::string text = dw::PastedText(DesktopPaste(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(dw::DesktopText(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_DesktopText10MBAscii)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

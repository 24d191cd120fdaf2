/*
 * Times a TCanvas drawing into a raster in memory, with no window or backend: a fill of the whole
 * area, and a ten-character text in either of two fonts.
 */
#include <benchmark/benchmark.h>

#include "platform/graphics/canvas.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/raster.h"

namespace {

// The size of the main window's client area.
constexpr int kWidth = 326;
constexpr int kHeight = 290;

// The canvas draws through dc and dc into raster, so raster is declared first and destroyed last.
// The pointers lead into the struct itself, so a copy would still point at the original.
struct Target {
    Target() : raster(kWidth, kHeight) {
        dc.raster = &raster;
        dc.clip = raster.Bounds();
        canvas.SetHandle(&dc);
    }
    dw::Raster raster;
    dw::DeviceContext dc;
    TCanvas canvas;
};

void BM_FillWindowRaster(benchmark::State& state) {
    Target t;
    t.canvas.Brush()->SetColor(clBtnFace);
    for (auto _ : state) {
        t.canvas.FillRect({0, 0, kWidth, kHeight});
        benchmark::DoNotOptimize(t.raster.Data());
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_FillWindowRaster);

void BM_TextOutTenCharacters(benchmark::State& state) {
    Target t;
    t.canvas.Font()->SetName(state.range(0) ? "Arial" : "MS Sans Serif");
    t.canvas.Brush()->SetColor(clWindow);
    // Draws once untimed, so that what the first use of the font costs stays outside the loop.
    t.canvas.TextOut(0, 0, "0123456789");
    for (auto _ : state) {
        t.canvas.TextOut(10, 10, "0123456789");
        benchmark::DoNotOptimize(t.raster.Data());
    }
}
BENCHMARK(BM_TextOutTenCharacters)->Arg(0)->Arg(1)->ArgName("scalable");

} // namespace

BENCHMARK_MAIN();

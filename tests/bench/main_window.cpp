#include <benchmark/benchmark.h>

#include <memory>

#include "editor/custom.h"
#include "platform/controls/application.h"
#include "platform/winapi/virtual_keys.h"
#include "platform/winapi/window.h"
#include "tests/support/robot.h"

namespace {

// The real main window from its stored layout, shown and painted on the headless backend.
struct Window {
    Window() {
        Application->CreateForm(custom);
        custom->Show();
        robot.Pump();
    }
    ~Window() { custom = nullptr; }

    dw::Robot robot;
    dw::ApplicationScope application;
};

void BM_PaintMainWindow(benchmark::State& state) {
    Window w;
    const HWND hwnd = custom->Handle();
    const int presents = w.robot.backend().PresentCount();
    for (auto _ : state) {
        RedrawWindow(hwnd, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
        w.robot.Pump();
    }
    if (w.robot.backend().PresentCount() == presents)
        state.SkipWithError("nothing was presented");
}
BENCHMARK(BM_PaintMainWindow);

// Two cells far enough apart that no press makes a double click with the one before; each
// press toggles its cell, so the pattern comes back every four iterations.
void BM_CellPressToFrame(benchmark::State& state) {
    Window w;
    const TPoint cells[] = {w.robot.Centre(*custom->Shape1), w.robot.Centre(*custom->Shape40)};
    const int presents = w.robot.backend().PresentCount();
    int i = 0;
    for (auto _ : state) {
        const TPoint p = cells[i++ % 2];
        w.robot.Press(p);
        w.robot.Release(p);
    }
    if (w.robot.backend().PresentCount() - presents < i)
        state.SkipWithError("a press presented no frame");
}
BENCHMARK(BM_CellPressToFrame);

void BM_LoadStoredForm(benchmark::State& state) {
    dw::Robot robot;
    dw::ApplicationScope application;
    for (auto _ : state) {
        auto form = std::make_unique<Tcustom>(nullptr);
        benchmark::DoNotOptimize(form.get());
    }
}
BENCHMARK(BM_LoadStoredForm);

// One character typed at the end of a row's decimal edit and taken away again with Backspace.
void BM_TypeIntoNumberEdit(benchmark::State& state) {
    Window w;
    TumNumberEdit* edit = custom->dec1;
    w.robot.Click(*edit);
    w.robot.Key(VK_END);
    const AnsiString before = edit->Text();
    w.robot.Type("1");
    if (edit->Text() == before)
        state.SkipWithError("the edit took no character");
    w.robot.Key(VK_BACK);
    for (auto _ : state) {
        w.robot.Type("1");
        w.robot.Key(VK_BACK);
    }
    if (edit->Text() != before)
        state.SkipWithError("the edit's text did not come back");
}
BENCHMARK(BM_TypeIntoNumberEdit);

} // namespace

BENCHMARK_MAIN();

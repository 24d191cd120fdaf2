/*
 * Times repaints of the preview window, on their own and as the result of cell presses in the main
 * window. Both benchmarks open the windows before the timed loop and compare the preview's frame
 * count before and after, so a run that painted nothing ends in an error instead of a fast time.
 */
#include <benchmark/benchmark.h>

#include "editor/custom.h"
#include "editor/preview.h"
#include "platform/controls/application.h"
#include "platform/winapi/window.h"
#include "platform/winapi/window_system.h"
#include "tests/support/robot.h"

namespace {

// The main window with its preview shown, on the headless backend.
struct Windows {
    Windows() {
        Application->CreateForm(custom);
        custom->Show();
        robot.Pump();
        custom->TogglePreview();
        robot.Pump();
    }
    ~Windows() { custom = nullptr; }

    int PreviewPresents() const {
        // Counts the preview's native window alone, so frames of the main window cannot satisfy
        // the checks.
        return robot.backend().PresentCount(robot.system().NativeOf(custom->Preview()->Handle()));
    }

    // Destroyed in reverse order once the destructor body has cleared custom: application first,
    // then robot.
    dw::Robot robot;
    dw::ApplicationScope application;
};

void BM_PaintPreview(benchmark::State& state) {
    Windows w;
    const HWND hwnd = custom->Preview()->Display->Handle();
    const int presents = w.PreviewPresents();
    for (auto _ : state) {
        InvalidateRect(hwnd, nullptr, FALSE);
        w.robot.Pump();
    }
    if (w.PreviewPresents() == presents)
        state.SkipWithError("nothing was presented");
}
BENCHMARK(BM_PaintPreview);

// As the main window's cell press to its frame, with the preview showing the change too.
void BM_CellPressToFrameWithPreview(benchmark::State& state) {
    Windows w;
    const TPoint cells[] = {w.robot.Centre(*custom->Shape1), w.robot.Centre(*custom->Shape40)};
    const int presents = w.PreviewPresents();
    int i = 0;
    for (auto _ : state) {
        const TPoint p = cells[i++ % 2];
        w.robot.Press(p);
        w.robot.Release(p);
    }
    // Ten presses need at least ten preview frames.
    if (w.PreviewPresents() - presents < i)
        state.SkipWithError("a press presented no frame of the preview");
}
BENCHMARK(BM_CellPressToFrameWithPreview);

} // namespace

BENCHMARK_MAIN();

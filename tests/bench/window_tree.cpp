#include <benchmark/benchmark.h>

#include "platform/winapi/gdi.h"
#include "platform/winapi/window.h"
#include "platform/winapi/window_system.h"
#include "tests/support/robot.h"

namespace {

constexpr int kChildren = 80;
constexpr int kColumns = 10;

LRESULT FillOnPaint(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam, TColor color) {
    if (msg != WM_PAINT)
        return DefWindowProcA(hwnd, msg, wparam, lparam);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    FillRect(dc, &ps.rcPaint, color);
    EndPaint(hwnd, &ps);
    return 0;
}

// A top-level window with a grid of raw child windows, each filling what it is asked to paint.
HWND CreateTree() {
    const HWND root = CreateWindowExA(
        0, "BenchRoot", "Bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 50, 334, 319, nullptr,
        [](HWND h, UINT m, WPARAM w, LPARAM l) { return FillOnPaint(h, m, w, l, clBtnFace); });
    for (int i = 0; i < kChildren; ++i) {
        const int x = 4 + (i % kColumns) * 32, y = 4 + (i / kColumns) * 32;
        CreateWindowExA(
            0, "BenchChild", "", WS_CHILD | WS_VISIBLE, x, y, 28, 28, root,
            [](HWND h, UINT m, WPARAM w, LPARAM l) { return FillOnPaint(h, m, w, l, clWindow); });
    }
    return root;
}

// The root and every child invalidated, then one pass of the loop paints and presents them.
void BM_PaintWindowTree(benchmark::State& state) {
    dw::Robot robot;
    const HWND root = CreateTree();
    robot.Pump();
    const int presents = robot.backend().PresentCount();
    for (auto _ : state) {
        RedrawWindow(root, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        robot.system().PumpUntilIdle();
    }
    if (robot.backend().PresentCount() == presents)
        state.SkipWithError("nothing was presented");
    DestroyWindow(root);
}
BENCHMARK(BM_PaintWindowTree);

} // namespace

BENCHMARK_MAIN();

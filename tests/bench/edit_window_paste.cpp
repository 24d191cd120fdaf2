#include <benchmark/benchmark.h>

#include <string>

#include "platform/controls/application.h"
#include "platform/controls/edit.h"
#include "platform/controls/form.h"
#include "platform/winapi/virtual_keys.h"
#include "platform/winapi/window.h"
#include "tests/support/robot.h"

namespace {

constexpr size_t kTenMegabytes = size_t{10} << 20;

// A shown form with one edit that has the focus, on the headless backend.
struct EditWindow {
    EditWindow() {
        form = new TForm(nullptr);
        form->SetBounds(50, 50, 320, 200);
        edit = new TEdit(form);
        edit->SetParent(form);
        edit->SetBounds(10, 10, 121, 21);
        form->Show();
        robot.Pump();
    }
    ~EditWindow() { delete form; }

    dw::Robot robot;
    dw::ApplicationScope application;
    TForm* form = nullptr;
    TEdit* edit = nullptr;
};

// 10 MB of the desktop's UTF-8 on the clipboard, all selected and Shift+Insert, to the frame that
// shows the result: the fetch, the conversion, the edit's paste and its paint.
void BM_Paste10MBIntoEdit(benchmark::State& state) {
    EditWindow w;
    std::string text(kTenMegabytes, ' ');
    for (size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char>('0' + i % 10);
    for (auto _ : state) {
        w.robot.backend().SetClipboardText(text);
        w.edit->SelectAll();
        w.robot.Key(VK_INSERT, dw::kModShift);
    }
    if (static_cast<size_t>(w.edit->Text().size()) != text.size())
        state.SkipWithError("the edit does not hold the pasted text");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Paste10MBIntoEdit)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

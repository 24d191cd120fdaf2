#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>

#include "platform/backend/sdl/sdl_backend.h"
#include "platform/controls/application.h"
#include "platform/winapi/window_system.h"
#include "tests/e2e/probe/probe_dialog.h"
#include "tests/e2e/probe/probe_form.h"

// Started as the program is: the window system on the real display, the application object
// around the form, the loop until the form closes. `dotwright_probe LEFT TOP` opens the window
// elsewhere than its stored place, for tests that need two of them side by side;
// `dotwright_probe --dialog` shows a modal dialog over it first.
int main(int argc, char** argv) {
    try {
        dw::WindowSystem::Start(dw::CreateSdlBackend());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "dotwright_probe: %s\n", e.what());
        return 1;
    }
    {
        dw::ApplicationScope application;
        try {
            Application->Initialize();
            Application->SetTitle("Dotwright Probe");
            Application->CreateForm(ProbeForm);
            if (argc == 3)
                ProbeForm->SetBounds(std::atoi(argv[1]), std::atoi(argv[2]), ProbeForm->Width(),
                                     ProbeForm->Height());
            if (argc == 2 && std::string_view(argv[1]) == "--dialog") {
                ProbeForm->Show();
                RunProbeDialog(ProbeForm->Handle());
            }
            Application->Run();
        } catch (const Exception& e) {
            Application->ShowException(e);
        }
        std::puts("loop ended");
    }
    dw::WindowSystem::Shutdown();
    return 0;
}

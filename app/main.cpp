#include <malloc.h>

#include <cstdio>
#include <exception>

#include "app/command_line.h"
#include "app/dotwright.h"
#include "app/standard_streams.h"
#include "platform/backend/sdl/sdl_backend.h"
#include "platform/controls/application.h"
#include "platform/graphics/font_engine.h"
#include "platform/system/user_files.h"
#include "platform/winapi/window_system.h"

// What the operating system does before a GUI program's entry point: here, open the window
// system on the real display. Of its arguments the program answers only --help and --version.
int main(int argc, char** argv) {
    // Blocks of a megabyte and more (a large clipboard text and its copies) go back to the
    // system when freed: glibc's moving threshold would keep tens of megabytes of a paste.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    OpenClosedStandardStreams();
    if (const auto code = dw::AnswerCommandLine(argc, argv))
        return *code;
    // What the text looked like last time: a start that draws only that needs no FreeType.
    dw::FontEngine& fonts = dw::FontEngine::Instance();
    fonts.UseStore(dw::UserCacheFile("dotwright", "glyphs"));
    try {
        dw::WindowSystem::Start(dw::CreateSdlBackend());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "dotwright: %s\n", e.what());
        return 1;
    }
    int code = 0;
    {
        // The application object, with the forms it owns, goes before the window system.
        dw::ApplicationScope application;
        code = WinMain(nullptr, nullptr, nullptr, 1);
        // WinMain ends with 0 after the box that says why the main window could not be made;
        // to the shell that start is a failure.
        if (code == 0 && !Application->MainFormShown())
            code = 1;
    }
    dw::WindowSystem::Shutdown();
    // With the window gone, so that no one waits for it.
    fonts.SaveStore();
    return code;
}

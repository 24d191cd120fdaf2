#include "app/command_line.h"

#include <cstdio>
#include <cstring>

namespace dw {
namespace {

constexpr const char* kHelp =
    "Usage: dotwright [--help | --version]\n"
    "Draw a 5 x 8 dot pattern and read each row as decimal, hexadecimal and binary.\n"
    "\n"
    "Environment:\n"
    "  DOTWRIGHT_SCALE  the window's scale, 1 to 8 (else GDK_SCALE, else Xft.dpi / 96)\n"
    "  DISPLAY          the X display to open the window on\n"
    "  SDL_VIDEODRIVER  x11 or wayland (when not set: X11, then Wayland)\n"
    "  FONTCONFIG_FILE  the fontconfig configuration that chooses the fonts\n"
    "\n"
    "The manual page: man dotwright\n";

// A text that cannot be written (a full disk, a closed pipe) is a failure, as for any tool
// whose output is its work.
int Print(const char* text) {
    std::fputs(text, stdout);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fputs("dotwright: cannot write to standard output\n", stderr);
        return 1;
    }
    return 0;
}

} // namespace

std::optional<int> AnswerCommandLine(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0)
            return Print(kHelp);
        if (std::strcmp(argv[i], "--version") == 0)
            return Print("Dotwright " DW_VERSION "\n");
    }
    return std::nullopt;
}

} // namespace dw

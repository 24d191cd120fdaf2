#include "platform/backend/desktop_opener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <time.h>

#include <algorithm>

extern char** environ;

namespace dw {

DesktopOpener::~DesktopOpener() {
    ReapFinished();
}

void DesktopOpener::ReapFinished() {
    std::erase_if(running_, [](pid_t pid) {
        int status = 0;
        return waitpid(pid, &status, WNOHANG) != 0;
    });
}

bool DesktopOpener::Open(const std::string& address) {
    ReapFinished();
    if (address.empty())
        return false;
    std::string program = "xdg-open";
    std::string argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0)
        return false;
    // xdg-open reports a failure quickly (no handler, bad address); a browser that it runs in
    // its place may keep going, which counts as opened.
    for (int waited_ms = 0; waited_ms < 1000; waited_ms += 10) {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (done < 0)
            return false;
        timespec pause{0, 10 * 1000 * 1000};
        nanosleep(&pause, nullptr);
    }
    running_.push_back(pid);
    return true;
}

} // namespace dw

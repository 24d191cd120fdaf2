#include "platform/winapi/shell_execute.h"

#include <spawn.h>
#include <sys/wait.h>
#include <time.h>

#include <algorithm>
#include <cstring>
#include <vector>

extern char** environ;

namespace dw {

namespace {

// Error numbers of the classic shell call.
constexpr intptr_t kErrorFileNotFound = 2;
constexpr intptr_t kErrorNoAssociation = 31;
constexpr intptr_t kStarted = 42;

ShellOpener& CurrentOpener() {
    static ShellOpener opener;
    return opener;
}

// Openers still running after their first second, reaped once they end.
std::vector<pid_t>& Running() {
    static std::vector<pid_t> running;
    return running;
}

void ReapFinished() {
    auto& running = Running();
    running.erase(std::remove_if(running.begin(), running.end(),
                                 [](pid_t pid) {
                                     int status = 0;
                                     return waitpid(pid, &status, WNOHANG) != 0;
                                 }),
                  running.end());
}

} // namespace

ShellOpener SetShellOpener(ShellOpener opener) {
    ShellOpener previous = std::move(CurrentOpener());
    CurrentOpener() = std::move(opener);
    return previous;
}

intptr_t OpenWithDesktop(const std::string& operation, const std::string& file) {
    ReapFinished();
    if (operation != "open" || file.empty())
        return kErrorNoAssociation;
    std::string address = file;
    if (address.rfind("www.", 0) == 0)
        address = "http://" + address;
    std::string program = "xdg-open";
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0)
        return kErrorFileNotFound;
    // The opener reports a failure quickly (no handler, bad address); a browser it starts
    // may keep it running, which counts as started.
    for (int waited_ms = 0; waited_ms < 1000; waited_ms += 10) {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
                return kStarted;
            return WIFEXITED(status) && WEXITSTATUS(status) == 127 ? kErrorFileNotFound
                                                                   : kErrorNoAssociation;
        }
        if (done < 0)
            return kErrorNoAssociation;
        timespec pause{0, 10 * 1000 * 1000};
        nanosleep(&pause, nullptr);
    }
    Running().push_back(pid);
    return kStarted;
}

} // namespace dw

HINSTANCE ShellExecuteA(HWND, const char* operation, const char* file, const char*, const char*,
                        int) {
    const std::string op = operation ? operation : "open";
    const std::string target = file ? file : "";
    const dw::ShellOpener& opener = dw::CurrentOpener();
    const intptr_t result = opener ? opener(op, target) : dw::OpenWithDesktop(op, target);
    return reinterpret_cast<HINSTANCE>(result);
}

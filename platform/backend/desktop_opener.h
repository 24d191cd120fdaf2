#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace dw {

// Opens addresses with the desktop's opener, xdg-open, found on PATH. The address is its one
// argument, never seen by a shell. Openers that outlive their first second are reaped later.
class DesktopOpener {
public:
    DesktopOpener() = default;
    ~DesktopOpener();
    DesktopOpener(const DesktopOpener&) = delete;
    DesktopOpener& operator=(const DesktopOpener&) = delete;

    // True when xdg-open started and did not fail within its first second.
    bool Open(const std::string& address);

private:
    void ReapFinished();

    std::vector<pid_t> running_;
};

} // namespace dw

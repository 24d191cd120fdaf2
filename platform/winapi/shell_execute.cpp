#include "platform/winapi/shell_execute.h"

#include <cstdint>
#include <string>

#include "platform/winapi/backend_translation.h"
#include "platform/winapi/window_system.h"

namespace dw {
namespace {

// Results of the classic shell call.
constexpr intptr_t kErrorFileNotFound = 2;
constexpr intptr_t kErrorNoAssociation = 31;
constexpr intptr_t kStarted = 42;

// An opener that fails does so at once (no handler, a bad address); one that is still running
// after this long has started a browser or the like, which counts as opened.
constexpr uint64_t kVerdictMs = 1000;

bool OpenAndAwaitVerdict(WindowSystem& system, const std::string& address) {
    std::optional<WindowSystem::OpenerVerdict>& last = system.LastOpenerVerdict();
    // Clicks on a link made while its opener was awaited reach the link only now; they were
    // for that opener, so they start no other.
    if (system.HandlingHeldInput() && last && last->address == address)
        return last->opened;
    if (system.Waiting())
        return false;
    Backend& backend = system.backend();
    if (!backend.OpenDocument(DesktopText(address)))
        return false;
    system.WaitHoldingInput([&backend] { return backend.LastOpener() != OpenerState::Running; },
                            system.Now() + kVerdictMs);
    const bool opened = backend.LastOpener() != OpenerState::Failed;
    last = WindowSystem::OpenerVerdict{address, opened};
    return opened;
}

} // namespace
} // namespace dw

HINSTANCE ShellExecuteA(HWND, const char* operation, const char* file, const char*, const char*,
                        int) {
    dw::WindowSystem* system = dw::WindowSystem::Get();
    const std::string verb = operation != nullptr ? operation : "open";
    std::string address = file != nullptr ? file : "";
    intptr_t result = dw::kErrorNoAssociation;
    if (system == nullptr || address.empty())
        result = dw::kErrorFileNotFound;
    else if (verb == "open") {
        if (address.rfind("www.", 0) == 0)
            address = "http://" + address;
        result = dw::OpenAndAwaitVerdict(*system, address) ? dw::kStarted : dw::kErrorNoAssociation;
    }
    return reinterpret_cast<HINSTANCE>(result);
}

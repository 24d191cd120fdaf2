#include "platform/winapi/shell_execute.h"

#include <cstdint>
#include <string>

#include "platform/winapi/window_system.h"

namespace {

// Results of the classic shell call.
constexpr intptr_t kErrorFileNotFound = 2;
constexpr intptr_t kErrorNoAssociation = 31;
constexpr intptr_t kStarted = 42;

} // namespace

HINSTANCE ShellExecuteA(HWND, const char* operation, const char* file, const char*, const char*,
                        int) {
    dw::WindowSystem* system = dw::WindowSystem::Get();
    const std::string verb = operation != nullptr ? operation : "open";
    std::string address = file != nullptr ? file : "";
    intptr_t result = kErrorNoAssociation;
    if (system == nullptr || address.empty())
        result = kErrorFileNotFound;
    else if (verb == "open") {
        if (address.rfind("www.", 0) == 0)
            address = "http://" + address;
        result = system->backend().OpenDocument(address) ? kStarted : kErrorNoAssociation;
    }
    return reinterpret_cast<HINSTANCE>(result);
}

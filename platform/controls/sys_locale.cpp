/*
 * Reads and writes two flags in the settings of the current window system.
 */
#include "platform/controls/sys_locale.h"

#include "platform/winapi/window_system.h"

bool SysLocaleMiddleEast() {
    const dw::WindowSystem* system = dw::WindowSystem::Get();
    // The fallback is a freshly built Settings, so the defaults are stated once, in that type, and
    // a change there shows up here too.
    return system != nullptr ? system->settings().middle_east_locale
                             : dw::WindowSystem::Settings{}.middle_east_locale;
}

bool NewStyleControls() {
    const dw::WindowSystem* system = dw::WindowSystem::Get();
    return system != nullptr ? system->settings().new_style_controls
                             : dw::WindowSystem::Settings{}.new_style_controls;
}

void SetSysLocaleMiddleEast(bool on) {
    if (dw::WindowSystem* system = dw::WindowSystem::Get())
        system->settings().middle_east_locale = on;
}

void SetNewStyleControls(bool on) {
    if (dw::WindowSystem* system = dw::WindowSystem::Get())
        system->settings().new_style_controls = on;
}

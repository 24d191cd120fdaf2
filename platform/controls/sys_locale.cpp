#include "platform/controls/sys_locale.h"

namespace {
bool& MiddleEastFlag() {
    static bool flag = false;
    return flag;
}
} // namespace

bool SysLocaleMiddleEast() {
    return MiddleEastFlag();
}
bool NewStyleControls() {
    return true;
}
void SetSysLocaleMiddleEast(bool on) {
    MiddleEastFlag() = on;
}

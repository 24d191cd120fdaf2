#pragma once

// The two system-wide flags that edit painting reads. On Linux the system has new-style
// controls and no Middle-East locale; tests may switch the locale on.
bool SysLocaleMiddleEast();
bool NewStyleControls();
void SetSysLocaleMiddleEast(bool on);

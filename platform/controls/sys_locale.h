#pragma once

// The two system-wide flags that edit painting reads, kept by the window system; without one
// they read as the defaults (new-style controls, no Middle-East locale) and writes do nothing.
bool SysLocaleMiddleEast();
bool NewStyleControls();
void SetSysLocaleMiddleEast(bool on);
void SetNewStyleControls(bool on);

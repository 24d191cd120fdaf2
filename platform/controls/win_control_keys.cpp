// The keyboard and focus side of TWinControl: entering and leaving, key events, characters,
// their reflection to the dialog keys and accelerators.
#include "platform/controls/win_control.h"

#include "platform/winapi/virtual_keys.h"
#include "platform/winapi/window.h"

// Turns focus and keyboard messages into this control's events and lets other controls claim a key
// before it is acted on here. The CN handlers answer through m.Result, where non-zero means the
// key was taken. They reach other controls with Perform: CM_CHILDKEY climbs parent by parent,
// while CM_DIALOGKEY and CM_DIALOGCHAR go straight to the top parent. The WM key handlers run the
// event first and go on to DefaultHandler only if the event left the key non-zero.
void TWinControl::DoEnter() {
    OnEnter(this);
}
void TWinControl::DoExit() {
    OnExit(this);
}
void TWinControl::CMEnter(TMessage&) {
    DoEnter();
}
void TWinControl::CMExit(TMessage&) {
    DoExit();
}

// The key is written back into the message, so DefaultHandler sees a key that the event replaced.
bool TWinControl::DoKeyDown(TMessage& m) {
    WORD key = static_cast<WORD>(m.WParam);
    OnKeyDown(this, key, KeyDataToShiftState(m.LParam));
    m.WParam = key;
    return key == 0;
}

bool TWinControl::DoKeyUp(TMessage& m) {
    WORD key = static_cast<WORD>(m.WParam);
    OnKeyUp(this, key, KeyDataToShiftState(m.LParam));
    m.WParam = key;
    return key == 0;
}

bool TWinControl::DoKeyPress(TMessage& m) {
    char c = static_cast<char>(m.WParam);
    OnKeyPress(this, c);
    // Going through unsigned char avoids sign extension: character 0xE9 returns as 233, not as a
    // huge WPARAM.
    m.WParam = static_cast<unsigned char>(c);
    return c == 0;
}

void TWinControl::WMKeyDown(TMessage& m) {
    if (!DoKeyDown(m))
        DefaultHandler(m);
}

void TWinControl::WMKeyUp(TMessage& m) {
    if (!DoKeyUp(m))
        DefaultHandler(m);
}

void TWinControl::WMChar(TMessage& m) {
    if (!DoKeyPress(m))
        DefaultHandler(m);
}

void TWinControl::CNKeyDown(TMessage& m) {
    // Set first so that each early return reports the key as taken; only the last line clears it.
    m.Result = 1;
    const WORD key = static_cast<WORD>(m.WParam);
    if (Perform(CM_CHILDKEY, key, reinterpret_cast<LPARAM>(this)) != 0)
        return;
    // Stays 0 for ordinary keys, which are therefore not offered as dialog keys.
    LRESULT mask = 0;
    switch (key) {
    case VK_TAB:
        mask = DLGC_WANTTAB;
        break;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
        mask = DLGC_WANTARROWS;
        break;
    case VK_RETURN:
    case VK_ESCAPE:
    case VK_CANCEL:
        mask = DLGC_WANTALLKEYS;
        break;
    default:
        break;
    }
    // The control keeps a special key by answering CM_WANTSPECIALKEY or by having the mask's bit
    // in its dialog code. With DLGC_WANTARROWS set, VK_LEFT skips the top parent and ends with
    // result 0.
    if (mask != 0 && Perform(CM_WANTSPECIALKEY, key, m.LParam) == 0 &&
        (Perform(WM_GETDLGCODE) & mask) == 0) {
        if (TWinControl* top = GetTopParent(this))
            if (top->Perform(CM_DIALOGKEY, key, m.LParam) != 0)
                return;
    }
    m.Result = 0;
}

void TWinControl::CNChar(TMessage& m) {
    m.Result = 1;
    // A control that wants characters gets them without an accelerator search.
    if ((Perform(WM_GETDLGCODE) & DLGC_WANTCHARS) == 0)
        if (TWinControl* top = GetTopParent(this))
            if (top->Perform(CM_DIALOGCHAR, m.WParam, m.LParam) != 0)
                return;
    m.Result = 0;
}

void TWinControl::CNSysChar(TMessage& m) {
    m.Result = 0;
    // Alt+Space is left to Windows, which opens the system menu with it.
    if (m.WParam != VK_SPACE)
        if (TWinControl* top = GetTopParent(this))
            m.Result = top->Perform(CM_DIALOGCHAR, m.WParam, m.LParam);
}

void TWinControl::CMDialogChar(TMessage& m) {
    // Offer an accelerator to every child, windowless ones too, until one takes it.
    for (TControl* c : controls_) {
        // Skipping a hidden or disabled child also skips the accelerators of the controls inside
        // it.
        if (!c->Visible() || !c->Enabled())
            continue;
        if (c->Perform(CM_DIALOGCHAR, m.WParam, m.LParam) != 0) {
            m.Result = 1;
            return;
        }
    }
}

void TWinControl::CMChildKey(TMessage& m) {
    // At the topmost control m.Result stays as it came, which ends the climb.
    if (TWinControl* parent = Parent())
        m.Result = parent->Perform(CM_CHILDKEY, m.WParam, m.LParam);
}

void TWinControl::WMSetFocus(TMessage& m) {
    if (TWinControl* top = GetTopParent(this))
        top->FocusMoved(this);
    DefaultHandler(m);
}

void TWinControl::WMKillFocus(TMessage& m) {
    DefaultHandler(m);
}

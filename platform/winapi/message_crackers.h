#pragma once

#include "platform/graphics/device_context.h"
#include "platform/system/geometry.h"
#include "platform/winapi/handles.h"
#include "platform/winapi/message.h"
#include "platform/winapi/win_types.h"

struct WINDOWPOS;

// Views that read and write one message's fields under the names Windows gives them. Each
// holds a reference to the TMessage, so `TWMKey key(message); key.SetCharCode(0);` changes the
// message itself; no layout is reinterpreted.
class TWMessageView {
public:
    explicit TWMessageView(TMessage& message) : message_(message) {}
    UINT Msg() const { return message_.Msg; }
    LRESULT Result() const { return message_.Result; }
    void SetResult(LRESULT result) { message_.Result = result; }
    TMessage& Message() { return message_; }

protected:
    int LParamX() const { return GET_X_LPARAM(message_.LParam); }
    int LParamY() const { return GET_Y_LPARAM(message_.LParam); }
    TMessage& message_;
};

// WM_KEYDOWN, WM_KEYUP, WM_CHAR, WM_SYS*, CM_DIALOGKEY, CM_DIALOGCHAR, CN_KEYDOWN, CN_CHAR.
class TWMKey : public TWMessageView {
public:
    using TWMessageView::TWMessageView;
    WORD CharCode() const { return static_cast<WORD>(message_.WParam); }
    void SetCharCode(WORD code) { message_.WParam = code; }
    LONG KeyData() const { return static_cast<LONG>(message_.LParam); }
};
using TWMChar = TWMKey;
using TWMKeyDown = TWMKey;
using TWMKeyUp = TWMKey;
using TWMSysChar = TWMKey;
using TCMDialogKey = TWMKey;
using TCMDialogChar = TWMKey;

// Client mouse messages: WM_MOUSEMOVE and the button messages.
class TWMMouse : public TWMessageView {
public:
    using TWMessageView::TWMessageView;
    WORD Keys() const { return static_cast<WORD>(message_.WParam); }
    int XPos() const { return LParamX(); }
    int YPos() const { return LParamY(); }
    TPoint Pos() const { return {XPos(), YPos()}; }
};
using TWMMouseMove = TWMMouse;
using TWMLButtonDown = TWMMouse;
using TWMLButtonUp = TWMMouse;

// Non-client mouse messages: the hit-test code and the pointer on the screen.
class TWMNCHitMessage : public TWMessageView {
public:
    using TWMessageView::TWMessageView;
    int HitTest() const { return static_cast<int>(message_.WParam); }
    int XCursor() const { return LParamX(); }
    int YCursor() const { return LParamY(); }
};
using TWMNCLButtonDown = TWMNCHitMessage;
using TWMNCLButtonUp = TWMNCHitMessage;
using TWMNCLButtonDblClk = TWMNCHitMessage;
using TWMNCMouseMove = TWMNCHitMessage;

class TWMNCHitTest : public TWMessageView {
public:
    using TWMessageView::TWMessageView;
    int XPos() const { return LParamX(); }
    int YPos() const { return LParamY(); }
    TPoint Pos() const { return {XPos(), YPos()}; }
};

// WM_PAINT and WM_ERASEBKGND: a device context, or none (0) for WM_PAINT from the loop.
class TWMPaint : public TWMessageView {
public:
    using TWMessageView::TWMessageView;
    HDC DC() const { return reinterpret_cast<HDC>(message_.WParam); }
};
using TWMEraseBkgnd = TWMPaint;

class TWMNCPaint : public TWMessageView {
public:
    using TWMessageView::TWMessageView;
};

class TWMSetCursor : public TWMessageView {
public:
    using TWMessageView::TWMessageView;
    HWND CursorWnd() const { return reinterpret_cast<HWND>(message_.WParam); }
    int HitTest() const { return static_cast<SHORT>(LOWORD(message_.LParam)); }
    UINT MouseMsg() const { return HIWORD(message_.LParam); }
};

class TWMNCActivate : public TWMessageView {
public:
    using TWMessageView::TWMessageView;
    bool Active() const { return message_.WParam != 0; }
};

class TWMActivate : public TWMessageView {
public:
    using TWMessageView::TWMessageView;
    int Active() const { return LOWORD(message_.WParam); }
    bool Minimized() const { return HIWORD(message_.WParam) != 0; }
    HWND ActiveWindow() const { return reinterpret_cast<HWND>(message_.LParam); }
};

class TWMTimer : public TWMessageView {
public:
    using TWMessageView::TWMessageView;
    UINT_PTR TimerID() const { return message_.WParam; }
};

// WM_SETFOCUS and WM_KILLFOCUS: the window that loses or gains the focus at the same time.
class TWMFocus : public TWMessageView {
public:
    using TWMessageView::TWMessageView;
    HWND FocusedWnd() const { return reinterpret_cast<HWND>(message_.WParam); }
};
using TWMSetFocus = TWMFocus;
using TWMKillFocus = TWMFocus;

class TWMSize : public TWMessageView {
public:
    using TWMessageView::TWMessageView;
    WPARAM SizeType() const { return message_.WParam; }
    int Width() const { return LOWORD(message_.LParam); }
    int Height() const { return HIWORD(message_.LParam); }
};

class TWMMove : public TWMessageView {
public:
    using TWMessageView::TWMessageView;
    int XPos() const { return LParamX(); }
    int YPos() const { return LParamY(); }
};

class TWMSysCommand : public TWMessageView {
public:
    using TWMessageView::TWMessageView;
    WPARAM CmdType() const { return message_.WParam & 0xFFF0; }
    int XPos() const { return LParamX(); }
    int YPos() const { return LParamY(); }
};

class TWMCommand : public TWMessageView {
public:
    using TWMessageView::TWMessageView;
    WORD ItemID() const { return LOWORD(message_.WParam); }
    WORD NotifyCode() const { return HIWORD(message_.WParam); }
    HWND Ctl() const { return reinterpret_cast<HWND>(message_.LParam); }
};

// WM_NCCALCSIZE: lParam is the window rectangle, to be replaced by the client rectangle.
class TWMNCCalcSize : public TWMessageView {
public:
    using TWMessageView::TWMessageView;
    bool CalcValidRects() const { return message_.WParam != 0; }
    TRect* Rect() const { return reinterpret_cast<TRect*>(message_.LParam); }
};

// WM_WINDOWPOSCHANGING and WM_WINDOWPOSCHANGED.
class TWMWindowPosMsg : public TWMessageView {
public:
    using TWMessageView::TWMessageView;
    WINDOWPOS* WindowPos() const { return reinterpret_cast<WINDOWPOS*>(message_.LParam); }
};
using TWMWindowPosChanged = TWMWindowPosMsg;
using TWMWindowPosChanging = TWMWindowPosMsg;

class TWMShowWindow : public TWMessageView {
public:
    using TWMessageView::TWMessageView;
    bool Show() const { return message_.WParam != 0; }
    LPARAM Status() const { return message_.LParam; }
};

class TWMEnable : public TWMessageView {
public:
    using TWMessageView::TWMessageView;
    bool Enabled() const { return message_.WParam != 0; }
};

class TWMSetText : public TWMessageView {
public:
    using TWMessageView::TWMessageView;
    const char* Text() const { return reinterpret_cast<const char*>(message_.LParam); }
};

class TWMGetText : public TWMessageView {
public:
    using TWMessageView::TWMessageView;
    int TextMax() const { return static_cast<int>(message_.WParam); }
    char* Text() const { return reinterpret_cast<char*>(message_.LParam); }
};

class TWMGetDlgCode : public TWMessageView {
public:
    using TWMessageView::TWMessageView;
};

class TWMContextMenu : public TWMessageView {
public:
    using TWMessageView::TWMessageView;
    HWND hWnd() const { return reinterpret_cast<HWND>(message_.WParam); }
    int XPos() const { return LParamX(); }
    int YPos() const { return LParamY(); }
};

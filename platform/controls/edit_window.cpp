// The edit window procedure of TEdit: what the Windows edit control does with its messages.

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>

#include "platform/backend/clipboard_memory.h"
#include "platform/controls/clipboard.h"
#include "platform/controls/edit.h"
#include "platform/controls/edit_context_menu.h"
#include "platform/winapi/char_codes.h"
#include "platform/winapi/gdi.h"
#include "platform/winapi/virtual_keys.h"
#include "platform/winapi/window.h"

namespace {

class SystemClipboard : public dw::EditClipboard {
public:
    std::string Text() const override {
        std::string text = Clipboard().AsText();
        size_ = text.size();
        return text;
    }
    void SetText(const std::string& text) override {
        size_ = text.size();
        Clipboard().SetAsText(text);
    }
    // The size of the last text that went through, for a failure after it.
    size_t Size() const { return size_; }

private:
    mutable size_t size_ = 0;
};

// Goes through intptr_t first, so that a -1 a caller packed into an unsigned WPARAM (all bits set)
// comes out as -1 again and not as a huge positive number.
int SignedParam(uintptr_t v) {
    return static_cast<int>(static_cast<intptr_t>(v));
}

// Packs two numbers into one result, each cut to its low 16 bits; the mask leaves nothing above
// bit 31 where LRESULT is wider. For example lo = -3 and hi = 2 give 0x0002FFFD, and the reader
// gets -3 back by taking the low word as signed.
LRESULT MakeLong(int lo, int hi) {
    return static_cast<LRESULT>(MAKELPARAM(lo, hi)) & 0xFFFFFFFF;
}

// The message a clipboard or undo action sends to the edit, so that whoever handles the
// message first (a subclass that takes over WM_PASTE) sees the key too.
UINT MessageOf(dw::EditAction action) {
    // Zero means that the action has no message of its own; Act then applies it to the buffer
    // directly.
    switch (action) {
    case dw::EditAction::Cut:
        return WM_CUT;
    case dw::EditAction::Copy:
        return WM_COPY;
    case dw::EditAction::Paste:
        return WM_PASTE;
    case dw::EditAction::Undo:
        return WM_UNDO;
    default:
        return 0;
    }
}

} // namespace

// Built anew for each use, so painting, caret placement and hit testing work from the same current
// properties. The border decides two fields together: bsSingle without Ctl3D gives a frame and
// inset 2, bsSingle with Ctl3D gives no frame and inset 1, and bsNone gives no frame and inset 0.
dw::EditLook TEdit::Look() const {
    dw::EditLook look;
    look.color = Color();
    look.text_color = Font()->Color();
    look.enabled = Enabled();
    look.focused = has_focus_;
    look.frame = border_style_ == bsSingle && !Ctl3D();
    look.inset = border_style_ == bsNone ? 0 : (Ctl3D() ? 1 : 2);
    look.left_margin = left_margin_;
    look.right_margin = right_margin_;
    return look;
}

TRect TEdit::EditClientRect() const {
    return ClientRect();
}

// Brings the font and password character up to date on every call, so no setter has to tell the
// painter about a change. Measure through this method and not through painter_ directly, or widths
// may come from an old font. The cost is small, as the advance table is rebuilt only for a
// different font.
const dw::EditPainter& TEdit::Painter() {
    painter_.SetFont(Font()->Handle());
    painter_.SetPassword(password_char_);
    return painter_;
}

void TEdit::Edited(bool text_changed) {
    const dw::EditPainter& painter = Painter();
    const TRect client = EditClientRect();
    const dw::EditLook look = Look();
    buffer_.ScrollToCaret(dw::EditPainter::FormatRect(client, look).Width(),
                          painter.Measure(buffer_));
    if (HandleAllocated()) {
        if (has_focus_) {
            const TPoint p = painter.CaretPos(buffer_, client, look);
            SetCaretPos(p.x, p.y);
        }
        Invalidate();
    }
    if (text_changed) {
        modified_ = true;
        NotifyChange();
    }
}

// Reports a text change as the Windows control does, by WM_COMMAND to the parent; Change is called
// directly only when there is no window or no parent to send to.
void TEdit::NotifyChange() {
    if (!HandleAllocated()) {
        Change();
        return;
    }
    const HWND h = Handle();
    const HWND parent = GetParent(h);
    // The cast keeps the id inside the low word, since the high word carries the notification
    // code: id 5 with EN_CHANGE (0x0300) makes 0x03000005.
    const WPARAM id = static_cast<WORD>(GetWindowLongA(h, GWL_ID));
    if (parent)
        SendMessageA(parent, WM_COMMAND, id | (WPARAM{EN_CHANGE} << 16),
                     reinterpret_cast<LPARAM>(h));
    else
        Change();
}

// Cut, copy, paste and undo take a detour through the window procedure and come back in
// EditClipboardMessage or EditUndo, which call Edited themselves. Those two must therefore not
// call Act, or the message would be sent again without end. Without a window these four actions do
// nothing; the others still work on the buffer.
void TEdit::Act(dw::EditAction action) {
    if (const UINT msg = MessageOf(action); msg != 0) {
        if (HandleAllocated())
            SendMessageA(Handle(), msg, 0, 0);
        return;
    }
    SystemClipboard clipboard;
    Edited(dw::Apply(buffer_, action, clipboard));
}

LRESULT TEdit::DefWndProc(UINT msg, WPARAM wparam, LPARAM lparam) {
    switch (msg) {
    case WM_PAINT:
        // The WPARAM may carry a device context to draw on; it is null for an ordinary paint.
        return EditPaint(reinterpret_cast<HDC>(wparam));
    case WM_SETTEXT:
        return EditSetText(reinterpret_cast<LPCSTR>(lparam));
    case WM_GETTEXT:
        return EditGetText(wparam, reinterpret_cast<LPSTR>(lparam));
    case WM_GETTEXTLENGTH:
        return buffer_.Length();
    case WM_GETDLGCODE:
        return EditGetDlgCode();
    case WM_SETFOCUS:
        return EditSetFocus();
    case WM_KILLFOCUS:
        return EditKillFocus();
    case WM_KEYDOWN:
        return EditKeyDown(wparam);
    case WM_CHAR:
        return EditChar(wparam);
    case WM_LBUTTONDOWN:
        return EditButtonDown(wparam, lparam, false);
    case WM_LBUTTONDBLCLK:
        return EditButtonDown(wparam, lparam, true);
    case WM_MOUSEMOVE:
        return EditMouseMove(wparam, lparam);
    case WM_LBUTTONUP:
        return EditButtonUp();
    case WM_CAPTURECHANGED:
        // Capture can be taken by another window in the middle of a drag. The button-up may then
        // never arrive here, so the drag ends now.
        StopTracking();
        return 0;
    case WM_TIMER:
        return EditTimer(wparam);
    case WM_CONTEXTMENU:
        return EditShowMenu(lparam);
    case WM_CUT:
    case WM_COPY:
    case WM_PASTE:
    case WM_CLEAR:
        return EditClipboardMessage(msg);
    case WM_UNDO:
    case EM_UNDO:
        return EditUndo();
    case EM_CANUNDO:
        return buffer_.CanUndo() ? TRUE : FALSE;
    case EM_EMPTYUNDOBUFFER:
        buffer_.ClearUndo();
        return 0;
    case EM_GETSEL:
        return EditGetSel(wparam, lparam);
    case EM_SETSEL:
        return EditSetSel(wparam, lparam);
    case EM_REPLACESEL:
        return EditReplaceSel(wparam, reinterpret_cast<LPCSTR>(lparam));
    case EM_SETLIMITTEXT:
        buffer_.SetMaxLength(SignedParam(wparam));
        return 0;
    case EM_GETLIMITTEXT:
        // No limit is reported as a very large number and not as 0, so a caller can compare
        // lengths with the result directly.
        return buffer_.MaxLength() > 0 ? buffer_.MaxLength() : 0x7FFFFFFE;
    case EM_SETREADONLY:
        SetReadOnly(wparam != 0);
        return TRUE;
    case EM_SETPASSWORDCHAR:
        SetPasswordChar(static_cast<char>(wparam));
        return 0;
    case EM_GETPASSWORDCHAR:
        // Without the cast a character above 127 would be returned as a negative number where char
        // is signed.
        return static_cast<unsigned char>(password_char_);
    case EM_GETMARGINS:
        return MakeLong(left_margin_, right_margin_);
    case EM_SETMARGINS:
        return EditSetMargins(wparam, lparam);
    case EM_GETMODIFY:
        return modified_ ? TRUE : FALSE;
    case EM_SETMODIFY:
        modified_ = wparam != 0;
        return 0;
    case EM_SCROLLCARET:
        Edited(false);
        return TRUE;
    case EM_POSFROMCHAR:
        return EditPosFromChar(wparam);
    case EM_CHARFROMPOS:
        return EditCharFromPos(lparam);
    case WM_SIZE:
    case WM_ENABLE:
        // A new width changes how far the text has to scroll, and the enabled state is part of the
        // look, so both need the full refresh but no change notification.
        Edited(false);
        return 0;
    default:
        return TWinControl::DefWndProc(msg, wparam, lparam);
    }
}

LRESULT TEdit::EditPaint(HDC given) {
    // A subclass that has drawn this paint itself keeps its look; what is still invalid stays
    // for the next pass.
    if (ControlState().Contains(csCustomPaint))
        return 0;
    const TRect client = EditClientRect();
    const dw::EditLook look = Look();
    const dw::EditPainter& painter = Painter();
    // A device context from the caller is drawn on as it is. BeginPaint is skipped, so the
    // window's invalid region stays untouched.
    if (given) {
        painter.Paint(*given, client, buffer_, look);
        return 0;
    }
    // BeginPaint marks the region as valid; without it WM_PAINT would keep coming back. EndPaint
    // follows even when no device context was obtained, which keeps the pair balanced.
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(Handle(), &ps);
    if (dc)
        painter.Paint(*dc, client, buffer_, look);
    EndPaint(Handle(), &ps);
    return 0;
}

// Text set by the program counts as unmodified. That is why Edited gets false, as true would set
// modified_ again, and why the notification is sent separately, and only if the text really
// differs. A change handler thus sees modified_ as false. A null pointer sets an empty text.
LRESULT TEdit::EditSetText(LPCSTR text) {
    const bool changed = buffer_.SetText(text ? text : "");
    modified_ = false;
    Edited(false);
    if (changed)
        NotifyChange();
    return TRUE;
}

LRESULT TEdit::EditGetText(WPARAM size, LPSTR out) const {
    if (out == nullptr || size == 0)
        return 0;
    // The size includes the terminating zero: with size 5 and the text "abcdefg", four characters
    // and the zero are written and 4 is returned. Size 0 has to be turned away above, because the
    // subtraction would wrap around.
    const size_t n = std::min(buffer_.Text().size(), static_cast<size_t>(size) - 1);
    std::memcpy(out, buffer_.Text().data(), n);
    out[n] = '\0';
    return static_cast<LRESULT>(n);
}

LRESULT TEdit::EditGetDlgCode() const {
    // Arrows and characters are claimed for editing, while Tab is not, so it stays free for moving
    // between controls.
    return DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL;
}

LRESULT TEdit::EditSetFocus() {
    // Set before Edited, which places the caret only while the edit has the focus. The caret is
    // created hidden and shown only after it has been placed, so it doesn't flash up at an old
    // position.
    has_focus_ = true;
    const HWND h = Handle();
    CreateCaret(h, 1, Painter().LineHeight());
    Edited(false);
    ShowCaret(h);
    if (const HWND parent = GetParent(h))
        SendMessageA(parent, WM_COMMAND,
                     static_cast<WORD>(GetWindowLongA(h, GWL_ID)) | (WPARAM{EN_SETFOCUS} << 16),
                     reinterpret_cast<LPARAM>(h));
    return 0;
}

LRESULT TEdit::EditKillFocus() {
    if (menu_)
        menu_->Close();
    // The selection stays in the buffer; with the flag cleared, the repaint requested below just
    // stops showing it. The caret is destroyed as well, since a message queue has only one and the
    // next focused window may create its own.
    has_focus_ = false;
    StopTracking();
    DestroyCaret();
    Invalidate();
    const HWND h = Handle();
    if (const HWND parent = GetParent(h))
        SendMessageA(parent, WM_COMMAND,
                     static_cast<WORD>(GetWindowLongA(h, GWL_ID)) | (WPARAM{EN_KILLFOCUS} << 16),
                     reinterpret_cast<LPARAM>(h));
    return 0;
}

// GetKeyState returns a negative value while the key is down. A key without an action ends here
// and isn't passed to the base class; typed characters arrive separately as WM_CHAR.
LRESULT TEdit::EditKeyDown(WPARAM vk) {
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const bool ctrl = GetKeyState(VK_CONTROL) < 0;
    if (const auto action = dw::KeyAction(static_cast<int>(vk), shift, ctrl))
        Act(*action);
    return 0;
}

LRESULT TEdit::EditChar(WPARAM wparam) {
    const auto c = static_cast<unsigned char>(wparam & 0xFF);
    // Control characters that stand for an action are tried before insertion, so they never end up
    // in the text.
    if (const auto action = dw::CharAction(c)) {
        Act(*action);
        return 0;
    }
    if (!dw::InsertsChar(c)) {
        // A single-line edit has no use for Enter and says so, as the Windows one does.
        if (c == dw::chars::kReturn)
            MessageBeep(0);
        return 0;
    }
    // A refused character leaves everything as it was, so there is only a beep and no change
    // notification.
    if (!buffer_.InsertChar(c)) {
        MessageBeep(0);
        return 0;
    }
    Edited(true);
    return 0;
}

LRESULT TEdit::EditButtonDown(WPARAM keys, LPARAM pos, bool double_click) {
    const HWND h = Handle();
    if (GetFocus() != h)
        ::SetFocus(h);
    // Taking the focus runs handlers of other controls, which may move the focus elsewhere or
    // destroy this window, so both are checked before going on.
    if (!HandleAllocated() || GetFocus() != h)
        return 0;
    const int at = Painter().PositionAt(buffer_, GET_X_LPARAM(pos), EditClientRect(), Look());
    // A double click selects the word and starts no drag, so moving the mouse with the button
    // still down leaves the word selected.
    if (double_click) {
        const auto [first, end] = buffer_.WordAt(at);
        buffer_.SetSel(first, end);
        StopTracking();
    } else {
        // With Shift the selection is extended to the click; without it the caret just moves
        // there. Capture then keeps the mouse moves coming when the pointer leaves the window.
        buffer_.MoveTo(at, (keys & MK_SHIFT) != 0);
        tracking_ = true;
        SetCapture(h);
    }
    Edited(false);
    return 0;
}

LRESULT TEdit::EditMouseMove(WPARAM keys, LPARAM pos) {
    if (!tracking_ || !(keys & MK_LBUTTON))
        return 0;
    const int x = GET_X_LPARAM(pos);
    buffer_.MoveTo(Painter().PositionAt(buffer_, x, EditClientRect(), Look()), true);
    // Held beside the box, the selection goes on growing a character at a time.
    const TRect f = dw::EditPainter::FormatRect(EditClientRect(), Look());
    // Right is exclusive: with a format rectangle from 2 to 98, x = 1 gives -1, x = 97 gives 0 and
    // x = 98 gives 1.
    const int direction = x < f.Left ? -1 : (x >= f.Right ? 1 : 0);
    // The timer is touched only when the direction changes. Setting it again on every move would
    // restart the interval, and it might not fire while the mouse keeps moving.
    if (direction != scroll_direction_) {
        scroll_direction_ = direction;
        if (direction != 0)
            SetTimer(Handle(), kScrollTimer, kScrollInterval);
        else
            KillTimer(Handle(), kScrollTimer);
    }
    Edited(false);
    return 0;
}

LRESULT TEdit::EditTimer(WPARAM id) {
    // A WM_TIMER already queued can still arrive after KillTimer, so a tick outside a drag is
    // dropped.
    if (id != kScrollTimer || !tracking_ || scroll_direction_ == 0)
        return 0;
    if (scroll_direction_ < 0)
        buffer_.MoveLeft(true);
    else
        buffer_.MoveRight(true);
    Edited(false);
    return 0;
}

// Can be called at any time, also twice in a row. It leaves the capture alone, since it also runs
// when the capture is already lost; EditButtonUp releases it.
void TEdit::StopTracking() {
    tracking_ = false;
    if (scroll_direction_ != 0 && HandleAllocated())
        KillTimer(Handle(), kScrollTimer);
    scroll_direction_ = 0;
}

LRESULT TEdit::EditButtonUp() {
    if (tracking_) {
        // Tracking ends before the release because ReleaseCapture sends WM_CAPTURECHANGED, which
        // calls StopTracking again and then finds nothing left to do.
        StopTracking();
        if (GetCapture() == Handle())
            ReleaseCapture();
    }
    return 0;
}

LRESULT TEdit::EditShowMenu(LPARAM pos) {
    const HWND h = Handle();
    if (GetFocus() != h)
        ::SetFocus(h);
    if (!HandleAllocated() || GetFocus() != h)
        return 0;
    POINT at{GET_X_LPARAM(pos), GET_Y_LPARAM(pos)};
    // A position of -1 means that the menu was asked for by keyboard. It then opens at the caret,
    // whose client coordinates have to be converted to screen ones.
    if (pos == -1) {
        at = Painter().CaretPos(buffer_, EditClientRect(), Look());
        ::ClientToScreen(h, &at);
    }
    const bool selected = buffer_.SelLength() > 0;
    const bool writable = !buffer_.ReadOnly();
    // A password edit offers neither Cut nor Copy, so the menu can't bring the hidden text to the
    // clipboard.
    const bool shown = password_char_ == 0;
    const bool clipboard = Clipboard().HasText();
    // Select All is offered only while some of the text is still unselected.
    const bool all = buffer_.Length() > 0 && buffer_.SelLength() < buffer_.Length();
    std::vector<dw::EditContextMenu::Item> items{
        {"&Undo", EM_UNDO, 0, 0, buffer_.CanUndo() && writable},
        {},
        {"Cu&t", WM_CUT, 0, 0, selected && writable && shown},
        {"&Copy", WM_COPY, 0, 0, selected && shown},
        {"&Paste", WM_PASTE, 0, 0, clipboard && writable},
        {"&Delete", WM_CLEAR, 0, 0, selected && writable},
        {},
        {"Select &All", EM_SETSEL, 0, -1, all},
    };
    // The menu object is kept after its first use, which also lets EditKillFocus close it.
    if (!menu_)
        menu_ = std::make_unique<dw::EditContextMenu>();
    menu_->Open(h, at, std::move(items));
    return 0;
}

LRESULT TEdit::EditClipboardMessage(UINT msg) {
    SystemClipboard clipboard;
    // The edit's text changes as a whole or not at all.
    try {
        return EditClipboardAction(msg, clipboard);
    } catch (const std::bad_alloc&) {
        throw std::runtime_error(dw::ClipboardMemoryMessage(clipboard.Size()));
    }
}

LRESULT TEdit::EditClipboardAction(UINT msg, dw::EditClipboard& clipboard) {
    switch (msg) {
    case WM_CUT:
        Edited(dw::Apply(buffer_, dw::EditAction::Cut, clipboard));
        break;
    case WM_COPY:
        dw::Apply(buffer_, dw::EditAction::Copy, clipboard);
        break;
    case WM_PASTE:
        Edited(dw::Apply(buffer_, dw::EditAction::Paste, clipboard));
        break;
    case WM_CLEAR:
        Edited(!buffer_.ReadOnly() && buffer_.ReplaceSelection({}, true));
        break;
    default:
        break;
    }
    return 0;
}

LRESULT TEdit::EditUndo() {
    // Taken before the undo, since Undo may alter what CanUndo returns. The result tells whether
    // an undo was possible, while Edited learns whether the text changed.
    const bool could = buffer_.CanUndo() && !buffer_.ReadOnly();
    Edited(buffer_.Undo());
    return could ? TRUE : FALSE;
}

// Either pointer may be null. They receive the full positions, while the packed result is capped
// at 16 bits for each: a selection from 70000 to 70005 is stored exactly but returned as
// 0xFFFFFFFF.
LRESULT TEdit::EditGetSel(WPARAM start, LPARAM end) const {
    const int s = buffer_.SelStart();
    const int e = s + buffer_.SelLength();
    if (auto* p = reinterpret_cast<DWORD*>(start))
        *p = static_cast<DWORD>(s);
    if (auto* p = reinterpret_cast<DWORD*>(end))
        *p = static_cast<DWORD>(e);
    return MakeLong(std::min(s, 0xFFFF), std::min(e, 0xFFFF));
}

LRESULT TEdit::EditSetSel(WPARAM start, LPARAM end) {
    // Both ends stay signed so that negative values reach SetSel; the menu's Select All sends 0
    // and -1.
    buffer_.SetSel(SignedParam(start), static_cast<int>(end));
    Edited(false);
    return 0;
}

LRESULT TEdit::EditReplaceSel(WPARAM can_undo, LPCSTR text) {
    Edited(buffer_.ReplaceSelection(text ? text : "", can_undo != 0));
    return 0;
}

LRESULT TEdit::EditSetMargins(WPARAM which, LPARAM margins) {
    // Only the sides named in the flags change. With both flags, 0x00050003 sets left to 3 and
    // right to 5, while EC_USEFONTINFO in the low word sets each named side to 1.
    const bool font_info = LOWORD(static_cast<uintptr_t>(margins)) == EC_USEFONTINFO;
    if (which & EC_LEFTMARGIN)
        left_margin_ = font_info ? 1 : LOWORD(static_cast<uintptr_t>(margins));
    if (which & EC_RIGHTMARGIN)
        right_margin_ = font_info ? 1 : HIWORD(static_cast<uintptr_t>(margins));
    Edited(false);
    return 0;
}

LRESULT TEdit::EditPosFromChar(WPARAM index) {
    const dw::EditPainter& painter = Painter();
    const TRect f = dw::EditPainter::FormatRect(EditClientRect(), Look());
    const int x = f.Left + buffer_.XFromPosition(SignedParam(index), painter.Measure(buffer_)) -
                  buffer_.ScrollX();
    return MakeLong(x, f.Top);
}

LRESULT TEdit::EditCharFromPos(LPARAM pos) {
    // Only x counts in a single line, and the high word, the line number, is 0.
    return MakeLong(Painter().PositionAt(buffer_, GET_X_LPARAM(pos), EditClientRect(), Look()), 0);
}

/*
 * The edit's property setters, window styles, and the messages it answers ahead of TWinControl.
 * Text and selection live in buffer_; most setters change it and then call Edited, which brings
 * the caret and the drawing up to date and reports a changed text. Clipboard and undo requests are
 * sent as window messages while a handle exists, so a subclass can see them first, and otherwise
 * call the edit's handlers directly. OnChange is raised by Change, reached through CN_COMMAND or,
 * without a window, straight from SetTextValue.
 */
#include "platform/controls/edit.h"

#include "platform/controls/edit_context_menu.h"
#include "platform/system/property.h"
#include "platform/winapi/window.h"

TEdit::TEdit(TComponent* owner) : TWinControl(owner) {
    SetBounds(0, 0, 121, 21);
    // These three settings must agree with the defaults in StaticClass: TabStop true, ParentColor
    // false, Cursor crIBeam.
    SetTabStop(true);
    SetParentColor(false);
    SetCursor(crIBeam);
}

TEdit::~TEdit() {
    // The menu's window goes first, while the edit it posts to still exists.
    menu_.reset();
}

void TEdit::Change() {
    OnChange(this);
}

void TEdit::CreateParams(TCreateParams& p) {
    TWinControl::CreateParams(p);
    // The base fills the parameters first; the edit only adds bits to them.
    p.Style |= ES_AUTOHSCROLL;
    if (buffer_.ReadOnly())
        p.Style |= ES_READONLY;
    if (password_char_ != 0)
        p.Style |= ES_PASSWORD;
    if (char_case_ == ecUpperCase)
        p.Style |= ES_UPPERCASE;
    else if (char_case_ == ecLowerCase)
        p.Style |= ES_LOWERCASE;
    if (border_style_ == bsSingle && Ctl3D())
        p.ExStyle |= WS_EX_CLIENTEDGE;
}

void TEdit::UpdateFrame() {
    if (HandleAllocated()) {
        const HWND h = Handle();
        LONG ex = GetWindowLongA(h, GWL_EXSTYLE) & ~static_cast<LONG>(WS_EX_CLIENTEDGE);
        if (border_style_ == bsSingle && Ctl3D())
            ex |= WS_EX_CLIENTEDGE;
        // The frame is rebuilt only when the edge bit really changes. With bsNone, for example,
        // switching Ctl3D gives the same value and nothing is recreated.
        if (ex != GetWindowLongA(h, GWL_EXSTYLE)) {
            SetWindowLongA(h, GWL_EXSTYLE, ex);
            RecreateFrame();
        }
    }
    // Needed even when the extended style stays the same: going from a flat bsSingle to bsNone
    // leaves the edge bit clear, yet the text inset drops from 2 pixels to 0.
    Edited(false);
}

AnsiString TEdit::GetText() const {
    return buffer_.Text();
}

void TEdit::SetTextValue(const AnsiString& text) {
    if (HandleAllocated()) {
        // The edit's window procedure handles the write from here, so the method returns instead
        // of storing the text a second time.
        SetWindowTextA(Handle(), text.c_str());
        return;
    }
    if (buffer_.SetText(text)) {
        // Cleared before Change, so that an OnChange handler already reads the settled flag. A
        // text equal to the current one gets no notification.
        modified_ = false;
        Change();
    }
}

void TEdit::SetMaxLength(int v) {
    if (v == buffer_.MaxLength())
        return;
    buffer_.SetMaxLength(v);
}

void TEdit::SetReadOnly(bool v) {
    if (v == buffer_.ReadOnly())
        return;
    buffer_.SetReadOnly(v);
    Invalidate();
}

void TEdit::SetPasswordChar(char c) {
    if (c == password_char_)
        return;
    password_char_ = c;
    // The buffer learns only whether the text is masked; the character itself stays in
    // password_char_, where 0 means no masking.
    buffer_.SetPassword(c != 0);
    Edited(false);
}

void TEdit::SetCharCase(TEditCharCase v) {
    if (v == char_case_)
        return;
    char_case_ = v;
    buffer_.SetCase(v == ecUpperCase   ? dw::LetterCase::Upper
                    : v == ecLowerCase ? dw::LetterCase::Lower
                                       : dw::LetterCase::Normal);
    // The window takes the new case for the text it holds, as a recreated edit window would.
    const int start = buffer_.SelStart();
    const int length = buffer_.SelLength();
    // Writing the text back applies the new case to what is already there. The copy keeps the
    // argument independent of the buffer being rewritten.
    const bool changed = buffer_.SetText(std::string(buffer_.Text()));
    // A text write resets the selection, so the saved range goes back before Edited places the
    // caret.
    buffer_.SetSelection(start, length);
    Edited(changed);
}

void TEdit::SetBorderStyle(TBorderStyle v) {
    if (v == border_style_)
        return;
    // Stored before UpdateFrame, which works out the edge from this field.
    border_style_ = v;
    UpdateFrame();
}

void TEdit::SetSelStart(int v) {
    // Setting the start also clears the length, so a range needs SelStart first: 2 and then a
    // length of 3 asks for three characters from position 2, while the reverse order ends with
    // nothing selected.
    buffer_.SetSelection(v, 0);
    Edited(false);
}

void TEdit::SetSelLength(int v) {
    buffer_.SetSelection(buffer_.SelStart(), v);
    Edited(false);
}

void TEdit::SetSelText(const AnsiString& text) {
    // ReplaceSelection reports whether the text changed, and Edited tells the parent only in that
    // case.
    Edited(buffer_.ReplaceSelection(text, false));
}

void TEdit::SelectAll() {
    buffer_.SelectAll();
    Edited(false);
}

void TEdit::ClearSelection() {
    if (HandleAllocated())
        SendMessageA(Handle(), WM_CLEAR, 0, 0);
    else
        EditClipboardMessage(WM_CLEAR);
}

void TEdit::CopyToClipboard() {
    if (HandleAllocated())
        SendMessageA(Handle(), WM_COPY, 0, 0);
    else
        EditClipboardMessage(WM_COPY);
}

void TEdit::CutToClipboard() {
    if (HandleAllocated())
        SendMessageA(Handle(), WM_CUT, 0, 0);
    else
        EditClipboardMessage(WM_CUT);
}

void TEdit::PasteFromClipboard() {
    if (HandleAllocated())
        SendMessageA(Handle(), WM_PASTE, 0, 0);
    else
        EditClipboardMessage(WM_PASTE);
}

void TEdit::Undo() {
    if (HandleAllocated())
        SendMessageA(Handle(), EM_UNDO, 0, 0);
    else
        EditUndo();
}

const dw::EditContextMenu* TEdit::ContextMenu() const {
    // The menu object can exist while closed, so the pointer alone does not prove it is open. The
    // edit keeps ownership of what it returns.
    return menu_ && menu_->IsOpen() ? menu_.get() : nullptr;
}

void TEdit::CMEnter(TMessage& m) {
    // Entered by the keyboard or by code, the whole text is selected; a press places the caret.
    if (auto_select_ && !ControlState().Contains(csLButtonDown))
        SelectAll();
    TWinControl::CMEnter(m);
}

void TEdit::CNCommand(TMessage& m) {
    // The high word carries the notification code; codes other than EN_CHANGE are ignored.
    if (HIWORD(m.WParam) == EN_CHANGE)
        Change();
}

void TEdit::CMFontChanged(TMessage& m) {
    if (has_focus_ && HandleAllocated()) {
        // A system caret keeps the height it was created with, so a new one is made at the new
        // font's line height. It starts hidden and has to be shown. Without the focus there is no
        // caret to replace.
        DestroyCaret();
        CreateCaret(Handle(), 1, Painter().LineHeight());
        ShowCaret(Handle());
    }
    Edited(false);
    TWinControl::WndProc(m);
}

void TEdit::CMCtl3DChanged(TMessage&) {
    UpdateFrame();
}

void TEdit::MouseMessage(TMessage& m) {
    // The edit window acts on a press (focus, caret) before the control's mouse events run,
    // and a press that brings the focus must not select the whole text.
    if (m.Msg == WM_LBUTTONDOWN || m.Msg == WM_LBUTTONDBLCLK)
        IncludeControlState(csLButtonDown);
    DefaultHandler(m);
    TWinControl::WndProc(m);
}

void TEdit::WndProc(TMessage& m) {
    // The mouse and font handlers pass their message on to TWinControl themselves, while
    // CN_COMMAND and CM_CTL3DCHANGED end here. CMEnter needs no case because it overrides a
    // virtual method.
    switch (m.Msg) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
        MouseMessage(m);
        break;
    case CN_COMMAND:
        CNCommand(m);
        break;
    case CM_FONTCHANGED:
        CMFontChanged(m);
        break;
    case CM_CTL3DCHANGED:
        CMCtl3DChanged(m);
        break;
    default:
        TWinControl::WndProc(m);
    }
}

const dw::ClassInfo& TEdit::StaticClass() {
    using C = TEdit;
    // Built on the first call and shared afterwards. A default listed here has to match the field
    // initialisers and the constructor, so change them together.
    static const dw::ClassInfo info{
        "TEdit",
        &TWinControl::StaticClass(),
        {
            dw::IntProperty<C>(
                "MaxLength", [](const C& c) { return c.MaxLength(); },
                [](C& c, int v) { c.SetMaxLength(v); }, 0),
            dw::BoolProperty<C>(
                "ReadOnly", [](const C& c) { return c.ReadOnly(); },
                [](C& c, bool v) { c.SetReadOnly(v); }, false),
            dw::StringProperty<C>(
                "PasswordChar",
                [](const C& c) {
                    // No masking is written as an empty string, not as a string holding a zero
                    // character. Reading takes the first character only: "*" and "*ab" both give
                    // '*', and an empty string gives 0.
                    return c.PasswordChar() ? std::string(1, c.PasswordChar()) : std::string();
                },
                [](C& c, const std::string& v) { c.SetPasswordChar(v.empty() ? '\0' : v[0]); }),
            dw::EnumProperty<C, TEditCharCase>(
                "CharCase", [](const C& c) { return c.CharCase(); },
                [](C& c, TEditCharCase v) { c.SetCharCase(v); },
                {{"ecNormal", ecNormal},
                 {"ecUpperCase", ecUpperCase},
                 {"ecLowerCase", ecLowerCase}},
                ecNormal),
            dw::BoolProperty<C>(
                "AutoSelect", [](const C& c) { return c.AutoSelect(); },
                [](C& c, bool v) { c.SetAutoSelect(v); }, true),
            dw::EnumProperty<C, TBorderStyle>(
                "BorderStyle", [](const C& c) { return c.BorderStyle(); },
                [](C& c, TBorderStyle v) { c.SetBorderStyle(v); },
                {{"bsNone", bsNone}, {"bsSingle", bsSingle}}, bsSingle),
            dw::BoolProperty<C>(
                "TabStop", [](const C& c) { return c.TabStop(); },
                [](C& c, bool v) { c.SetTabStop(v); }, true),
            dw::ColorProperty<C>(
                "Color", [](const C& c) { return c.Color(); },
                [](C& c, TColor v) { c.SetColor(v); }, clWindow),
            dw::BoolProperty<C>(
                "ParentColor", [](const C& c) { return c.ParentColor(); },
                [](C& c, bool v) { c.SetParentColor(v); }, false),
            dw::IntProperty<C>(
                "Cursor", [](const C& c) { return c.Cursor(); },
                [](C& c, int v) { c.SetCursor(v); }, crIBeam),
            dw::EventProperty<C, TNotifyEvent>("OnChange",
                                               [](C& c, const TNotifyEvent& e) { c.OnChange = e; }),
        },
        {},
        [](TComponent* owner) -> TComponent* { return new TEdit(owner); }};
    return info;
}

const dw::ClassInfo& TEdit::ClassType() const {
    return StaticClass();
}

#pragma once

#include <memory>

#include "platform/controls/edit_buffer.h"
#include "platform/controls/edit_keys.h"
#include "platform/controls/edit_painter.h"
#include "platform/controls/win_control.h"

namespace dw {
class EditContextMenu;
}

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

// The single-line edit control. Its window's own behaviour (caret, selection, keys, mouse,
// clipboard, undo, the context menu and the EM_ messages) is the edit window procedure, run
// from DefWndProc, so a subclass that handles a message first (WM_CHAR, WM_PASTE) sees it before
// the edit does. Every change of the text reaches the parent as EN_CHANGE, comes back as
// CN_COMMAND and calls Change, which raises OnChange.
//
// The edit draws its text from the client area's top left, inside the border's inset (1 pixel
// inside the 3-D edge, 2 inside the flat frame, none without a border) and the margins; the
// default margins are 1 pixel on either side, as EC_USEFONTINFO gives here. A text write puts the
// caret at the start with nothing selected, as WM_SETTEXT does.
class TEdit : public TWinControl {
public:
    explicit TEdit(TComponent* owner);
    ~TEdit() override;

    const dw::ClassInfo& ClassType() const override;
    static const dw::ClassInfo& StaticClass();

    int MaxLength() const { return buffer_.MaxLength(); }
    void SetMaxLength(int v);
    bool ReadOnly() const { return buffer_.ReadOnly(); }
    void SetReadOnly(bool v);
    char PasswordChar() const { return password_char_; }
    void SetPasswordChar(char c);
    TEditCharCase CharCase() const { return char_case_; }
    void SetCharCase(TEditCharCase v);
    bool AutoSelect() const { return auto_select_; }
    void SetAutoSelect(bool v) { auto_select_ = v; }
    TBorderStyle BorderStyle() const { return border_style_; }
    void SetBorderStyle(TBorderStyle v);
    bool Modified() const { return modified_; }
    void SetModified(bool v) { modified_ = v; }

    int SelStart() const { return buffer_.SelStart(); }
    void SetSelStart(int v);
    int SelLength() const { return buffer_.SelLength(); }
    void SetSelLength(int v);
    AnsiString SelText() const { return buffer_.SelText(); }
    // Replaces the selection; the replacement cannot be undone.
    void SetSelText(const AnsiString& text);
    void SelectAll();
    void ClearSelection();
    void CopyToClipboard();
    void CutToClipboard();
    void PasteFromClipboard();
    bool CanUndo() const { return buffer_.CanUndo(); }
    void Undo();
    void ClearUndo() { buffer_.ClearUndo(); }

    // The popup menu, while it is open; for whoever needs to see it.
    const dw::EditContextMenu* ContextMenu() const;

    void WndProc(TMessage& message) override;

    TNotifyEvent OnChange;

protected:
    virtual void Change();
    void CreateParams(TCreateParams& params) override;
    LRESULT DefWndProc(UINT msg, WPARAM wparam, LPARAM lparam) override;
    AnsiString GetText() const override;
    void SetTextValue(const AnsiString& text) override;
    void CMEnter(TMessage& message) override;
    void CNCommand(TMessage& message);
    void CMFontChanged(TMessage& message);
    void CMCtl3DChanged(TMessage& message);
    void MouseMessage(TMessage& message);

private:
    // The edit window procedure's handlers (edit_window.cpp).
    LRESULT EditPaint(HDC given);
    LRESULT EditSetText(LPCSTR text);
    LRESULT EditGetText(WPARAM size, LPSTR out) const;
    LRESULT EditGetDlgCode() const;
    LRESULT EditSetFocus();
    LRESULT EditKillFocus();
    LRESULT EditKeyDown(WPARAM vk);
    LRESULT EditChar(WPARAM wparam);
    LRESULT EditButtonDown(WPARAM keys, LPARAM pos, bool double_click);
    LRESULT EditMouseMove(WPARAM keys, LPARAM pos);
    LRESULT EditButtonUp();
    LRESULT EditTimer(WPARAM id);
    void StopTracking();
    LRESULT EditShowMenu(LPARAM pos);
    LRESULT EditClipboardMessage(UINT msg);
    LRESULT EditClipboardAction(UINT msg, dw::EditClipboard& clipboard);
    LRESULT EditUndo();
    LRESULT EditGetSel(WPARAM start, LPARAM end) const;
    LRESULT EditSetSel(WPARAM start, LPARAM end);
    LRESULT EditReplaceSel(WPARAM can_undo, LPCSTR text);
    LRESULT EditSetMargins(WPARAM which, LPARAM margins);
    LRESULT EditPosFromChar(WPARAM index);
    LRESULT EditCharFromPos(LPARAM pos);

    dw::EditLook Look() const;
    TRect EditClientRect() const;
    // Brings the painter up to the font and password character before it measures.
    const dw::EditPainter& Painter();
    // After the caret, selection or text moved: scroll the caret into view, place the system
    // caret, repaint, and when the text changed, tell the parent. The notification comes last,
    // since its handler may write the text again or free the edit.
    void Edited(bool text_changed);
    void NotifyChange();
    void Act(dw::EditAction action);
    void UpdateFrame();

    dw::EditBuffer buffer_;
    dw::EditPainter painter_;
    std::unique_ptr<dw::EditContextMenu> menu_;
    char password_char_ = 0;
    TEditCharCase char_case_ = ecNormal;
    bool auto_select_ = true;
    TBorderStyle border_style_ = bsSingle;
    bool modified_ = false;
    int left_margin_ = 1;
    int right_margin_ = 1;
    bool has_focus_ = false;
    bool tracking_ = false;
    // While a drag is held left (-1) or right (1) of the box, a timer extends the selection.
    int scroll_direction_ = 0;
    static constexpr UINT_PTR kScrollTimer = 1;
    static constexpr UINT kScrollInterval = 100;
};

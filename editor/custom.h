#pragma once

#include <functional>

#include "controls/hyperlink/hyperlink_label.h"
#include "controls/movepanel/movable_panel.h"
#include "controls/numedit/umedit.h"
#include "editor/pattern_history.h"
#include "editor/pattern_text.h"
#include "platform/captionbutton/caption_button.h"
#include "platform/controls/form.h"
#include "platform/controls/group_box.h"
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/controls/shape.h"
#include "platform/controls/speed_button.h"

// The main window: the 5 x 8 cell grid, the decimal, hexadecimal and binary edit of each row,
// the five whole-pattern operations, and the about panel that the title-bar button slides in.
// Its controls come from its stored layout.
class Tcustom : public TForm {
public:
    TGroupBox* GroupBox1 = nullptr;
    TPanel* Panel1 = nullptr;
    TShape* Shape1 = nullptr;
    TShape* Shape2 = nullptr;
    TShape* Shape3 = nullptr;
    TShape* Shape4 = nullptr;
    TShape* Shape5 = nullptr;
    TShape* Shape6 = nullptr;
    TShape* Shape7 = nullptr;
    TShape* Shape8 = nullptr;
    TShape* Shape9 = nullptr;
    TShape* Shape10 = nullptr;
    TShape* Shape11 = nullptr;
    TShape* Shape12 = nullptr;
    TShape* Shape13 = nullptr;
    TShape* Shape14 = nullptr;
    TShape* Shape15 = nullptr;
    TShape* Shape16 = nullptr;
    TShape* Shape17 = nullptr;
    TShape* Shape18 = nullptr;
    TShape* Shape19 = nullptr;
    TShape* Shape20 = nullptr;
    TShape* Shape21 = nullptr;
    TShape* Shape22 = nullptr;
    TShape* Shape23 = nullptr;
    TShape* Shape24 = nullptr;
    TShape* Shape25 = nullptr;
    TShape* Shape26 = nullptr;
    TShape* Shape27 = nullptr;
    TShape* Shape28 = nullptr;
    TShape* Shape29 = nullptr;
    TShape* Shape30 = nullptr;
    TShape* Shape31 = nullptr;
    TShape* Shape32 = nullptr;
    TShape* Shape33 = nullptr;
    TShape* Shape34 = nullptr;
    TShape* Shape35 = nullptr;
    TShape* Shape36 = nullptr;
    TShape* Shape37 = nullptr;
    TShape* Shape38 = nullptr;
    TShape* Shape39 = nullptr;
    TShape* Shape40 = nullptr;
    TumNumberEdit* dec1 = nullptr;
    TumNumberEdit* hex1 = nullptr;
    TumNumberEdit* bin1 = nullptr;
    TumNumberEdit* dec2 = nullptr;
    TumNumberEdit* hex2 = nullptr;
    TumNumberEdit* bin2 = nullptr;
    TumNumberEdit* dec3 = nullptr;
    TumNumberEdit* hex3 = nullptr;
    TumNumberEdit* bin3 = nullptr;
    TumNumberEdit* dec4 = nullptr;
    TumNumberEdit* hex4 = nullptr;
    TumNumberEdit* bin4 = nullptr;
    TumNumberEdit* dec5 = nullptr;
    TumNumberEdit* hex5 = nullptr;
    TumNumberEdit* bin5 = nullptr;
    TumNumberEdit* dec6 = nullptr;
    TumNumberEdit* hex6 = nullptr;
    TumNumberEdit* bin6 = nullptr;
    TumNumberEdit* dec7 = nullptr;
    TumNumberEdit* hex7 = nullptr;
    TumNumberEdit* bin7 = nullptr;
    TumNumberEdit* dec8 = nullptr;
    TumNumberEdit* hex8 = nullptr;
    TumNumberEdit* bin8 = nullptr;
    TSpeedButton* SpeedButton1 = nullptr;
    TSpeedButton* SpeedButton2 = nullptr;
    TSpeedButton* SpeedButton3 = nullptr;
    TSpeedButton* SpeedButton4 = nullptr;
    TSpeedButton* SpeedButton5 = nullptr;
    TShape* shp = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TCaptionButton* CaptionButton1 = nullptr;
    TantMovablePanel* mov1 = nullptr;
    THyperlinkLabel* HyperlinkLabel1 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label5 = nullptr;

    void Shape1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Shape2MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Shape3MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Shape4MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Shape5MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Shape6MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Shape7MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Shape8MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Shape9MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Shape10MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Shape11MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Shape12MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Shape13MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Shape14MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Shape15MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Shape16MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Shape17MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Shape18MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Shape19MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Shape20MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Shape21MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Shape22MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Shape23MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Shape24MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Shape25MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Shape26MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Shape27MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Shape28MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Shape29MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Shape30MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Shape31MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Shape32MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Shape33MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Shape34MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Shape35MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Shape36MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Shape37MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Shape38MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Shape39MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Shape40MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void dec1Change(TObject* Sender);
    void dec2Change(TObject* Sender);
    void dec3Change(TObject* Sender);
    void dec4Change(TObject* Sender);
    void dec5Change(TObject* Sender);
    void dec6Change(TObject* Sender);
    void dec7Change(TObject* Sender);
    void dec8Change(TObject* Sender);
    void SpeedButton1Click(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void SpeedButton3Click(TObject* Sender);
    void SpeedButton4Click(TObject* Sender);
    void SpeedButton5Click(TObject* Sender);
    void CaptionButton1Click(TObject* Sender);
    void mov1Click(TObject* Sender);

    explicit Tcustom(TComponent* Owner);
    ~Tcustom() override;

    const dw::ClassInfo& ClassType() const override;
    static const dw::ClassInfo& StaticClass();
    std::any MethodAddress(const AnsiString& name) override;
    void WndProc(TMessage& message) override;

    // The pattern as source code on the clipboard: copying in a format makes it the one that
    // Ctrl+Shift+C uses (Arduino until another is chosen).
    void CopyPatternAs(pattern::TextFormat format);
    void CopyPattern() { CopyPatternAs(last_format_); }
    pattern::TextFormat LastPatternFormat() const { return last_format_; }
    // Reads a pattern from the clipboard's text into the rows as one step, or says in a message
    // box why there is none and changes nothing.
    void PastePattern();
    bool ClipboardHasText() const;

    // Every change of the rows' values is a step: a cell press, an operation, a paste of a
    // pattern, a typed or pasted change of a decimal edit.
    void UndoPattern();
    void RedoPattern();
    bool CanUndoPattern() const { return history_.CanUndo(); }
    bool CanRedoPattern() const { return history_.CanRedo(); }

private:
    // Row N (1 to 8) as its three edits, and cell K (1 to 40).
    TumNumberEdit* Dec(int row) const;
    TumNumberEdit* Hex(int row) const;
    TumNumberEdit* Bin(int row) const;
    TShape* Cell(int k) const;
    void ToggleCell(int k);
    void RecolourRow(int row);
    void WriteRowText(int row, int value);

    pattern::Rows CurrentRows() const;
    // Sets every row as the operations do: the decimal edit's value, then the row's texts.
    void SetRows(const pattern::Rows& rows);
    // Runs `body`; when it is the outermost step and `recorded`, the change of the rows that it
    // made is one step of the history. A change typed into the Dec edit of `typed_row` joins
    // the step of the keystrokes before it in that edit, if nothing came between.
    void RunStep(bool recorded, const std::function<void()>& body, int typed_row = 0);
    // The row whose Dec edit `sender` is, when a keystroke in it made the change; else 0.
    int TypedRow(TObject* sender) const;
    // As after typing: the caret at the end of the focused edit's text, nothing selected.
    void PutCaretAtEnd();
    void FocusMoved(TWinControl* control) override;
    void CMChildKey(TMessage& m);
    // The pattern's commands at the end of the window menu.
    void AppendPatternMenu();
    void WMInitMenuPopup(TMessage& m);
    void WMSysCommand(TMessage& m);

    pattern::History history_;
    // The rows as the last step left them: a typed change is seen only once it is made.
    pattern::Rows known_{};
    int step_depth_ = 0;
    // The row of the step that keystrokes in its Dec edit made, while the next may join it.
    int typing_row_ = 0;
    // The control that the last key went down in, unless it was one of the window's keys, a
    // paste or a cut.
    TWinControl* keystroke_in_ = nullptr;
    pattern::TextFormat last_format_ = pattern::TextFormat::Arduino;
    HMENU formats_menu_ = nullptr; // owned by the window menu
};

extern Tcustom* custom;

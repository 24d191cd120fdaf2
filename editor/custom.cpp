/*
 * The main window: a grid of cells whose rows are also shown as decimal, hexadecimal and binary
 * numbers. The decimal edit holds a row's value; changing its text runs a handler that recolours
 * the row's cells, while the other two texts are written by WriteRowText. Handlers named in the
 * stored layout are bound by MethodAddress and run inside RunStep, which compares the rows before
 * and after and records the difference for undo. Paste, undo and redo take the same way through
 * RunStep, so whatever alters the pattern should go through it too.
 */
#include "editor/custom.h"

#include <any>
#include <functional>
#include <tuple>
#include <utility>

#include "platform/controls/application.h"
#include "platform/controls/clipboard.h"
#include "platform/streaming/class_list.h"
#include "platform/system/property.h"
#include "platform/winapi/virtual_keys.h"
#include "platform/winapi/window.h"

extern const unsigned char custom_dfm[];
extern const unsigned long custom_dfm_size;

Tcustom* custom = nullptr;

namespace {

// The grid: 8 rows of 5 cells, cell K (1 to 40) counted row by row from the top left.
constexpr int kRows = 8;
static_assert(std::tuple_size_v<pattern::Rows> == kRows, "a pattern holds one value per row");
constexpr int kColumns = 5;
constexpr int kCells = kRows * kColumns;
// A row's leftmost cell is worth 16, each next one half as much, the rightmost 1.
constexpr int kLeftmostWeight = 1 << (kColumns - 1);
// The value of a row whose cells are all lit.
constexpr int kFullRow = (1 << kColumns) - 1;
// The colour of a cell that is not lit, a light blue; a lit one is black.
constexpr TColor kUnlit = 0xFF8080;

// Row and column both count from 1: row 2, column 3 is 5 + 3 = cell 8.
int CellOf(int row, int column) {
    return (row - 1) * kColumns + column;
}

// The control classes ReadStoredForm may meet in the layout. A layout that uses a further class
// needs it added here.
const dw::ClassList& LayoutClasses() {
    static const dw::ClassList classes = [] {
        dw::ClassList list;
        for (const dw::ClassInfo* info :
             {&TGroupBox::StaticClass(), &TPanel::StaticClass(), &TShape::StaticClass(),
              &TumNumberEdit::StaticClass(), &TSpeedButton::StaticClass(), &TLabel::StaticClass(),
              &TantMovablePanel::StaticClass(), &THyperlinkLabel::StaticClass(),
              &TCaptionButton::StaticClass()})
            list.Add(*info);
        return list;
    }();
    return classes;
}

} // namespace

Tcustom::Tcustom(TComponent* Owner) : TForm(Owner) {
    // Passed with its explicit size, so zero bytes inside the binary layout do not cut it short.
    // Reading it creates the controls and fills the member pointers that the lines below rely on.
    ReadStoredForm(std::string_view(reinterpret_cast<const char*>(custom_dfm), custom_dfm_size),
                   LayoutClasses());
    // Taken once the stored values are in place, so they are the state the first step is compared
    // with.
    known_ = CurrentRows();
    AppendPatternMenu();
}

Tcustom::~Tcustom() = default;

// `row` runs from 1 to 8 and is not checked. The array is made anew on each call, so it holds the
// members' present values, which are set while the form is read.
TumNumberEdit* Tcustom::Dec(int row) const {
    TumNumberEdit* const edits[] = {dec1, dec2, dec3, dec4, dec5, dec6, dec7, dec8};
    return edits[row - 1];
}

TumNumberEdit* Tcustom::Hex(int row) const {
    TumNumberEdit* const edits[] = {hex1, hex2, hex3, hex4, hex5, hex6, hex7, hex8};
    return edits[row - 1];
}

TumNumberEdit* Tcustom::Bin(int row) const {
    TumNumberEdit* const edits[] = {bin1, bin2, bin3, bin4, bin5, bin6, bin7, bin8};
    return edits[row - 1];
}

// `k` runs from 1 to 40, row by row from the top left, and is not checked.
TShape* Tcustom::Cell(int k) const {
    TShape* const cells[] = {
        Shape1,  Shape2,  Shape3,  Shape4,  Shape5,  Shape6,  Shape7,  Shape8,  Shape9,  Shape10,
        Shape11, Shape12, Shape13, Shape14, Shape15, Shape16, Shape17, Shape18, Shape19, Shape20,
        Shape21, Shape22, Shape23, Shape24, Shape25, Shape26, Shape27, Shape28, Shape29, Shape30,
        Shape31, Shape32, Shape33, Shape34, Shape35, Shape36, Shape37, Shape38, Shape39, Shape40};
    return cells[k - 1];
}

// The buffer fits 32 binary digits and the terminator. For 21 the texts are "15" and "10101". The
// decimal edit is not touched, so callers pass the value it holds.
void Tcustom::WriteRowText(int row, int value) {
    char text[33];
    Hex(row)->SetText(itoa(value, text, 16));
    Bin(row)->SetText(itoa(value, text, 2));
}

// Finds row and weight from the cell number: for cell 8, 7 / 5 + 1 gives row 2, and 16 >> (7 % 5)
// gives weight 4.
void Tcustom::ToggleCell(int k) {
    const int row = (k - 1) / kColumns + 1;
    const int weight = kLeftmostWeight >> ((k - 1) % kColumns);
    const int working = Dec(row)->Value();
    TShape* cell = Cell(k);
    int value;
    // The colour decides the direction. As long as it agrees with the bit in the row's value,
    // adding or subtracting the weight changes that bit alone: 21 (10101) without its middle cell
    // is 17 (10001).
    if (cell->Brush()->Color() == kUnlit) {
        cell->Brush()->SetColor(clBlack);
        value = working + weight;
    } else {
        cell->Brush()->SetColor(kUnlit);
        value = working - weight;
    }
    // When this changes the text, the row's change handler recolours all five cells from the
    // stored value.
    Dec(row)->SetValue(value);
    // A negative sum is stored as 0; the row shows what the edit holds, so all three agree.
    WriteRowText(row, Dec(row)->Value());
}

// Walks from the right, where the bit is 1, to the left, where it is 16: 18 (10010) lights columns
// 1 and 4. Higher bits have no cell, so 37 looks like 5.
void Tcustom::RecolourRow(int row) {
    const int value = Dec(row)->Value();
    for (int column = kColumns, bit = 1; column >= 1; --column, bit <<= 1)
        Cell(CellOf(row, column))->Brush()->SetColor((value & bit) ? clBlack : kUnlit);
}

// Reads the decimal edits, which hold the pattern. A row whose edit pointer is still null counts
// as 0.
pattern::Rows Tcustom::CurrentRows() const {
    pattern::Rows rows{};
    for (int row = 1; row <= kRows; ++row)
        if (TumNumberEdit* dec = Dec(row))
            rows[row - 1] = dec->Value();
    return rows;
}

// Sets no colours itself: a decimal text that changes runs the row's change handler, which does
// so.
void Tcustom::SetRows(const pattern::Rows& rows) {
    for (int row = 1; row <= kRows; ++row) {
        // SetValue stores a negative value as 0; one that came as pasted text goes back as text.
        if (rows[row - 1] < 0)
            Dec(row)->SetText(IntToStr(rows[row - 1]));
        else
            Dec(row)->SetValue(rows[row - 1]);
        WriteRowText(row, Dec(row)->Value());
    }
}

// Runs `body` as one step of the history. Steps nest, because a handler that sets a decimal edit
// triggers that edit's own bound handler; just the outermost one compares and records, so clearing
// eight rows makes one entry. `typed_row` is the row being typed in, or 0.
void Tcustom::RunStep(bool recorded, const std::function<void()>& body, int typed_row) {
    const bool outermost = step_depth_ == 0;
    auto end = [&] {
        --step_depth_;
        if (!outermost)
            return;
        const pattern::Rows now = CurrentRows();
        // Undo and redo are not recorded themselves, but they end a run of typing, so the next key
        // starts an entry of its own.
        if (!recorded) {
            typing_row_ = 0;
        } else if (now != known_) {
            // Typing on in the same row extends the last entry: "1" and then "12" in row 3 are
            // undone together. When the history reports that it kept nothing, the run ends and the
            // next key is recorded afresh.
            const bool joined = typed_row != 0 && typed_row == typing_row_;
            const bool kept = joined ? history_.Extend(now) : history_.Record(known_, now);
            typing_row_ = kept ? typed_row : 0;
        }
        // Updated for unrecorded steps too, or the next step would be compared with rows from
        // before the undo.
        known_ = now;
    };
    ++step_depth_;
    try {
        // A body that throws still closes its step: the depth returns to its former value, and
        // what had changed by then is recorded.
        body();
    } catch (...) {
        end();
        throw;
    }
    end();
}

// The text is made from the decimal edits' values, whatever the hexadecimal and binary edits show.
void Tcustom::CopyPatternAs(pattern::TextFormat format) {
    last_format_ = format;
    Clipboard().SetAsText(pattern::Format(CurrentRows(), format));
}

bool Tcustom::ClipboardHasText() const {
    return Clipboard().HasText();
}

void Tcustom::PastePattern() {
    // Read as the desktop holds it, so that a minus sign U+2212 is no '?'.
    const std::string text = Clipboard().AsUtf8Text();
    if (text.empty()) {
        Application->MessageBox("The clipboard holds no text.", Application->Title());
        return;
    }
    // Parsed in full before an edit is touched, so a refused text leaves the pattern as it was.
    const pattern::ParseResult pasted = pattern::Parse(text);
    if (!pasted) {
        Application->MessageBox(pasted.refusal, Application->Title());
        return;
    }
    // All eight rows go in as one step, so a single undo takes the paste back.
    RunStep(true, [&] { SetRows(*pasted.rows); });
}

// Does nothing when the history has no earlier state. The rows are set as an unrecorded step, so
// going back does not add an entry.
void Tcustom::UndoPattern() {
    if (const std::optional<pattern::Rows> rows = history_.Undo()) {
        RunStep(false, [&] { SetRows(*rows); });
        PutCaretAtEnd();
    }
}

void Tcustom::RedoPattern() {
    if (const std::optional<pattern::Rows> rows = history_.Redo()) {
        RunStep(false, [&] { SetRows(*rows); });
        PutCaretAtEnd();
    }
}

// Moves the caret behind the new text of the active edit, so that typing goes on at its end.
// Nothing happens when the active control is no edit.
void Tcustom::PutCaretAtEnd() {
    if (auto* edit = dynamic_cast<TEdit*>(ActiveControl())) {
        edit->SetSelStart(static_cast<int>(edit->Text().size()));
        edit->SetSelLength(0);
    }
}

// Tells a typed change from one made by code: the sender must be both the control that got the
// last keystroke and the active one. A change to a decimal edit that follows from clicking a cell
// in another control therefore gives 0.
int Tcustom::TypedRow(TObject* sender) const {
    if (sender == nullptr || sender != keystroke_in_ || sender != ActiveControl())
        return 0;
    for (int row = 1; row <= kRows; ++row)
        if (Dec(row) == sender)
            return row;
    return 0;
}

void Tcustom::FocusMoved(TWinControl* control) {
    // Leaving the control ends the run of typing, so coming back to the same row starts a new
    // entry.
    if (control != ActiveControl())
        typing_row_ = 0;
    TForm::FocusMoved(control);
}

// The window's own keys, whichever control has the focus; the control never sees them.
void Tcustom::CMChildKey(TMessage& m) {
    // GetKeyState sets the top bit of its signed result while a key is down, which makes it
    // negative.
    const bool ctrl = GetKeyState(VK_CONTROL) < 0, shift = GetKeyState(VK_SHIFT) < 0;
    // Shift+Insert and Shift+Delete are the older keys for paste and cut. Like the Ctrl keys they
    // do not count as typing, so their changes are not joined to it.
    const bool clipboard_key = shift && (m.WParam == VK_INSERT || m.WParam == VK_DELETE);
    keystroke_in_ = ctrl || clipboard_key ? nullptr : reinterpret_cast<TWinControl*>(m.LParam);
    // AltGr arrives as Ctrl with Alt, so such keys are left alone; on many keyboards they write
    // characters.
    if (!ctrl || GetKeyState(VK_MENU) < 0)
        return;
    switch (m.WParam) {
    case 'C':
        // Plain Ctrl+C, and Ctrl+V below, stay with the focused control for its own text; with
        // Shift they act on the whole pattern.
        if (!shift)
            return;
        CopyPattern();
        break;
    case 'V':
        if (!shift)
            return;
        PastePattern();
        break;
    case 'Z':
        // Ctrl+Z undoes and Ctrl+Shift+Z redoes, as Ctrl+Y does.
        shift ? RedoPattern() : UndoPattern();
        break;
    case 'Y':
        if (shift)
            return;
        RedoPattern();
        break;
    default:
        return;
    }
    // Marks the key as used up. The returns above skip this, so their keys go on to the control.
    m.Result = 1;
}

void Tcustom::WndProc(TMessage& m) {
    switch (m.Msg) {
    case CM_CHILDKEY:
        CMChildKey(m);
        break;
    case WM_INITMENUPOPUP:
        // The inherited handling comes first, so that the states WMInitMenuPopup sets are the last
        // word before the menu shows.
        TForm::WndProc(m);
        WMInitMenuPopup(m);
        break;
    case WM_SYSCOMMAND:
        // Not passed on to TForm from here; WMSysCommand has the message to itself.
        WMSysCommand(m);
        break;
    default:
        TForm::WndProc(m);
    }
}

void Tcustom::CaptionButton1Click(TObject*) {
    mov1->DoMove();
}

void Tcustom::mov1Click(TObject*) {
    mov1->UndoMove();
}

// Clears the pattern. The cells are coloured directly as well, because an edit whose text is
// already "0" raises no change and so would not recolour its row.
void Tcustom::SpeedButton1Click(TObject*) {
    for (int k = 1; k <= kCells; ++k)
        Cell(k)->Brush()->SetColor(kUnlit);
    for (int row = 1; row <= kRows; ++row) {
        Dec(row)->SetValue(0);
        WriteRowText(row, 0);
    }
}

// Lights every cell: each row becomes 31, shown as "1f" and "11111".
void Tcustom::SpeedButton2Click(TObject*) {
    for (int k = 1; k <= kCells; ++k)
        Cell(k)->Brush()->SetColor(clBlack);
    for (int row = 1; row <= kRows; ++row) {
        Dec(row)->SetValue(kFullRow);
        WriteRowText(row, kFullRow);
    }
}

// Inverts each row as 31 - v, which flips the five bits of a value from 0 to 31: 21 (10101)
// becomes 10 (01010). A larger value gives a negative result, which SetValue stores as 0: 40 gives
// -9 and so 0.
void Tcustom::SpeedButton3Click(TObject*) {
    for (int row = 1; row <= kRows; ++row) {
        const int v = Dec(row)->Value();
        // Two's-complement wrap-around, without the undefined overflow of int.
        Dec(row)->SetValue(
            static_cast<int>(static_cast<unsigned>(kFullRow) - static_cast<unsigned>(v)));
    }
    // The texts come from what the edits hold now, after SetValue's clamping, not from the
    // computed numbers.
    for (int row = 1; row <= kRows; ++row)
        WriteRowText(row, Dec(row)->Value());
}

// Turns the pattern upside down by swapping rows 1 and 8, 2 and 7, 3 and 6, 4 and 5. The colours
// follow through the change handlers.
void Tcustom::SpeedButton4Click(TObject*) {
    for (int a = 1, b = kRows; a < b; ++a, --b) {
        const int t = Dec(a)->Value();
        Dec(a)->SetValue(Dec(b)->Value());
        Dec(b)->SetValue(t);
    }
    for (int row = 1; row <= kRows; ++row)
        WriteRowText(row, Dec(row)->Value());
}

// Mirrors the pattern left to right. It works on the cells' colours first, swapping columns 1 and
// 5, then 2 and 4, while column 3 stays, and then reads the rows' values back from them.
void Tcustom::SpeedButton5Click(TObject*) {
    for (int row = 1; row <= kRows; ++row) {
        for (int left = 1; left <= kColumns / 2; ++left) {
            TShape* l = Cell(CellOf(row, left));
            TShape* r = Cell(CellOf(row, kColumns + 1 - left));
            // The colour in transit waits in the hidden shape `shp`: the stored layout has that
            // shape for this swap alone, so the swap uses it rather than a local.
            shp->Brush()->SetColor(r->Brush()->Color());
            r->Brush()->SetColor(l->Brush()->Color());
            l->Brush()->SetColor(shp->Brush()->Color());
        }
    }
    // 18 (10010) comes back as 9 (01001). Bits without a cell are lost: 40 shows as 01000 and
    // becomes 2.
    for (int row = 1; row <= kRows; ++row) {
        int sum = 0;
        for (int column = 1, weight = kLeftmostWeight; column <= kColumns; ++column, weight >>= 1)
            if (Cell(CellOf(row, column))->Brush()->Color() == clBlack)
                sum += weight;
        // The sum has to be complete by now, since a changed text recolours the row from the new
        // value.
        Dec(row)->SetValue(sum);
        WriteRowText(row, sum);
    }
}

// One handler for each cell, differing in the cell number alone, which has to match the shape's
// place in Cell(). The mouse button and shift state are ignored, so any button that raises the
// event toggles the cell.
void Tcustom::Shape1MouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    ToggleCell(1);
}
void Tcustom::Shape2MouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    ToggleCell(2);
}
void Tcustom::Shape3MouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    ToggleCell(3);
}
void Tcustom::Shape4MouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    ToggleCell(4);
}
void Tcustom::Shape5MouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    ToggleCell(5);
}
void Tcustom::Shape6MouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    ToggleCell(6);
}
void Tcustom::Shape7MouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    ToggleCell(7);
}
void Tcustom::Shape8MouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    ToggleCell(8);
}
void Tcustom::Shape9MouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    ToggleCell(9);
}
void Tcustom::Shape10MouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    ToggleCell(10);
}
void Tcustom::Shape11MouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    ToggleCell(11);
}
void Tcustom::Shape12MouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    ToggleCell(12);
}
void Tcustom::Shape13MouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    ToggleCell(13);
}
void Tcustom::Shape14MouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    ToggleCell(14);
}
void Tcustom::Shape15MouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    ToggleCell(15);
}
void Tcustom::Shape16MouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    ToggleCell(16);
}
void Tcustom::Shape17MouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    ToggleCell(17);
}
void Tcustom::Shape18MouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    ToggleCell(18);
}
void Tcustom::Shape19MouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    ToggleCell(19);
}
void Tcustom::Shape20MouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    ToggleCell(20);
}
void Tcustom::Shape21MouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    ToggleCell(21);
}
void Tcustom::Shape22MouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    ToggleCell(22);
}
void Tcustom::Shape23MouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    ToggleCell(23);
}
void Tcustom::Shape24MouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    ToggleCell(24);
}
void Tcustom::Shape25MouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    ToggleCell(25);
}
void Tcustom::Shape26MouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    ToggleCell(26);
}
void Tcustom::Shape27MouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    ToggleCell(27);
}
void Tcustom::Shape28MouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    ToggleCell(28);
}
void Tcustom::Shape29MouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    ToggleCell(29);
}
void Tcustom::Shape30MouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    ToggleCell(30);
}
void Tcustom::Shape31MouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    ToggleCell(31);
}
void Tcustom::Shape32MouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    ToggleCell(32);
}
void Tcustom::Shape33MouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    ToggleCell(33);
}
void Tcustom::Shape34MouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    ToggleCell(34);
}
void Tcustom::Shape35MouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    ToggleCell(35);
}
void Tcustom::Shape36MouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    ToggleCell(36);
}
void Tcustom::Shape37MouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    ToggleCell(37);
}
void Tcustom::Shape38MouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    ToggleCell(38);
}
void Tcustom::Shape39MouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    ToggleCell(39);
}
// The last cell, at row 8 and column 5, with weight 1.
void Tcustom::Shape40MouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    ToggleCell(40);
}

// One handler for each decimal edit. It runs when the edit reports a change, typed or set by code,
// and reads the value from the edit, which NChanged has stored by then.
void Tcustom::dec1Change(TObject*) {
    RecolourRow(1);
}
void Tcustom::dec2Change(TObject*) {
    RecolourRow(2);
}
void Tcustom::dec3Change(TObject*) {
    RecolourRow(3);
}
void Tcustom::dec4Change(TObject*) {
    RecolourRow(4);
}
void Tcustom::dec5Change(TObject*) {
    RecolourRow(5);
}
void Tcustom::dec6Change(TObject*) {
    RecolourRow(6);
}
void Tcustom::dec7Change(TObject*) {
    RecolourRow(7);
}
void Tcustom::dec8Change(TObject*) {
    RecolourRow(8);
}

namespace {

using MouseHandler = void (Tcustom::*)(TObject*, TMouseButton, TShiftState, int, int);
using NotifyHandler = void (Tcustom::*)(TObject*);

// The handlers the stored layout binds by name.
const std::pair<const char*, MouseHandler> kMouseHandlers[] = {
    {"Shape1MouseDown", &Tcustom::Shape1MouseDown},
    {"Shape2MouseDown", &Tcustom::Shape2MouseDown},
    {"Shape3MouseDown", &Tcustom::Shape3MouseDown},
    {"Shape4MouseDown", &Tcustom::Shape4MouseDown},
    {"Shape5MouseDown", &Tcustom::Shape5MouseDown},
    {"Shape6MouseDown", &Tcustom::Shape6MouseDown},
    {"Shape7MouseDown", &Tcustom::Shape7MouseDown},
    {"Shape8MouseDown", &Tcustom::Shape8MouseDown},
    {"Shape9MouseDown", &Tcustom::Shape9MouseDown},
    {"Shape10MouseDown", &Tcustom::Shape10MouseDown},
    {"Shape11MouseDown", &Tcustom::Shape11MouseDown},
    {"Shape12MouseDown", &Tcustom::Shape12MouseDown},
    {"Shape13MouseDown", &Tcustom::Shape13MouseDown},
    {"Shape14MouseDown", &Tcustom::Shape14MouseDown},
    {"Shape15MouseDown", &Tcustom::Shape15MouseDown},
    {"Shape16MouseDown", &Tcustom::Shape16MouseDown},
    {"Shape17MouseDown", &Tcustom::Shape17MouseDown},
    {"Shape18MouseDown", &Tcustom::Shape18MouseDown},
    {"Shape19MouseDown", &Tcustom::Shape19MouseDown},
    {"Shape20MouseDown", &Tcustom::Shape20MouseDown},
    {"Shape21MouseDown", &Tcustom::Shape21MouseDown},
    {"Shape22MouseDown", &Tcustom::Shape22MouseDown},
    {"Shape23MouseDown", &Tcustom::Shape23MouseDown},
    {"Shape24MouseDown", &Tcustom::Shape24MouseDown},
    {"Shape25MouseDown", &Tcustom::Shape25MouseDown},
    {"Shape26MouseDown", &Tcustom::Shape26MouseDown},
    {"Shape27MouseDown", &Tcustom::Shape27MouseDown},
    {"Shape28MouseDown", &Tcustom::Shape28MouseDown},
    {"Shape29MouseDown", &Tcustom::Shape29MouseDown},
    {"Shape30MouseDown", &Tcustom::Shape30MouseDown},
    {"Shape31MouseDown", &Tcustom::Shape31MouseDown},
    {"Shape32MouseDown", &Tcustom::Shape32MouseDown},
    {"Shape33MouseDown", &Tcustom::Shape33MouseDown},
    {"Shape34MouseDown", &Tcustom::Shape34MouseDown},
    {"Shape35MouseDown", &Tcustom::Shape35MouseDown},
    {"Shape36MouseDown", &Tcustom::Shape36MouseDown},
    {"Shape37MouseDown", &Tcustom::Shape37MouseDown},
    {"Shape38MouseDown", &Tcustom::Shape38MouseDown},
    {"Shape39MouseDown", &Tcustom::Shape39MouseDown},
    {"Shape40MouseDown", &Tcustom::Shape40MouseDown},
};

// The strings have to match the names in the stored layout letter for letter. The table is apart
// from the mouse handlers because the two kinds of event have different signatures.
const std::pair<const char*, NotifyHandler> kNotifyHandlers[] = {
    {"dec1Change", &Tcustom::dec1Change},
    {"dec2Change", &Tcustom::dec2Change},
    {"dec3Change", &Tcustom::dec3Change},
    {"dec4Change", &Tcustom::dec4Change},
    {"dec5Change", &Tcustom::dec5Change},
    {"dec6Change", &Tcustom::dec6Change},
    {"dec7Change", &Tcustom::dec7Change},
    {"dec8Change", &Tcustom::dec8Change},
    {"SpeedButton1Click", &Tcustom::SpeedButton1Click},
    {"SpeedButton2Click", &Tcustom::SpeedButton2Click},
    {"SpeedButton3Click", &Tcustom::SpeedButton3Click},
    {"SpeedButton4Click", &Tcustom::SpeedButton4Click},
    {"SpeedButton5Click", &Tcustom::SpeedButton5Click},
    {"CaptionButton1Click", &Tcustom::CaptionButton1Click},
    {"mov1Click", &Tcustom::mov1Click},
};

} // namespace

// Looks up a handler by its name in the layout and returns it wrapped in the event type its table
// stands for, so the caller has to take the same type out of the std::any. The wrapper keeps
// `this`, so it must not be called once the form is gone.
std::any Tcustom::MethodAddress(const AnsiString& name) {
    // Bound through the history, so that what a handler changes is one step.
    for (const auto& [handler_name, handler] : kMouseHandlers)
        if (name == handler_name)
            return TMouseEvent([this, handler = handler](TObject* sender, TMouseButton button,
                                                         TShiftState shift, int x, int y) {
                // A click passes no typed row, so its change is not joined to a run of typing.
                RunStep(true, [&] { (this->*handler)(sender, button, shift, x, y); });
            });
    for (const auto& [handler_name, handler] : kNotifyHandlers)
        if (name == handler_name)
            return TNotifyEvent([this, handler = handler](TObject* sender) {
                // TypedRow is worked out before the handler runs, while the focus and the last
                // keystroke are still those that caused the event.
                RunStep(
                    true, [&] { (this->*handler)(sender); }, TypedRow(sender));
            });
    // Names in neither table are left to the base form.
    return TForm::MethodAddress(name);
}

const dw::ClassInfo& Tcustom::StaticClass() {
    using C = Tcustom;
    // Ties the component names in the layout to this class's members, so that reading the form can
    // fill them in. Dec, Hex, Bin and Cell use those pointers, so a renamed component has to
    // change here and in the layout alike. Unlike the edit classes, the form gives no creating
    // function in its record.
    static const dw::ClassInfo info{"Tcustom",
                                    &TForm::StaticClass(),
                                    {},
                                    {
                                        dw::Field<C>("GroupBox1", &C::GroupBox1),
                                        dw::Field<C>("Panel1", &C::Panel1),
                                        dw::Field<C>("Shape1", &C::Shape1),
                                        dw::Field<C>("Shape2", &C::Shape2),
                                        dw::Field<C>("Shape3", &C::Shape3),
                                        dw::Field<C>("Shape4", &C::Shape4),
                                        dw::Field<C>("Shape5", &C::Shape5),
                                        dw::Field<C>("Shape6", &C::Shape6),
                                        dw::Field<C>("Shape7", &C::Shape7),
                                        dw::Field<C>("Shape8", &C::Shape8),
                                        dw::Field<C>("Shape9", &C::Shape9),
                                        dw::Field<C>("Shape10", &C::Shape10),
                                        dw::Field<C>("Shape11", &C::Shape11),
                                        dw::Field<C>("Shape12", &C::Shape12),
                                        dw::Field<C>("Shape13", &C::Shape13),
                                        dw::Field<C>("Shape14", &C::Shape14),
                                        dw::Field<C>("Shape15", &C::Shape15),
                                        dw::Field<C>("Shape16", &C::Shape16),
                                        dw::Field<C>("Shape17", &C::Shape17),
                                        dw::Field<C>("Shape18", &C::Shape18),
                                        dw::Field<C>("Shape19", &C::Shape19),
                                        dw::Field<C>("Shape20", &C::Shape20),
                                        dw::Field<C>("Shape21", &C::Shape21),
                                        dw::Field<C>("Shape22", &C::Shape22),
                                        dw::Field<C>("Shape23", &C::Shape23),
                                        dw::Field<C>("Shape24", &C::Shape24),
                                        dw::Field<C>("Shape25", &C::Shape25),
                                        dw::Field<C>("Shape26", &C::Shape26),
                                        dw::Field<C>("Shape27", &C::Shape27),
                                        dw::Field<C>("Shape28", &C::Shape28),
                                        dw::Field<C>("Shape29", &C::Shape29),
                                        dw::Field<C>("Shape30", &C::Shape30),
                                        dw::Field<C>("Shape31", &C::Shape31),
                                        dw::Field<C>("Shape32", &C::Shape32),
                                        dw::Field<C>("Shape33", &C::Shape33),
                                        dw::Field<C>("Shape34", &C::Shape34),
                                        dw::Field<C>("Shape35", &C::Shape35),
                                        dw::Field<C>("Shape36", &C::Shape36),
                                        dw::Field<C>("Shape37", &C::Shape37),
                                        dw::Field<C>("Shape38", &C::Shape38),
                                        dw::Field<C>("Shape39", &C::Shape39),
                                        dw::Field<C>("Shape40", &C::Shape40),
                                        dw::Field<C>("dec1", &C::dec1),
                                        dw::Field<C>("hex1", &C::hex1),
                                        dw::Field<C>("bin1", &C::bin1),
                                        dw::Field<C>("dec2", &C::dec2),
                                        dw::Field<C>("hex2", &C::hex2),
                                        dw::Field<C>("bin2", &C::bin2),
                                        dw::Field<C>("dec3", &C::dec3),
                                        dw::Field<C>("hex3", &C::hex3),
                                        dw::Field<C>("bin3", &C::bin3),
                                        dw::Field<C>("dec4", &C::dec4),
                                        dw::Field<C>("hex4", &C::hex4),
                                        dw::Field<C>("bin4", &C::bin4),
                                        dw::Field<C>("dec5", &C::dec5),
                                        dw::Field<C>("hex5", &C::hex5),
                                        dw::Field<C>("bin5", &C::bin5),
                                        dw::Field<C>("dec6", &C::dec6),
                                        dw::Field<C>("hex6", &C::hex6),
                                        dw::Field<C>("bin6", &C::bin6),
                                        dw::Field<C>("dec7", &C::dec7),
                                        dw::Field<C>("hex7", &C::hex7),
                                        dw::Field<C>("bin7", &C::bin7),
                                        dw::Field<C>("dec8", &C::dec8),
                                        dw::Field<C>("hex8", &C::hex8),
                                        dw::Field<C>("bin8", &C::bin8),
                                        dw::Field<C>("SpeedButton1", &C::SpeedButton1),
                                        dw::Field<C>("SpeedButton2", &C::SpeedButton2),
                                        dw::Field<C>("SpeedButton3", &C::SpeedButton3),
                                        dw::Field<C>("SpeedButton4", &C::SpeedButton4),
                                        dw::Field<C>("SpeedButton5", &C::SpeedButton5),
                                        dw::Field<C>("shp", &C::shp),
                                        dw::Field<C>("Label1", &C::Label1),
                                        dw::Field<C>("Label2", &C::Label2),
                                        dw::Field<C>("Label3", &C::Label3),
                                        dw::Field<C>("CaptionButton1", &C::CaptionButton1),
                                        dw::Field<C>("mov1", &C::mov1),
                                        dw::Field<C>("HyperlinkLabel1", &C::HyperlinkLabel1),
                                        dw::Field<C>("Label4", &C::Label4),
                                        dw::Field<C>("Label5", &C::Label5),
                                    },
                                    {}};
    return info;
}

const dw::ClassInfo& Tcustom::ClassType() const {
    return StaticClass();
}

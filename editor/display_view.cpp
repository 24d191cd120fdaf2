/*
 * Joins window messages, the line and the painter. Keys and characters become commands that Run
 * applies to line_, while glyphs and scheme come in through the setters. A change marks the area
 * it affects, and Paint later draws that from the fields as they then are. A click only reports
 * its glyph: the frame moves when SetGlyphs brings the new current one.
 */
#include "editor/display_view.h"

#include "editor/display_geometry.h"
#include "platform/controls/timer.h"
#include "platform/winapi/messages.h"
#include "platform/winapi/virtual_keys.h"
#include "platform/winapi/window.h"

namespace {

// Half the period of a character display's own blink.
constexpr uint32_t kBlinkInterval = 400;

} // namespace

TDisplayView::TDisplayView(TComponent* owner) : TCustomControl(owner), blink_(new TTimer(this)) {
    blink_->SetEnabled(false);
    blink_->SetInterval(kBlinkInterval);
    blink_->OnTimer = TNotifyEvent(this, &TDisplayView::BlinkTimerTick);
    SetTabStop(true);
    const TSize size = preview::ClientSize();
    SetBounds(0, 0, size.cx, size.cy);
}

TDisplayView::~TDisplayView() = default;

void TDisplayView::SetGlyphs(const preview::Glyphs& glyphs, int current) {
    if (glyphs == glyphs_ && current == current_)
        return;
    // Compares with the old glyphs and current before they are replaced below. A glyph can stand
    // in several cells; going from current 2 to 5 marks each cell that shows either.
    for (int cell = 0; cell < preview::kCells; ++cell) {
        const int glyph = line_.Cell(cell);
        if (glyph == preview::kEmpty)
            continue;
        const auto g = static_cast<size_t>(glyph);
        if (glyphs[g] != glyphs_[g] || (glyph == current) != (glyph == current_))
            InvalidateCell(cell);
    }
    glyphs_ = glyphs;
    current_ = current;
}

void TDisplayView::SetScheme(preview::Scheme scheme) {
    if (scheme == scheme_)
        return;
    scheme_ = scheme;
    Invalidate();
}

void TDisplayView::SetBlinking(bool on) {
    if (on == blink_->Enabled())
        return;
    blink_->SetEnabled(on);
    // The timer may stop in the hidden half of a blink, which would leave the cursor invisible.
    if (!cursor_shown_) {
        cursor_shown_ = true;
        InvalidateCursor();
    }
}

void TDisplayView::RestartBlink() {
    if (blink_->Enabled()) {
        // Off and on again, so that the next tick is a full period away.
        blink_->SetEnabled(false);
        blink_->SetEnabled(true);
    }
    if (!cursor_shown_) {
        cursor_shown_ = true;
        InvalidateCursor();
    }
}

void TDisplayView::BlinkTimerTick(TObject*) {
    cursor_shown_ = !cursor_shown_;
    InvalidateCursor();
}

void TDisplayView::InvalidateCell(int cell) {
    // Without a window there is nothing to mark; its first paint draws the current state.
    if (!HandleAllocated())
        return;
    const TRect r = preview::CharacterFrame(cell);
    const RECT rect{r.Left, r.Top, r.Right, r.Bottom};
    // FALSE skips erasing the background, as PaintDisplay fills the whole client area itself.
    InvalidateRect(Handle(), &rect, FALSE);
}

void TDisplayView::InvalidateCursor() {
    InvalidateCursorAt(line_.Cursor());
}

void TDisplayView::InvalidateCursorAt(int cell) {
    if (!HandleAllocated())
        return;
    const TRect r = preview::CursorRect(cell);
    const RECT rect{r.Left, r.Top, r.Right, r.Bottom};
    InvalidateRect(Handle(), &rect, FALSE);
}

void TDisplayView::Paint() {
    preview::PaintDisplay(*Canvas(), {glyphs_, line_, current_, scheme_, cursor_shown_});
}

void TDisplayView::Run(const preview::DisplayCommand& command) {
    // The copy shows what the command changed: a glyph typed into empty cell 9 marks that cell and
    // the cursor lines under 9 and 10.
    const preview::DisplayLine before = line_;
    preview::Apply(line_, command);
    for (int cell = 0; cell < preview::kCells; ++cell)
        if (line_.Cell(cell) != before.Cell(cell))
            InvalidateCell(cell);
    if (line_.Cursor() != before.Cursor()) {
        InvalidateCursorAt(before.Cursor());
        InvalidateCursor();
    }
    RestartBlink();
}

void TDisplayView::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (CanFocus() && !Focused())
        SetFocus();
    TCustomControl::MouseDown(button, shift, x, y);
    if (button != mbLeft)
        return;
    const int cell = preview::CellAt({x, y});
    if (cell < 0 || line_.Cell(cell) == preview::kEmpty)
        return;
    // Marks the old place, so it must come before SetCursor. The second call marks the new place,
    // which RestartBlink does only if the cursor was hidden.
    InvalidateCursor();
    line_.SetCursor(cell);
    RestartBlink();
    InvalidateCursor();
    // Last: the owner may do anything in it.
    OnChooseGlyph(this, line_.Cell(cell));
}

void TDisplayView::WMChar(TMessage& m) {
    if (const auto command = preview::DisplayCharCommand(static_cast<unsigned char>(m.WParam)))
        Run(*command);
    else
        TCustomControl::WndProc(m);
}

void TDisplayView::WMKeyDown(TMessage& m) {
    // GetKeyState is negative while a key is down, so this holds only with Ctrl and Alt up.
    const bool plain = GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0;
    const auto command =
        plain ? preview::DisplayKeyCommand(static_cast<int>(m.WParam)) : std::nullopt;
    // DoKeyDown is asked only about keys that have a command, and a true result keeps the command
    // from running.
    if (command && !DoKeyDown(m))
        Run(*command);
    else
        TCustomControl::WndProc(m);
}

void TDisplayView::WndProc(TMessage& message) {
    switch (message.Msg) {
    case WM_GETDLGCODE:
        // Claims the arrows and Enter, which dialog keyboard handling would otherwise use to move
        // the focus or press a button.
        message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_WANTALLKEYS;
        break;
    case WM_CHAR:
        WMChar(message);
        break;
    case WM_KEYDOWN:
        WMKeyDown(message);
        break;
    default:
        TCustomControl::WndProc(message);
    }
}

const dw::ClassInfo& TDisplayView::StaticClass() {
    static const dw::ClassInfo info{"TDisplayView", &TCustomControl::StaticClass(), {}, {}, {}};
    return info;
}

const dw::ClassInfo& TDisplayView::ClassType() const {
    return StaticClass();
}

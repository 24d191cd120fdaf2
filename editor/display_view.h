#pragma once

#include "editor/display_keys.h"
#include "editor/display_line.h"
#include "editor/display_painter.h"
#include "editor/display_scheme.h"
#include "platform/controls/custom_control.h"

class TTimer;

using TChooseGlyphEvent = Event<void(TObject*, int)>;

// The simulated character display as a control: the line's cells drawn from the eight glyphs
// it is given, the display's keys while it has the focus, and its blinking cursor. A click on
// a cell that shows a glyph moves the cursor there and asks OnChooseGlyph to make it current.
// It blinks only while blinking is switched on, so a hidden display costs nothing.
class TDisplayView : public TCustomControl {
public:
    explicit TDisplayView(TComponent* owner);
    ~TDisplayView() override;

    const dw::ClassInfo& ClassType() const override;
    static const dw::ClassInfo& StaticClass();

    // Repaints only the cells that change: those showing a glyph whose rows differ, and those
    // whose frame comes or goes.
    void SetGlyphs(const preview::Glyphs& glyphs, int current);
    const preview::Glyphs& Glyphs() const { return glyphs_; }
    int Current() const { return current_; }
    const preview::DisplayLine& Line() const { return line_; }
    preview::Scheme Scheme() const { return scheme_; }
    void SetScheme(preview::Scheme scheme);

    // The cursor's blink; when off, the cursor shows steadily and no timer runs.
    void SetBlinking(bool on);
    bool CursorShown() const { return cursor_shown_; }
    TTimer* BlinkTimer() const { return blink_; }

    TChooseGlyphEvent OnChooseGlyph;

    void WndProc(TMessage& message) override;

protected:
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    void WMChar(TMessage& m);
    void WMKeyDown(TMessage& m);
    void Run(const preview::DisplayCommand& command);
    void BlinkTimerTick(TObject* sender);
    // Shows the cursor at once and starts its blink period again, as a caret does after a key.
    void RestartBlink();
    void InvalidateCell(int cell);
    void InvalidateCursor();
    void InvalidateCursorAt(int cell);

    preview::Glyphs glyphs_{};
    int current_ = -1;
    preview::DisplayLine line_;
    preview::Scheme scheme_ = preview::Scheme::Green;
    bool cursor_shown_ = true;
    TTimer* blink_ = nullptr; // owned
};

#pragma once

#include <functional>
#include <memory>

#include "platform/controls/control_types.h"
#include "platform/system/component.h"
#include "platform/system/event.h"
#include "platform/system/geometry.h"
#include "platform/winapi/message.h"

class TBitmap;
class TCanvas;
class TWinControl;

// The hit-test code of the title-bar button: none of the standard codes, so the frame neither
// moves nor maximises the window on a press there.
inline constexpr int HTCAPTIONBUTTON = 0x4342;

// An extra button in the title bar of its owner window. It puts its own handler in front of
// the owner's WindowProc, lets the owner handle every message first, and then looks at the
// non-client messages: it answers the hit test over itself, draws itself on the frame, and
// raises OnClick when a press on it is released over it.
class TCaptionButton : public TComponent {
public:
    explicit TCaptionButton(TComponent* owner);
    ~TCaptionButton() override;

    const dw::ClassInfo& ClassType() const override;
    static const dw::ClassInfo& StaticClass();

    TBitmap* Glyph() const { return glyph_; }
    void SetGlyph(const TBitmap* glyph);
    int RightMargin() const { return right_margin_; }
    void SetRightMargin(int margin);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool Pressed() const { return pressed_; }

    // The button's outer box in window coordinates (origin at the outer top-left corner).
    TRect ButtonRect() const;

    TNotifyEvent OnClick;

private:
    void Hook(TMessage& m);
    void NCHitTest(TMessage& m);
    void NCButtonDown(TMessage& m);
    void MouseMove(TMessage& m);
    void ButtonUp();
    void Detach();
    bool Over(TPoint screen);
    TPoint ToWindow(TPoint screen) const;
    void Draw(bool pressed);
    void DrawOn(TCanvas& canvas, bool pressed) const;
    void FrameChanged();

    TWinControl* window_ = nullptr; // null once the owner window is closing or gone
    std::function<void(TMessage&)> previous_;
    // Cleared when this is freed: a hook left on a closed window then only passes messages on.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    TBitmap* glyph_ = nullptr;
    int right_margin_ = 0;
    bool visible_ = true;
    bool captured_ = false;
    bool pressed_ = false;
};

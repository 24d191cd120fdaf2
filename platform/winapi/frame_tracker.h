#pragma once

#include "platform/system/geometry.h"
#include "platform/winapi/window_record.h"

namespace dw {

class WindowSystem;

// A drag that DefWindowProcA starts on a press in the frame: moving by the caption, sizing by
// a border, or holding a caption button. While it runs it takes the mouse input; positions
// are on the screen, so the window moving under the pointer does not disturb it.
class FrameTracker {
public:
    explicit FrameTracker(WindowSystem& system) : system_(system) {}

    bool Active() const { return kind_ != Kind::None; }
    // Starts for HTCAPTION, the sizing borders and the three caption buttons; other codes,
    // and moving or sizing a maximised window, start nothing.
    void Start(HWND hwnd, int hit, TPoint screen);
    void Motion(TPoint screen);
    // Ends the drag; a caption button released under the pointer sends its WM_SYSCOMMAND.
    void Release(TPoint screen);
    void Cancel();
    // Moving (SC_MOVE) or sizing (SC_SIZE) from the keyboard: the pointer is put on the middle
    // of the caption (moving) or of the window (sizing); the arrows move the window or the
    // picked edge, and so does the mouse from its first motion (sizing: that motion's way
    // picks the edge). Enter or a click keeps the new place and Escape puts the window back.
    void StartKeyboard(HWND hwnd, WPARAM command);
    bool Keyboard() const { return Active() && keyboard_; }
    void Key(int vk, bool ctrl);
    // The caption button of `hwnd` to draw pressed, or 0.
    int PressedButton(HWND hwnd) const;
    void Forget(const WindowRecord& window);

private:
    enum class Kind { None, Move, Size, Button };
    void SetPressed(bool pressed);
    // Moves or sizes the window from start_rect_ by (dx, dy), keeping the minimum size.
    void Apply(int dx, int dy);
    void PickEdge(int vk);
    void PickEdgeToward(int dx, int dy);
    // Puts the pointer where the keyboard drag's mouse part starts from: the caption's middle
    // when moving, a picked edge's middle when sizing, else the window's middle.
    void PlacePointer();
    void End();

    WindowSystem& system_;
    Kind kind_ = Kind::None;
    HWND hwnd_ = nullptr;
    int hit_ = 0;
    TPoint start_;
    TRect start_rect_;
    bool pressed_ = false;
    bool keyboard_ = false;
    TRect origin_rect_; // where Escape puts the window back
};

} // namespace dw

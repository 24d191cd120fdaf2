#pragma once

#include <optional>
#include <string>

#include "platform/system/geometry.h"
#include "platform/winapi/message_box_kind.h"
#include "platform/winapi/message_box_layout.h"
#include "platform/winapi/window.h"

namespace dw {

class FontHandle;

// The classic message box's window: a dialog frame with the caption and a close button, the
// icon, the wrapped text and the row of buttons, drawn by the platform itself in the 8-point
// font. It answers once, with the id of the button pressed (by the mouse, Enter, Space or an
// access letter) or what Esc and the close button answer; the window stays until this object
// goes. Ctrl+C copies the box as text. Texts are Windows-1252.
class MessageBoxWindow {
public:
    static constexpr const char* kClassName = "#32770";

    MessageBoxWindow(std::string text, std::string caption, UINT type);
    ~MessageBoxWindow();
    MessageBoxWindow(const MessageBoxWindow&) = delete;
    MessageBoxWindow& operator=(const MessageBoxWindow&) = delete;

    // Makes the window, hidden, centred over `over` (a window rectangle on the screen, or the
    // work area) and moved inside the work area. False when it cannot be drawn (no font).
    bool Create(HWND owner, const TRect& over, const TRect& work_area);
    HWND Handle() const { return hwnd_; }
    std::optional<int> Answer() const { return answer_; }

    // The box behind a window of the message box's class, for those that read it (tests);
    // nullptr for any other window.
    static const MessageBoxWindow* FromHandle(HWND hwnd);
    const std::string& Text() const { return text_; }
    const std::string& Caption() const { return caption_; }
    const MessageBoxKind& Kind() const { return kind_; }
    const MessageBoxLayout& Layout() const { return layout_; }
    size_t Focused() const { return focused_; }

private:
    LRESULT Proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);
    void Paint(HWND hwnd);
    void PaintButton(const DeviceContext& dc, size_t index, bool has_focus) const;
    void Copy() const;
    void KeyDown(int vk);
    void KeyUp(int vk);
    void Letter(char letter);
    void MouseDown(TPoint p);
    void MouseMove(TPoint p);
    void MouseUp(TPoint p);
    void SetFocused(size_t index);
    void Press(size_t index);
    void Cancel();
    std::optional<size_t> ButtonAt(TPoint p) const;
    void InvalidateButton(size_t index) const;

    std::string text_;
    std::string caption_;
    MessageBoxKind kind_;
    MessageBoxLayout layout_;
    const FontHandle* font_ = nullptr;
    HWND hwnd_ = nullptr;
    size_t focused_ = 0;
    std::optional<size_t> held_; // a button held down by the mouse or Space
    bool held_by_mouse_ = false;
    bool held_inside_ = false;
    std::optional<int> answer_;
};

} // namespace dw

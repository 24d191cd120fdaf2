/*
 * Runs a message box's window from measuring its text to recording the answer. Create lays out the
 * text and buttons once and opens the window hidden; Proc then hands its messages to the painting,
 * keyboard and mouse methods, which work from that layout. Input changes the focused button, the
 * held button with its two flags, and the answer. Press and Cancel only record the answer, which
 * the caller's modal loop watches for, so the window is destroyed by the caller or the destructor
 * and not by a handler here.
 */
#include "platform/winapi/message_box_window.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/graphics/accel_text.h"
#include "platform/graphics/color.h"
#include "platform/graphics/edges.h"
#include "platform/graphics/font_engine.h"
#include "platform/graphics/painter.h"
#include "platform/winapi/clipboard_calls.h"
#include "platform/winapi/gdi.h"
#include "platform/winapi/message_box_keys.h"
#include "platform/winapi/message_box_pictures.h"
#include "platform/winapi/system_metrics.h"
#include "platform/winapi/virtual_keys.h"

namespace dw {
namespace {

// Asks a window of the box's class for the box behind it; only the box answers it.
constexpr UINT kWhoAreYou = WM_APP + 0x3F00;

constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME;
// The caption's title starts 3 pixels into the caption and ends 2 before the close button,
// which stands 2 from the caption's end: what the client area needs beside the title.
constexpr int kCaptionRoom = 3 + 2 + (metrics::kCaptionButton - 2) + 2;

FontRequest BoxFont(bool bold) {
    return {"MS Sans Serif", -11, bold, false, false, false};
}

TPoint PointOf(LPARAM lparam) {
    return {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
}

} // namespace

// kind_ is declared before focused_ in the class, so it is already built when its default button
// is read here.
MessageBoxWindow::MessageBoxWindow(std::string text, std::string caption, UINT type)
    : text_(std::move(text)), caption_(std::move(caption)), kind_(MessageBoxKind::FromType(type)),
      focused_(kind_.default_button) {}

// The window's procedure holds a pointer to this object, so the window must not outlive it. The
// caller may have destroyed the window already, hence the IsWindow test.
MessageBoxWindow::~MessageBoxWindow() {
    if (hwnd_ != nullptr && IsWindow(hwnd_))
        DestroyWindow(hwnd_);
}

// Works from the inside out: fonts, then the client layout, then the frame around it, then the
// place on the screen.
bool MessageBoxWindow::Create(HWND owner, const TRect& over, const TRect& work_area) {
    const FontHandle* bold = nullptr;
    try {
        font_ = FontEngine::Instance().Realise(BoxFont(false));
        // The bold font only measures the caption here; the regular one is kept in font_ for
        // wrapping, painting and placing the button captions.
        bold = FontEngine::Instance().Realise(BoxFont(true));
    } catch (const std::exception&) {
        // No font at all: the desktop's box has to say why.
        return false;
    }
    if (font_ == nullptr || bold == nullptr)
        return false;
    const TextMeasure measure = [this](std::string_view s) { return font_->TextWidth(s); };
    MessageBoxLayout::Input in;
    in.text = text_;
    in.icon = MessageBoxPicture(kind_.icon) != nullptr;
    in.buttons = kind_.buttons.size();
    in.line_height = font_->Height();
    // The classic box grows up to five eighths of the screen's width before it wraps.
    const int text_left =
        in.icon ? MessageBoxLayout::kMargin + kMessageBoxPictureSize + MessageBoxLayout::kIconGap
                : MessageBoxLayout::kMargin;
    // With an icon and a work area 1024 wide, this is 640 - 56 - 11 = 573 pixels.
    in.max_text_width = work_area.Width() * 5 / 8 - text_left - MessageBoxLayout::kMargin;
    const int frame_width = 2 * metrics::kDlgFrame;
    const int frame_height = 2 * metrics::kDlgFrame + metrics::kCaption;
    // A caption too long for the work area is cut off rather than widening the box past it.
    in.min_width =
        std::min(bold->TextWidth(caption_) + kCaptionRoom, work_area.Width() - frame_width);
    // The layout knows only the client area, so the frame and caption are taken off here and added
    // back to its size below.
    in.max_height = work_area.Height() - frame_height;
    layout_ = MessageBoxLayout::Make(in, measure);

    const int width = layout_.client.cx + frame_width;
    const int height = layout_.client.cy + frame_height;
    int x = over.Left + (over.Width() - width) / 2;
    int y = over.Top + (over.Height() - height) / 2;
    // The left and top limits are applied last, so a box larger than the work area still shows its
    // top-left corner and runs over at the right or bottom.
    x = std::max(work_area.Left, std::min(x, work_area.Right - width));
    y = std::max(work_area.Top, std::min(y, work_area.Bottom - height));
    hwnd_ =
        CreateWindowExA(kExStyle, kClassName, caption_.c_str(), kStyle, x, y, width, height, owner,
                        [this](HWND h, UINT m, WPARAM w, LPARAM l) { return Proc(h, m, w, l); });
    return hwnd_ != nullptr;
}

// The returned pointer is good only while the box object lives. The class name is checked first
// because a window of another class could give the same WM_APP message a meaning of its own.
const MessageBoxWindow* MessageBoxWindow::FromHandle(HWND hwnd) {
    char name[16] = {};
    GetClassNameA(hwnd, name, sizeof name);
    if (std::string_view(name) != kClassName)
        return nullptr;
    return reinterpret_cast<const MessageBoxWindow*>(SendMessageA(hwnd, kWhoAreYou, 0, 0));
}

LRESULT MessageBoxWindow::Proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
    switch (msg) {
    case kWhoAreYou:
        return reinterpret_cast<LRESULT>(this);
    // Paint fills the whole client area itself, so nonzero tells the system that no erasing is
    // needed.
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        Paint(hwnd);
        return 0;
    // The dotted frame is drawn only while the window has the focus, so the focused button is
    // redrawn on both changes.
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        InvalidateButton(focused_);
        return 0;
    case WM_KEYDOWN:
        KeyDown(static_cast<int>(wparam));
        return 0;
    case WM_KEYUP:
        KeyUp(static_cast<int>(wparam));
        return 0;
    case WM_CHAR:
        Letter(static_cast<char>(wparam));
        return 0;
    case WM_SYSCHAR:
        // A letter that belongs to no button goes on to the default handling, so other Alt
        // combinations keep working.
        if (kind_.ButtonWithLetter(static_cast<char>(wparam))) {
            Letter(static_cast<char>(wparam));
            return 0;
        }
        break;
    // The second of two quick presses arrives as a double click; taking it as a press keeps it
    // from being lost.
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        MouseDown(PointOf(lparam));
        return 0;
    case WM_MOUSEMOVE:
        MouseMove(PointOf(lparam));
        return 0;
    case WM_LBUTTONUP:
        MouseUp(PointOf(lparam));
        return 0;
    // The capture was taken away in the middle of a press: the button comes up and nothing is
    // answered. held_ has a value whenever held_by_mouse_ is set.
    case WM_CAPTURECHANGED:
        if (held_by_mouse_) {
            InvalidateButton(*held_);
            held_.reset();
            held_by_mouse_ = false;
        }
        return 0;
    case WM_CLOSE:
        // Alt+F4 and the close button: the box stays until this object destroys it.
        Cancel();
        return 0;
    default:
        break;
    }
    return DefWindowProcA(hwnd, msg, wparam, lparam);
}

void MessageBoxWindow::Paint(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    if (dc == nullptr)
        return;
    RECT client;
    GetClientRect(hwnd, &client);
    FillRect(dc, &client, clBtnFace);
    if (const uint32_t* picture = MessageBoxPicture(kind_.icon)) {
        Painter p(*dc);
        const int n = kMessageBoxPictureSize;
        p.Stretch(picture, n, n, Bounds(0, 0, n, n), layout_.icon, Painter::Blend::Alpha);
    }
    for (size_t i = 0; i < layout_.lines.size(); ++i)
        font_->Draw(*dc, layout_.text.Left,
                    layout_.text.Top + static_cast<int>(i) * layout_.line_height, layout_.lines[i],
                    ToPixel(clBtnText));
    const bool has_focus = GetFocus() == hwnd;
    for (size_t i = 0; i < layout_.buttons.size(); ++i)
        PaintButton(*dc, i, has_focus);
    EndPaint(hwnd, &ps);
}

// The classic push button: the focused one has the default frame, a black line around its
// raised edge, and the dotted focus frame inside; held down it is flat, its caption a pixel
// down and right.
void MessageBoxWindow::PaintButton(const DeviceContext& dc, size_t index, bool has_focus) const {
    const TRect outer = layout_.buttons[index];
    TRect r = outer;
    const bool is_default = index == focused_;
    // An empty held_ equals no index. A button held by the mouse shows raised again while the
    // pointer is off it.
    const bool down = held_ == index && held_inside_;
    // BF_ADJUST shrinks r by the black line, so the edge drawn next lies inside it.
    if (is_default)
        DrawEdge(dc, r, BDR_OUTER, BF_RECT | BF_MONO | BF_ADJUST);
    if (down) {
        DrawEdge(dc, r, BDR_SUNKENOUTER, BF_RECT | BF_FLAT | BF_ADJUST);
        Painter(dc).Fill(r, ToPixel(clBtnFace));
    } else {
        DrawEdge(dc, r, EDGE_RAISED, BF_RECT | BF_SOFT | BF_MIDDLE);
    }
    const AccelText caption = ParseAccel(kind_.buttons[index].caption);
    const int shift = down ? 1 : 0;
    // A caption 25 pixels wide in a 75-pixel button starts 25 from its left edge, or 26 while held
    // down.
    const int x = outer.Left + (outer.Width() - font_->TextWidth(caption.shown)) / 2 + shift;
    const int y = outer.Top + (outer.Height() - font_->Height()) / 2 + shift;
    // The font is set on a copy, so the caller's device context keeps its own.
    DeviceContext d = dc;
    d.font = font_;
    DrawAccelTextOnce(d, x, y, caption, clBtnText);
    // Four pixels in on each side leaves a 67 x 15 frame in a 75 x 23 button.
    if (is_default && has_focus)
        DrawFocusRect(dc, outer.Inflate(-4, -4));
}

// Ctrl+C puts the box on the clipboard as the classic box does: caption, text and buttons
// between dashed lines.
void MessageBoxWindow::Copy() const {
    const std::string rule = std::string(27, '-') + "\r\n";
    std::string buttons;
    for (const MessageBoxKind::Button& b : kind_.buttons)
        buttons += ParseAccel(b.caption).shown + "   ";
    const std::string text =
        rule + caption_ + "\r\n" + rule + text_ + "\r\n" + rule + buttons + "\r\n" + rule;
    // If the clipboard cannot be opened, the copy is given up silently and the box carries on.
    if (!OpenClipboard(hwnd_))
        return;
    EmptyClipboard();
    if (HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1)) {
        text.copy(static_cast<char*>(GlobalLock(block)), text.size());
        GlobalUnlock(block);
        // The clipboard owns the block once it has accepted it; only a refused block is still ours
        // to free.
        if (SetClipboardData(CF_TEXT, block) == nullptr)
            GlobalFree(block);
    }
    CloseClipboard();
}

void MessageBoxWindow::KeyDown(int vk) {
    // A negative key state means that the key is down.
    if (vk == 'C' && GetKeyState(VK_CONTROL) < 0) {
        Copy();
        return;
    }
    const std::optional<MessageBoxKeyAction> action = MessageBoxKey(vk, GetKeyState(VK_SHIFT) < 0);
    // Keys are ignored while the mouse holds a button, so held_ has one holder at a time and the
    // focus stays on the pressed button.
    if (!action || held_by_mouse_)
        return;
    const size_t n = kind_.buttons.size();
    switch (*action) {
    case MessageBoxKeyAction::PressFocused:
        Press(focused_);
        break;
    case MessageBoxKeyAction::HoldFocused:
        // Space only marks the button as held; KeyUp gives the answer.
        held_ = focused_;
        held_inside_ = true;
        InvalidateButton(focused_);
        break;
    case MessageBoxKeyAction::Cancel:
        Cancel();
        break;
    case MessageBoxKeyAction::Next:
        SetFocused((focused_ + 1) % n);
        break;
    case MessageBoxKeyAction::Previous:
        // Adding n first keeps the unsigned index from passing below zero: with three buttons, 0
        // goes to (0 + 3 - 1) % 3 = 2.
        SetFocused((focused_ + n - 1) % n);
        break;
    }
}

void MessageBoxWindow::KeyUp(int vk) {
    // Space may come up here without having gone down here, for instance when it was pressed
    // before the box opened; held_ is empty then and nothing is answered.
    if (vk != VK_SPACE || !held_ || held_by_mouse_)
        return;
    const size_t index = *held_;
    held_.reset();
    InvalidateButton(index);
    Press(index);
}

// Reached from WM_CHAR and WM_SYSCHAR, so an access letter works with or without Alt.
void MessageBoxWindow::Letter(char letter) {
    if (const std::optional<size_t> index = kind_.ButtonWithLetter(letter)) {
        SetFocused(*index);
        Press(*index);
    }
}

void MessageBoxWindow::MouseDown(TPoint p) {
    const std::optional<size_t> index = ButtonAt(p);
    if (!index)
        return;
    SetFocused(*index);
    held_ = index;
    held_by_mouse_ = true;
    held_inside_ = true;
    // With the capture, moves and the release reach this window even when the pointer has left it.
    SetCapture(hwnd_);
    InvalidateButton(*index);
}

void MessageBoxWindow::MouseMove(TPoint p) {
    if (!held_by_mouse_)
        return;
    const bool inside = layout_.buttons[*held_].Contains(p);
    // Redraws only when the pointer crosses the button's edge, not on each move.
    if (inside != held_inside_) {
        held_inside_ = inside;
        InvalidateButton(*held_);
    }
}

void MessageBoxWindow::MouseUp(TPoint p) {
    if (!held_by_mouse_)
        return;
    const size_t index = *held_;
    const bool inside = layout_.buttons[index].Contains(p);
    // The held state is cleared before the capture is released, so a WM_CAPTURECHANGED caused by
    // the release finds no press to undo.
    held_by_mouse_ = false;
    held_.reset();
    ReleaseCapture();
    InvalidateButton(index);
    // Letting go off the button abandons the press, though the focus stays where MouseDown put it.
    if (inside)
        Press(index);
}

void MessageBoxWindow::SetFocused(size_t index) {
    if (index == focused_)
        return;
    InvalidateButton(focused_);
    focused_ = index;
    InvalidateButton(focused_);
}

// The first answer stands; a later press before the modal loop ends does not replace it.
void MessageBoxWindow::Press(size_t index) {
    if (!answer_)
        answer_ = kind_.buttons[index].id;
}

// Where the kind has no cancel answer, nothing is recorded and the box stays open.
void MessageBoxWindow::Cancel() {
    if (!answer_ && kind_.cancel)
        answer_ = kind_.cancel;
}

std::optional<size_t> MessageBoxWindow::ButtonAt(TPoint p) const {
    for (size_t i = 0; i < layout_.buttons.size(); ++i)
        if (layout_.buttons[i].Contains(p))
            return i;
    return std::nullopt;
}

void MessageBoxWindow::InvalidateButton(size_t index) const {
    // hwnd_ is still null until CreateWindowExA returns, so a message handled before then
    // invalidates nothing.
    if (hwnd_ != nullptr && index < layout_.buttons.size())
        InvalidateRect(hwnd_, &layout_.buttons[index], FALSE);
}

} // namespace dw

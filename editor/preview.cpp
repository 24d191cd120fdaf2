#include "editor/preview.h"

#include "editor/display_geometry.h"
#include "editor/preview_placement.h"
#include "platform/controls/screen.h"
#include "platform/winapi/menu_calls.h"
#include "platform/winapi/window.h"

namespace {

// The schemes' items, after the system's own, as the window menu expects of a program's ids.
constexpr UINT kGreenId = 0x0100;
constexpr UINT kBlueId = 0x0110;

} // namespace

TPreview::TPreview(TComponent* owner) : TForm(owner) {
    SetCaption("Preview");
    SetBorderStyle(bsSingle);
    // The form made its window before this class could name its owner: made again, owned.
    DestroyHandle();
    CreateHandle();
    Display = new TDisplayView(this);
    Display->SetParent(this);
    const TSize size = preview::ClientSize();
    SetClientWidth(size.cx);
    SetClientHeight(size.cy);
    SetActiveControl(Display);
    AppendSchemeMenu();
}

TPreview::~TPreview() = default;

void TPreview::CreateParams(TCreateParams& p) {
    TForm::CreateParams(p);
    p.Style &= ~(WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
    if (auto* main = dynamic_cast<TWinControl*>(Owner()))
        p.WndParent = main->Handle();
}

void TPreview::AppendSchemeMenu() {
    // A fixed window can only be moved and closed.
    const HMENU menu = GetSystemMenu(Handle(), FALSE);
    for (const UINT sc : {SC_RESTORE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE})
        DeleteMenu(menu, sc, MF_BYCOMMAND);
    for (int i = GetMenuItemCount(menu) - 1; i >= 0; --i)
        if (GetMenuItemID(menu, i) == 0)
            DeleteMenu(menu, static_cast<UINT>(i), MF_BYPOSITION);
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(menu, MF_STRING, kGreenId, "&Green");
    AppendMenuA(menu, MF_STRING, kBlueId, "&Blue");
}

void TPreview::ShowBeside(const TRect& main_window) {
    if (!placed_) {
        placed_ = true;
        const TRect r =
            preview::PlacePreview(main_window, {Width(), Height()}, TScreen::WorkAreaRect());
        SetBounds(r.Left, r.Top, r.Width(), r.Height());
    }
    Show();
}

void TPreview::WMInitMenuPopup(TMessage& m) {
    const HMENU menu = reinterpret_cast<HMENU>(m.WParam);
    CheckMenuRadioItem(menu, kGreenId, kBlueId,
                       Scheme() == preview::Scheme::Blue ? kBlueId : kGreenId, MF_BYCOMMAND);
}

void TPreview::WMSysCommand(TMessage& m) {
    // The low four bits of a command belong to the system.
    const UINT id = static_cast<UINT>(m.WParam) & 0xFFF0;
    if (id == kGreenId)
        SetScheme(preview::Scheme::Green);
    else if (id == kBlueId)
        SetScheme(preview::Scheme::Blue);
    else {
        TForm::WndProc(m);
        return;
    }
    m.Result = 0;
}

// Hidden while it was the active window (by Ctrl+P, its close button or Alt+F4), it hands the
// activation and the keyboard back to the main window, as the classic system does for an
// owned window, rather than leave the keys with a window nobody sees.
void TPreview::HandBackActivation() {
    auto* main = dynamic_cast<TWinControl*>(Owner());
    if (main == nullptr || GetActiveWindow() != Handle() || !IsWindowVisible(main->Handle()))
        return;
    BringWindowToTop(main->Handle());
    SetActiveWindow(main->Handle());
}

// The main window's keys (its commands, Ctrl+P among them) work here as they do there.
void TPreview::CMChildKey(TMessage& m) {
    if (auto* main = dynamic_cast<TWinControl*>(Owner()))
        m.Result = main->Perform(CM_CHILDKEY, m.WParam, m.LParam);
}

void TPreview::WndProc(TMessage& m) {
    switch (m.Msg) {
    case CM_CHILDKEY:
        CMChildKey(m);
        break;
    case CM_VISIBLECHANGED:
        TForm::WndProc(m);
        if (!Visible())
            HandBackActivation();
        break;
    case WM_SHOWWINDOW:
        // Hidden, or out of sight with its minimised owner, it runs no timer.
        TForm::WndProc(m);
        Display->SetBlinking(m.WParam != 0);
        break;
    case WM_INITMENUPOPUP:
        TForm::WndProc(m);
        WMInitMenuPopup(m);
        break;
    case WM_SYSCOMMAND:
        WMSysCommand(m);
        break;
    default:
        TForm::WndProc(m);
    }
}

const dw::ClassInfo& TPreview::StaticClass() {
    static const dw::ClassInfo info{"TPreview", &TForm::StaticClass(), {}, {}, {}};
    return info;
}

const dw::ClassInfo& TPreview::ClassType() const {
    return StaticClass();
}

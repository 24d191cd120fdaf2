#include <iterator>

#include "editor/custom.h"
#include "platform/winapi/window.h"

// The pattern's commands in the window menu, after the system's own items. Their ids are
// multiples of 16 below the system's, as the window menu expects of a program's items.
namespace {

constexpr UINT kUndoId = 0x0100;
constexpr UINT kRedoId = 0x0110;
constexpr UINT kPasteId = 0x0120;
constexpr UINT kCopyId = 0x0130;
constexpr UINT kFirstFormatId = 0x0200;
constexpr UINT kFormatCount = static_cast<UINT>(std::size(pattern::kTextFormats));

constexpr UINT FormatId(UINT index) {
    return kFirstFormatId + 16 * index;
}

UINT FormatId(pattern::TextFormat format) {
    for (UINT i = 0; i < kFormatCount; ++i)
        if (pattern::kTextFormats[i] == format)
            return FormatId(i);
    return FormatId(0u);
}

UINT Grey(bool enabled) {
    return MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED);
}

} // namespace

void Tcustom::AppendPatternMenu() {
    const HMENU menu = GetSystemMenu(Handle(), FALSE);
    formats_menu_ = CreatePopupMenu();
    for (UINT i = 0; i < kFormatCount; ++i)
        AppendMenuA(formats_menu_, MF_STRING, FormatId(i),
                    pattern::Caption(pattern::kTextFormats[i]));
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(menu, MF_STRING, kUndoId, "&Undo\tCtrl+Z");
    AppendMenuA(menu, MF_STRING, kRedoId, "Re&do\tCtrl+Y");
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(menu, MF_STRING, kCopyId, "Cop&y pattern\tCtrl+Shift+C");
    AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(formats_menu_), "Copy &pattern as");
    AppendMenuA(menu, MF_STRING, kPasteId, "P&aste pattern\tCtrl+Shift+V");
}

// Greyed and marked from the state of the moment the menu opens.
void Tcustom::WMInitMenuPopup(TMessage& m) {
    const HMENU menu = reinterpret_cast<HMENU>(m.WParam);
    if (menu == formats_menu_) {
        CheckMenuRadioItem(menu, FormatId(0u), FormatId(kFormatCount - 1), FormatId(last_format_),
                           MF_BYCOMMAND);
        return;
    }
    if (m.LParamHi() == 0)
        return;
    EnableMenuItem(menu, kUndoId, Grey(CanUndoPattern()));
    EnableMenuItem(menu, kRedoId, Grey(CanRedoPattern()));
    EnableMenuItem(menu, kPasteId, Grey(ClipboardHasText()));
}

void Tcustom::WMSysCommand(TMessage& m) {
    // The low four bits of a command belong to the system.
    const UINT id = static_cast<UINT>(m.WParam) & 0xFFF0;
    if (id == kUndoId)
        UndoPattern();
    else if (id == kRedoId)
        RedoPattern();
    else if (id == kCopyId)
        CopyPattern();
    else if (id == kPasteId)
        PastePattern();
    else if (id >= FormatId(0u) && id <= FormatId(kFormatCount - 1))
        CopyPatternAs(pattern::kTextFormats[(id - kFirstFormatId) / 16]);
    else {
        TForm::WndProc(m);
        return;
    }
    m.Result = 0;
}

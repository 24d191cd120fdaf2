/*
 * Decodes the packed type value of a message box into its buttons, default button, icon and Esc
 * answer. FromType masks out a separate bit field for the buttons, the default and the icon, so
 * each is chosen on its own. ButtonWithLetter later searches the captions set there for an access
 * letter.
 */
#include "platform/winapi/message_box_kind.h"

#include <cctype>

#include "platform/winapi/window.h"

namespace dw {
namespace {

MessageBoxKind::Button Ok() {
    return {IDOK, "OK"};
}
MessageBoxKind::Button Cancel() {
    return {IDCANCEL, "Cancel"};
}

MessageBoxIcon IconOf(UINT type) {
    switch (type & MB_ICONMASK) {
    case MB_ICONERROR:
        return MessageBoxIcon::Error;
    case MB_ICONWARNING:
        return MessageBoxIcon::Warning;
    case MB_ICONINFORMATION:
        return MessageBoxIcon::Information;
    case MB_ICONQUESTION:
        return MessageBoxIcon::Question;
    default:
        return MessageBoxIcon::None;
    }
}

} // namespace

MessageBoxKind MessageBoxKind::FromType(UINT type) {
    MessageBoxKind kind;
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        kind.buttons = {Ok(), Cancel()};
        kind.cancel = IDCANCEL;
        break;
    case MB_ABORTRETRYIGNORE:
        kind.buttons = {{IDABORT, "&Abort"}, {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}};
        break;
    case MB_YESNOCANCEL:
        kind.buttons = {{IDYES, "&Yes"}, {IDNO, "&No"}, Cancel()};
        kind.cancel = IDCANCEL;
        break;
    case MB_YESNO:
        kind.buttons = {{IDYES, "&Yes"}, {IDNO, "&No"}};
        break;
    case MB_RETRYCANCEL:
        kind.buttons = {{IDRETRY, "&Retry"}, Cancel()};
        kind.cancel = IDCANCEL;
        break;
    default:
        kind.buttons = {Ok()};
        kind.cancel = IDOK;
        break;
    }
    // The default's field starts at bit 8, so MB_DEFBUTTON2 (0x100) gives index 1; with OK alone
    // that is past the row and becomes 0.
    const size_t wanted = (type & MB_DEFMASK) >> 8;
    kind.default_button = wanted < kind.buttons.size() ? wanted : 0;
    kind.icon = IconOf(type);
    return kind;
}

std::optional<size_t> MessageBoxKind::ButtonWithLetter(char letter) const {
    // tolower takes no negative values, so a character above 127 has to go through unsigned char
    // first.
    const int wanted = std::tolower(static_cast<unsigned char>(letter));
    for (size_t i = 0; i < buttons.size(); ++i) {
        const std::string& caption = buttons[i].caption;
        // OK and Cancel carry no '&' and so match no letter.
        const size_t amp = caption.find('&');
        if (amp != std::string::npos && amp + 1 < caption.size() &&
            std::tolower(static_cast<unsigned char>(caption[amp + 1])) == wanted)
            return i;
    }
    return std::nullopt;
}

} // namespace dw

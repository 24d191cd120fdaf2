#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/winapi/message_box_pictures.h"
#include "platform/winapi/win_types.h"

namespace dw {

// What a message box's type asks for: its buttons in their row, left to right, the one that
// is the default at first, the icon, and what Esc, Alt+F4 and the close button answer.
struct MessageBoxKind {
    struct Button {
        int id = 0;
        std::string caption; // with '&' before the access letter
    };
    std::vector<Button> buttons;
    size_t default_button = 0;
    MessageBoxIcon icon = MessageBoxIcon::None;
    // None where the box has neither Cancel nor OK alone: those keys do nothing then.
    std::optional<int> cancel;

    // An unknown set of buttons is OK alone, and a default button beyond the row is the
    // first, as on the classic platform.
    static MessageBoxKind FromType(UINT type);
    // The button whose access letter is `letter` (either case), if one has it.
    std::optional<size_t> ButtonWithLetter(char letter) const;
};

} // namespace dw

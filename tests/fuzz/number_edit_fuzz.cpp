#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controls/numedit/conversions.h"
#include "controls/numedit/umedit.h"
#include "platform/controls/application.h"
#include "platform/controls/form.h"
#include "platform/system/exception.h"
#include "platform/winapi/virtual_keys.h"
#include "platform/winapi/window_system.h"
#include "tests/support/robot.h"

// Writes arbitrary texts into a number edit as a paste or the program would, and types and
// pastes into it as a user would. After each write the edit holds either the new text with the
// number it gives, or the last good text again; at rest its Value is always the number of its
// text.
//
// Input: one byte for the kind, one for the maximum, then one action per line. A line is a text
// for SetText; it cannot hold a NUL (the edit's text is a C string, as on its home platform), so
// NUL also ends a line. A line of '=' and four bytes is a SetValue of that number, as the
// program writes its edits. A line that starts with byte 1 is typed: bytes from 0x20 are
// characters, lower ones editing keys from a table, and 0x1F pastes the rest of the line.
// DEL (0x7F) is a key too: text input never types it (only Ctrl+Backspace makes it), so the
// window system drops it as text, and the edit would never see it as a typed character.
namespace {

constexpr int kMaxValues[] = {0, 1, 31, 255, 1000, 65535, 0x7FFFFFFF};
constexpr char kTypedLine = 1;
constexpr unsigned char kPasteRest = 0x1F;

struct KeyStroke {
    int vk;
    unsigned mods;
};
constexpr KeyStroke kKeys[] = {
    {VK_LEFT, 0},
    {VK_RIGHT, 0},
    {VK_HOME, 0},
    {VK_END, 0},
    {VK_DELETE, 0},
    {VK_BACK, 0},
    {VK_LEFT, dw::kModShift},
    {VK_RIGHT, dw::kModShift},
    {VK_HOME, dw::kModShift},
    {VK_END, dw::kModShift},
    {VK_INSERT, dw::kModShift}, // paste
    {VK_DELETE, dw::kModShift}, // cut
    {VK_INSERT, dw::kModCtrl},  // copy
    {VK_BACK, dw::kModAlt},     // undo
    {'Z', dw::kModCtrl},
    {'X', dw::kModCtrl},
    {'V', dw::kModCtrl},
    {'C', dw::kModCtrl},
};

// The window system and the application, started once: a fuzzer runs inputs in one process.
struct Host {
    dw::Robot robot;
    dw::ApplicationScope application;
};

Host& TheHost() {
    static Host host;
    return host;
}

[[noreturn]] void Fail(const char* what, const std::string& action, const TumNumberEdit& edit) {
    std::fprintf(stderr, "number edit broken: %s (after \"%s\", edit shows \"%s\", value %d)\n",
                 what, action.c_str(), edit.Text().c_str(), edit.Value());
    std::abort();
}

// The number a text gives in the edit's kind, or none when a decimal text is no number.
std::optional<int> NumberOf(TumNumberEditKind kind, const std::string& text) {
    if (text.empty())
        return 0;
    switch (kind) {
    case neHex:
        return HexToDec(text);
    case neBin:
        return BinToDec(text);
    default:
        try {
            return StrToInt(text);
        } catch (const EConvertError&) {
            return std::nullopt;
        }
    }
}

std::string Written(TumNumberEditKind kind, int v) {
    return kind == neHex ? DecToHex(v) : kind == neBin ? DecToBin(v) : IntToStr(v);
}

bool IsAsciiAlnum(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::vector<std::string> Lines(const uint8_t* data, size_t size) {
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == '\n' || data[i] == 0)
            lines.emplace_back();
        else
            lines.back().push_back(static_cast<char>(data[i]));
    }
    return lines;
}

class Session {
public:
    Session(TumNumberEditKind kind, int max_value) : kind_(kind), max_value_(max_value) {
        form_.SetBounds(100, 100, 200, 120);
        edit_ = new TumNumberEdit(&form_);
        edit_->SetParent(&form_);
        edit_->SetBounds(10, 10, 80, 21);
        edit_->SetKind(kind);
        edit_->SetMaxValue(max_value);
        form_.Show();
        // What an earlier input cut or copied must not paste into this one.
        TheHost().robot.backend().SetClipboardText("");
        TheHost().robot.Pump();
    }

    void Run(const std::string& line) {
        if (!line.empty() && line[0] == kTypedLine)
            Type(line);
        else if (line.size() == 5 && line[0] == '=')
            SetValue(line);
        else
            SetText(line);
        CheckAtRest(line);
    }

private:
    // Whatever happened, the text is one the edit accepts, or empty, and Value its number.
    void CheckAtRest(const std::string& action) const {
        const std::string text = edit_->Text();
        const std::optional<int> number = NumberOf(kind_, text);
        if (!number || edit_->Value() != *number)
            Fail("the value is not the number of the text", action, *edit_);
        if (!text.empty() && max_value_ != 0 && (*number < 0 || *number > max_value_))
            Fail("the text holds a number out of range", action, *edit_);
        if (edit_->SelStart() < 0 || edit_->SelStart() + edit_->SelLength() > int(text.size()))
            Fail("the selection lies outside the text", action, *edit_);
    }

    void SetValue(const std::string& line) {
        const std::string before = edit_->Text();
        uint32_t bits = 0;
        std::memcpy(&bits, line.data() + 1, 4);
        const int v = static_cast<int>(bits);
        edit_->SetValue(v);
        const int clamped = v < 0 ? 0 : max_value_ != 0 && v > max_value_ ? max_value_ : v;
        if (edit_->Value() != clamped || edit_->Text() != Written(kind_, clamped))
            Fail("SetValue did not store and write the clamped number", IntToStr(v), *edit_);
        // The check only runs, and only records the text, when the text changed.
        if (edit_->Text() != before)
            good_ = edit_->Text();
    }

    void SetText(const std::string& text) {
        const std::string before = edit_->Text();
        const int value_before = edit_->Value();
        edit_->SetText(text);
        const std::string shown = edit_->Text();
        if (text == before) {
            if (shown != before || edit_->Value() != value_before)
                Fail("an unchanged text changed the edit", text, *edit_);
        } else if (shown == text) {
            if (!NumberOf(kind_, text))
                Fail("a text that is no number was accepted", text, *edit_);
            if (!text.empty())
                good_ = text;
        } else if (!good_ || shown == *good_) {
            const std::optional<int> wanted = NumberOf(kind_, text);
            if (wanted && *wanted >= 0 && (max_value_ == 0 || *wanted <= max_value_) &&
                Written(kind_, *wanted) == text)
                Fail("the edit's own text of a number in range was refused", text, *edit_);
        } else {
            Fail("the text is neither the one written nor the last good one", text, *edit_);
        }
    }

    void Type(const std::string& line) {
        dw::Robot& robot = TheHost().robot;
        if (!edit_->HasFocus())
            robot.Click(*edit_);
        bool changed = false;
        bool typed = false;
        bool keys = false;
        for (size_t i = 1; i < line.size(); ++i) {
            const auto b = static_cast<unsigned char>(line[i]);
            const std::string was = edit_->Text();
            if (b == kPasteRest) {
                robot.Paste(line.substr(i + 1));
                keys = true;
            } else if (b >= 0x20 && b != 0x7F) {
                // A keyboard sends a key before each character, which the window system relies
                // on; the robot has keys for letters, digits, space and minus only.
                if (!IsAsciiAlnum(b) && b != ' ' && b != '-')
                    robot.Key(VK_SHIFT);
                robot.Type(std::string(1, static_cast<char>(b)));
                typed = true;
            } else {
                const KeyStroke& key = kKeys[b % std::size(kKeys)];
                robot.Key(key.vk, key.mods);
                keys = true;
            }
            changed = changed || edit_->Text() != was;
            CheckAtRest(line);
            if (b == kPasteRest)
                break;
        }
        // A change ends on a text the edit took or went back to, and a typed character makes the
        // text the one to go back to, whether it is taken or not; both leave the current text as
        // the text to go back to, unless it is empty. What other keys do to it is not known here.
        if ((changed || typed) && !edit_->Text().empty())
            good_ = edit_->Text();
        else if (changed || typed || keys)
            good_.reset();
    }

    TumNumberEditKind kind_;
    int max_value_;
    TForm form_{nullptr};
    TumNumberEdit* edit_ = nullptr;
    // The text a refused change goes back to: nothing was accepted yet, so a first refusal
    // empties the edit; an empty text is let through but never becomes the text to go back to.
    std::optional<std::string> good_ = std::string();
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TheHost();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    const auto kind = static_cast<TumNumberEditKind>(data[0] % 3);
    const int max_value = kMaxValues[data[1] % std::size(kMaxValues)];
    {
        Session session(kind, max_value);
        for (const std::string& line : Lines(data + 2, size - 2))
            session.Run(line);
    }
    TheHost().robot.Pump();
    return 0;
}

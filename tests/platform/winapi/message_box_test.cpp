#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/font_engine.h"
#include "platform/winapi/message_box_layout.h"
#include "platform/winapi/virtual_keys.h"
#include "tests/platform/winapi/window_fixture.h"

namespace dw::test {
namespace {

// The client area of a box: inside the 3-pixel dialog frame, under the 19-pixel caption.
constexpr int kFrame = 3;
constexpr int kCaption = 19;

const FontHandle& BoxFont() {
    return *FontEngine::Instance().Realise({"MS Sans Serif", -11, false, false, false, false});
}

int Width(const std::string& s) {
    return BoxFont().TextWidth(s);
}

std::string Joined(const std::vector<std::string>& lines, const char* between) {
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i)
        out += (i == 0 ? "" : between) + lines[i];
    return out;
}

class MessageBox : public WindowFixture {
protected:
    // Shows a box and returns what the robot read off it, and the answer.
    struct Shown {
        std::optional<MessageBoxView> view;
        int result = 0;
    };
    Shown Show(HWND owner, const std::string& text, UINT type, const std::string& caption = "Box") {
        Shown shown;
        robot.AnswerMessageBoxes([&](const MessageBoxView& box) {
            if (!shown.view)
                shown.view = box;
            robot.Key(VK_RETURN);
        });
        shown.result = MessageBoxA(owner, text.c_str(), caption.c_str(), type);
        robot.AnswerMessageBoxes(nullptr);
        return shown;
    }
};

TEST_F(MessageBox, ItsLinesAreTheTextWrappedAtWordsWithItsOwnBreaksKept) {
    const std::string sentence =
        "The clipboard holds no pattern: eight numbers from 0 to 255 were expected, written "
        "in decimal, hexadecimal or binary, and separated by commas, spaces or new lines, as "
        "the copy commands write them.";
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> lines; // empty: the sentence's, checked by their widths
    };
    const std::vector<Case> cases = {
        {"one word", "Done.", {"Done."}},
        {"empty", "", {""}},
        {"new lines", "First\n\nThird\r\nFourth", {"First", "", "Third", "Fourth"}},
        {"a long sentence", sentence, {}},
        {"a word too long for a line", std::string(200, 'W'), {}},
    };
    const HWND main = Main();
    const int max_width = 1024 * 5 / 8 - (11 + 32 + 13) - 11;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Shown shown = Show(main, c.text, MB_OK | MB_ICONINFORMATION);
        ASSERT_TRUE(shown.view) << "no box showed";
        const std::vector<std::string>& lines = shown.view->lines;
        EXPECT_EQ(shown.view->text, c.text) << "the text as given";
        if (!c.lines.empty()) {
            EXPECT_EQ(lines, c.lines);
            continue;
        }
        ASSERT_GT(lines.size(), 1u) << "it wraps";
        const bool words = c.text.find(' ') != std::string::npos;
        EXPECT_EQ(Joined(lines, words ? " " : ""), c.text) << "nothing lost, one space a break";
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_LE(Width(lines[i]), max_width) << "line " << i << " fits";
            if (!words || i + 1 == lines.size())
                continue;
            const std::string next = lines[i + 1].substr(0, lines[i + 1].find(' '));
            EXPECT_GT(Width(lines[i] + " " + next), max_width)
                << "line " << i << " could not take the next word";
        }
    }
}

TEST_F(MessageBox, EachSetOfButtonsIsARowOfItsOwnCentredUnderTheText) {
    struct Case {
        const char* name;
        UINT type;
        std::vector<std::string> buttons;
        size_t focused;
        int answer; // what Enter answers: the focused button
    };
    const std::vector<Case> cases = {
        {"OK", MB_OK, {"OK"}, 0, IDOK},
        {"OK, Cancel", MB_OKCANCEL, {"OK", "Cancel"}, 0, IDOK},
        {"Yes, No", MB_YESNO | MB_ICONQUESTION, {"&Yes", "&No"}, 0, IDYES},
        {"Yes, No, Cancel", MB_YESNOCANCEL | MB_ICONWARNING, {"&Yes", "&No", "Cancel"}, 0, IDYES},
        {"Retry, Cancel", MB_RETRYCANCEL | MB_ICONERROR, {"&Retry", "Cancel"}, 0, IDRETRY},
        {"the second default", MB_YESNO | MB_DEFBUTTON2, {"&Yes", "&No"}, 1, IDNO},
        {"a default beyond the row", MB_OK | MB_DEFBUTTON3, {"OK"}, 0, IDOK},
    };
    const HWND main = Main();
    RECT owner;
    GetWindowRect(main, &owner);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& text : {std::string("Short."), std::string(300, 'x')}) {
            const Shown shown = Show(main, text, c.type);
            ASSERT_TRUE(shown.view) << "no box showed";
            const MessageBoxView& box = *shown.view;
            EXPECT_EQ(shown.result, c.answer) << "Enter";
            EXPECT_EQ(box.buttons, c.buttons);
            EXPECT_EQ(box.focused, c.focused) << "the default has the focus";
            ASSERT_EQ(box.button_rects.size(), c.buttons.size());
            const TRect client{box.bounds.Left + kFrame, box.bounds.Top + kFrame + kCaption,
                               box.bounds.Right - kFrame, box.bounds.Bottom - kFrame};
            const TRect first = box.button_rects.front(), last = box.button_rects.back();
            for (size_t i = 0; i < box.button_rects.size(); ++i) {
                const TRect& b = box.button_rects[i];
                EXPECT_EQ(b.Width(), 75) << "button " << i;
                EXPECT_EQ(b.Height(), 23) << "button " << i;
                EXPECT_EQ(b.Top, first.Top) << "button " << i << " in the row";
                if (i > 0) {
                    EXPECT_EQ(b.Left, box.button_rects[i - 1].Right + 6) << "button " << i;
                }
            }
            EXPECT_LE(std::abs((first.Left - client.Left) - (client.Right - last.Right)), 1)
                << "the row is centred";
            EXPECT_EQ(client.Bottom - last.Bottom, 11) << "the margin under the row";
            EXPECT_GE(first.Top - client.Top, 11 + 13 + 11) << "under a line of text";
            const int w = box.bounds.Width(), h = box.bounds.Height();
            EXPECT_EQ(box.bounds.Left,
                      std::clamp(owner.Left + (owner.Width() - w) / 2, 0, 1024 - w))
                << "centred over the owner, inside the work area";
            EXPECT_EQ(box.bounds.Top, std::clamp(owner.Top + (owner.Height() - h) / 2, 0, 768 - h))
                << "centred over the owner, inside the work area";
        }
    }
}

TEST_F(MessageBox, KeysPressTheButtonsAsTheClassicBoxDoes) {
    // A key, or with `typed` a character typed as a keyboard sends it.
    struct Press {
        int vk;
        unsigned mods = 0;
        const char* typed = nullptr;
    };
    struct Case {
        const char* name;
        UINT type;
        std::vector<Press> keys;
        int answer;
    };
    const std::vector<Case> cases = {
        {"OK: Enter", MB_OK, {{VK_RETURN}}, IDOK},
        {"OK: Space", MB_OK, {{VK_SPACE}}, IDOK},
        {"OK: Esc", MB_OK, {{VK_ESCAPE}}, IDOK},
        {"OK: Alt+F4", MB_OK, {{VK_F4, kModAlt}}, IDOK},
        {"OK: Tab stays on OK", MB_OK, {{VK_TAB}, {VK_RETURN}}, IDOK},
        {"OK/Cancel: Enter", MB_OKCANCEL, {{VK_RETURN}}, IDOK},
        {"OK/Cancel: Esc", MB_OKCANCEL, {{VK_ESCAPE}}, IDCANCEL},
        {"OK/Cancel: Alt+F4", MB_OKCANCEL, {{VK_F4, kModAlt}}, IDCANCEL},
        {"OK/Cancel: Tab, Enter", MB_OKCANCEL, {{VK_TAB}, {VK_RETURN}}, IDCANCEL},
        {"OK/Cancel: Right, Space", MB_OKCANCEL, {{VK_RIGHT}, {VK_SPACE}}, IDCANCEL},
        {"OK/Cancel: Tab twice goes round", MB_OKCANCEL, {{VK_TAB}, {VK_TAB}, {VK_RETURN}}, IDOK},
        {"Yes/No: Enter", MB_YESNO, {{VK_RETURN}}, IDYES},
        {"Yes/No: n", MB_YESNO, {{'N', 0, "n"}}, IDNO},
        {"Yes/No: Alt+Y", MB_YESNO, {{'Y', kModAlt}}, IDYES},
        {"Yes/No: Shift+Tab, Enter", MB_YESNO, {{VK_TAB, kModShift}, {VK_RETURN}}, IDNO},
        {"Yes/No: Down, Up, Enter", MB_YESNO, {{VK_DOWN}, {VK_UP}, {VK_RETURN}}, IDYES},
        {"Yes/No: Left, Enter", MB_YESNO, {{VK_LEFT}, {VK_RETURN}}, IDNO},
        {"Yes/No: Esc does nothing", MB_YESNO, {{VK_ESCAPE}, {VK_RETURN}}, IDYES},
        {"Yes/No: Alt+F4 does nothing", MB_YESNO, {{VK_F4, kModAlt}, {'N', 0, "N"}}, IDNO},
        {"Yes/No: a letter of no button", MB_YESNO, {{'Q', 0, "q"}, {VK_RETURN}}, IDYES},
        {"Yes/No/Cancel: Esc", MB_YESNOCANCEL, {{VK_ESCAPE}}, IDCANCEL},
        {"Retry/Cancel: r", MB_RETRYCANCEL, {{'R', 0, "r"}}, IDRETRY},
    };
    const HWND main = Main();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int answers = 0;
        robot.AnswerMessageBoxes([&](const MessageBoxView&) {
            if (++answers > 1) {
                ADD_FAILURE() << "the keys did not close the box";
                robot.Key(VK_ESCAPE);
                robot.Key(VK_RETURN);
                return;
            }
            for (const Press& k : c.keys) {
                if (k.typed != nullptr)
                    robot.Type(k.typed);
                else
                    robot.Key(k.vk, k.mods);
            }
        });
        EXPECT_EQ(MessageBoxA(main, "Sure?", "Keys", c.type), c.answer);
        EXPECT_EQ(GetActiveWindow(), main) << "the owner is active again";
    }
}

} // namespace
} // namespace dw::test

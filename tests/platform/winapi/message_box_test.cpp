/*
 * Shows message boxes through MessageBoxA and checks what they say, how they are laid out and
 * drawn, and what answers them. MessageBoxA does not return until the box has closed, so a test
 * first gives the robot a handler; it is called with a view of the open box, and again if the box
 * is still open after it has acted. The handler keeps the view or the picture for later checks and
 * then acts on the box. Expected positions are worked out from the frame, caption, margins and
 * font, on a work area of 1024 by 768.
 */
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/graphics/font_engine.h"
#include "platform/winapi/message_box_layout.h"
#include "platform/winapi/message_box_pictures.h"
#include "platform/winapi/virtual_keys.h"
#include "tests/platform/winapi/window_fixture.h"

namespace dw::test {
namespace {

// The client area of a box: inside the 3-pixel dialog frame, under the 19-pixel caption.
constexpr int kFrame = 3;
constexpr int kCaption = 19;

// Wrapped lines are measured in this font, so that the widths expected of them follow its real
// letters rather than fixed numbers.
const FontHandle& BoxFont() {
    return *FontEngine::Instance().Realise({"MS Sans Serif", -11, false, false, false, false});
}

int Width(const std::string& s) {
    return BoxFont().TextWidth(s);
}

// How many pixels of `r` in the picture have the colour `rgb`, or with `other` any other.
int Count(const Raster& picture, const TRect& r, uint32_t rgb, bool other = false) {
    // The rectangle is half open: its right column and bottom row are not counted. Comparing the
    // match with the last argument turns the test round, so with false a pixel of the colour adds
    // 1, and with true a pixel of a different colour does.
    int n = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x)
            n += (picture.Pixel(x, y) == rgb) != other;
    return n;
}

// How many of an icon's opaque pixels the picture shows at (left, top); and how many there are.
std::pair<int, int> IconShown(const Raster& picture, const uint32_t* icon, int left, int top) {
    // Without an icon both counts stay 0, which lets the caller compare them for a box that has
    // none.
    int opaque = 0, shown = 0;
    for (int y = 0; y < 32 && icon != nullptr; ++y)
        for (int x = 0; x < 32; ++x) {
            // The icon is stored row by row, 32 pixels to a row, with the alpha in the top byte. A
            // pixel with alpha 0 lets the box show through and is left out; for the others the
            // alpha is masked off, as the picture's pixels are compared as plain RGB.
            const uint32_t argb = icon[y * 32 + x];
            if ((argb >> 24) == 0)
                continue;
            ++opaque;
            shown += picture.Pixel(left + x, top + y) == (argb & 0xFFFFFF);
        }
    return {shown, opaque};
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
            // The handler runs again if the box is still open, so the first view is the one kept.
            if (!shown.view)
                shown.view = box;
            robot.Key(VK_RETURN);
        });
        shown.result = MessageBoxA(owner, text.c_str(), caption.c_str(), type);
        // The handler refers to the local result, so it is taken away before that goes out of
        // scope.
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
    // The widest a line may be next to an icon: five eighths of the 1024-pixel work area is 640,
    // less 56 for the left margin, the icon and its gap, and less 11 for the right margin, which
    // leaves 573. The boxes are shown with an icon so that this applies.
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
        // A sentence loses the one space at which each line was broken, so a space joins it again;
        // the unbroken word is cut between letters and joins with nothing.
        const bool words = c.text.find(' ') != std::string::npos;
        EXPECT_EQ(Joined(lines, words ? " " : ""), c.text) << "nothing lost, one space a break";
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_LE(Width(lines[i]), max_width) << "line " << i << " fits";
            if (!words || i + 1 == lines.size())
                continue;
            // Wrapping is expected to be greedy: a line followed by a space and the next line's
            // first word must be wider than 573. If that next line has no space, substr takes the
            // whole of it.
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
    // Enter gives the button in focus, so the answer follows from the default: MB_DEFBUTTON2 on
    // Yes and No gives IDNO, while MB_DEFBUTTON3 names a button that a lone OK does not have and
    // falls back to the first.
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
            // In screen coordinates, as the view's rectangles are: the client area starts 3 pixels
            // in from the left and 3 + 19 = 22 down from the top.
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
            // When the space left over is odd the two sides cannot be equal, so a difference of
            // one pixel is allowed.
            EXPECT_LE(std::abs((first.Left - client.Left) - (client.Right - last.Right)), 1)
                << "the row is centred";
            EXPECT_EQ(client.Bottom - last.Bottom, 11) << "the margin under the row";
            // The top margin, one line of 13 pixels and the gap above the row make 35. It is a
            // lower bound, since an icon or further lines push the row down.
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
    // Esc and Alt+F4 answer Cancel where there is one and OK where OK stands alone, and are
    // ignored by Yes and No. Where they are ignored a further key follows, whose answer shows that
    // the box was still open. Tab and the arrows go round: Left from Yes lands on No.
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
            // A second call means the keys left the box open. Esc closes a box that has Cancel or
            // a lone OK, and Enter closes one of Yes and No, so the failure is reported and the
            // test goes on instead of waiting without end.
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

// What the box shows, read off its own picture: the dialog frame, the active caption, the icon
// of its type, ink in its text, and the OK button with the default frame.
TEST_F(MessageBox, ItIsDrawnWithTheClassicFrameIconTextAndButton) {
    struct Case {
        const char* name;
        UINT type;
        MessageBoxIcon icon;
    };
    const std::vector<Case> cases = {
        {"no icon", MB_OK, MessageBoxIcon::None},
        {"error", MB_OK | MB_ICONERROR, MessageBoxIcon::Error},
        {"warning", MB_OK | MB_ICONWARNING, MessageBoxIcon::Warning},
        {"information", MB_OK | MB_ICONINFORMATION, MessageBoxIcon::Information},
        {"question", MB_OK | MB_ICONQUESTION, MessageBoxIcon::Question},
    };
    const HWND main = Main();
    const uint32_t face = 0xC0C0C0, white = 0xFFFFFF, grey = 0x808080, black = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Raster picture;
        std::optional<MessageBoxView> seen;
        robot.AnswerMessageBoxes([&](const MessageBoxView& box) {
            seen = box;
            // Taken before Enter, as the box's window is gone once MessageBoxA returns. The
            // picture is of the box's own window, so its pixel (0, 0) is the top left corner of
            // the bounds.
            picture = robot.backend().Screen(robot.system().NativeOf(box.window));
            robot.Key(VK_RETURN);
        });
        EXPECT_EQ(MessageBoxA(main, "Look at me.\nA second line.", "Looks", c.type), IDOK);
        ASSERT_TRUE(seen);
        const TRect& b = seen->bounds;
        ASSERT_EQ(picture.Width(), b.Width());
        ASSERT_EQ(picture.Height(), b.Height());
        const int w = b.Width(), h = b.Height();
        EXPECT_EQ(picture.Pixel(0, 10), face) << "the frame's outer light line";
        EXPECT_EQ(picture.Pixel(1, 10), white) << "its inner light line";
        EXPECT_EQ(picture.Pixel(w - 1, 10), black) << "the outer dark line";
        EXPECT_EQ(picture.Pixel(w - 2, 10), grey) << "the inner dark line";
        EXPECT_EQ(picture.Pixel(10, h - 1), black) << "the bottom's outer dark line";
        EXPECT_EQ(picture.Pixel(kFrame, kFrame + 8), 0x000080u) << "the active caption's left";
        // The client area's origin in the picture.
        const int cx = kFrame, cy = kFrame + kCaption;
        const uint32_t* icon = MessageBoxPicture(c.icon);
        const auto [shown, opaque] = IconShown(picture, icon, cx + 11, cy + 11);
        EXPECT_EQ(shown, opaque) << "the icon's opaque pixels at 11, 11";
        const TRect ok = seen->button_rects.at(0).Offset(-b.Left, -b.Top);
        EXPECT_EQ(picture.Pixel(ok.Left, ok.Top + 10), black) << "the default frame";
        EXPECT_EQ(picture.Pixel(ok.Left + 1, ok.Top + 10), white) << "the raised edge in it";
        EXPECT_EQ(picture.Pixel(ok.Right - 2, ok.Top + 10), black) << "its dark outer line";
        // One row of pixels, 4 below the button's top, is searched for anything that is not the
        // button's face colour; a dotted line has gaps, so some are asked for and not a full row.
        EXPECT_GT(
            Count(picture, Rect(ok.Left + 4, ok.Top + 4, ok.Right - 4, ok.Top + 5), face, true), 10)
            << "the dotted focus frame inside";
        // Shrunk by 5 on each side to leave out the focus frame, so that the black counted is the
        // caption's.
        EXPECT_GT(Count(picture, ok.Inflate(-5, -5), black), 10) << "the caption OK";
        const int text_left = cx + (icon != nullptr ? 11 + 32 + 13 : 11);
        for (int line = 0; line < 2; ++line) {
            // Two lines of 13 are 26 high and are centred on the 32-pixel icon, so they start (32
            // - 26) / 2 = 3 below its top. Without an icon they start at the margin of 11.
            const int top = (icon != nullptr ? cy + 11 + (32 - 26) / 2 : cy + 11) + 13 * line;
            EXPECT_GT(Count(picture, Bounds(text_left, top, 40, 13), black), 10) << "line " << line;
        }
    }
}

// A button's access letter is underlined as a label's or a menu item's: where the font puts
// its underline, as wide as the letter.
TEST_F(MessageBox, AButtonsAccessLetterIsUnderlinedWhereTheFontPutsItsUnderline) {
    const dw::FontHandle* font =
        dw::FontEngine::Instance().Realise({"MS Sans Serif", -11, false, false, false, false});
    ASSERT_NE(font, nullptr);
    Raster picture;
    std::optional<MessageBoxView> seen;
    robot.AnswerMessageBoxes([&](const MessageBoxView& box) {
        seen = box;
        picture = robot.backend().Screen(robot.system().NativeOf(box.window));
        robot.Key(VK_RETURN);
    });
    EXPECT_EQ(MessageBoxA(Main(), "Sure?", "Ask", MB_YESNO), IDYES);
    ASSERT_TRUE(seen);
    // The second button: no default frame and no focus frame near its caption.
    const TRect no = seen->button_rects.at(1).Offset(-seen->bounds.Left, -seen->bounds.Top);
    // The label is &No but is drawn without the ampersand, so the centring uses the width of No.
    // The N begins the caption, and its underline therefore begins at x as well.
    const int x = no.Left + (no.Width() - font->TextWidth("No")) / 2;
    const int top = no.Top + (no.Height() - font->Height()) / 2;
    // Ascent takes the top of the text down to the baseline, and the font's offset goes from there
    // to the underline's row.
    const int line = top + font->Ascent() + font->Metrics().underline_offset;
    const int width = font->TextWidth("N");
    const uint32_t black = 0;
    for (int i = 0; i < width; ++i)
        EXPECT_EQ(picture.Pixel(x + i, line), black) << "under the N, column " << i;
    EXPECT_NE(picture.Pixel(x - 1, line), black) << "not before the N";
    EXPECT_NE(picture.Pixel(x + width, line), black) << "not under the o";
    for (int i = 0; i < width; ++i)
        EXPECT_NE(picture.Pixel(x + i, line + font->Metrics().underline_thickness), black)
            << "one line thick, column " << i;
}

TEST_F(MessageBox, TheMouseAndTheCloseButtonAnswerToo) {
    struct Case {
        const char* name;
        UINT type;
        std::function<void(Robot&, const MessageBoxView&)> act;
        int answer;
    };
    const auto centre = [](const TRect& r) {
        return TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    };
    // The close button in screen coordinates: 2 pixels from the caption's right and top.
    const auto close_button = [](const MessageBoxView& box) {
        // Counted inwards from the box's right edge and top: the frame, the 2-pixel gap, then 8
        // and 7 pixels into the button. For a box with its right edge at 600 and its top at 300
        // this is (587, 312).
        return TPoint{box.bounds.Right - kFrame - 2 - 8, box.bounds.Top + kFrame + 2 + 7};
    };
    const std::vector<Case> cases = {
        {"a click on Cancel", MB_OKCANCEL,
         [](Robot& r, const MessageBoxView&) { r.ClickMessageBoxButton("Cancel"); }, IDCANCEL},
        {"a click on No", MB_YESNOCANCEL,
         [](Robot& r, const MessageBoxView&) { r.ClickMessageBoxButton("&No"); }, IDNO},
        {"a press on Cancel let go outside, then Enter", MB_OKCANCEL,
         [&](Robot& r, const MessageBoxView& box) {
             // Press, Move and Release are given positions relative to the desktop window's
             // bounds, whereas the button rectangles are in screen coordinates, so the window's
             // corner is taken off.
             const TRect window = r.backend().WindowBounds();
             const TPoint on = centre(box.button_rects[1]);
             // A spot in the box's lower left corner, away from the buttons. Letting go there
             // presses nothing, but the press has moved the focus to Cancel, and so Enter answers
             // IDCANCEL and not the default OK.
             const TPoint off{box.bounds.Left + 5, box.bounds.Bottom - 5};
             r.Press({on.x - window.Left, on.y - window.Top});
             r.Move({off.x - window.Left, off.y - window.Top});
             r.Release({off.x - window.Left, off.y - window.Top});
             r.Key(VK_RETURN);
         },
         IDCANCEL},
        {"the close button", MB_OKCANCEL,
         [&](Robot& r, const MessageBoxView& box) { r.ClickOnScreen(close_button(box)); },
         IDCANCEL},
        {"the close button of OK alone", MB_OK,
         [&](Robot& r, const MessageBoxView& box) { r.ClickOnScreen(close_button(box)); }, IDOK},
        {"the close button does nothing for Yes and No", MB_YESNO,
         [&](Robot& r, const MessageBoxView& box) {
             // The close button leaves this box open. Tab then moves the focus from Yes to No, so
             // IDNO comes from the two keys and not from the click.
             r.ClickOnScreen(close_button(box));
             r.Key(VK_TAB);
             r.Key(VK_RETURN);
         },
         IDNO},
    };
    const HWND main = Main();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int answers = 0;
        robot.AnswerMessageBoxes([&](const MessageBoxView& box) {
            if (++answers > 1) {
                ADD_FAILURE() << "the box stayed open";
                robot.Key(VK_ESCAPE);
                robot.Key(VK_RETURN);
                return;
            }
            c.act(robot, box);
        });
        EXPECT_EQ(MessageBoxA(main, "Which?", "Mouse", c.type), c.answer);
    }
}

// While the box shows, its owner takes no input, but its timers run and it paints.
TEST_F(MessageBox, TheOwnerWaitsButKeepsTickingAndPainting) {
    const HWND main = Main();
    Fill("main", clWindow);
    int ticks = 0;
    On("main", WM_TIMER, [&](HWND hwnd, WPARAM, LPARAM) -> LRESULT {
        ++ticks;
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    });
    SetTimer(main, 1, 25);
    const TPoint inside = At(main, 5, 5); // well outside the box over the middle
    const int presents = robot.backend().PresentCount();
    struct Seen {
        size_t clicks;
        int ticks;
        int presents;
        bool enabled;
    };
    std::vector<Seen> seen;
    // The box is looked at six times: the first time the owner is clicked and Esc pressed
    // (which a box of Yes and No ignores), then the clock moves by a period four times.
    int looks = 0;
    robot.AnswerMessageBoxes([&](const MessageBoxView&) {
        ++looks;
        // Looks 1 and 6 record the state before anything is done in them. Looks 2 to 5 move the
        // clock by 25 ms each, 100 ms in all, which gives the owner's 25 ms timer at least four
        // ticks between the two records.
        if (looks == 1 || looks == 6)
            seen.push_back({Of("main", WM_LBUTTONDOWN).size(), ticks,
                            robot.backend().PresentCount(), IsWindowEnabled(main) != FALSE});
        if (looks == 1) {
            robot.Click(inside);
            robot.Key(VK_ESCAPE);
        } else if (looks < 6) {
            robot.Advance(25);
        } else {
            robot.Key(VK_RETURN);
        }
    });
    EXPECT_EQ(MessageBoxA(main, "Wait.", "Modal", MB_YESNO), IDYES);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FALSE(seen[0].enabled) << "the owner is disabled while the box shows";
    EXPECT_EQ(seen[1].clicks, 0u) << "the click on the owner was swallowed";
    EXPECT_GE(seen[1].ticks - seen[0].ticks, 4) << "the owner's timer ran";
    EXPECT_GT(seen[1].presents, seen[0].presents) << "and the owner painted";
    EXPECT_GT(seen[0].presents, presents);
    EXPECT_TRUE(IsWindowEnabled(main)) << "enabled again afterwards";
    KillTimer(main, 1);
    // The log still has no press from the click made during the box, so a count of 1 is this click
    // alone.
    robot.Click(inside);
    EXPECT_EQ(Of("main", WM_LBUTTONDOWN).size(), 1u) << "a click after the box reaches it";
}

// The box is owned by its owner's window and goes with it; the answer then is what Esc would
// give, or 0 where Esc gives nothing.
TEST_F(MessageBox, DestroyingTheOwnerTakesTheBoxWithIt) {
    struct Case {
        const char* name;
        UINT type;
        int answer;
    };
    const std::vector<Case> cases = {
        {"OK", MB_OK, IDOK}, {"OK, Cancel", MB_OKCANCEL, IDCANCEL}, {"Yes, No", MB_YESNO, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HWND main = Main();
        // The owner's own timer ends it, as a program's code may while the box shows.
        SetTimer(main, 1, 10, [](HWND hwnd, UINT, UINT_PTR, DWORD) { DestroyWindow(hwnd); });
        HWND box = nullptr;
        robot.AnswerMessageBoxes([&](const MessageBoxView& seen) {
            box = seen.window;
            // No key is pressed: moving the clock by 10 ms makes the owner's timer due, and it is
            // the owner's end that lets MessageBoxA return.
            robot.Advance(10);
        });
        EXPECT_EQ(MessageBoxA(main, "Bye.", "Owner", c.type), c.answer);
        EXPECT_FALSE(IsWindow(main)) << "the timer destroyed the owner";
        EXPECT_FALSE(IsWindow(box)) << "and the box with it";
    }
}

// However much it is given, the box stays on the work area with its buttons: the lines that
// fit show, the last ending in "...", and a long caption is cut off.
TEST_F(MessageBox, AHugeTextOrCaptionKeepsTheBoxAndItsButtonsOnTheWorkArea) {
    std::string many_lines;
    for (int i = 0; i < 2000; ++i)
        many_lines += "Line " + std::to_string(i) + "\n";
    struct Case {
        const char* name;
        std::string text;
        std::string caption;
    };
    const std::vector<Case> cases = {
        {"two thousand lines", many_lines, "Lines"},
        {"a megabyte without a space", std::string(1 << 20, 'm'), "Wide"},
        {"a megabyte of words",
         [] {
             std::string words;
             while (words.size() < (1 << 20))
                 words += "word ";
             return words;
         }(),
         "Words"},
        {"a long caption", "Short.", std::string(500, 'C')},
    };
    const HWND main = Main();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Shown shown = Show(main, c.text, MB_OKCANCEL, c.caption);
        ASSERT_TRUE(shown.view) << "no box showed";
        const MessageBoxView& box = *shown.view;
        EXPECT_GE(box.bounds.Left, 0);
        EXPECT_GE(box.bounds.Top, 0);
        EXPECT_LE(box.bounds.Right, 1024);
        EXPECT_LE(box.bounds.Bottom, 768);
        EXPECT_EQ(shown.result, IDOK) << "Enter pressed OK";
        // The long caption comes with a text of six characters, which is not cut, so the checks on
        // the last line do not apply to it.
        if (c.text.size() < 100)
            continue;
        ASSERT_FALSE(box.lines.empty());
        EXPECT_TRUE(box.lines.back().ends_with("...")) << "more follows";
        // From the 768 pixels come off the frame twice, the caption, three gaps of 11 and the
        // 23-pixel buttons, which leaves 687; divided by the line height of 13 that is 52 full
        // lines.
        EXPECT_EQ(box.lines.size(),
                  static_cast<size_t>((768 - 3 - 3 - 19 - 11 - 11 - 11 - 23) / 13))
            << "as many lines as fit";
    }
}

TEST_F(MessageBox, CtrlCCopiesTheBoxAsText) {
    const HWND main = Main();
    robot.AnswerMessageBoxes([&](const MessageBoxView&) {
        robot.Key('C', kModCtrl);
        robot.Key(VK_ESCAPE);
    });
    EXPECT_EQ(MessageBoxA(main, "Save the caf\xE9?", "Leaving", MB_YESNOCANCEL), IDCANCEL)
        << "Ctrl+C leaves the box open";
    const std::string rule = std::string(27, '-') + "\r\n";
    // The box's text goes to the desktop as UTF-8, so E9 becomes C3 A9. The buttons lose their
    // ampersands and each is followed by three spaces, the last one included, before the line ends
    // with a carriage return and a line feed.
    EXPECT_EQ(robot.backend().ClipboardText(), rule + "Leaving\r\n" + rule +
                                                   "Save the caf\xC3\xA9?\r\n" + rule +
                                                   "Yes   No   Cancel   \r\n" + rule);
}

} // namespace
} // namespace dw::test

/*
 * The tests drive an open popup menu through simulated keys, characters, mouse and clock, then
 * look at three things: the ids handed to the chosen callback, the state of the MenuTracker
 * (levels open, hot item), and the pixels drawn. The fixture builds one menu with a submenu, and a
 * test opens it through a tracker request. The menu must exist before the request, and the input
 * comes after it. Position and id differ: Hot and submenu positions count from 0 in the level,
 * separators included, while chosen holds command ids.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/controls/popup_menu.h"
#include "platform/graphics/font.h"
#include "platform/graphics/font_handle.h"
#include "platform/graphics/text_out.h"
#include "platform/winapi/menu_calls.h"
#include "platform/winapi/virtual_keys.h"
#include "tests/platform/form/form_fixture.h"

namespace {

// A menu of every kind of item, opened on the shown box form at (40, 40) of its client area:
//   0 &Alpha (1)   1 ----   2 &Beta (2, greyed)   3 &Gamma\tCtrl+G (3, checked)
//   4 &Sub > [0 &One (10), 1 &Two (11, radio)]   5 &Delta (4)   6 &Another (5)
class PopupMenuTest : public FormFixture {
public:
    // The form is shown first, since the menu opens at a point of its client area and is owned by
    // its window. The submenu is filled before it is attached, and from then on it belongs to the
    // parent menu.
    void SetUp() override {
        FormFixture::SetUp();
        ShowForm();
        sub = CreatePopupMenu();
        AppendMenuA(sub, MF_STRING, 10, "&One");
        AppendMenuA(sub, MF_STRING, 11, "&Two");
        // Ids 10 to 11 are the radio group and 11 is its checked member, which
        // MenuCallsKeepTheClassicReturns later moves to 10.
        CheckMenuRadioItem(sub, 10, 11, 11, MF_BYCOMMAND);
        menu = CreatePopupMenu();
        AppendMenuA(menu, MF_STRING, 1, "&Alpha");
        AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenuA(menu, MF_STRING | MF_GRAYED, 2, "&Beta");
        AppendMenuA(menu, MF_STRING | MF_CHECKED, 3, "&Gamma\tCtrl+G");
        AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), "&Sub");
        AppendMenuA(menu, MF_STRING, 4, "&Delta");
        AppendMenuA(menu, MF_STRING, 5, "&Another");
    }
    // Only the parent is destroyed, because the submenu goes with it. A test that destroys the
    // menu itself sets the field to null, so the old handle is not used again here.
    void TearDown() override {
        DestroyMenu(menu);
        FormFixture::TearDown();
    }

    dw::MenuTracker& Tracker() { return *robot.system().menu_tracker(); }

    // Opens the menu as a program would, with a request to the tracker. The request takes a screen
    // position, so the client point is converted first. The keyboard flag decides whether the
    // first item starts hot. The callback only collects ids, so a test can tell nothing chosen
    // from a wrong choice or a choice reported twice.
    void Open(bool keyboard = false) {
        POINT at{40, 40};
        ClientToScreen(form->Handle(), &at);
        dw::MenuTracker::Request r;
        r.owner = form->Handle();
        r.menu = menu;
        r.screen = at;
        r.keyboard = keyboard;
        r.chosen = [this](UINT id) { chosen.push_back(id); };
        Tracker().Open(std::move(r));
        robot.Pump();
    }

    // A level's item in window coordinates.
    TPoint Item(int level, const std::string& caption) {
        const std::optional<TRect> r = robot.MenuItem(level, caption);
        // A caption that is not found fails the test here, and the origin is returned so that the
        // empty optional is not read.
        EXPECT_TRUE(r.has_value()) << caption;
        return r ? TPoint{(r->Left + r->Right) / 2, (r->Top + r->Bottom) / 2} : TPoint{};
    }

    HMENU menu = nullptr;
    HMENU sub = nullptr;
    std::vector<UINT> chosen;
};

// One row of the key table: the input to send to a freshly opened menu, and what must be true when
// the last key has been handled.
struct KeyCase {
    const char* name;
    std::vector<std::pair<int, unsigned>> keys; // a key and its modifiers, or a character
    UINT chosen;                                // 0: nothing
    int levels;                                 // left open afterwards
};

// The mark is above the low byte that holds the character, and above the virtual key codes, which
// fit in a byte. One int can therefore carry either kind.
constexpr int kChar = 0x10000; // marks a character in KeyCase::keys

class PopupMenuKeys : public PopupMenuTest, public ::testing::WithParamInterface<KeyCase> {};

// A key goes through robot.Key with its modifiers, while a marked character is stripped to its low
// byte and typed as text, because access letters are matched from characters. Levels is 0 once the
// whole menu has closed, 1 with only the first level open and 2 with the submenu open as well.
TEST_P(PopupMenuKeys, ChooseWhatTheKeysSay) {
    const KeyCase& c = GetParam();
    Open();
    ASSERT_TRUE(Tracker().IsOpen());
    EXPECT_EQ(Tracker().Hot(0), -1) << "opened by the mouse, nothing is hot";
    for (const auto& [key, mods] : c.keys) {
        if (key & kChar)
            robot.Type(std::string(1, static_cast<char>(key & 0xFF)));
        else
            robot.Key(key, mods);
    }
    EXPECT_EQ(chosen, c.chosen ? std::vector<UINT>{c.chosen} : std::vector<UINT>{}) << c.name;
    EXPECT_EQ(Tracker().Levels(), c.levels) << c.name;
}

constexpr std::pair<int, unsigned> K(int vk, unsigned mods = 0) {
    return {vk, mods};
}
// The character goes in the low byte, where the test reads it back with the mask 0xFF; its
// modifiers are 0.
constexpr std::pair<int, unsigned> C(char c) {
    return {kChar | static_cast<unsigned char>(c), 0};
}

// The arrows stop at positions 0, 3, 4, 5 and 6, skipping the separator at 1 and the greyed item
// at 2. Two Downs therefore reach 3, and three Ups from nothing reach 6, 5, 4, the submenu's item.
// A letter shared by Alpha and Another only moves: the first a goes to 0, the second to 6, the
// third back to 0, and Enter then chooses. A submenu opened by a key has its first item hot, so
// Right, Down, Enter gives 11. After Left the parent's item is still hot, so Down goes on to
// Delta.
INSTANTIATE_TEST_SUITE_P(
    Table, PopupMenuKeys,
    ::testing::Values(
        KeyCase{"DownEnter", {K(VK_DOWN), K(VK_RETURN)}, 1, 0},
        KeyCase{"DownSkipsSeparatorAndGreyed", {K(VK_DOWN), K(VK_DOWN), K(VK_RETURN)}, 3, 0},
        KeyCase{"UpWrapsToTheLast", {K(VK_UP), K(VK_RETURN)}, 5, 0},
        KeyCase{"DownWrapsToTheFirst", {K(VK_END), K(VK_DOWN), K(VK_RETURN)}, 1, 0},
        KeyCase{"HomeEnd", {K(VK_END), K(VK_HOME), K(VK_DOWN), K(VK_RETURN)}, 3, 0},
        KeyCase{"LetterChooses", {C('g')}, 3, 0}, KeyCase{"UpperCaseLetterChooses", {C('D')}, 4, 0},
        KeyCase{"GreyedLetterDoesNothing", {C('b')}, 0, 1},
        KeyCase{"SharedLetterMoves", {C('a')}, 0, 1},
        KeyCase{"SharedLetterMovesOn", {C('a'), C('a'), K(VK_RETURN)}, 5, 0},
        KeyCase{"SharedLetterWraps", {C('a'), C('a'), C('a'), K(VK_RETURN)}, 1, 0},
        KeyCase{"LetterOpensSubmenu", {C('s')}, 0, 2},
        KeyCase{"SubmenuFirstItem", {C('s'), K(VK_RETURN)}, 10, 0},
        KeyCase{"SubmenuLetter", {C('s'), C('t')}, 11, 0},
        KeyCase{"RightOpensSubmenu",
                {K(VK_DOWN), K(VK_DOWN), K(VK_DOWN), K(VK_RIGHT), K(VK_DOWN), K(VK_RETURN)},
                11,
                0},
        KeyCase{"EnterOpensSubmenu", {K(VK_UP), K(VK_UP), K(VK_UP), K(VK_RETURN)}, 0, 2},
        KeyCase{"RightOnPlainItemDoesNothing", {K(VK_DOWN), K(VK_RIGHT)}, 0, 1},
        KeyCase{"LeftClosesSubmenu", {C('s'), K(VK_LEFT), K(VK_DOWN), K(VK_RETURN)}, 4, 0},
        KeyCase{"LeftAtTopLevelStays", {K(VK_LEFT)}, 0, 1},
        KeyCase{"EscapeClosesOneLevel", {C('s'), K(VK_ESCAPE)}, 0, 1},
        KeyCase{"EscapeTwiceClosesAll", {C('s'), K(VK_ESCAPE), K(VK_ESCAPE)}, 0, 0},
        KeyCase{"AltClosesAll", {C('s'), K(VK_MENU)}, 0, 0},
        KeyCase{"F10ClosesAll", {C('s'), K(VK_F10)}, 0, 0},
        KeyCase{"EnterWithNothingHotCloses", {K(VK_RETURN)}, 0, 0}),
    [](const ::testing::TestParamInfo<KeyCase>& param_info) {
        return std::string(param_info.param.name);
    });

TEST_F(PopupMenuTest, OpenedByTheKeyboardTheFirstItemIsHot) {
    Open(true);
    // Position 0 is Alpha, whose id is 1, so Enter without any arrow must report 1.
    EXPECT_EQ(Tracker().Hot(0), 0);
    robot.Key(VK_RETURN);
    EXPECT_EQ(chosen, std::vector<UINT>{1});
}

TEST_F(PopupMenuTest, TheKeysReachNothingElse) {
    form->Box1->SetFocus();
    robot.Pump();
    const HWND focus = GetFocus();
    Open();
    robot.Key(VK_TAB);
    robot.Key(VK_DOWN);
    EXPECT_EQ(GetFocus(), focus) << "the focus stays where it was, Tab moved nothing";
    EXPECT_TRUE(Tracker().IsOpen());
    // F is no access letter in this menu but is an accelerator of the form, so a letter leaking
    // past the menu would raise one of these counts.
    robot.Type("f");
    EXPECT_EQ(form->Box1->Accelerated() + form->Box4->Accelerated(), 0)
        << "a letter is no accelerator of the form while the menu is open";
}

TEST_F(PopupMenuTest, AClickOutsideClosesAndGoesNoFurther) {
    Open();
    // The count is taken before the click that closes the menu, so that the swallowed click and
    // the later real one are measured from the same base.
    const int clicks = form->clicks;
    robot.Click(robot.Centre(*form->Box1));
    EXPECT_FALSE(Tracker().IsOpen());
    EXPECT_EQ(form->clicks, clicks) << "the box under the click saw nothing";
    EXPECT_TRUE(chosen.empty());
    robot.Click(robot.Centre(*form->Box1));
    EXPECT_EQ(form->clicks, clicks + 1) << "with the menu closed the box takes clicks again";
}

TEST_F(PopupMenuTest, TheMouseChoosesAndOpensSubmenus) {
    Open();
    robot.Click(Item(0, "Beta"));
    EXPECT_TRUE(Tracker().IsOpen()) << "a greyed item does not close the menu";
    // The separator has no caption to look it up by, so its place is worked out from Alpha above
    // it: half the separator's height below Alpha's bottom edge.
    const TRect alpha = *robot.MenuItem(0, "Alpha");
    robot.Click({alpha.Left + 20, alpha.Bottom + dw::MenuLevel::kSeparatorHeight / 2});
    EXPECT_TRUE(Tracker().IsOpen()) << "nor does the separator";

    // The simulated clock stands still until Advance, so the submenu cannot open by itself between
    // the move and the check. Advancing by exactly the delay must be enough.
    robot.Move(Item(0, "Sub"));
    EXPECT_EQ(Tracker().Levels(), 1) << "the submenu waits for the pointer to rest";
    robot.Advance(dw::PopupMenu::kSubmenuDelay);
    ASSERT_EQ(Tracker().Levels(), 2) << "resting on the item opens its submenu";
    // Opened by the pointer, the submenu has no hot item, unlike one opened by a key.
    EXPECT_EQ(Tracker().Hot(1), -1);

    robot.Move(Item(0, "Delta"));
    robot.Advance(dw::PopupMenu::kSubmenuDelay);
    EXPECT_EQ(Tracker().Levels(), 1) << "resting on another item closes it";

    // No Advance follows this click, so the submenu's opening here cannot come from the resting
    // delay.
    robot.Click(Item(0, "Sub"));
    ASSERT_EQ(Tracker().Levels(), 2) << "a click opens it at once";
    robot.Click(Item(1, "Two"));
    EXPECT_EQ(chosen, std::vector<UINT>{11});
    EXPECT_FALSE(Tracker().IsOpen());
}

// The owner's window procedure is wrapped to record each WM_INITMENUPOPUP before passing it on. It
// also greys id 4 at that moment, and the letter d then choosing nothing proves that the message
// arrives early enough for the change to count. The submenu has no id 4, so the same call leaves
// its items as they are.
TEST_F(PopupMenuTest, InitMenuPopupComesBeforeEachLevelOpens) {
    std::vector<std::pair<HMENU, LPARAM>> seen;
    const WNDPROC old = GetWindowProc(form->Handle());
    SetWindowProc(form->Handle(), [&, old](HWND h, UINT m, WPARAM w, LPARAM l) {
        if (m == WM_INITMENUPOPUP) {
            seen.emplace_back(reinterpret_cast<HMENU>(w), l);
            // The program greys an item from its state as the menu opens.
            EnableMenuItem(reinterpret_cast<HMENU>(w), 4, MF_BYCOMMAND | MF_GRAYED);
        }
        return CallWindowProcA(old, h, m, w, l);
    });
    Open(true);
    robot.Type("d");
    EXPECT_TRUE(chosen.empty()) << "Delta was greyed by the owner as the menu opened";
    robot.Type("s");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].first, menu);
    // The low word is the position of the popup in its parent, 0 for the first level, and the high
    // word tells whether it is the window menu, which this one is not.
    EXPECT_EQ(seen[0].second, MAKELPARAM(0, FALSE));
    EXPECT_EQ(seen[1].first, sub);
    EXPECT_EQ(seen[1].second, MAKELPARAM(4, FALSE)) << "the submenu's position in its parent";
    // The wrapper refers to the local list, so the old procedure must be back before this test
    // returns.
    SetWindowProc(form->Handle(), old);
}

// Opening by the keyboard makes Alpha hot, which gives one highlighted item to compare with the
// plain ones. The parts of an item are checked by counting pixels of one colour in a column range,
// with a small threshold, so the exact shape of a glyph does not matter.
TEST_F(PopupMenuTest, ItemsAreDrawnInTheClassicLook) {
    Open(true);
    const uint32_t face = dw::ColorRefToPixel(static_cast<uint32_t>(ColorToRGB(clBtnFace)));
    const uint32_t highlight = dw::ColorRefToPixel(static_cast<uint32_t>(ColorToRGB(clHighlight)));
    const TRect alpha = *robot.MenuItem(0, "Alpha");
    const TRect delta = *robot.MenuItem(0, "Delta");
    EXPECT_EQ(robot.Pixel(alpha.Left + 2, alpha.Top + 2), highlight) << "the hot item";
    EXPECT_EQ(robot.Pixel(delta.Left + 2, delta.Top + 2), face) << "the others";
    // Counts the pixels of one colour in the item's full height between x0 and x1, with x1 itself
    // left out.
    auto count = [&](const TRect& r, int x0, int x1, uint32_t colour) {
        int n = 0;
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = x0; x < x1; ++x)
                n += robot.Pixel(x, y) == colour;
        return n;
    };
    const uint32_t black = dw::ColorRefToPixel(0);
    const uint32_t white = dw::ColorRefToPixel(0xFFFFFF);
    const TRect gamma = *robot.MenuItem(0, "Gamma");
    const TRect beta = *robot.MenuItem(0, "Beta");
    const TRect sub_item = *robot.MenuItem(0, "Sub");
    // The gutter is the strip kept free on both sides of the text: marks go in the left one and
    // the submenu arrow in the right one. The shortcut text ends before the right gutter, which is
    // why its range stops there.
    const int gutter = dw::MenuLevel::kGutter;
    EXPECT_GT(count(gamma, gamma.Left, gamma.Left + gutter, black), 10) << "the check mark";
    EXPECT_EQ(count(delta, delta.Left, delta.Left + gutter, black), 0) << "no mark";
    EXPECT_GT(count(gamma, gamma.Right - 60, gamma.Right - gutter, black), 10)
        << "the shortcut text at the right";
    EXPECT_GT(count(sub_item, sub_item.Right - gutter, sub_item.Right, black), 8) << "the arrow";
    EXPECT_GT(count(beta, beta.Left + gutter, beta.Right, white), 10) << "greyed: embossed";
    EXPECT_EQ(count(beta, beta.Left + gutter, beta.Right, black), 0) << "greyed: no black";
}

// The access letter is underlined as labels and buttons underline theirs: where the font puts
// its underline, as wide as the letter.
TEST_F(PopupMenuTest, TheAccessLetterIsUnderlinedWhereTheFontPutsItsUnderline) {
    Open();
    const TFont font;
    const dw::FontHandle& f = *font.Handle();
    const uint32_t black = dw::ColorRefToPixel(0);
    const TRect delta = *robot.MenuItem(0, "Delta");
    // The caption starts after the left gutter and its line of text is centred in the item's
    // height. Adding the ascent gives the baseline, and the font's own offset from there gives the
    // underline's row.
    const int x = delta.Left + dw::MenuLevel::kGutter;
    const int top = delta.Top + (delta.Height() - f.Height()) / 2;
    const int line = top + f.Metrics().ascent + f.Metrics().underline_offset;
    const int width = f.TextWidth("D");
    for (int i = 0; i < width; ++i)
        EXPECT_EQ(robot.Pixel(x + i, line), black) << "under the D, column " << i;
    EXPECT_NE(robot.Pixel(x - 1, line), black) << "not before the D";
    EXPECT_NE(robot.Pixel(x + width, line), black) << "not under the e";
    // Checks the row just below the underline, so a line drawn too thick is caught as well as one
    // in the wrong place.
    for (int i = 0; i < width; ++i)
        EXPECT_NE(robot.Pixel(x + i, line + f.Metrics().underline_thickness), black)
            << "one line thick, column " << i;
}

TEST_F(PopupMenuTest, AGreyedItemIsHighlightedUnderThePointerAndNeverChosen) {
    Open();
    const TRect beta = *robot.MenuItem(0, "Beta");
    robot.Move(Item(0, "Beta"));
    EXPECT_EQ(Tracker().Hot(0), 2) << "the pointer highlights the greyed item";
    const uint32_t highlight = dw::ColorRefToPixel(static_cast<uint32_t>(ColorToRGB(clHighlight)));
    const uint32_t grey = dw::ColorRefToPixel(static_cast<uint32_t>(ColorToRGB(clBtnShadow)));
    const uint32_t white = dw::ColorRefToPixel(0xFFFFFF);
    // One pass over the whole item sorts its pixels into three counts. The bar must cover more
    // than half of the item, while the text only needs a few pixels in the shadow colour.
    int bar = 0, grey_text = 0, white_text = 0;
    for (int y = beta.Top; y < beta.Bottom; ++y)
        for (int x = beta.Left; x < beta.Right; ++x) {
            const uint32_t p = robot.Pixel(x, y);
            bar += p == highlight;
            grey_text += p == grey;
            white_text += p == white;
        }
    EXPECT_GT(bar, beta.Width() * beta.Height() / 2) << "the highlight bar";
    EXPECT_GT(grey_text, 10) << "the text stays grey on it";
    EXPECT_EQ(white_text, 0) << "neither the highlight's text colour nor the emboss";

    robot.Key(VK_RETURN);
    EXPECT_TRUE(Tracker().IsOpen()) << "Enter on it does nothing";
    EXPECT_EQ(Tracker().Hot(0), 2);
    robot.Click(Item(0, "Beta"));
    EXPECT_TRUE(Tracker().IsOpen()) << "nor does a click";
    EXPECT_TRUE(chosen.empty());
    // The greyed item at position 2 is hot from the pointer, yet the arrows start from it: Up
    // passes the separator at 1 and lands on 0, and Down from there passes 1 and 2 and lands on 3.
    robot.Key(VK_UP);
    EXPECT_EQ(Tracker().Hot(0), 0) << "the keys go on from it, past the separator";
    robot.Key(VK_DOWN);
    EXPECT_EQ(Tracker().Hot(0), 3) << "and skip it";
    robot.Key(VK_RETURN);
    EXPECT_EQ(chosen, std::vector<UINT>{3});
}

TEST_F(PopupMenuTest, TheDefaultItemIsDrawnInBold) {
    const uint32_t black = dw::ColorRefToPixel(0);
    // The ink of Delta's caption, and the level's width.
    auto measure = [&] {
        // The menu is opened anew for each measurement, since the default item is changed between
        // the two. Opened as by the mouse it has no hot item, so Delta's caption is drawn in black
        // and can be counted.
        Open();
        const TRect delta = *robot.MenuItem(0, "Delta");
        int ink = 0;
        for (int y = delta.Top; y < delta.Bottom; ++y)
            for (int x = delta.Left; x < delta.Right; ++x)
                ink += robot.Pixel(x, y) == black;
        const int width = delta.Width();
        Tracker().Close();
        robot.Pump();
        return std::make_pair(ink, width);
    };
    const auto [plain_ink, plain_width] = measure();
    // The last argument chooses how the item is named: FALSE for a command id, here Delta's 4, and
    // TRUE for a position.
    ASSERT_TRUE(SetMenuDefaultItem(menu, 4, FALSE));
    EXPECT_EQ(GetMenuState(menu, 4, MF_BYCOMMAND) & MF_DEFAULT, MF_DEFAULT);
    const auto [bold_ink, bold_width] = measure();
    EXPECT_GT(bold_ink, plain_ink + 5) << "bold: more ink than " << plain_ink;
    EXPECT_GE(bold_width, plain_width) << "the level makes room for the bold caption";

    ASSERT_TRUE(SetMenuDefaultItem(menu, 0, TRUE)) << "by position";
    EXPECT_EQ(GetMenuState(menu, 4, MF_BYCOMMAND) & MF_DEFAULT, 0u) << "one default a menu";
    EXPECT_EQ(GetMenuState(menu, 0, MF_BYPOSITION) & MF_DEFAULT, MF_DEFAULT);
    // Both refused calls must leave the earlier default in place, which the state of position 0
    // confirms after them.
    EXPECT_FALSE(SetMenuDefaultItem(menu, 1, TRUE)) << "a separator cannot be";
    EXPECT_FALSE(SetMenuDefaultItem(menu, 99, FALSE)) << "no such id";
    EXPECT_EQ(GetMenuState(menu, 0, MF_BYPOSITION) & MF_DEFAULT, MF_DEFAULT) << "unchanged";
    // The id -1 stands for no item and takes the default away, so this call succeeds where an
    // unknown id fails.
    ASSERT_TRUE(SetMenuDefaultItem(menu, static_cast<UINT>(-1), FALSE)) << "none";
    EXPECT_EQ(GetMenuState(menu, 0, MF_BYPOSITION) & MF_DEFAULT, 0u);
}

// A menu is a window of its own: it leaves the window where the screen has room, and turns to
// the other side of the point only at the edges of the work area.
TEST_F(PopupMenuTest, AMenuOpensOnTheOtherSideOnlyWhereItWouldLeaveTheWorkArea) {
    RECT client;
    GetClientRect(form->Handle(), &client);
    // Five pixels from the client corner there is no room for the menu inside the window, so
    // opening right and below shows that the window does not limit it. The same distance from the
    // work area's corner must turn it both ways.
    POINT inside{client.Right - 5, client.Bottom - 5};
    ClientToScreen(form->Handle(), &inside);
    RECT work{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    struct Case {
        const char* name;
        POINT at;
        bool flipped;
    };
    for (const Case& c :
         {Case{"near the window's corner", inside, false},
          Case{"near the work area's corner", {work.Right - 5, work.Bottom - 5}, true}}) {
        dw::MenuTracker::Request r;
        r.owner = form->Handle();
        r.menu = menu;
        r.screen = c.at;
        Tracker().Open(std::move(r));
        robot.Pump();
        RECT m;
        GetWindowRect(Tracker().LevelWindow(0), &m);
        // A turned menu ends at the point, so its right and bottom edges are compared; otherwise
        // it starts there, and its left and top are.
        if (c.flipped) {
            EXPECT_EQ(m.Right, c.at.x) << c.name << ": left of the point";
            EXPECT_EQ(m.Bottom, c.at.y) << c.name << ": above it";
        } else {
            EXPECT_EQ(m.Left, c.at.x) << c.name << ": right of the point, out of the window";
            EXPECT_EQ(m.Top, c.at.y) << c.name << ": below it";
        }
        Tracker().Close();
    }
}

TEST_F(PopupMenuTest, DestroyingTheOpenMenuClosesIt) {
    Open();
    DestroyMenu(menu);
    // The handle is dead now, and TearDown would otherwise destroy it a second time.
    menu = nullptr;
    EXPECT_FALSE(Tracker().IsOpen());
    EXPECT_FALSE(IsMenu(sub)) << "the submenu went with it";
}

// CheckMenuItem and EnableMenuItem return the state before the call, so the first uncheck of item
// 3 answers checked and the second unchecked. A missing item gives -1 instead: id 99 is not in the
// menu, and position 42 is past the last, 6.
TEST_F(PopupMenuTest, MenuCallsKeepTheClassicReturns) {
    EXPECT_EQ(CheckMenuItem(menu, 3, MF_BYCOMMAND | MF_UNCHECKED), MF_CHECKED);
    EXPECT_EQ(CheckMenuItem(menu, 3, MF_BYCOMMAND | MF_UNCHECKED), MF_UNCHECKED);
    EXPECT_EQ(CheckMenuItem(menu, 99, MF_BYCOMMAND), static_cast<DWORD>(-1)) << "no such id";
    EXPECT_EQ(CheckMenuItem(menu, 10, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED)
        << "by command reaches into submenus";
    EXPECT_EQ(EnableMenuItem(menu, 2, MF_BYCOMMAND | MF_ENABLED), static_cast<BOOL>(MF_GRAYED));
    EXPECT_EQ(EnableMenuItem(menu, 0, MF_BYPOSITION | MF_GRAYED), MF_ENABLED);
    EXPECT_EQ(EnableMenuItem(menu, 42, MF_BYPOSITION), -1);
    // Checking 10 must also clear 11, which SetUp had left checked, because the call covers the
    // whole range from 10 to 11.
    EXPECT_TRUE(CheckMenuRadioItem(sub, 10, 11, 10, MF_BYCOMMAND));
    EXPECT_EQ(GetMenuState(sub, 11, MF_BYCOMMAND) & MF_CHECKED, 0u);
    EXPECT_EQ(GetMenuState(sub, 10, MF_BYCOMMAND) & (MF_CHECKED | MFT_RADIOCHECK),
              MF_CHECKED | MFT_RADIOCHECK);
    EXPECT_FALSE(AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), "again"))
        << "a submenu has one parent";
    // The submenu already hangs under the menu, so accepting its parent as a child would make the
    // two contain each other.
    EXPECT_FALSE(AppendMenuA(sub, MF_POPUP, reinterpret_cast<UINT_PTR>(menu), "loop"));
    EXPECT_EQ(GetSubMenu(menu, 4), sub);
    EXPECT_EQ(GetMenuItemID(menu, 4), static_cast<UINT>(-1)) << "a submenu's item has no id";
    EXPECT_FALSE(AppendMenuA(nullptr, MF_STRING, 1, "x"));
}

} // namespace

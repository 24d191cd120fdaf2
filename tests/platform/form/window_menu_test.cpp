/*
 * The tests open the window menu of a shown form by icon, caption, keys or WM_SYSCOMMAND, and
 * follow what its items do to the window. Positions come in two systems: the robot clicks in
 * window coordinates, while window rectangles and the backend's pointer are in screen coordinates,
 * so the fixture's helpers convert between them. Move and Size go on after the menu has closed, in
 * a tracking state where arrows or the mouse change the window until Enter or a click keeps the
 * result or Escape restores it. The last tests use a form of their own to see the messages a
 * program gets for items it has added.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/controls/menu_level.h"
#include "platform/graphics/text_out.h"
#include "platform/winapi/frame_layout.h"
#include "platform/winapi/menu_calls.h"
#include "platform/winapi/system_metrics.h"
#include "platform/winapi/virtual_keys.h"
#include "tests/platform/form/form_fixture.h"

namespace {

// The box form, shown, with its window menu.
class WindowMenuTest : public FormFixture {
public:
    void SetUp() override {
        FormFixture::SetUp();
        ShowForm();
    }

    HWND Hwnd() const { return form->Handle(); }
    dw::MenuTracker& Tracker() { return *robot.system().menu_tracker(); }
    // Built anew from the current styles and size at each call, so a test that changes the window
    // does not work with an old layout.
    dw::FrameLayout Layout() const {
        return dw::FrameLayout(static_cast<DWORD>(GetWindowLongA(Hwnd(), GWL_STYLE)),
                               static_cast<DWORD>(GetWindowLongA(Hwnd(), GWL_EXSTYLE)),
                               form->Width(), form->Height());
    }
    TPoint IconCentre() const {
        const TRect r = Layout().Icon();
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    // The open menu's outer rectangle in window coordinates.
    TRect MenuRect() {
        RECT r;
        // Level 0 is the window menu itself, so a menu must be open. Its rectangle is on the
        // screen, and subtracting the window's origin makes it comparable with the layout and with
        // robot positions.
        GetWindowRect(Tracker().LevelWindow(0), &r);
        const TRect window = robot.backend().WindowBounds();
        return r.Offset(-window.Left, -window.Top);
    }
    TRect WindowRect() const {
        RECT r;
        GetWindowRect(Hwnd(), &r);
        return r;
    }
    static TPoint Plus(TPoint p, int dx, int dy) { return {p.x + dx, p.y + dy}; }
    // Where the backend's pointer is, in window coordinates.
    TPoint PointerInWindow() const {
        // The window's bounds are read at each call, because Move and Size shift the origin that
        // the pointer is measured from.
        const TRect window = robot.backend().WindowBounds();
        return Plus(robot.backend().Pointer(), -window.Left, -window.Top);
    }
    static uint32_t Rgb(TColor c) {
        return dw::ColorRefToPixel(static_cast<uint32_t>(ColorToRGB(c)));
    }
    // The greyed standard items of the window menu, by their SC_ codes, after it opened.
    std::vector<UINT> Greyed() {
        // The result follows the order of this list, Restore to Close, so the expected lists in
        // the table of states must be in the same order to compare equal.
        const HMENU menu = GetSystemMenu(Hwnd(), FALSE);
        std::vector<UINT> out;
        for (const UINT sc : {SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_CLOSE})
            if (GetMenuState(menu, sc, MF_BYCOMMAND) & MF_GRAYED)
                out.push_back(sc);
        return out;
    }
};

TEST_F(WindowMenuTest, TheStandardItemsInOrder) {
    const HMENU menu = GetSystemMenu(Hwnd(), FALSE);
    // Asking again must give the same handle, otherwise items added by a program would be lost
    // with the next call.
    EXPECT_EQ(GetSystemMenu(Hwnd(), FALSE), menu) << "the window keeps one copy";
    const std::vector<std::string> want{"&Restore",  "&Move", "&Size",         "Mi&nimize",
                                        "Ma&ximize", "",      "&Close\tAlt+F4"};
    ASSERT_EQ(GetMenuItemCount(menu), static_cast<int>(want.size()));
    for (size_t i = 0; i < want.size(); ++i) {
        char text[64] = "";
        GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        EXPECT_EQ(text, want[i]) << "item " << i;
    }
    // Position 5 lies between Maximize and Close and is the separator, which has no command id and
    // can only be asked for by position.
    EXPECT_TRUE(GetMenuState(menu, 5, MF_BYPOSITION) & MF_SEPARATOR);
}

TEST_F(WindowMenuTest, AClickOnTheIconOpensItBelowTheIcon) {
    robot.Click(IconCentre());
    ASSERT_TRUE(Tracker().IsOpen());
    const TRect m = MenuRect();
    const dw::FrameLayout layout = Layout();
    // The expected corner is computed from the frame: the border's width from the left, and the
    // border plus the caption's height from the top.
    EXPECT_EQ(m.Left, layout.Border()) << "at the frame's inner corner";
    EXPECT_EQ(m.Top, layout.Border() + dw::metrics::kCaption) << "under the caption";
    EXPECT_EQ(Tracker().Hot(0), -1) << "opened by the mouse, nothing is hot";
    // The picture: the raised border's white inner line, the button face, the black corner.
    EXPECT_EQ(robot.Pixel(m.Left + 1, m.Top + 1), Rgb(clBtnHighlight));
    EXPECT_EQ(robot.Pixel(m.Left + 4, m.Top + 4), Rgb(clBtnFace));
    // A rectangle's right and bottom are just outside it, so the last pixel of the menu is one
    // less on both axes.
    EXPECT_EQ(robot.Pixel(m.Right - 1, m.Bottom - 1), Rgb(clBlack));
    const TRect restore = *robot.MenuItem(0, "Restore");
    EXPECT_EQ(restore.Top, m.Top + dw::MenuLevel::kBorder) << "Restore is the first item";
}

TEST_F(WindowMenuTest, AltSpaceOpensItInTheSamePlaceWithTheFirstUsableItemHot) {
    // A box gets the focus first, so that the later check can show that opening the menu left it
    // there.
    form->Box1->SetFocus();
    robot.Pump();
    robot.Key(VK_SPACE, dw::kModAlt);
    ASSERT_TRUE(Tracker().IsOpen());
    const dw::FrameLayout layout = Layout();
    EXPECT_EQ(MenuRect().Left, layout.Border());
    EXPECT_EQ(MenuRect().Top, layout.Border() + dw::metrics::kCaption);
    // Hot counts positions: Restore at 0 is greyed in a normal window, so the highlight begins at
    // 1.
    EXPECT_EQ(Tracker().Hot(0), 1) << "Restore is greyed; Move is the first usable";
    const TRect move = *robot.MenuItem(0, "Move");
    EXPECT_EQ(robot.Pixel(move.Left + 2, move.Top + 2), Rgb(clHighlight));
    EXPECT_EQ(GetFocus(), form->Box1->Handle()) << "the focus stays";
    robot.Key(VK_ESCAPE);
    EXPECT_FALSE(Tracker().IsOpen());
}

// Steps of a menu-key case: a key pressed and released, Alt or F10 held around a key, or a click.
struct Step {
    enum Kind { Key, AltWith, Click } kind;
    int vk = 0;
};

// One row of the table: the steps to play, whether the menu is open after the last of them, and
// how often an accelerator of the boxes was taken on the way.
struct MenuKeyCase {
    const char* name;
    std::vector<Step> steps;
    bool opens;
    int accelerated; // presses of the boxes' accelerators
};

class WindowMenuKey : public WindowMenuTest, public ::testing::WithParamInterface<MenuKeyCase> {};

// Alt or F10 pressed and released alone arms the menu, and the next key opens it or drops the
// armed state. The whole sequence is played before anything is checked, so a row that cancels must
// still end with Down to show that it no longer opens.
TEST_P(WindowMenuKey, AltOrF10AloneThenAnOpeningKey) {
    const MenuKeyCase& c = GetParam();
    form->Box1->SetFocus();
    robot.Pump();
    for (const Step& step : c.steps)
        if (step.kind == Step::Key)
            robot.Key(step.vk);
        else if (step.kind == Step::AltWith)
            robot.Key(step.vk, dw::kModAlt);
        else
            robot.Click(WindowPoint(*form, 5, 5));
    EXPECT_EQ(Tracker().IsOpen(), c.opens) << c.name;
    if (c.opens) {
        // Only the top is compared with the layout here; together with the hot item it shows that
        // these keys lead to the same menu as Alt+Space.
        EXPECT_EQ(MenuRect().Top, Layout().Border() + dw::metrics::kCaption)
            << c.name << ": below the icon, as Alt+Space opens it";
        EXPECT_EQ(Tracker().Hot(0), 1) << c.name << ": the first usable item is hot";
        // Closes the menu again, after its place and hot item have been read, before the form's
        // counts are checked.
        robot.Key(VK_ESCAPE);
    }
    // The two boxes' counts are added, since it matters only how many accelerators were taken and
    // not which box took them.
    EXPECT_EQ(form->Box1->Accelerated() + form->Box4->Accelerated(), c.accelerated) << c.name;
    EXPECT_EQ(form->closes, 0) << c.name;
}

// The first rows are the ways in: Alt followed by Down, Up, Space or Enter, and F10 followed by
// Down. The others must leave the menu closed. Down alone was never armed, Escape, Right, a click
// or a second Alt end the armed state, and Alt held with another key does not arm at all. With
// Alt+F the count becomes 1, both from the start and after Alt alone, and the Down that follows
// opens nothing.
INSTANTIATE_TEST_SUITE_P(
    Keys, WindowMenuKey,
    ::testing::Values(
        MenuKeyCase{"AltDown", {{Step::Key, VK_MENU}, {Step::Key, VK_DOWN}}, true, 0},
        MenuKeyCase{"AltUp", {{Step::Key, VK_MENU}, {Step::Key, VK_UP}}, true, 0},
        MenuKeyCase{"AltSpace", {{Step::Key, VK_MENU}, {Step::Key, VK_SPACE}}, true, 0},
        MenuKeyCase{"AltEnter", {{Step::Key, VK_MENU}, {Step::Key, VK_RETURN}}, true, 0},
        MenuKeyCase{"F10Down", {{Step::Key, VK_F10}, {Step::Key, VK_DOWN}}, true, 0},
        MenuKeyCase{"DownAlone", {{Step::Key, VK_DOWN}}, false, 0},
        MenuKeyCase{"EscapeCancels",
                    {{Step::Key, VK_MENU}, {Step::Key, VK_ESCAPE}, {Step::Key, VK_DOWN}},
                    false,
                    0},
        MenuKeyCase{"AnotherKeyCancels",
                    {{Step::Key, VK_MENU}, {Step::Key, VK_RIGHT}, {Step::Key, VK_DOWN}},
                    false,
                    0},
        MenuKeyCase{
            "AClickCancels", {{Step::Key, VK_MENU}, {Step::Click}, {Step::Key, VK_DOWN}}, false, 0},
        MenuKeyCase{"ASecondAltCancels",
                    {{Step::Key, VK_MENU}, {Step::Key, VK_MENU}, {Step::Key, VK_DOWN}},
                    false,
                    0},
        MenuKeyCase{"AltWithALetterIsTheAccelerator",
                    {{Step::AltWith, 'F'}, {Step::Key, VK_DOWN}},
                    false,
                    1},
        MenuKeyCase{"AltWithAnotherKeyIsNotAlone",
                    {{Step::AltWith, VK_RIGHT}, {Step::Key, VK_DOWN}},
                    false,
                    0},
        MenuKeyCase{"TheAcceleratorAfterAltAloneStillWorks",
                    {{Step::Key, VK_MENU}, {Step::AltWith, 'F'}, {Step::Key, VK_DOWN}},
                    false,
                    1}),
    [](const ::testing::TestParamInfo<MenuKeyCase>& param_info) {
        return std::string(param_info.param.name);
    });

TEST_F(WindowMenuTest, AltAloneChangesNothingVisible) {
    form->Box1->SetFocus();
    robot.Pump();
    const dw::Raster before = robot.Snapshot();
    // The count is read directly before the key, so that drawing done earlier is not blamed on it.
    // The pixels are compared as well, which also catches a change that was drawn without being
    // counted.
    const int presents = robot.backend().PresentCount();
    robot.Key(VK_MENU);
    EXPECT_EQ(robot.backend().PresentCount(), presents) << "nothing was drawn";
    const dw::Raster after = robot.Snapshot();
    // The sizes must match before the loop, which reads both pictures at the same coordinates.
    ASSERT_EQ(after.Width(), before.Width());
    ASSERT_EQ(after.Height(), before.Height());
    int differ = 0;
    for (int y = 0; y < after.Height(); ++y)
        for (int x = 0; x < after.Width(); ++x)
            differ += after.Pixel(x, y) != before.Pixel(x, y);
    EXPECT_EQ(differ, 0) << "pixels that changed";
    EXPECT_EQ(GetFocus(), form->Box1->Handle()) << "the focus stays";
}

TEST_F(WindowMenuTest, CloseIsTheDefaultItem) {
    const HMENU menu = GetSystemMenu(Hwnd(), FALSE);
    // The comparison gives true for Close and false for the five others, so a second default item
    // would fail just as a missing one does.
    for (const UINT sc : {SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_CLOSE})
        EXPECT_EQ((GetMenuState(menu, sc, MF_BYCOMMAND) & MF_DEFAULT) != 0, sc == SC_CLOSE)
            << "item " << std::hex << sc;
}

TEST_F(WindowMenuTest, APointerThatRestsKeepsTheKeysHotItem) {
    // The window system repeats the pointer's move whenever windows change; a resting pointer,
    // over the menu or beside it, must not take the first usable item's highlight away.
    for (const TPoint rest : {TPoint{Layout().Border() + 20, Layout().Border() + 60},
                              TPoint{WindowRect().Width() - 10, WindowRect().Height() - 10}}) {
        robot.Move(rest);
        robot.Key(VK_SPACE, dw::kModAlt);
        ASSERT_TRUE(Tracker().IsOpen());
        EXPECT_EQ(Tracker().Hot(0), 1) << "resting at " << rest.x << ", " << rest.y;
        const TRect size = *robot.MenuItem(0, "Size");
        robot.Move({size.Left + 5, size.Top + 3});
        EXPECT_EQ(Tracker().Hot(0), 2) << "a real move still picks the item under it";
        robot.Key(VK_ESCAPE);
        EXPECT_FALSE(Tracker().IsOpen());
    }
}

TEST_F(WindowMenuTest, ARightClickOnTheCaptionOpensItAtThePointer) {
    const TPoint at{120, 10};
    // Makes sure that the point really is on the caption before it is used. The hit test takes
    // screen coordinates, so the window's origin is added to the point.
    ASSERT_EQ(SendMessageA(Hwnd(), WM_NCHITTEST, 0,
                           MAKELPARAM(WindowRect().Left + at.x, WindowRect().Top + at.y)),
              HTCAPTION);
    robot.RightClick(at);
    ASSERT_TRUE(Tracker().IsOpen());
    EXPECT_EQ(MenuRect().Left, at.x) << "its top-left corner at the pointer";
    EXPECT_EQ(MenuRect().Top, at.y) << "its top-left corner at the pointer, over the caption";
    // The first right click is spent on closing the menu. The second one reaches a window without
    // a menu, and shows that the client area does not open one.
    robot.RightClick({60, 100});
    EXPECT_FALSE(Tracker().IsOpen()) << "a click outside closes it";
    robot.RightClick({60, 100});
    EXPECT_FALSE(Tracker().IsOpen()) << "a right click inside the window opens no window menu";
}

// One row of the table of window states: the style bits taken away, 0 for none, the way the window
// is shown, and the items that must be grey, in the order in which Greyed lists them.
struct GreyCase {
    const char* name;
    DWORD remove_style;
    int show; // SW_SHOWNORMAL, SW_MAXIMIZE, SW_MINIMIZE
    std::vector<UINT> greyed;
};

class WindowMenuGreying : public WindowMenuTest, public ::testing::WithParamInterface<GreyCase> {};

TEST_P(WindowMenuGreying, GreysWhatTheWindowCannotDo) {
    const GreyCase& c = GetParam();
    // The style is cleared before the window is shown and the menu opened, since the greying is
    // read from the window's state at the time of opening.
    SetWindowLongA(Hwnd(), GWL_STYLE, GetWindowLongA(Hwnd(), GWL_STYLE) & ~c.remove_style);
    ShowWindow(Hwnd(), c.show);
    robot.Pump();
    // SC_KEYMENU with a space is the command behind Alt+Space. Sent directly, it opens the menu in
    // every row without depending on where keys go when the window is minimized.
    SendMessageA(Hwnd(), WM_SYSCOMMAND, SC_KEYMENU, ' ');
    robot.Pump();
    ASSERT_TRUE(Tracker().IsOpen()) << c.name;
    EXPECT_EQ(Greyed(), c.greyed) << c.name;
}

// A normal window has nothing to restore. A maximized one can be restored but not moved, sized or
// maximized again, and a minimized one may still be moved here but not sized. The last three rows
// take one style bit from a normal window, so their lists are Restore plus the one item that needs
// the bit.
INSTANTIATE_TEST_SUITE_P(
    States, WindowMenuGreying,
    ::testing::Values(
        GreyCase{"Normal", 0, SW_SHOWNORMAL, {SC_RESTORE}},
        GreyCase{"Maximized", 0, SW_MAXIMIZE, {SC_MOVE, SC_SIZE, SC_MAXIMIZE}},
        GreyCase{"Minimized", 0, SW_MINIMIZE, {SC_SIZE, SC_MINIMIZE}},
        GreyCase{"NotSizeable", WS_THICKFRAME, SW_SHOWNORMAL, {SC_RESTORE, SC_SIZE}},
        GreyCase{"NoMinimizeBox", WS_MINIMIZEBOX, SW_SHOWNORMAL, {SC_RESTORE, SC_MINIMIZE}},
        GreyCase{"NoMaximizeBox", WS_MAXIMIZEBOX, SW_SHOWNORMAL, {SC_RESTORE, SC_MAXIMIZE}}),
    [](const ::testing::TestParamInfo<GreyCase>& param_info) {
        return std::string(param_info.param.name);
    });

TEST_F(WindowMenuTest, EachItemDoesWhatTheCaptionButtonsDo) {
    robot.ChooseFromWindowMenu({"Maximize"});
    EXPECT_TRUE(IsZoomed(Hwnd()));
    // The state is checked twice, in the window's own calls and in the backend, because the two
    // must agree after the command.
    EXPECT_TRUE(robot.backend().State() == dw::WindowState::Maximized);
    robot.ChooseFromWindowMenu({"Restore"});
    EXPECT_FALSE(IsZoomed(Hwnd()));
    robot.ChooseFromWindowMenu({"Minimize"});
    EXPECT_TRUE(IsIconic(Hwnd()));
    EXPECT_TRUE(robot.backend().State() == dw::WindowState::Minimized);
    // Brings the window back from its minimized state, so that Close is tried on a normal window.
    ShowWindow(Hwnd(), SW_RESTORE);
    robot.Pump();
    // Close, by its access letter, from input that the application's loop finds: the loop
    // ends with exit code 0.
    QueueKey(VK_SPACE, dw::kModAlt);
    // The key press alone chooses nothing by letter: access letters are matched from text, so a
    // text event with the character follows the key, as a keyboard would deliver both. All of it
    // is queued before Run, which then has input to find and comes back when the window has
    // closed.
    QueueKey('C');
    dw::InputEvent text;
    text.type = dw::InputEvent::Type::Text;
    text.text = "c";
    robot.backend().Push(text);
    Application->Run();
    EXPECT_EQ(form->closes, 1);
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(robot.system().QuitCode(), 0);
}

TEST_F(WindowMenuTest, ADoubleClickOnTheIconStillCloses) {
    // Both clicks fall within the double-click time, so the second must reach the icon although
    // the first has opened a menu over the window.
    robot.DoubleClick(IconCentre());
    EXPECT_EQ(form->closes, 1) << "the first click opens the menu, the second closes";
    EXPECT_FALSE(Tracker().IsOpen());
}

TEST_F(WindowMenuTest, ASecondClickOnTheIconLaterClosesOnlyTheMenu) {
    robot.Click(IconCentre());
    ASSERT_TRUE(Tracker().IsOpen());
    // One unit past the double-click time makes the next click a single one, which only closes the
    // menu and does not close the form.
    robot.Advance(dw::metrics::kDoubleClickTime + 1);
    robot.Click(IconCentre());
    EXPECT_FALSE(Tracker().IsOpen());
    EXPECT_EQ(form->closes, 0);
}

// One row of the table: the keys sent once the menu is open, and what they add to each edge of the
// window. A negative key is a character to be typed, such as -'m' for Move; the others are virtual
// keys with their modifiers.
struct MoveCase {
    const char* name;
    std::vector<std::pair<int, unsigned>> keys; // after the item's letter
    TRect delta;                                // added to the window's rectangle
};

class WindowMenuMoveSize : public WindowMenuTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(WindowMenuMoveSize, ArrowsMoveOrSizeAndEscapePutsBack) {
    const MoveCase& c = GetParam();
    const TRect before = WindowRect();
    robot.Key(VK_SPACE, dw::kModAlt);
    // A negative entry is turned back into its character and typed as text, which picks the menu
    // item by its letter. The arrows after it go to the tracking that the item has started.
    for (const auto& [vk, mods] : c.keys)
        if (vk < 0)
            robot.Type(std::string(1, static_cast<char>(-vk)));
        else
            robot.Key(vk, mods);
    const TRect moved = WindowRect();
    EXPECT_EQ(moved, (TRect{before.Left + c.delta.Left, before.Top + c.delta.Top,
                            before.Right + c.delta.Right, before.Bottom + c.delta.Bottom}))
        << c.name;
    // The window system's own bounds are compared while the tracking is still on, so the window
    // follows each key and not only the end of the move.
    EXPECT_EQ(robot.backend().WindowBounds(), moved) << c.name << ": the backend follows";
    robot.Key(VK_ESCAPE);
    EXPECT_EQ(WindowRect(), before) << c.name << ": Escape puts it back";
    // A further arrow shows that Escape has ended the tracking as well as restored the rectangle.
    robot.Key(VK_RIGHT);
    EXPECT_EQ(WindowRect(), before) << c.name << ": the keys are the focus's again";
}

// An arrow moves by 8, or by 1 with Ctrl, so Right, Right, Down gives 16 and 8 on all the edges
// concerned. When sizing, the first arrow only picks an edge. Right, Right, Left therefore grows
// by 8 and shrinks by 8, which leaves 0, and three Ups move the top edge by -16. For the corner,
// Down and Left pick the bottom-left one, and the second pair moves its two edges by 8 each.
INSTANTIATE_TEST_SUITE_P(
    Keys, WindowMenuMoveSize,
    ::testing::Values(
        MoveCase{"Move", {{-'m', 0}, {VK_RIGHT, 0}, {VK_RIGHT, 0}, {VK_DOWN, 0}}, {16, 8, 16, 8}},
        MoveCase{"MoveFine",
                 {{-'m', 0}, {VK_LEFT, dw::kModCtrl}, {VK_UP, dw::kModCtrl}},
                 {-1, -1, -1, -1}},
        MoveCase{
            "SizeRightEdge", {{-'s', 0}, {VK_RIGHT, 0}, {VK_RIGHT, 0}, {VK_LEFT, 0}}, {0, 0, 0, 0}},
        MoveCase{"SizeRightEdgeGrows", {{-'s', 0}, {VK_RIGHT, 0}, {VK_RIGHT, 0}}, {0, 0, 8, 0}},
        MoveCase{"SizeTopEdge", {{-'s', 0}, {VK_UP, 0}, {VK_UP, 0}, {VK_UP, 0}}, {0, -16, 0, 0}},
        MoveCase{"SizeCorner",
                 {{-'s', 0}, {VK_DOWN, 0}, {VK_LEFT, 0}, {VK_DOWN, 0}, {VK_LEFT, 0}},
                 {-8, 0, 0, 8}}),
    [](const ::testing::TestParamInfo<MoveCase>& param_info) {
        return std::string(param_info.param.name);
    });

TEST_F(WindowMenuTest, EnterKeepsAndTheMinimumTrackingSizeHolds) {
    const TRect before = WindowRect();
    robot.Key(VK_SPACE, dw::kModAlt);
    robot.Type("s");
    // This first Right picks the right edge without moving it, so the Lefts that follow shrink the
    // window from that side.
    robot.Key(VK_RIGHT);
    // Sixty steps of 8 ask for 480 less in width, more than the window can give, so the width must
    // stop at the minimum and stay there.
    for (int i = 0; i < 60; ++i)
        robot.Key(VK_LEFT);
    EXPECT_EQ(WindowRect().Width(), dw::metrics::kMinTrackWidth);
    robot.Key(VK_RETURN);
    EXPECT_EQ(WindowRect().Width(), dw::metrics::kMinTrackWidth) << "Enter keeps it";
    // With the right edge picked, the left one must not move, even while further steps are refused
    // at the minimum.
    EXPECT_EQ(WindowRect().Left, before.Left);
}

TEST_F(WindowMenuTest, AfterMoveTheMouseMovesTheWindowFromItsFirstMotion) {
    const TRect before = WindowRect();
    // Puts the pointer away from the caption first, so that finding it there afterwards can only
    // come from the Move command.
    robot.Move({100, 100});
    robot.Key(VK_SPACE, dw::kModAlt);
    robot.Type("m");
    // The layout's caption bar is relative to the window, and is shifted by the window's origin to
    // compare with the backend's screen position.
    const TRect bar = Layout().CaptionBar().Offset(before.Left, before.Top);
    const TPoint caption_middle{(bar.Left + bar.Right) / 2, (bar.Top + bar.Bottom) / 2};
    EXPECT_EQ(robot.backend().Pointer(), caption_middle) << "the pointer is put on the caption";
    // One warp, not several: the pointer is placed once when the move begins.
    EXPECT_EQ(robot.backend().Warps().size(), 1u);
    POINT cursor{};
    GetCursorPos(&cursor);
    EXPECT_EQ(TPoint(cursor), caption_middle) << "GetCursorPos knows at once";
    // The motion starts from where the pointer was put, so the window moves by exactly 30 and 10
    // without a jump at the start.
    robot.Move(Plus(PointerInWindow(), 30, 10));
    EXPECT_EQ(WindowRect(), before.Offset(30, 10)) << "the first motion moves the window";
    // The arrow adds 8 to the 30 already moved by the mouse. The pointer is taken along by the
    // same 8, otherwise the next mouse motion would be measured from a stale place and undo the
    // arrow's step.
    robot.Key(VK_RIGHT);
    EXPECT_EQ(WindowRect(), before.Offset(38, 10)) << "an arrow moves it on";
    EXPECT_EQ(robot.backend().Pointer(), Plus(caption_middle, 38, 10))
        << "and the pointer goes along on the caption";
    robot.Move(Plus(PointerInWindow(), -8, 0));
    EXPECT_EQ(WindowRect(), before.Offset(30, 10)) << "the mouse goes on from there";
    // The click ends the tracking and keeps the rectangle, so the Escape after it has no move left
    // to undo.
    robot.Click(PointerInWindow());
    robot.Key(VK_ESCAPE);
    EXPECT_EQ(WindowRect(), before.Offset(30, 10)) << "the click kept it; Escape is too late";
}

// One row of the table for sizing with the mouse. The motion is relative to the pointer's place
// after the arrows, so a row does not depend on the size of the window.
struct SizeCase {
    const char* name;
    std::vector<int> keys; // arrows after the letter, before the mouse
    TPoint motion;         // the mouse's first motion from where the pointer was put
    TRect delta;           // added to the window's rectangle
};

class WindowMenuMouseSize : public WindowMenuTest,
                            public ::testing::WithParamInterface<SizeCase> {};

TEST_P(WindowMenuMouseSize, TheFirstMotionPicksAndSizesFromThePointersPlace) {
    const SizeCase& c = GetParam();
    const TRect before = WindowRect();
    robot.Move({10, 10});
    robot.Key(VK_SPACE, dw::kModAlt);
    robot.Type("s");
    // Size puts the pointer in the middle since no edge has been chosen yet, and the first motion
    // can then go towards any side.
    EXPECT_EQ(PointerInWindow(), (TPoint{before.Width() / 2, before.Height() / 2}))
        << c.name << ": the pointer is put on the middle of the window";
    for (const int vk : c.keys)
        robot.Key(vk);
    // Taken after the arrows, so that delta holds only what the mouse motion adds.
    const TRect picked = WindowRect();
    robot.Move(Plus(PointerInWindow(), c.motion.x, c.motion.y));
    EXPECT_EQ(WindowRect(), (TRect{picked.Left + c.delta.Left, picked.Top + c.delta.Top,
                                   picked.Right + c.delta.Right, picked.Bottom + c.delta.Bottom}))
        << c.name;
    robot.Key(VK_RETURN);
    EXPECT_FALSE(robot.system().tracker().Active()) << c.name << ": Enter keeps it";
}

// Without an arrow, the motion picks the edge by its larger part, and only that part counts: 20
// and 3 moves the right edge by 20 and leaves the bottom alone. With Left pressed first, the
// pointer is already on that edge, and -10 moves it by -10. With Right and Down the corner is
// picked, so 6 and 7 both apply.
INSTANTIATE_TEST_SUITE_P(
    Motions, WindowMenuMouseSize,
    ::testing::Values(
        SizeCase{"Right", {}, {20, 3}, {0, 0, 20, 0}},
        SizeCase{"Left", {}, {-12, 5}, {-12, 0, 0, 0}},
        SizeCase{"Down", {}, {4, 15}, {0, 0, 0, 15}}, SizeCase{"Up", {}, {-2, -9}, {0, -9, 0, 0}},
        SizeCase{"PickedByAnArrowThePointerIsOnThatEdge", {VK_LEFT}, {-10, 0}, {-10, 0, 0, 0}},
        SizeCase{"PickedCornerTakesBothAxes", {VK_RIGHT, VK_DOWN}, {6, 7}, {0, 0, 6, 7}}),
    [](const ::testing::TestParamInfo<SizeCase>& param_info) {
        return std::string(param_info.param.name);
    });

TEST_F(WindowMenuTest, APickedEdgeHasThePointerOnIt) {
    const TRect before = WindowRect();
    robot.Key(VK_SPACE, dw::kModAlt);
    robot.Type("s");
    robot.Key(VK_LEFT);
    // Picking the left edge moves the pointer to x 0 and leaves it at half the height. Adding Up
    // makes it the corner, and y becomes 0 too.
    EXPECT_EQ(PointerInWindow(), (TPoint{0, before.Height() / 2})) << "the left edge";
    robot.Key(VK_UP);
    EXPECT_EQ(PointerInWindow(), (TPoint{0, 0})) << "the top-left corner";
    robot.Key(VK_ESCAPE);
    EXPECT_EQ(WindowRect(), before);
}

// A form that adds to its window menu, as a program does, and records what reaches its
// window procedure.
class TMenuForm : public TBoxForm {
public:
    using TBoxForm::TBoxForm;
    // Both messages are recorded before they are passed on, so the lists show what arrived
    // whatever the base class does with it. The standard SC_ commands start at 0xF000, and the
    // limit keeps them out, leaving only ids that the program has added.
    void WndProc(TMessage& m) override {
        if (m.Msg == WM_INITMENUPOPUP)
            inits.emplace_back(reinterpret_cast<HMENU>(m.WParam), m.LParam);
        if (m.Msg == WM_SYSCOMMAND && m.WParam < 0xF000)
            commands.push_back(m.WParam);
        TBoxForm::WndProc(m);
    }
    std::vector<std::pair<HMENU, LPARAM>> inits;
    std::vector<WPARAM> commands;
};

// The application's main form is one of those.
class ProgramMenuTest : public ::testing::Test {
public:
    // The scope is set up before Application is used, and the form is created through Application,
    // which makes it the main form. CreateForm fills in f, so f is null until then.
    void SetUp() override {
        scope.emplace();
        Application->Initialize();
        Application->CreateForm(f);
        f->Show();
        robot.Pump();
    }
    void TearDown() override { scope.reset(); }

    // The robot is declared before the scope and so outlives it; TearDown also ends the scope
    // explicitly while the robot is still there.
    dw::Robot robot;
    std::optional<dw::ApplicationScope> scope;
    TMenuForm* f = nullptr;
};

TEST_F(ProgramMenuTest, AProgramAddsItemsAndSeesTheirMessages) {
    dw::MenuTracker& tracker = *robot.system().menu_tracker();
    const HMENU menu = GetSystemMenu(f->Handle(), FALSE);
    const HMENU sub = CreatePopupMenu();
    AppendMenuA(sub, MF_STRING, 0x20, "&Hex\tCtrl+H");
    AppendMenuA(sub, MF_STRING | MF_GRAYED, 0x21, "&Bin");
    // The seven standard items take positions 0 to 6, so this separator is 7, Pattern is 8 and
    // Grid is 9. That is where the 8 in the submenu's message below comes from.
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), "&Pattern");
    AppendMenuA(menu, MF_STRING | MF_CHECKED, 0x10, "&Grid");

    robot.Key(VK_SPACE, dw::kModAlt);
    ASSERT_TRUE(tracker.IsOpen());
    ASSERT_EQ(f->inits.size(), 1u);
    // The high word is TRUE for the window menu itself, but FALSE for the submenu below it,
    // although that belongs to the same menu.
    EXPECT_EQ(f->inits[0], std::make_pair(menu, MAKELPARAM(0, TRUE))) << "the window menu";
    robot.Type("p");
    ASSERT_EQ(f->inits.size(), 2u);
    EXPECT_EQ(f->inits[1], std::make_pair(sub, MAKELPARAM(8, FALSE))) << "its submenu";
    // The greyed letter leaves the submenu open, which is why the h after it can still choose Hex
    // without opening the menu again.
    robot.Type("b");
    EXPECT_TRUE(f->commands.empty()) << "a greyed item";
    robot.Type("h");
    EXPECT_EQ(f->commands, std::vector<WPARAM>{0x20});
    EXPECT_TRUE(IsWindow(f->Handle())) << "DefWindowProc leaves an id it does not know alone";

    robot.ChooseFromWindowMenu({"Grid"});
    EXPECT_EQ(f->commands, (std::vector<WPARAM>{0x20, 0x10}));
    robot.ChooseFromWindowMenu({"Pattern", "Hex"});
    EXPECT_EQ(f->commands.back(), 0x20u) << "through the robot, by the mouse";

    // With TRUE the call throws the changed copy away and returns null, so a new handle has to be
    // asked for with FALSE. The old handles, the added submenu's included, are no longer menus
    // from here on.
    EXPECT_EQ(GetSystemMenu(f->Handle(), TRUE), nullptr) << "reverting";
    EXPECT_FALSE(IsMenu(menu));
    EXPECT_FALSE(IsMenu(sub)) << "the submenu went with its parent";
    const HMENU fresh = GetSystemMenu(f->Handle(), FALSE);
    EXPECT_EQ(GetMenuItemCount(fresh), 7) << "a fresh copy of the standard items";
    // The form is deleted while the application still runs, to show that its window takes the
    // fresh menu with it; f is not used after this.
    delete f;
    EXPECT_FALSE(IsMenu(fresh)) << "the window menu goes with its window";
    EXPECT_FALSE(tracker.IsOpen());
}

} // namespace

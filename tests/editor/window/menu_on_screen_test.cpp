/*
 * Opens the window menu over windows of chosen size and place and compares its levels with the
 * work area, the main window and the item they opened from. Level windows are measured in screen
 * coordinates, while the robot gives item rectangles in main-window coordinates, so items are
 * offset by the window's corner before they are compared. A window is placed before its menu is
 * opened, and a level is measured while it is open.
 */
#include <string>
#include <vector>

#include "platform/controls/menu_level.h"
#include "platform/graphics/text_out.h"
#include "platform/winapi/menu_tracker.h"
#include "platform/winapi/virtual_keys.h"
#include "platform/winapi/window.h"
#include "platform/winapi/window_system.h"
#include "tests/editor/window/main_window.h"

namespace {

// The window menu is a window of its own on the screen: however small or wherever the main
// window is, every level shows whole inside the work area.
class MenuOnScreen : public MainWindow {
protected:
    const dw::MenuTracker& Tracker() const { return *robot.system().menu_tracker(); }
    // Level 0 is the window menu and level 1 the submenu opened from it; the rectangle is in
    // screen coordinates.
    TRect Level(int level) const {
        RECT r;
        GetWindowRect(Tracker().LevelWindow(level), &r);
        return r;
    }
    TRect Window() const {
        RECT r;
        GetWindowRect(form->Handle(), &r);
        return r;
    }
    // SWP_NOZORDER makes the null insert-after handle irrelevant. The pump lets the move and
    // resize be handled before a test measures anything.
    void Place(int x, int y, int width, int height) {
        SetWindowPos(form->Handle(), nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
        robot.Pump();
    }
    static TRect WorkArea() {
        RECT r;
        SystemParametersInfoA(SPI_GETWORKAREA, 0, &r, 0);
        return r;
    }
    // The level's picture as the screen shows it: its raised frame's white inner line.
    void ExpectShown(int level, const std::string& name) const {
        // A failed ASSERT here leaves only this helper; the calling test carries on.
        const dw::WindowId id = robot.Window(Tracker().LevelWindow(level));
        ASSERT_NE(id, dw::kNoWindow) << name;
        const TRect r = Level(level);
        EXPECT_EQ(robot.Place(id), r) << name;
        // An empty result, with nothing seen at that point, fails the comparison just as a wrong
        // colour does.
        const std::optional<uint32_t> seen = robot.backend().SeenAt({r.Left + 1, r.Top + 1});
        EXPECT_EQ(seen, dw::ColorRefToPixel(static_cast<uint32_t>(ColorToRGB(clBtnHighlight))))
            << name << ": the menu's own picture is on the screen";
    }
};

TEST_F(MenuOnScreen, TheMenuOfATinyWindowIsWholeAndItsItemsWork) {
    Place(200, 150, 112, 27);
    // Stops the test if a minimum size were enforced, since the checks below rely on the window
    // being smaller than its menu.
    ASSERT_EQ(Window(), Bounds(200, 150, 112, 27)) << "the window takes the tiny size";
    robot.Key(VK_SPACE, dw::kModAlt);
    ASSERT_TRUE(robot.MenuOpen());
    const TRect menu = Level(0);
    const TRect screen =
        Bounds(0, 0, robot.backend().ScreenSize().cx, robot.backend().ScreenSize().cy);
    // A rectangle that equals its own intersection with another lies wholly inside it; the other
    // tests check containment the same way.
    EXPECT_EQ(menu.Intersect(WorkArea()), menu) << "whole on the work area";
    EXPECT_EQ(menu.Intersect(screen), menu) << "and so on the screen";
    EXPECT_GT(menu.Bottom, Window().Bottom) << "reaching out of the window";
    EXPECT_GT(menu.Width(), Window().Width()) << "wider than the window";
    EXPECT_EQ(menu.Left, Window().Left + 4) << "below the icon, at the frame's inner corner";
    ExpectShown(0, "the tiny window's menu");
    EXPECT_EQ(GetActiveWindow(), form->Handle()) << "the menu takes no activation";
    robot.Type("x");
    EXPECT_FALSE(robot.MenuOpen());
    EXPECT_TRUE(IsZoomed(form->Handle())) << "\"x\" maximised the window";
}

TEST_F(MenuOnScreen, ASubmenuOpensBesideItsItemNeverOverIt) {
    Place(200, 150, 246, 194);
    robot.OpenWindowMenu();
    const std::optional<TRect> item = robot.MenuItem(0, "Copy pattern as");
    ASSERT_TRUE(item.has_value());
    robot.Click({(item->Left + item->Right) / 2, (item->Top + item->Bottom) / 2});
    ASSERT_EQ(Tracker().Levels(), 2) << "the submenu is open";
    const TRect parent = Level(0), sub = Level(1);
    // The two frames overlap by one border width, so no gap shows between the levels.
    EXPECT_EQ(sub.Left, parent.Right - dw::MenuLevel::kBorder) << "right of its menu";
    EXPECT_EQ(sub.Intersect(WorkArea()), sub) << "whole on the work area";
    const TRect screen_item = item->Offset(Window().Left, Window().Top);
    // The submenu starts one border above the item, which puts its own first item, just inside the
    // frame, level with it.
    EXPECT_EQ(sub.Top, screen_item.Top - dw::MenuLevel::kBorder) << "level with its item";
    const std::optional<TRect> last = robot.MenuItem(0, "Paste pattern");
    ASSERT_TRUE(last.has_value());
    EXPECT_LE(last->Offset(Window().Left, Window().Top).Bottom, parent.Bottom)
        << "the last item shows, though the window ends above it";
    ExpectShown(1, "the submenu");
}

// At the edges of the work area a submenu turns to the left, and upwards.
TEST_F(MenuOnScreen, ASubmenuAtTheWorkAreasEdgesTurns) {
    struct Case {
        const char* name;
        bool right_edge;
        bool bottom_edge;
    };
    for (const Case& c : {Case{"right edge", true, false}, Case{"bottom edge", false, true},
                          Case{"corner", true, true}}) {
        // The menu's height, to put its bottom just above the work area's.
        Place(100, 100, 246, 194);
        // The menu is opened once only to measure it: its height and how far it starts below the
        // window's top. It is closed again before the window moves.
        robot.OpenWindowMenu();
        ASSERT_TRUE(robot.MenuOpen()) << c.name;
        const int below_caption = Level(0).Top - Window().Top, height = Level(0).Height();
        robot.Key(VK_ESCAPE);
        const TRect work = WorkArea();
        // The window is 246 wide, so 260 leaves it 14 px inside the right edge: the menu still
        // fits, but a submenu to its right does not.
        const int x = c.right_edge ? work.Right - 260 : 100;
        // Puts the menu's bottom at y + below_caption + height, 2 px above the work area's bottom.
        // The menu itself still opens downwards, while a submenu hanging from its item has to turn
        // up.
        const int y = c.bottom_edge ? work.Bottom - below_caption - height - 2 : 100;
        Place(x, y, 246, 194);
        robot.OpenWindowMenu();
        ASSERT_TRUE(robot.MenuOpen()) << c.name;
        const TRect parent = Level(0);
        // If the menu itself had been moved to fit, the submenu's position would no longer show
        // how a submenu turns.
        ASSERT_EQ(parent.Intersect(work), parent) << c.name << ": the menu fits";
        const std::optional<TRect> item = robot.MenuItem(0, "Copy pattern as");
        ASSERT_TRUE(item.has_value()) << c.name;
        robot.Click({(item->Left + item->Right) / 2, (item->Top + item->Bottom) / 2});
        ASSERT_EQ(Tracker().Levels(), 2) << c.name;
        const TRect sub = Level(1);
        const TRect screen_item = item->Offset(Window().Left, Window().Top);
        EXPECT_EQ(sub.Intersect(work), sub) << c.name << ": whole on the work area";
        if (c.right_edge)
            EXPECT_EQ(sub.Right, parent.Left + dw::MenuLevel::kBorder) << c.name << ": to the left";
        else
            EXPECT_EQ(sub.Left, parent.Right - dw::MenuLevel::kBorder) << c.name << ": right";
        // Turned upwards, the submenu ends one border below the item, the mirror image of the
        // downward case.
        if (c.bottom_edge)
            EXPECT_EQ(sub.Bottom, screen_item.Bottom + dw::MenuLevel::kBorder)
                << c.name << ": upwards, its last item level with its item";
        else
            EXPECT_EQ(sub.Top, screen_item.Top - dw::MenuLevel::kBorder) << c.name << ": down";
        // One Escape for each open level; the next case has to start with no menu open.
        robot.Key(VK_ESCAPE);
        robot.Key(VK_ESCAPE);
        ASSERT_FALSE(robot.MenuOpen()) << c.name;
    }
}

// The work area, not the window, bounds a menu: where neither side of the point has room, the
// menu takes the side with more room and moves inside the work area.
TEST_F(MenuOnScreen, AMenuWithNoRoomOnEitherSideMovesInsideTheWorkArea) {
    // With the window's top at 100 the caption ends at 124, leaving 176 px below it and 124 above.
    robot.backend().SetWorkArea(Bounds(0, 0, 1024, 300));
    Place(100, 100, 246, 194);
    robot.Key(VK_SPACE, dw::kModAlt);
    ASSERT_TRUE(robot.MenuOpen());
    const TRect menu = Level(0);
    // Both heights are checked first, because a menu that fitted on either side would not need to
    // be moved and the test would prove nothing.
    ASSERT_GT(menu.Height(), 300 - 124) << "no room below the caption";
    ASSERT_GT(menu.Height(), 124) << "nor above it, where there is less";
    // The top then lies at 300 less the menu's height, so the menu covers part of the caption
    // instead of being cut off.
    EXPECT_EQ(menu.Bottom, 300) << "below, moved up to the work area's bottom";
    EXPECT_GE(menu.Top, 0) << "whole on the work area";
    robot.Key(VK_ESCAPE);
}

} // namespace

/*
 * Runs the preview window on its own, with no main window behind it, under a robot that supplies
 * the input and reads the pixels. The fixture makes the window, gives its display a glyph set and
 * shows it beside a made-up rectangle. The tests then look at its frame, place, window menu and
 * blink timer. The window menu sets the scheme, and the display draws its glyphs, ink and bezel in
 * that scheme's colours.
 */
#include "editor/preview.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display_reading.h"
#include "editor/display_geometry.h"
#include "platform/controls/application.h"
#include "platform/controls/timer.h"
#include "platform/winapi/menu_calls.h"
#include "platform/winapi/virtual_keys.h"
#include "platform/winapi/window.h"
#include "platform/winapi/window_system.h"
#include "tests/support/robot.h"

namespace {

using preview::Scheme;

class PreviewWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<TPreview>(nullptr);
        preview::Glyphs glyphs{};
        // 31 is 11111 in binary, so each row of glyph 1 is fully lit and its top left dot is sure
        // to show the ink colour.
        glyphs[1].fill(31);
        window->Display->SetGlyphs(glyphs, -1);
        window->ShowBeside(Bounds(100, 100, 334, 298));
        robot.Pump();
    }

    // The window menu's items as their texts, "-" a separator.
    std::vector<std::string> MenuTexts() const {
        const HMENU menu = GetSystemMenu(window->Handle(), FALSE);
        std::vector<std::string> out;
        for (int i = 0; i < GetMenuItemCount(menu); ++i) {
            char text[64] = {};
            GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
            // GetMenuItemID gives 0 for a separator. Writing it as "-" keeps it in the list, so
            // the order of the whole menu can be compared at once.
            out.emplace_back(GetMenuItemID(menu, i) == 0 ? "-" : text);
        }
        return out;
    }

    // Members are destroyed in reverse order: the window goes first, then the application, and
    // last the robot that both ran on.
    dw::Robot robot;
    dw::ApplicationScope application;
    std::unique_ptr<TPreview> window;
};

TEST_F(PreviewWindowTest, AFixedFrameAroundTheDisplayBesideTheMainWindow) {
    EXPECT_EQ(window->Caption(), "Preview");
    EXPECT_EQ(window->BorderStyle(), bsSingle) << "fixed, not sizeable";
    const auto style = static_cast<DWORD>(GetWindowLongA(window->Handle(), GWL_STYLE));
    EXPECT_EQ(style & WS_THICKFRAME, 0u) << "not sizeable";
    EXPECT_EQ(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX), 0u) << "only the close button";
    EXPECT_NE(style & WS_SYSMENU, 0u) << "a window menu and a close button";
    EXPECT_EQ(window->ClientWidth(), preview::ClientSize().cx);
    EXPECT_EQ(window->ClientHeight(), preview::ClientSize().cy);
    EXPECT_EQ(window->Left(), 434) << "right of the main window";
    EXPECT_EQ(window->Top(), 100);
    EXPECT_TRUE(window->Display->Focused()) << "the display has the keys";
}

TEST_F(PreviewWindowTest, ItsWindowMenuMovesClosesAndPicksTheScheme) {
    EXPECT_EQ(MenuTexts(),
              (std::vector<std::string>{"&Move", "&Close\tAlt+F4", "-", "&Green", "&Blue"}));
    robot.OpenWindowMenu();
    ASSERT_TRUE(robot.MenuOpen());
    // This handle serves for the later reading too; both times the menu is open while its marks
    // are read.
    const HMENU menu = GetSystemMenu(window->Handle(), FALSE);
    EXPECT_NE(GetMenuState(menu, 0x0100, MF_BYCOMMAND) & MF_CHECKED, 0u) << "Green at first";
    EXPECT_EQ(GetMenuState(menu, 0x0110, MF_BYCOMMAND) & MF_CHECKED, 0u);
    robot.Key(VK_ESCAPE);
    robot.ChooseFromWindowMenu({"Blue"});
    EXPECT_EQ(window->Scheme(), Scheme::Blue);
    const TRect dot = preview::DotRect(1, 0, 0);
    EXPECT_EQ(robot.Pixel(*window->Display, dot.Left, dot.Top),
              preview_test::Rgb(preview::ColoursOf(Scheme::Blue).ink))
        << "glyph 1's top left dot in the blue scheme's ink";
    EXPECT_EQ(robot.Pixel(*window->Display, 0, 0),
              preview_test::Rgb(preview::ColoursOf(Scheme::Blue).bezel));
    robot.OpenWindowMenu();
    EXPECT_NE(GetMenuState(menu, 0x0110, MF_BYCOMMAND) & MF_CHECKED, 0u) << "Blue checked";
    EXPECT_NE(GetMenuState(menu, 0x0110, MF_BYCOMMAND) & MFT_RADIOCHECK, 0u) << "a radio mark";
    robot.Key(VK_ESCAPE);
    robot.ChooseFromWindowMenu({"Green"});
    EXPECT_EQ(window->Scheme(), Scheme::Green);
}

TEST_F(PreviewWindowTest, OnlyTheBlinkRunsWhileShownAndNothingWhileHidden) {
    EXPECT_TRUE(window->Display->BlinkTimer()->Running());
    EXPECT_TRUE(robot.system().timers().NextDue().has_value()) << "the blink";
    window->Hide();
    robot.Pump();
    EXPECT_FALSE(window->Display->BlinkTimer()->Running());
    EXPECT_FALSE(robot.system().timers().NextDue().has_value()) << "no timer while hidden";
    // Placed afresh beside this rectangle, the window would start at its right edge, 10. A left of
    // 434 shows that the place from the first showing was kept.
    window->ShowBeside(Bounds(0, 0, 10, 10));
    robot.Pump();
    EXPECT_TRUE(window->Display->BlinkTimer()->Running()) << "blinks again";
    EXPECT_EQ(window->Left(), 434) << "keeps its place";
}

} // namespace

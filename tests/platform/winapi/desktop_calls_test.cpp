/*
 * Checks a desktop-wide setting and the texts handed to the desktop, first without a window system
 * and then with a Robot in place. Programs pass Windows-1252 strings; the titles of message boxes
 * and windows arrive at the desktop as UTF-8, while the box's own text stays in its 8-bit form.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/winapi/virtual_keys.h"
#include "platform/winapi/window.h"
#include "platform/winapi/window_system.h"
#include "tests/support/robot.h"

namespace dw::test {
namespace {

TEST(DesktopCalls, TheWorkArea) {
    RECT area{1, 2, 3, 4};
    EXPECT_FALSE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0)) << "no window system";
    Robot robot;
    robot.backend().SetWorkArea({0, 24, 1280, 1000});
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0));
    EXPECT_EQ(area, (RECT{0, 24, 1280, 1000}));
    EXPECT_FALSE(SystemParametersInfoA(0x0001, 0, &area, 0)) << "the one setting asked for";
    EXPECT_FALSE(SystemParametersInfoA(SPI_GETWORKAREA, 0, nullptr, 0));
}

TEST(DesktopCalls, MessageBoxesAndTitlesReachTheDesktopInUtf8) {
    EXPECT_EQ(MessageBoxA(nullptr, "text", "caption", MB_OK), 0) << "no window system";
    Robot robot;
    // The box's caption is its window's title on the desktop; its text the platform draws.
    std::vector<std::string> titles;
    robot.AnswerMessageBoxes([&](const MessageBoxView& box) {
        // The title is read while the box still shows, since the Enter that follows closes it and
        // lets MessageBoxA return.
        titles.push_back(robot.backend().Title(robot.system().NativeOf(box.window)));
        robot.Key(VK_RETURN);
    });
    EXPECT_EQ(MessageBoxA(nullptr, "Caf\xE9 \x80", "R\xE9sum\xE9", MB_OK | MB_ICONERROR), IDOK);
    EXPECT_EQ(MessageBoxA(nullptr, "plain", nullptr, MB_OK), IDOK);
    const auto& boxes = robot.MessageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(titles, (std::vector<std::string>{"R\xC3\xA9sum\xC3\xA9", "Error"}))
        << "a box without a caption is captioned Error";
    EXPECT_EQ(boxes[0].text, "Caf\xE9 \x80");

    const HWND main = CreateWindowExA(0, "Test", "Caf\xE9", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                      200, 100, nullptr, DefWindowProcA);
    robot.Pump();
    EXPECT_EQ(robot.backend().Title(), "Caf\xC3\xA9") << "created with its title";
    // In Windows-1252, 93 and 94 are the curly quotation marks U+201C and U+201D, three bytes each
    // in UTF-8: E2 80 9C and E2 80 9D.
    SetWindowTextA(main, "\x93quoted\x94");
    EXPECT_EQ(robot.backend().Title(), "\xE2\x80\x9Cquoted\xE2\x80\x9D") << "and retitled";
    DestroyWindow(main);
}

} // namespace
} // namespace dw::test

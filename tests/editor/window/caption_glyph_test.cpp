#include "tests/editor/window/main_window.h"

namespace {

TEST_F(MainWindow, TheTitleBarButtonsGlyphKeepsItsFrameWhenShrunk) {
    // The 16 x 16 glyph is framed in navy; in the button's up look it is drawn into the
    // 13 x 11 box one pixel inside the button's top-left edge.
    const TRect button = form->CaptionButton1->ButtonRect();
    const TRect box = Bounds(button.Left + 1, button.Top + 1, 13, 11);
    constexpr uint32_t kFrame = 0x000080;
    for (int x = box.Left; x < box.Right; ++x) {
        EXPECT_EQ(robot.Pixel(x, box.Top), kFrame) << "top line at " << x;
        EXPECT_EQ(robot.Pixel(x, box.Bottom - 1), kFrame) << "bottom line at " << x;
    }
    for (int y = box.Top; y < box.Bottom; ++y) {
        EXPECT_EQ(robot.Pixel(box.Left, y), kFrame) << "left line at " << y;
        EXPECT_EQ(robot.Pixel(box.Right - 1, y), kFrame) << "right line at " << y;
    }
    EXPECT_NE(robot.Pixel(box.Left + 1, box.Top + 1), kFrame) << "inside the frame";
}

} // namespace

#include "tests/editor/window/main_window.h"

namespace {

// The link on the about panel turns red under the pointer: after a capture ends and when the
// panel slides under a pointer that stands still, it follows what is under the pointer
// without waiting for the next move.
class LinkTracking : public MainWindow {
protected:
    void SlideIn() {
        robot.Click(CaptionButtonMiddle());
        robot.Advance(uint64_t{25} * 40);
        ASSERT_EQ(form->mov1->Left(), 8);
    }
    TColor LinkColour() const { return form->HyperlinkLabel1->Font()->Color(); }
};

TEST_F(LinkTracking, AReleaseAwayFromThePressedLinkEndsItsHoverColour) {
    SlideIn();
    const TPoint link = robot.Centre(*form->HyperlinkLabel1);
    const TPoint surface = robot.At(*form->mov1, 5, 150);
    const struct {
        const char* name;
        TPoint release;
        bool leave_window; // the pointer left the window before the release
    } cases[] = {
        {"on the panel's surface", surface, false},
        {"on the window's frame", {1, 150}, false},
        {"outside the window", {400, 150}, true},
    };
    for (const auto& c : cases) {
        robot.Move(link);
        ASSERT_EQ(LinkColour(), clRed) << c.name << ": under the pointer";
        robot.Press(link);
        robot.Move(c.release);
        EXPECT_EQ(LinkColour(), clRed) << c.name << ": still pressed, the link keeps the pointer";
        if (c.leave_window) {
            dw::InputEvent leave;
            leave.type = dw::InputEvent::Type::MouseLeave;
            robot.backend().Push(leave);
            robot.Pump();
        }
        robot.Release(c.release);
        EXPECT_EQ(LinkColour(), clBlue) << c.name << ": after the release, with no move";
        EXPECT_TRUE(robot.backend().Opened().empty()) << c.name << ": no click";
    }
}

TEST_F(LinkTracking, ThePanelSlidingUnderOrAwayFromAStillPointerTurnsTheLinkRedOrBack) {
    // Where the link will be once the panel is in: the panel comes to rest 8 px from Panel1's
    // left edge and the link keeps its place on it.
    const TPoint link_on_panel{form->HyperlinkLabel1->Left() + 10,
                               form->HyperlinkLabel1->Top() + 5};
    const TPoint there = robot.At(*form->Panel1, 8 + link_on_panel.x, link_on_panel.y);
    robot.Click(CaptionButtonMiddle());
    robot.Move(there);
    ASSERT_EQ(LinkColour(), clBlue) << "the panel is still on its way";
    robot.Advance(uint64_t{25} * 40);
    ASSERT_EQ(form->mov1->Left(), 8);
    EXPECT_EQ(LinkColour(), clRed) << "the link came to rest under the pointer";
    // Sent back out, as a click on the panel would, with the pointer left where it was.
    form->mov1->UndoMove();
    robot.Advance(uint64_t{25} * 3);
    EXPECT_EQ(LinkColour(), clBlue) << "the link slid away from the pointer";
    robot.Advance(uint64_t{25} * 40);
    ASSERT_EQ(form->mov1->Left(), 320);
    form->mov1->DoMove();
    robot.Advance(uint64_t{25} * 40);
    EXPECT_EQ(LinkColour(), clRed) << "back under the pointer";
    form->mov1->SetVisible(false);
    robot.Pump();
    EXPECT_EQ(LinkColour(), clBlue) << "the panel was hidden under the pointer";
}

} // namespace

#include <gtest/gtest.h>

#include <memory>

#include "platform/captionbutton/caption_button.h"
#include "platform/controls/form.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/raster.h"
#include "platform/winapi/window.h"
#include "tests/support/robot.h"

namespace {

// The form's own message entry point, as a type of its own, so that a test can tell whether
// it is still the one the form calls.
// It calls through TControl, as the default one does: the form's last messages come while it
// is being destroyed.
struct FormProc {
    TControl* form;
    int* messages;
    void operator()(TMessage& m) const {
        ++*messages;
        form->WndProc(m);
    }
};

// A shown form with a title-bar button 66 pixels in from its right edge, as the main window
// has it.
class CaptionButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(100, 100, 326, 290);
        form->SetCaption("Host");
        form->WindowProc = FormProc{form.get(), &form_messages};
        button = new TCaptionButton(form.get());
        button->SetRightMargin(66);
        button->OnClick = TNotifyEvent([this](TObject* sender) {
            ++clicks;
            EXPECT_EQ(sender, button);
        });
        form->Show();
        robot.Pump();
    }

    // The button's middle, in window coordinates.
    TPoint Middle() const {
        const TRect r = button->ButtonRect();
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    // The form's answer to a hit test at a point in window coordinates.
    LRESULT HitTest(TPoint p) const {
        RECT r;
        GetWindowRect(form->Handle(), &r);
        return form->Perform(WM_NCHITTEST, 0, MAKELPARAM(r.Left + p.x, r.Top + p.y));
    }

    dw::Robot robot;
    // Before the form, which counts into them until it is gone.
    int form_messages = 0;
    int clicks = 0;
    std::unique_ptr<TForm> form;
    TCaptionButton* button = nullptr; // owned by the form
};

TEST_F(CaptionButtonTest, AnswersTheHitTestOverItselfOnly) {
    const TRect r = button->ButtonRect();
    EXPECT_EQ(r, Bounds(254, 6, 16, 14));
    const int y = Middle().y;
    EXPECT_EQ(HitTest({r.Left, y}), HTCAPTIONBUTTON) << "left edge";
    EXPECT_EQ(HitTest({r.Right - 1, y}), HTCAPTIONBUTTON) << "right edge";
    EXPECT_EQ(HitTest({r.Left - 1, y}), HTCAPTION) << "left of it";
    EXPECT_NE(HitTest({r.Right, y}), HTCAPTIONBUTTON) << "right of it";
    EXPECT_EQ(HitTest({150, y}), HTCAPTION) << "the rest of the title bar";
    EXPECT_EQ(HitTest({150, 150}), HTCLIENT) << "the client area";
    button->SetVisible(false);
    EXPECT_EQ(HitTest(Middle()), HTCAPTION) << "hidden";
}

TEST_F(CaptionButtonTest, AReleaseOverItClicksOnceAndLeavesTheWindowWhereItIs) {
    const TRect bounds = robot.backend().WindowBounds();
    robot.Click(Middle());
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->Pressed());

    robot.Press(Middle());
    EXPECT_TRUE(button->Pressed());
    robot.Move({150, Middle().y});
    EXPECT_FALSE(button->Pressed()) << "off the button the press shows up";
    robot.Release({150, Middle().y});
    EXPECT_EQ(clicks, 1) << "released off the button";

    robot.Click({150, Middle().y});
    EXPECT_EQ(clicks, 1) << "a click on the rest of the title bar";
    EXPECT_EQ(robot.backend().WindowBounds(), bounds);
    button->SetVisible(false);
    robot.Click(Middle());
    EXPECT_EQ(clicks, 1) << "hidden";
}

TEST_F(CaptionButtonTest, IsDrawnOnTheTitleBarUpAndPressed) {
    TBitmap glyph;
    glyph.SetImage(dw::Raster(4, 4, 0xFF0000));
    button->SetGlyph(&glyph);
    robot.Pump();
    const TRect r = button->ButtonRect();
    const int y = Middle().y;
    EXPECT_EQ(robot.Pixel(r.Left, y), 0xFFFFFFu) << "light left edge";
    EXPECT_EQ(robot.Pixel(r.Right - 1, y), 0x000000u) << "dark right edge";
    EXPECT_EQ(robot.Pixel(r.Left + 2, r.Top + 2), 0xFF0000u) << "the glyph";

    robot.Press(Middle());
    EXPECT_EQ(robot.Pixel(r.Left, y), 0x000000u) << "pressed: dark left edge";
    EXPECT_EQ(robot.Pixel(r.Right - 1, y), 0xFFFFFFu) << "pressed: light right edge";
    robot.Release(Middle());
    EXPECT_EQ(robot.Pixel(r.Left, y), 0xFFFFFFu) << "up again";
}

TEST_F(CaptionButtonTest, FreeingItGivesTheFormBackItsWindowProc) {
    EXPECT_EQ(form->WindowProc.target<FormProc>(), nullptr) << "the button's hook is in front";
    const TRect r = button->ButtonRect();
    const TPoint middle = Middle();
    // The title bar where the button is, drawn without it.
    button->SetVisible(false);
    robot.Pump();
    const uint32_t left_without = robot.Pixel(r.Left, middle.y);
    const uint32_t right_without = robot.Pixel(r.Right - 1, middle.y);
    button->SetVisible(true);
    robot.Pump();
    ASSERT_NE(robot.Pixel(r.Left, middle.y), left_without);
    delete button;
    button = nullptr;
    ASSERT_NE(form->WindowProc.target<FormProc>(), nullptr)
        << "the form calls its own entry point again, not the freed button's hook";

    // Messages reach the form as before, and nothing of the freed button answers them.
    form_messages = 0;
    EXPECT_EQ(HitTest(middle), HTCAPTION);
    EXPECT_EQ(form_messages, 1);
    robot.Click(middle);
    EXPECT_EQ(clicks, 0);
    robot.Pump();
    EXPECT_EQ(robot.Pixel(r.Left, middle.y), left_without) << "the frame is drawn without it";
    EXPECT_EQ(robot.Pixel(r.Right - 1, middle.y), right_without);
}

TEST_F(CaptionButtonTest, FreeingItRestoresTheDefaultEntryPointToo) {
    TForm plain(nullptr);
    const std::type_info& own = plain.WindowProc.target_type();
    auto* b = new TCaptionButton(&plain);
    EXPECT_NE(plain.WindowProc.target_type(), own);
    delete b;
    EXPECT_EQ(plain.WindowProc.target_type(), own);
}

TEST_F(CaptionButtonTest, AButtonFreedWithTheFormNeverTouchesItAgain) {
    // The form frees what it owns: the button goes while the form is being destroyed, and the
    // form's own procedure answers the messages of its last moments.
    form_messages = 0;
    form.reset();
    EXPECT_GT(form_messages, 0) << "the form's procedure answered while it was destroyed";
    robot.Pump();
    EXPECT_EQ(clicks, 0);
}

} // namespace

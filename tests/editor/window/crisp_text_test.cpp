#include "tests/editor/window/main_window.h"

#include <set>
#include <sstream>

#include "platform/graphics/accel_text.h"
#include "platform/graphics/color.h"

namespace {

// The colours in a part of a control's client area that are neither its text colour nor the
// face behind it, as text for a message.
std::string StrayColours(const dw::Robot& robot, const TControl& control, const TRect& part,
                         TColor text) {
    const uint32_t ink = dw::ToPixel(text), face = dw::ToPixel(clBtnFace);
    std::set<uint32_t> stray;
    bool inked = false;
    for (int y = part.Top; y < part.Bottom; ++y)
        for (int x = part.Left; x < part.Right; ++x) {
            const uint32_t p = robot.Pixel(control, x, y);
            inked = inked || p == ink;
            if (p != ink && p != face)
                stray.insert(p);
        }
    std::ostringstream out;
    if (!inked)
        out << "no pixel of the text colour; ";
    for (const uint32_t p : stray)
        out << std::hex << p << " ";
    return out.str();
}

class CrispText : public MainWindow {};

TEST_F(CrispText, ButtonCaptionsAreDrawnInTheirTextColourOnTheFaceOnly) {
    for (TSpeedButton* b : {form->SpeedButton1, form->SpeedButton2, form->SpeedButton3,
                            form->SpeedButton4, form->SpeedButton5}) {
        // Inside the raised edge, right of the 16 px glyph and the 4 px between it and the
        // caption; the content is centred.
        const TRect inner = b->ClientRect().Inflate(-2, -2);
        const int caption = dw::AccelTextExtent(*b->Font(), b->Caption(), true).cx;
        const int left = inner.Left + (inner.Width() - 16 - 4 - caption + 1) / 2 + 16 + 4;
        const TRect part{left, inner.Top, inner.Right, inner.Bottom};
        EXPECT_EQ(StrayColours(robot, *b, part, b->Font()->Color()), "")
            << b->Name() << " (" << b->Font()->Name() << ")";
    }
}

TEST_F(CrispText, LabelsAreDrawnInTheirTextColourOnTheFaceOnly) {
    const auto expect_crisp = [this](std::initializer_list<TControl*> labels) {
        for (TControl* label : labels) {
            const TRect all{0, 0, label->ClientWidth(), label->ClientHeight()};
            EXPECT_EQ(StrayColours(robot, *label, all, label->Font()->Color()), "")
                << label->Name() << " (" << label->Font()->Name() << " " << label->Font()->Height()
                << ")";
        }
    };
    expect_crisp({form->Label1, form->Label2, form->Label3});
    // The about panel's labels show once it has slid in, over the others.
    robot.Click(CaptionButtonMiddle());
    robot.Advance(uint64_t{25} * 40);
    ASSERT_FALSE(form->mov1->Moving());
    expect_crisp({form->Label4, form->Label5, form->HyperlinkLabel1});
}

} // namespace

/*
 * Drives a speed button with mouse and keyboard and checks its state, its look and the number of
 * clicks the form's handler has counted. Most tests use the button of the shared stored form, with
 * a new window wherever counts or states must start afresh; the group test adds two buttons of its
 * own. Glyph probes are taken relative to the place worked out by GlyphAt, which measures the
 * caption in the button's own font and so does not depend on how wide that font runs.
 */
#include <gtest/gtest.h>

#include "platform/backend/backend.h"
#include "platform/graphics/font_handle.h"
#include "platform/winapi/window.h"
#include "tests/platform/bitmap/dib_builder.h"
#include "tests/platform/stdctrls/std_form.h"

namespace {

// Where the stored button's glyph stands: centred together with its caption inside the
// two-pixel edge, the caption four pixels to its right.
TPoint GlyphAt(const TSpeedButton& b) {
    const int text = b.Font()->Handle()->TextWidth("Reset");
    const int room = b.Width() - 4;
    // The extra 1 rounds an odd remainder up. A button 75 wide with a caption of 30 has a room of
    // 71, less 50 for glyph, gap and text leaves 21, so the margin is 11 and the glyph starts at x
    // = 13.
    const int margin = (room - (16 + 4 + text) + 1) / 2;
    // The same rounding downwards: a height of 25 leaves 25 - 4 - 16 = 5, which gives 3, so the
    // glyph starts at y = 5.
    return {2 + margin, 2 + (b.Height() - 4 - 16 + 1) / 2};
}

TEST(SpeedButton, PressMoveOffBackAndReleaseClickOnlyOverTheButton) {
    enum Step {
        PressIn,
        PressOut,
        MoveOut,
        MoveIn,
        ReleaseIn,
        ReleaseOut,
        RightPressIn,
        RightReleaseIn,
        DoubleClickIn
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int clicks;
    };
    const Case cases[] = {
        {"press and release over it", {PressIn, ReleaseIn}, 1},
        {"press, leave, release outside", {PressIn, MoveOut, ReleaseOut}, 0},
        {"press, leave, come back, release", {PressIn, MoveOut, MoveIn, ReleaseIn}, 1},
        {"press outside, come in, release", {PressOut, MoveIn, ReleaseIn}, 0},
        {"right button", {RightPressIn, RightReleaseIn}, 0},
        {"a double click is two clicks", {DoubleClickIn}, 2},
    };
    for (const Case& c : cases) {
        StdWindow w;
        const TSpeedButton& b = *w.form->SpeedButton1;
        const TPoint in = w.robot.At(b, 20, 12);
        // Thirty pixels above the button's top edge.
        const TPoint out = w.robot.At(b, 20, -30);
        for (Step s : c.steps) {
            switch (s) {
            case PressIn:
                w.robot.Move(in);
                w.robot.Press(in);
                // Checked within the step, because the later steps of a case change the state
                // again.
                EXPECT_EQ(b.State(), bsDown) << c.name << ": pressed";
                EXPECT_EQ(w.robot.Pixel(b, 0, 0), kShadow) << c.name << ": sunken look";
                break;
            case PressOut:
                w.robot.Move(out);
                w.robot.Press(out);
                break;
            case MoveOut:
                w.robot.Move(out);
                // The mouse button is still held here; the look follows the pointer, while the
                // press itself is kept for a possible return.
                EXPECT_EQ(b.State(), bsUp) << c.name << ": up while away";
                EXPECT_EQ(w.robot.Pixel(b, 0, 0), kHighlight) << c.name << ": raised look";
                break;
            case MoveIn:
                // Nothing is checked at this point, since the right state depends on where the
                // press began: down after PressIn, up after PressOut. The click count at the end
                // tells the two apart.
                w.robot.Move(in);
                break;
            case ReleaseIn:
                w.robot.Release(in);
                break;
            case ReleaseOut:
                w.robot.Release(out);
                break;
            case RightPressIn:
                w.robot.Move(in);
                w.robot.Press(in, dw::MouseButton::Right);
                EXPECT_EQ(b.State(), bsUp) << c.name << ": the right button does not press it";
                break;
            case RightReleaseIn:
                w.robot.Release(in, dw::MouseButton::Right);
                break;
            case DoubleClickIn:
                w.robot.DoubleClick(in);
                break;
            }
        }
        EXPECT_EQ(w.form->clicks, c.clicks) << c.name;
        EXPECT_EQ(b.State(), bsUp) << c.name << ": up at the end";
        EXPECT_EQ(w.robot.Pixel(b, 0, 0), kHighlight) << c.name << ": raised at the end";
        // A raised button has a black bottom-right corner; a pressed one shows the highlight
        // there.
        EXPECT_EQ(w.robot.Pixel(b, b.Width() - 1, b.Height() - 1), kBlack) << c.name;
    }
}

TEST(SpeedButton, BackOverItWhileHeldItLooksPressedAgain) {
    StdWindow w;
    const TSpeedButton& b = *w.form->SpeedButton1;
    w.robot.Press(w.robot.At(b, 10, 10));
    // Sideways this time, past the button's right edge, with the mouse button still held.
    w.robot.Move(w.robot.At(b, 100, 10));
    EXPECT_EQ(b.State(), bsUp);
    w.robot.Move(w.robot.At(b, 10, 10));
    EXPECT_EQ(b.State(), bsDown);
    EXPECT_EQ(w.robot.Pixel(b, 0, 0), kShadow);
    EXPECT_EQ(w.robot.Pixel(b, b.Width() - 1, b.Height() - 1), kHighlight);
}

TEST(SpeedButton, GlyphLeftOfTheCaptionWithItsBottomLeftColourLeftOut) {
    StdWindow w;
    const TSpeedButton& b = *w.form->SpeedButton1;
    EXPECT_EQ(b.NumGlyphs(), 1);
    const TPoint g = GlyphAt(b);
    struct Probe {
        const char* name;
        int dx, dy;
        uint32_t up, pressed;
    };
    // A pressed glyph moves one pixel right and down, so each spot shows what was up and left of
    // it. The black box covers 4 to 11 both ways: (4,4) then shows the transparent (3,3), and
    // (12,12) shows the black (11,11). Nothing moves into (0,0), so the face appears there.
    const Probe probes[] = {
        {"transparent background", 1, 14, kFace, kFace},
        {"the red corner", 0, 0, 0xFF0000, kFace},
        {"inside the black box", 8, 8, kBlack, kBlack},
        {"box corner moves one down-right", 4, 4, kBlack, kFace},
        {"just past the box", 12, 12, kFace, kBlack},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(w.robot.Pixel(b, g.x + p.dx, g.y + p.dy), p.up) << p.name << ", up";
    w.robot.Press(w.robot.At(b, 3, 3));
    for (const Probe& p : probes)
        EXPECT_EQ(w.robot.Pixel(b, g.x + p.dx, g.y + p.dy), p.pressed) << p.name << ", pressed";
    // Back to the raised look, so that the caption is counted in its normal place.
    w.robot.Release(w.robot.At(b, 3, 3));

    // The caption starts 16 + 4 = 20 pixels right of the glyph's left side; the two-pixel edge is
    // left out because it would count as ink.
    int ink = 0;
    for (int x = g.x + 20; x < b.Width() - 2; ++x)
        for (int y = 2; y < b.Height() - 2; ++y)
            ink += w.robot.Pixel(b, x, y) != kFace;
    EXPECT_GT(ink, 20) << "the caption to the right of the glyph";
}

TEST(SpeedButton, DisabledLookAndDisabledImage) {
    StdWindow w;
    TSpeedButton& b = *w.form->SpeedButton1;
    const TPoint g = GlyphAt(b);
    b.SetEnabled(false);
    w.robot.Pump();
    EXPECT_EQ(b.State(), bsDisabled);
    EXPECT_EQ(w.robot.Pixel(b, g.x + 8, g.y + 8), kShadow) << "one image: the glyph embossed";
    int black = 0, grey = 0;
    for (int x = g.x + 20; x < b.Width() - 2; ++x)
        for (int y = 2; y < b.Height() - 2; ++y) {
            // A pixel is 0x00RRGGBB, so it is grey when its three bytes agree. The face, 0xC0C0C0,
            // is grey too and has to be excluded, or the background would be counted.
            const uint32_t p = w.robot.Pixel(b, x, y);
            black += p == kBlack;
            // Smoothed ink blends the shadow and highlight into the face: still grey.
            grey += p != kFace && (p >> 16) == (p & 0xFF) && (p >> 8 & 0xFF) == (p & 0xFF);
        }
    EXPECT_EQ(black, 0) << "no black caption";
    EXPECT_GT(grey, 20) << "a grey caption";
    w.robot.Click(b, 10, 10);
    EXPECT_EQ(w.form->clicks, 0) << "a disabled button does not click";

    // Two images side by side: the second is the disabled one.
    std::vector<uint32_t> pixels(size_t{32} * 16, 0x00FF00);
    // The first image is all green and the second is blue but for its first column. The
    // bottom-left pixel is thus green in the strip and in either half, so green is the colour left
    // out and the blue is drawn.
    for (int y = 0; y < 16; ++y)
        for (int x = 16; x < 32; ++x)
            pixels[static_cast<size_t>(y) * 32 + x] = x == 16 ? 0x00FF00 : 0x0000FF;
    DibToBuild strip;
    strip.width = 32;
    strip.height = 16;
    strip.pixels = pixels;
    b.Glyph()->LoadFromBytes(BuildBmp(strip));
    w.robot.Pump();
    // Nothing sets the number: it follows from the size, 32 / 16 = 2. One image is still 16 wide,
    // so the glyph's place in g stays valid.
    EXPECT_EQ(b.NumGlyphs(), 2) << "a strip of two squares";
    EXPECT_EQ(w.robot.Pixel(b, g.x + 8, g.y + 8), 0x0000FFu) << "the disabled image";
    b.SetEnabled(true);
    w.robot.Pump();
    EXPECT_EQ(w.robot.Pixel(b, g.x + 8, g.y + 8), kFace) << "the up image, all transparent";
}

TEST(SpeedButton, TheAcceleratorClicksIt) {
    struct Case {
        const char* name;
        unsigned key;
        int clicks;
    };
    // The letter e occurs in the caption too, but only the accelerator letter counts.
    const Case cases[] = {{"its letter", 'r', 1}, {"upper case", 'R', 1}, {"another", 'e', 0}};
    for (const Case& c : cases) {
        StdWindow w;
        // Hands the message straight to the form, without the keyboard; Alt+R below goes the whole
        // way through the application.
        w.form->Perform(CM_DIALOGCHAR, c.key);
        EXPECT_EQ(w.form->clicks, c.clicks) << c.name;
    }
    StdWindow w;
    w.robot.Key('R', dw::kModAlt);
    EXPECT_EQ(w.form->clicks, 1) << "Alt+R from the keyboard";
    w.form->SpeedButton1->SetVisible(false);
    w.form->Perform(CM_DIALOGCHAR, 'r');
    // The count still stands at 1 from Alt+R, so a further click would show as 2.
    EXPECT_EQ(w.form->clicks, 1) << "a hidden button does not take it";
}

TEST(SpeedButton, NeverTakesTheFocus) {
    StdWindow w;
    auto* edit = new TWinControl(w.form.get());
    edit->SetParent(w.form->Panel1);
    edit->SetBounds(150, 20, 40, 20);
    edit->SetTabStop(true);
    edit->SetFocus();
    w.robot.Pump();
    // Without this the last check would prove nothing, as the focus might never have been on the
    // other control.
    ASSERT_EQ(GetFocus(), edit->Handle());
    w.robot.Click(*w.form->SpeedButton1);
    EXPECT_EQ(w.form->clicks, 1);
    EXPECT_EQ(GetFocus(), edit->Handle()) << "the focus stays where it was";
}

TEST(SpeedButton, GroupedButtonsStayDownOneAtATime) {
    StdWindow w;
    TSpeedButton* b[2];
    for (int i = 0; i < 2; ++i) {
        b[i] = new TSpeedButton(w.form.get());
        b[i]->SetParent(w.form->Panel1);
        // Side by side, at 100 to 124 and 130 to 154, so each click lands on one button alone.
        b[i]->SetBounds(100 + 30 * i, 202, 25, 25);
        // Buttons with the same parent and the same index other than 0 form a group; in one, a
        // click leaves the button down.
        b[i]->SetGroupIndex(1);
    }
    w.robot.Pump();
    w.robot.Click(*b[0]);
    EXPECT_TRUE(b[0]->Down());
    EXPECT_EQ(b[0]->State(), bsExclusive);
    w.robot.Click(*b[0]);
    EXPECT_TRUE(b[0]->Down()) << "without AllowAllUp the last one stays down";
    w.robot.Click(*b[1]);
    EXPECT_TRUE(b[1]->Down());
    EXPECT_FALSE(b[0]->Down()) << "the other one came up";
    EXPECT_EQ(b[0]->State(), bsUp);
}

} // namespace

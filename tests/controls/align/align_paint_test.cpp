/*
 * Checks where and how an aligned edit paints its text by comparing a picture of its client area,
 * pixel by pixel, with a reference drawn by the fixture. The edits are made before the form is
 * shown, and the focus rests on the fixture's plain edit, so they start in their unfocused look.
 * Expected positions are worked out from text widths and cell heights measured at run time, so
 * they follow whatever font the edit has. An empty difference string means the two pictures agree.
 * The later tests move on to borders, margins, a paint that throws, and the margins used when the
 * new control style is off.
 */
#include "tests/controls/align/align_fixture.h"

#include <algorithm>

#include "platform/winapi/gdi.h"
#include "platform/winapi/messages.h"
#include "platform/winapi/window.h"

namespace {

using AlignedEdit = AlignFixture;

// Right alignment counts back from the client width: text width, left margin 2, then one more
// pixel. Centring leaves the margins out. For a text 14 pixels wide that gives 37 - 14 - 2 - 1 =
// 20 for right and (37 - 14) / 2 = 11 for centre.
TEST_F(AlignedEdit, UnfocusedTextIsPlacedByAlignmentWithinTheClientWidth) {
    struct Case {
        const char* name;
        TAlignment alignment;
    };
    const Case cases[] = {{"right", taRightJustify}, {"centre", taCenter}};
    std::vector<TumEdit*> edits;
    // The tops lie 30 pixels apart, so boxes 21 high do not overlap.
    for (size_t i = 0; i < std::size(cases); ++i)
        edits.push_back(Make(10, 10 + 30 * static_cast<int>(i), "FF", cases[i].alignment));
    Show();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        TumEdit& e = *edits[i];
        ASSERT_EQ(e.ClientWidth(), 37) << "a 3-D border takes two pixels on either side";
        EXPECT_EQ(e.GetTextMargins(), (TPoint{2, 1})) << "the window's margin 1 plus the edge's 1";
        const int w = Width(e, "FF");
        const int x = cases[i].alignment == taRightJustify ? 37 - w - 2 - 1 : (37 - w) / 2;
        EXPECT_EQ(Difference(Picture(e), Expected(e, "FF", x, 1)), "") << "text at x " << x;
        EXPECT_FALSE(e.GetCanvas()->HandleAllocated()) << "the canvas lets go after painting";
    }
}

// The plain edit serves as the yardstick: the leftmost ink column of its picture is where the
// platform's own look starts the text. The aligned edit must match that column while it has the
// focus and lie further right while it does not.
TEST_F(AlignedEdit, FocusedAndLeftAlignedEditsShowThePlatformLookFromTheLeft) {
    TumEdit* right = Make(10, 10, "FF", taRightJustify);
    TumEdit* left = Make(10, 40, "FF", taLeftJustify);
    TEdit* plain = new TEdit(form.get());
    plain->SetParent(form.get());
    plain->SetBounds(10, 70, 41, 21);
    plain->SetText("FF");
    Show();
    const int platform_left = InkLeft(Picture(*plain), Rgb(clWindow));
    ASSERT_GT(platform_left, 0) << "the plain edit shows its text";
    EXPECT_EQ(InkLeft(Picture(*left), Rgb(clWindow)), platform_left) << "unfocused, left";

    // Kept for the end of the test, where the same column must come back once the focus has gone.
    const int unfocused = InkLeft(Picture(*right), Rgb(clWindow));
    EXPECT_GT(unfocused, platform_left) << "unfocused, right-aligned";
    robot.Click(*right, 30, 8);
    ASSERT_TRUE(right->HasFocus());
    EXPECT_EQ(InkLeft(Picture(*right), Rgb(clWindow)), platform_left) << "focused, right";

    robot.Click(*holder);
    EXPECT_EQ(InkLeft(Picture(*right), Rgb(clWindow)), unfocused)
        << "losing the focus brings the aligned look back";
}

// C++ division drops the fraction toward zero, which differs from rounding down for a negative odd
// number. With a text 42 pixels wide, (37 - 42) / 2 is -2, while rounding down would give -3. The
// last check compares with that other column to prove that the picture can tell the two apart.
TEST_F(AlignedEdit, TextWiderThanTheBoxCentresTowardZeroAndIsClipped) {
    TumEdit* e = Make(10, 10, "", taCenter);
    Show();
    // A text whose excess over the client width is odd, so that rounding shows.
    AnsiString text = "W";
    // Grows the text with "W" until it is wider than the box, then with "i" until the excess is
    // odd. The second stage relies on "i" adding an odd number of pixels, since an even one would
    // leave the parity as it was. The remainder of a negative odd number is -1, so comparing with
    // 0 works on this side as well.
    while (Width(*e, text) <= 37 || (37 - Width(*e, text)) % 2 == 0)
        text += Width(*e, text) <= 37 ? "W" : "i";
    e->SetText(text);
    robot.Pump();
    const int x = (37 - Width(*e, text)) / 2;
    ASSERT_LT(x, 0) << text;
    EXPECT_EQ(Difference(Picture(*e), Expected(*e, text, x, 1)), "") << text << " at x " << x;
    EXPECT_NE(Difference(Picture(*e), Expected(*e, text, x - 1, 1)), "")
        << "rounding down would have moved it";
}

// The reference is filled with the edit's yellow and inked in the disabled gray, so both colours
// are checked along with the position. The 3 in x is the margin of 2 plus the one extra pixel of
// right alignment.
TEST_F(AlignedEdit, DisabledTextIsGrayOnTheEditsOwnColour) {
    TumEdit* e = Make(10, 10, "FF", taRightJustify);
    e->SetColor(clYellow);
    e->SetEnabled(false);
    Show();
    const int x = 37 - Width(*e, "FF") - 3;
    EXPECT_EQ(
        Difference(Picture(*e), Expected(*e, "FF", x, 1, clYellow, clGrayText, e->ClientRect())),
        "");
    EXPECT_EQ(e->Font()->Color(), clWindowText) << "the edit's own font keeps its colour";
}

// Both edits have the same size and alignment, so equal pictures mean that the mask is measured as
// well as drawn: right alignment would shift the text if the width of "abc" were used. The stored
// text must stay readable from code.
TEST_F(AlignedEdit, PasswordCharacterStandsForEveryCharacter) {
    TumEdit* secret = Make(10, 10, "abc", taRightJustify);
    secret->SetPasswordChar('*');
    TumEdit* shown = Make(10, 40, "***", taRightJustify);
    Show();
    EXPECT_EQ(Difference(Picture(*secret), Picture(*shown)), "");
    EXPECT_EQ(secret->Text(), "abc");
}

// Without the 3-D look the border takes nothing from the client area, so the client is the full 41
// by 21 and the frame occupies its outermost pixels. The text starts one pixel further in than
// with a 3-D border, on both axes.
TEST_F(AlignedEdit, FlatSingleBorderIsFramedInWindowFrameAndTextClippedInside) {
    TumEdit* e = Make(10, 10, "FF", taRightJustify);
    e->SetCtl3D(false);
    Show();
    ASSERT_EQ(e->ClientWidth(), 41) << "the flat border is drawn inside the client area";
    EXPECT_EQ(e->GetTextMargins(), (TPoint{3, 2}));
    const dw::Raster picture = Picture(*e);
    const uint32_t frame = Rgb(clWindowFrame);
    // The four corners and a point on each side, which tells a missing edge apart from a misplaced
    // text before the full comparison.
    for (const TPoint p : {TPoint{0, 0}, TPoint{40, 0}, TPoint{0, 20}, TPoint{40, 20},
                           TPoint{20, 0}, TPoint{0, 10}, TPoint{40, 10}, TPoint{20, 20}})
        EXPECT_EQ(picture.Pixel(p.x, p.y), frame) << "frame at " << p.x << "," << p.y;
    const int x = 41 - Width(*e, "FF") - 3 - 1;
    // The clip rectangle excludes its right and bottom edges, so {1, 1, 40, 20} covers columns 1
    // to 39 and rows 1 to 19. The loops below then lay the frame on columns 0 and 40 and rows 0
    // and 20.
    dw::Raster expected = Expected(*e, "FF", x, 2, clWindow, clWindowText, {1, 1, 40, 20});
    for (int i = 0; i < 41; ++i) {
        expected.SetPixel(i, 0, frame);
        expected.SetPixel(i, 20, frame);
    }
    for (int i = 0; i < 21; ++i) {
        expected.SetPixel(0, i, frame);
        expected.SetPixel(40, i, frame);
    }
    EXPECT_EQ(Difference(picture, expected), "");

    // A text too wide for the box stays inside the frame.
    e->SetText("WWWWWWWWWW");
    robot.Pump();
    const dw::Raster wide = Picture(*e);
    for (int i = 0; i < 21; ++i) {
        EXPECT_EQ(wide.Pixel(0, i), frame) << "left frame row " << i;
        EXPECT_EQ(wide.Pixel(40, i), frame) << "right frame row " << i;
    }
}

// The border adds the same amount to both coordinates: 1 for 3-D, 2 for flat, 0 for none. The
// window's left margin goes into x alone, so a 3-D border with a left margin of 5 gives 5 + 1 = 6
// across and still 1 down.
TEST_F(AlignedEdit, MarginsFollowTheBorderAndTheWindowsOwnLeftMargin) {
    struct Case {
        const char* name;
        TBorderStyle border;
        bool ctl3d;
        int left_margin;
        TPoint margins;
    };
    const Case cases[] = {
        {"3-D border", bsSingle, true, 1, {2, 1}},
        {"flat border", bsSingle, false, 1, {3, 2}},
        {"no border", bsNone, true, 1, {1, 0}},
        {"no border, wide margin", bsNone, true, 5, {5, 0}},
        {"3-D border, wide margin", bsSingle, true, 5, {6, 1}},
    };
    std::vector<TumEdit*> edits;
    for (size_t i = 0; i < std::size(cases); ++i) {
        TumEdit* e = Make(10, 10 + 30 * static_cast<int>(i), "FF", taRightJustify);
        e->SetBorderStyle(cases[i].border);
        e->SetCtl3D(cases[i].ctl3d);
        edits.push_back(e);
    }
    Show();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        TumEdit& e = *edits[i];
        // EC_LEFTMARGIN limits the message to the left margin, which it takes from the low word of
        // the last argument.
        e.Perform(EM_SETMARGINS, EC_LEFTMARGIN, cases[i].left_margin);
        EXPECT_EQ(e.GetTextMargins(), cases[i].margins);
        if (cases[i].border == bsNone) {
            // Asks for a new paint after the margin has changed, so that the picture compared
            // below is drawn with the new value.
            e.Invalidate();
            robot.Pump();
            const int x = e.ClientWidth() - Width(e, "FF") - cases[i].margins.x - 1;
            EXPECT_EQ(Difference(Picture(e), Expected(e, "FF", x, 0)), "") << "x " << x;
        }
    }
}

// Makes the paint throw from inside and checks three routes: a direct WM_PAINT, PaintTo onto a
// given context, and a paint dispatched by the application. After each the canvas must hold no
// handle, as a kept one would refer to a context that is no longer its own.
TEST_F(AlignedEdit, AFailingTextPaintGivesBackTheContextAndPropagates) {
    TumEdit* e = Make(10, 10, "FF", taRightJustify);
    Show();
    bool armed = true;
    HDC during = nullptr;
    TFont* canvas_font = e->GetCanvas()->Font();
    // The hook runs when painting hands the edit's font to the canvas, which is after the canvas
    // got its context. It notes that context before throwing; a null here would mean the failure
    // came too early to test anything.
    canvas_font->OnChange = TNotifyEvent([&](TObject*) {
        if (!armed)
            return;
        during = e->GetCanvas()->HandleAllocated() ? e->GetCanvas()->Handle() : nullptr;
        throw Exception("paint failed");
    });
    const int size = e->Font()->Size();

    // From the loop, with the context of BeginPaint.
    e->Font()->SetSize(size + 1);
    InvalidateRect(e->Handle(), nullptr, FALSE);
    // Sending the message straight to the edit bypasses the application's handler, so the
    // exception reaches the test.
    EXPECT_THROW(e->Perform(WM_PAINT, 0, 0), Exception);
    ASSERT_NE(during, nullptr) << "the canvas had the paint's context when it failed";
    EXPECT_FALSE(e->GetCanvas()->HandleAllocated());
    HDC next = GetDC(e->Handle());
    EXPECT_EQ(next, during) << "EndPaint gave the context back, so it is handed out again";
    ReleaseDC(e->Handle(), next);

    // Onto a given context: the copy state ends and the canvas lets go.
    e->Font()->SetSize(size + 2);
    during = nullptr;
    dw::Raster raster(e->ClientWidth(), e->ClientHeight());
    dw::DeviceContext dc;
    dc.raster = &raster;
    dc.clip = raster.Bounds();
    EXPECT_THROW(e->PaintTo(&dc, 0, 0), Exception);
    EXPECT_NE(during, nullptr) << "the canvas drew on the given context";
    EXPECT_FALSE(e->GetCanvas()->HandleAllocated());
    EXPECT_FALSE(e->ControlState().Contains(csPaintCopy));
    EXPECT_FALSE(e->ControlState().Contains(csCustomPaint));

    // Through the application's dispatch, which shows it; the loop goes on.
    int shown = 0;
    // Counting the calls shows that a failed paint is reported once and not tried again without
    // end.
    Application->OnException = TExceptionEvent([&](TObject*, const Exception& ex) {
        ++shown;
        EXPECT_EQ(ex.Message, "paint failed");
    });
    e->Font()->SetSize(size + 3);
    e->Invalidate();
    robot.Pump();
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(e->GetCanvas()->HandleAllocated());

    // With the hook disarmed and the old size back, the same edit must paint normally, which shows
    // that no state was left over from the three failures.
    armed = false;
    e->Font()->SetSize(size);
    robot.Pump();
    const int x = 37 - Width(*e, "FF") - 3;
    EXPECT_EQ(Difference(Picture(*e), Expected(*e, "FF", x, 1)), "") << "a later paint works";
    EXPECT_FALSE(e->GetCanvas()->HandleAllocated());
}

// The quarter is an integer division and applies to both coordinates: with cell heights of 16 and
// 10 the margin is 10 / 4 = 2. Without a border it is 0. The switch is global and is set before
// any edit is made; the fixture's TearDown turns it back on.
TEST_F(AlignedEdit, WithoutNewStyleControlsTheMarginIsAQuarterOfTheSmallerCellHeight) {
    SetNewStyleControls(false);
    // A fresh screen context has the system font selected, so its metrics give the system font's
    // cell height.
    HDC screen = GetDC(nullptr);
    TEXTMETRICA metrics{};
    GetTextMetricsA(screen, &metrics);
    ReleaseDC(nullptr, screen);
    const int system_height = metrics.tmHeight;
    struct Case {
        const char* name;
        TBorderStyle border;
        bool ctl3d;
        int font_size;
        int margin; // -1: a quarter of the smaller of the two heights
    };
    const Case cases[] = {
        {"no border", bsNone, true, 8, 0},
        {"no border, flat", bsNone, false, 8, 0},
        {"3-D border, large font: the system font's height", bsSingle, true, 20, -1},
        {"flat border, small font: the edit font's height", bsSingle, false, 6, -1},
    };
    std::vector<TumEdit*> edits;
    for (size_t i = 0; i < std::size(cases); ++i) {
        TumEdit* e = Make(10, 10 + 40 * static_cast<int>(i), "FF", taRightJustify, 61);
        e->SetHeight(35);
        e->SetBorderStyle(cases[i].border);
        e->SetCtl3D(cases[i].ctl3d);
        e->Font()->SetSize(cases[i].font_size);
        edits.push_back(e);
    }
    Show();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        TumEdit& e = *edits[i];
        const int font_height = Height(*e.Font());
        const int margin =
            cases[i].margin >= 0 ? cases[i].margin : std::min(system_height, font_height) / 4;
        EXPECT_EQ(e.GetTextMargins(), (TPoint{margin, margin}))
            << "system height " << system_height << ", font height " << font_height;
        if (cases[i].border == bsNone)
            continue;
        // Every single border is framed inside the client area, the 3-D one as well.
        const dw::Raster picture = Picture(e);
        EXPECT_EQ(picture.Pixel(0, 0), Rgb(clWindowFrame));
        const TRect inner{1, 1, e.ClientWidth() - 1, e.ClientHeight() - 1};
        const int x = e.ClientWidth() - Width(e, "FF") - margin - 1;
        // The reference is drawn clipped to the inside, then every pixel outside that rectangle is
        // set to the frame colour.
        dw::Raster expected = Expected(e, "FF", x, margin, clWindow, clWindowText, inner);
        for (int px = 0; px < expected.Width(); ++px)
            for (int py = 0; py < expected.Height(); ++py)
                if (!inner.Contains({px, py}))
                    expected.SetPixel(px, py, Rgb(clWindowFrame));
        EXPECT_EQ(Difference(picture, expected), "") << "x " << x;
    }
    // Guards the table itself: the large font must be taller than the system font and the small
    // one shorter, or the two bordered rows would not exercise both outcomes of the minimum.
    ASSERT_GT(Height(*edits[2]->Font()), system_height) << "the large font is the taller";
    ASSERT_LT(Height(*edits[3]->Font()), system_height) << "the small font is the shorter";
}

} // namespace

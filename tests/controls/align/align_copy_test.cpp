/*
 * Checks where aligned edits draw their text and which right-to-left flags they set, with the
 * Middle-East locale on and off. The first test compares a painted copy with an expected picture,
 * the second the edit as shown together with its extended style, and the third switches the
 * reading direction of an existing edit. The locale outlives a single edit, so it is set again
 * before each one is made.
 */
#include "tests/controls/align/align_fixture.h"

#include "platform/graphics/text_out.h"
#include "platform/winapi/window.h"
#include "platform/winapi/window_styles.h"

namespace {

using AlignedCopy = AlignFixture;

// The edit is given typed, and the copy must draw shown, the same text in the case's letter case.
// Only in the focused rows does placed differ from alignment: right-aligned text is drawn from the
// left, and left-aligned text under right-to-left is drawn on the right.
TEST_F(AlignedCopy, APaintedCopyAlwaysTakesTheAlignedLookInItsCharCase) {
    struct Case {
        const char* name;
        bool focused;
        bool right_to_left;
        TAlignment alignment;
        TEditCharCase char_case;
        const char* typed;
        const char* shown;
        TAlignment placed;
    };
    const Case cases[] = {
        {"focused right-aligned is drawn from the left", true, false, taRightJustify, ecNormal,
         "Ab", "Ab", taLeftJustify},
        {"focused under right-to-left is drawn on the right", true, true, taLeftJustify, ecNormal,
         "Ab", "Ab", taRightJustify},
        {"unfocused left-aligned", false, false, taLeftJustify, ecUpperCase, "ab", "AB",
         taLeftJustify},
        {"unfocused right-aligned", false, false, taRightJustify, ecUpperCase, "ab", "AB",
         taRightJustify},
        {"unfocused centred", false, false, taCenter, ecLowerCase, "AB", "ab", taCenter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetSysLocaleMiddleEast(c.right_to_left);
        TumEdit* e = Make(10, 10, c.typed, c.alignment);
        e->SetCharCase(c.char_case);
        if (c.right_to_left)
            e->SetBiDiMode(bdRightToLeft);
        Show();
        if (c.focused) {
            robot.Click(*e);
            ASSERT_TRUE(e->HasFocus());
            // The platform's look would show the selection; the copy shows none.
            e->SelectAll();
            robot.Pump();
        }
        // The width is that of the converted text, since "AB" and "ab" may differ. With w = 12 the
        // text starts at 2, 22 or 12, where the centre drops the half pixel.
        const int w = Width(*e, c.shown);
        const int x = c.placed == taLeftJustify    ? 2
                      : c.placed == taRightJustify ? 37 - w - 3
                                                   : (37 - w) / 2;
        EXPECT_EQ(Difference(Copy(*e), Expected(*e, c.shown, x, 1)), "") << "x " << x;
        // Making the copy must leave nothing behind: both paint states are cleared and the canvas
        // holds no handle.
        EXPECT_FALSE(e->ControlState().Contains(csPaintCopy));
        EXPECT_FALSE(e->ControlState().Contains(csCustomPaint));
        EXPECT_FALSE(e->GetCanvas()->HandleAllocated());
        robot.Click(*holder);
        delete e;
    }
}

// In bdRightToLeft mode with the locale on, an unfocused edit paints left-aligned and centred text
// itself, and its style has none of the three bits. The other rows leave the drawing to the
// platform, with the direction in the style bits; without the locale these stay clear.
TEST_F(AlignedCopy, RightToLeftAlignmentSwapsTheSidesAndSetsTheExtendedStyle) {
    constexpr LONG kBidiBits = WS_EX_RIGHT | WS_EX_RTLREADING | WS_EX_LEFTSCROLLBAR;
    struct Case {
        const char* name;
        bool middle_east;
        TBiDiMode bidi;
        TAlignment alignment;
        bool focused;
        // Whether the edit paints itself, and where it places the text then.
        bool custom;
        // Checked only in the rows where custom is true.
        TAlignment placed;
        LONG bidi_style; // the extended style's right-to-left bits after the paint
    };
    const Case cases[] = {
        {"left-aligned is drawn on the right", true, bdRightToLeft, taLeftJustify, false, true,
         taRightJustify, 0},
        {"right-aligned goes to the platform with WS_EX_RIGHT", true, bdRightToLeft, taRightJustify,
         false, false, taLeftJustify, kBidiBits},
        {"centred stays centred", true, bdRightToLeft, taCenter, false, true, taCenter, 0},
        {"focused goes to the platform, left style", true, bdRightToLeft, taRightJustify, true,
         false, taLeftJustify, WS_EX_RTLREADING | WS_EX_LEFTSCROLLBAR},
        {"no alignment swap", true, bdRightToLeftNoAlign, taLeftJustify, false, false,
         taLeftJustify, WS_EX_RTLREADING | WS_EX_LEFTSCROLLBAR},
        {"reading order only", true, bdRightToLeftReadingOnly, taLeftJustify, false, false,
         taLeftJustify, WS_EX_RTLREADING},
        {"no Middle-East locale: nothing swaps", false, bdRightToLeft, taLeftJustify, false, false,
         taLeftJustify, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetSysLocaleMiddleEast(c.middle_east);
        TumEdit* e = Make(10, 10, "FF", c.alignment);
        e->SetBiDiMode(c.bidi);
        Show();
        if (c.focused) {
            robot.Click(*e);
            ASSERT_TRUE(e->HasFocus());
        }
        const LONG style = GetWindowLongA(e->Handle(), GWL_EXSTYLE);
        EXPECT_EQ(style & kBidiBits, c.bidi_style);
        EXPECT_EQ(style & WS_EX_CLIENTEDGE, WS_EX_CLIENTEDGE) << "other bits are kept";
        if (c.custom) {
            const int w = Width(*e, "FF");
            // No row that paints itself places its text on the left, so two formulas are enough.
            const int x = c.placed == taRightJustify ? 37 - w - 3 : (37 - w) / 2;
            EXPECT_EQ(Difference(Picture(*e), Expected(*e, "FF", x, 1)), "") << "x " << x;
            EXPECT_EQ(e->GetCanvas()->TextFlags() & ETO_RTLREADING, ETO_RTLREADING)
                << "the canvas reads right to left";
        }
        robot.Click(*holder);
        delete e;
    }
}

TEST_F(AlignedCopy, CanvasReadingOrderFollowsTheEditUnderAMiddleEastLocale) {
    SetSysLocaleMiddleEast(true);
    TumEdit* e = Make(10, 10, "FF", taCenter);
    e->SetBiDiMode(bdRightToLeft);
    Show();
    // Proves that the flag was set, so that finding it clear below shows a change.
    ASSERT_NE(e->GetCanvas()->TextFlags() & ETO_RTLREADING, 0);
    e->SetBiDiMode(bdLeftToRight);
    // Lets the repaint after the mode change run before the canvas flags are read.
    robot.Pump();
    EXPECT_EQ(e->GetCanvas()->TextFlags() & ETO_RTLREADING, 0)
        << "a left-to-right edit clears the flag again";
    EXPECT_EQ(GetWindowLongA(e->Handle(), GWL_EXSTYLE) & WS_EX_RTLREADING, 0);
}

} // namespace

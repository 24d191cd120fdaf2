/*
 * Draws edges, 3D frames and focus rectangles on small Surface objects and reads single pixels
 * back to check colours and corners. ChangedInside and ChangedOutside count altered pixels, which
 * shows that nothing else was touched. Rectangles leave out their right and bottom bounds, so one
 * from 1 to 11 ends at column 10. Where a call shrinks its rectangle, the checks after it use the
 * new bounds.
 */
#include "platform/graphics/edges.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "surface.h"

namespace {

// These are greys with three equal channels, so each reads the same as a colour and as a pixel.
constexpr uint32_t kLight = 0xC0C0C0;  // cl3DLight, clBtnFace
constexpr uint32_t kDark = 0x000000;   // cl3DDkShadow
constexpr uint32_t kHigh = 0xFFFFFF;   // clBtnHighlight
constexpr uint32_t kShadow = 0x808080; // clBtnShadow

// Expected colours of two nested lines, each one pixel thick. The top-left colour also covers the
// top and left sides, the bottom-right colour the other two.
struct EdgeCase {
    const char* name;
    unsigned edge;
    // Outer top-left, outer bottom-right, inner top-left, inner bottom-right.
    uint32_t otl, obr, itl, ibr;
};

TEST(DrawEdge, ClassicColoursAndCorners) {
    const std::vector<EdgeCase> cases = {
        {"raised", EDGE_RAISED, kLight, kDark, kHigh, kShadow},
        {"sunken", EDGE_SUNKEN, kShadow, kHigh, kDark, kLight},
        {"etched", EDGE_ETCHED, kShadow, kHigh, kHigh, kShadow},
        {"bump", EDGE_BUMP, kLight, kDark, kDark, kLight},
    };
    for (const auto& c : cases) {
        Surface s(12, 10);
        // Leaves a margin of one pixel on each side of the 12 by 10 surface, so a line that runs
        // too far is counted by ChangedOutside.
        TRect r{1, 1, 11, 9};
        dw::DrawEdge(s.dc, r, c.edge, BF_RECT);
        EXPECT_EQ(r, (TRect{1, 1, 11, 9})) << c.name << ": no BF_ADJUST, no change";
        EXPECT_EQ(s.At(1, 1), c.otl) << c.name << ": outer top-left corner";
        EXPECT_EQ(s.At(5, 1), c.otl) << c.name << ": outer top";
        EXPECT_EQ(s.At(1, 5), c.otl) << c.name << ": outer left";
        // At the two corners where the colours meet, the bottom-right colour wins. For raised that
        // is kDark, for sunken kHigh.
        EXPECT_EQ(s.At(10, 1), c.obr) << c.name << ": outer top-right corner is dark";
        EXPECT_EQ(s.At(1, 8), c.obr) << c.name << ": outer bottom-left corner is dark";
        EXPECT_EQ(s.At(10, 8), c.obr) << c.name << ": outer bottom-right corner";
        // The inner line lies one pixel further in, from column 2 to 9 and from row 2 to 7.
        EXPECT_EQ(s.At(2, 2), c.itl) << c.name << ": inner top-left corner";
        EXPECT_EQ(s.At(9, 2), c.ibr) << c.name << ": inner top-right corner";
        EXPECT_EQ(s.At(5, 7), c.ibr) << c.name << ": inner bottom";
        EXPECT_EQ(s.At(5, 5), Surface::kMarker) << c.name << ": the middle is left alone";
        EXPECT_EQ(s.ChangedOutside({1, 1, 11, 9}), 0) << c.name << ": outside the rectangle";
    }
}

TEST(DrawEdge, AdjustMiddleAndPartialSides) {
    Surface s(12, 10);
    TRect r{0, 0, 12, 10};
    dw::DrawEdge(s.dc, r, EDGE_SUNKEN, BF_RECT | BF_ADJUST | BF_MIDDLE);
    EXPECT_EQ(r, (TRect{2, 2, 10, 8})) << "shrunk by both lines";
    // The rectangle was already shrunk by the call, so this expects 8 * 6 = 48 filled pixels
    // between the lines.
    EXPECT_EQ(s.ChangedInside(r), r.Width() * r.Height()) << "the middle is filled";
    EXPECT_EQ(s.At(5, 5), kLight) << "in clBtnFace";

    Surface t(12, 10);
    TRect half{0, 0, 12, 10};
    // This edge has an inner line and no outer one, so each drawn side moves by one pixel instead
    // of two. Right and bottom stay at 12 and 10.
    dw::DrawEdge(t.dc, half, BDR_RAISEDINNER, BF_TOP | BF_LEFT | BF_ADJUST);
    EXPECT_EQ(half, (TRect{1, 1, 12, 10})) << "only the drawn sides move";
    // With a right side, this corner pixel would belong to that side; without one, the top line
    // has to cover it.
    EXPECT_EQ(t.At(11, 0), kHigh) << "the top line runs to the end without a right side";
    EXPECT_EQ(t.At(0, 9), kHigh) << "the left line runs to the end without a bottom";
    EXPECT_EQ(t.ChangedInside({1, 1, 12, 10}), 0) << "nothing but the two lines";

    Surface f(12, 10);
    TRect flat{0, 0, 12, 10};
    // Flat drops the difference between light and dark sides: the outer line is kShadow all round
    // and the inner one kLight.
    dw::DrawEdge(f.dc, flat, EDGE_RAISED, BF_RECT | BF_FLAT);
    EXPECT_EQ(f.At(0, 0), kShadow) << "flat outer";
    EXPECT_EQ(f.At(11, 9), kShadow) << "flat outer, dark side";
    EXPECT_EQ(f.At(1, 1), kLight) << "flat inner";
}

TEST(DrawEdge, SoftAndMonoColours) {
    // Adds the fill colour to the four line colours, since the flags change that too: the table
    // expects kLight for soft and white for mono and flat.
    struct StyleCase {
        const char* name;
        unsigned edge;
        unsigned flags;
        uint32_t otl, obr, itl, ibr, middle;
    };
    // Equal in value to kHigh and kDark. The separate names record which system colour each
    // expectation stands for.
    constexpr uint32_t kWindow = 0xFFFFFF; // clWindow
    constexpr uint32_t kFrame = 0x000000;  // clWindowFrame
    const std::vector<StyleCase> cases = {
        {"soft raised", EDGE_RAISED, BF_SOFT, kHigh, kDark, kLight, kShadow, kLight},
        {"soft sunken", EDGE_SUNKEN, BF_SOFT, kShadow, kHigh, kDark, kLight, kLight},
        {"mono raised", EDGE_RAISED, BF_MONO, kFrame, kFrame, kWindow, kWindow, kWindow},
        {"mono sunken", EDGE_SUNKEN, BF_MONO, kFrame, kFrame, kWindow, kWindow, kWindow},
        {"mono wins over flat", EDGE_RAISED, BF_MONO | BF_FLAT, kFrame, kFrame, kWindow, kWindow,
         kWindow},
        {"flat middle", EDGE_SUNKEN, BF_FLAT, kShadow, kShadow, kLight, kLight, kWindow},
    };
    for (const auto& c : cases) {
        Surface s(12, 10);
        TRect r{1, 1, 11, 9};
        dw::DrawEdge(s.dc, r, c.edge, BF_RECT | BF_MIDDLE | c.flags);
        EXPECT_EQ(s.At(1, 1), c.otl) << c.name << ": outer top-left";
        EXPECT_EQ(s.At(10, 8), c.obr) << c.name << ": outer bottom-right";
        EXPECT_EQ(s.At(2, 2), c.itl) << c.name << ": inner top-left";
        EXPECT_EQ(s.At(9, 7), c.ibr) << c.name << ": inner bottom-right";
        EXPECT_EQ(s.At(5, 5), c.middle) << c.name << ": the middle";
    }
}

TEST(DrawEdge, KeepsToTheClip) {
    Surface s(20, 20, {0, 0}, {5, 5, 9, 9});
    // The edge runs round the whole surface, so its lines all lie outside the clip. Just the fill
    // of the middle reaches into it.
    TRect r{0, 0, 20, 20};
    dw::DrawEdge(s.dc, r, EDGE_RAISED, BF_RECT | BF_MIDDLE);
    EXPECT_EQ(s.ChangedOutside({5, 5, 9, 9}), 0);
}

TEST(Frame3D, NestedFramesAndShrink) {
    Surface s(12, 10);
    TRect r{0, 0, 10, 8};
    Frame3D(s.canvas, r, clBtnHighlight, clBtnShadow, 2);
    EXPECT_EQ(r, (TRect{2, 2, 8, 6})) << "shrunk by the width";
    // Frame i runs from (i, i) to (9 - i, 7 - i), so the second one has its top-right corner at
    // (8, 1).
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(s.At(i, i), kHigh) << "frame " << i << ": top-left";
        EXPECT_EQ(s.At(9 - i, i), kShadow) << "frame " << i << ": top-right belongs to the bottom";
        EXPECT_EQ(s.At(i, 7 - i), kShadow)
            << "frame " << i << ": bottom-left belongs to the bottom";
        EXPECT_EQ(s.At(5, 7 - i), kShadow) << "frame " << i << ": bottom";
    }
    // Frame3D has already shrunk the rectangle, so this looks at the 6 by 4 pixels within both
    // frames.
    EXPECT_EQ(s.ChangedInside(r), 0) << "the inside is left alone";
    EXPECT_EQ(s.ChangedOutside({0, 0, 10, 8}), 0) << "nothing outside";
}

TEST(DrawFocusRect, DottedAndUndoneBySecondCall) {
    Surface s(12, 10);
    dw::DrawFocusRect(s.dc, {1, 1, 9, 6});
    // The dots are made by inverting the colour bits. Inverting the same pixels again brings back
    // the old colours, which the second call below relies on.
    EXPECT_EQ(s.At(1, 1), Surface::kMarker ^ 0xFFFFFF) << "even pixels invert";
    EXPECT_EQ(s.At(2, 1), Surface::kMarker) << "odd pixels stay";
    EXPECT_EQ(s.ChangedInside({2, 2, 8, 5}), 0) << "the inside stays";
    EXPECT_EQ(s.ChangedOutside({1, 1, 9, 6}), 0) << "the outside stays";
    dw::DrawFocusRect(s.dc, {1, 1, 9, 6});
    // An empty rectangle has no inside, so this counts changes over the whole surface.
    EXPECT_EQ(s.ChangedOutside({}), 0) << "the second call removes it";

    // One pixel high, one pixel wide and a single pixel: opposite sides fall together here, and
    // two calls must still cancel out. Each round starts from the unchanged surface that the
    // previous one left.
    for (TRect thin : {TRect{1, 1, 9, 2}, TRect{1, 1, 2, 9}, TRect{3, 3, 4, 4}}) {
        dw::DrawFocusRect(s.dc, thin);
        dw::DrawFocusRect(s.dc, thin);
        EXPECT_EQ(s.ChangedOutside({}), 0) << thin.Width() << "x" << thin.Height() << " restores";
    }
}

} // namespace

/*
 * Checks where PlacePreview puts a preview of fixed size, given a main window and a work area. A
 * table pairs the inputs with the rectangle expected for them, and one test walks it, comparing
 * whole rectangles and printing the case's name and the four edges on a mismatch.
 */
#include "editor/preview_placement.h"

#include <gtest/gtest.h>

namespace {

struct PlaceCase {
    const char* name;
    TRect main_window;
    TRect work_area;
    TRect expected;
};

constexpr TSize kSize{380, 130};

// Bounds takes left, top, width and height. A main window at 100, 334 wide, ends at 434, and 434 +
// 380 = 814 fits into 1024. At 600 the preview would end at 934 + 380 = 1314, so it goes below, at
// 100 + 298 = 398. If the work area is smaller than the preview, their top left corners meet.
const PlaceCase kPlaceCases[] = {
    {"right of the main window", Bounds(100, 100, 334, 298), Bounds(0, 0, 1024, 768),
     Bounds(434, 100, 380, 130)},
    {"right, touching the work area's edge", Bounds(310, 0, 334, 298), Bounds(0, 0, 1024, 768),
     Bounds(644, 0, 380, 130)},
    {"right, slid up onto the work area", Bounds(100, 700, 334, 298), Bounds(0, 0, 1024, 768),
     Bounds(434, 638, 380, 130)},
    {"right, slid down below a top panel", Bounds(100, 0, 334, 298), Bounds(0, 30, 1024, 738),
     Bounds(434, 30, 380, 130)},
    {"below when the right is too narrow", Bounds(600, 100, 334, 298), Bounds(0, 0, 1024, 768),
     Bounds(600, 398, 380, 130)},
    {"below, slid left onto the work area", Bounds(700, 100, 334, 298), Bounds(0, 0, 1024, 768),
     Bounds(644, 398, 380, 130)},
    {"over its lower right corner when neither fits", Bounds(600, 500, 334, 298),
     Bounds(0, 0, 1024, 768), Bounds(554, 638, 380, 130)},
    {"over it, kept on the work area", Bounds(800, 700, 334, 298), Bounds(0, 0, 1024, 768),
     Bounds(644, 638, 380, 130)},
    {"over a maximised main window", Bounds(0, 0, 1024, 768), Bounds(0, 0, 1024, 768),
     Bounds(644, 638, 380, 130)},
    {"a work area not at the origin", Bounds(1100, 100, 334, 298), Bounds(1024, 0, 1280, 1024),
     Bounds(1434, 100, 380, 130)},
    {"a main window left of the work area", Bounds(-500, 100, 334, 298), Bounds(0, 0, 1024, 768),
     Bounds(0, 398, 380, 130)},
    {"a work area smaller than the preview", Bounds(0, 0, 334, 298), Bounds(0, 0, 300, 100),
     Bounds(0, 0, 380, 130)},
};

TEST(PreviewPlacement, RightElseBelowElseOver) {
    for (const PlaceCase& c : kPlaceCases) {
        const TRect r = preview::PlacePreview(c.main_window, kSize, c.work_area);
        EXPECT_EQ(r, c.expected) << c.name << ": " << r.Left << "," << r.Top << " " << r.Right
                                 << "," << r.Bottom;
    }
}

} // namespace

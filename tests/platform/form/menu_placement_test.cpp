/*
 * These tests feed points, items and work areas to the two static functions of MenuPlacement and
 * compare the corner they return, so no window or form is needed. AtPoint places a first-level
 * menu at a point, and BesideItem places a submenu against its parent's item. Both prefer right
 * and down, turn to the other side at an edge, and move the menu inside as a last resort.
 */
#include <gtest/gtest.h>

#include "platform/controls/menu_placement.h"

namespace {

const TRect kWork{0, 0, 800, 600};
const TSize kMenu{100, 200};

TEST(MenuPlacement, AFirstLevelStaysWholeOnTheWorkArea) {
    struct Case {
        const char* name;
        TPoint at;
        TPoint want;
    };
    const Case cases[] = {
        {"room right and below", {50, 60}, {50, 60}},
        {"at the right edge: left of the point", {750, 60}, {650, 60}},
        {"at the bottom: above the point", {50, 500}, {50, 300}},
        {"in the corner: left and above", {750, 500}, {650, 300}},
        {"left of the work area: moved in", {-30, 60}, {0, 60}},
    };
    for (const Case& c : cases) {
        const TPoint got = dw::MenuPlacement::AtPoint(kMenu, c.at, kWork);
        EXPECT_EQ(got, c.want) << c.name;
    }
}

// Where neither side of the point has room, the side with more room, moved inside.
TEST(MenuPlacement, AFirstLevelWithNoRoomOnEitherSideTakesTheRoomier) {
    struct Case {
        const char* name;
        TPoint at;
        TPoint want;
    };
    // A work area 300 high cannot hold the 200 of the menu on either side of the points below. At
    // y 120 there is 180 below and 120 above, so the menu goes down and is pulled up to 300 - 200
    // = 100. At y 180 the room is reversed: 180 - 200 = -20 is pushed down to 0.
    const TRect work{0, 0, 800, 300};
    const Case cases[] = {
        {"more room below: moved up to the bottom edge", {50, 120}, {50, 100}},
        {"more room above: moved down to the top edge", {50, 180}, {50, 0}},
    };
    for (const Case& c : cases) {
        const TPoint got = dw::MenuPlacement::AtPoint(kMenu, c.at, work);
        EXPECT_EQ(got, c.want) << c.name;
    }
}

TEST(MenuPlacement, ASubmenuGoesBesideItsItemOrTurns) {
    struct Case {
        const char* name;
        TRect parent;
        TRect item;
        TRect work;
        TPoint want;
    };
    // The item sits 3 inside its parent, the border width passed to BesideItem. To the right the
    // submenu starts at 97, overlapping that border, and 3 above the item, so its first row is
    // level with it. Upwards its bottom is 3 below the item: 570 + 3 - 200 = 373.
    const TRect item{3, 103, 97, 120};
    const Case cases[] = {
        {"right, level with the item", {0, 100, 100, 300}, item, kWork, {97, 100}},
        {"at the right edge: left", {650, 100, 750, 300}, item.Offset(650, 0), kWork, {553, 100}},
        {"at the bottom: upwards", {0, 450, 100, 600}, item.Offset(0, 450), kWork, {97, 373}},
        {"just room at the right edge: still right",
         {603, 100, 703, 300},
         item.Offset(603, 0),
         kWork,
         {700, 100}},
        {"just room at the bottom: still down",
         {0, 300, 100, 500},
         item.Offset(0, 300),
         kWork,
         {97, 400}},
        {"work area below a panel: moved down onto it",
         {0, 90, 100, 290},
         item.Offset(0, -10),
         {0, 100, 800, 600},
         {97, 100}},
        {"no room either side: moved inside",
         {0, 100, 100, 300},
         item,
         {0, 0, 150, 600},
         {50, 100}},
    };
    for (const Case& c : cases) {
        const TPoint got = dw::MenuPlacement::BesideItem(kMenu, c.parent, c.item, 3, c.work);
        EXPECT_EQ(got, c.want) << c.name;
    }
}

} // namespace

/*
 * Checks the main window as it first appears and the behaviour that needs no pattern: its place
 * and title, dark cells and zeroed edits, the exact layout, the Tab order, and a focus that clicks
 * on buttons and cells leave alone. Expected positions are written out as numbers, so a change to
 * the stored layout has to be repeated here.
 */
#include "tests/editor/window/main_window.h"

#include "platform/winapi/virtual_keys.h"
#include "platform/winapi/window.h"

namespace {

TEST_F(MainWindow, OpensAtItsStoredPlaceWithEveryCellDarkAndTheFocusInTheFirstEdit) {
    EXPECT_EQ(robot.backend().WindowBounds(), Bounds(192, 122, 326, 290));
    EXPECT_EQ(robot.backend().Title(), "Dotwright");
    for (int k = 1; k <= 40; ++k) {
        EXPECT_EQ(Cell(k)->Brush()->Color(), kUnlit) << "cell " << k;
        // The brush gives the colour that was set and the pixel the one painted, so a missing
        // repaint fails too.
        EXPECT_EQ(CellPixel(k), kUnlitRgb) << "cell " << k;
    }
    for (const char* kind : {"dec", "hex", "bin"})
        for (TumNumberEdit* edit : Edits(kind)) {
            EXPECT_EQ(edit->Text(), "0") << edit->Name();
            EXPECT_EQ(edit->Value(), 0) << edit->Name();
        }
    EXPECT_TRUE(form->dec1->Focused());
    for (int n : row_changes)
        EXPECT_EQ(n, 0) << "loading raises no row recolour";
}

TEST_F(MainWindow, EveryCellAndEditSitsWhereTheLayoutSays) {
    for (int k = 1; k <= 40; ++k) {
        // Five cells to a row: cell 14 gives r = 2 and c = 3, so its left is 89 and its top 60.
        const int r = (k - 1) / 5, c = (k - 1) % 5;
        EXPECT_EQ(Cell(k)->BoundsRect(), Bounds(20 + 23 * c, 16 + 22 * r, 17, 17)) << "cell " << k;
        // The window places Panel1's client area at 4 + 2, 23 + 15 in window coordinates.
        EXPECT_EQ(robot.At(*Cell(k), 0, 0), (TPoint{6 + 20 + 23 * c, 38 + 16 + 22 * r}))
            << "cell " << k;
    }
    // One line each for dec, hex and bin. The spacing is uneven, so no formula replaces the table.
    const int tops[3][8] = {{15, 37, 59, 80, 102, 124, 145, 167},
                            {15, 37, 59, 80, 103, 125, 145, 167},
                            {15, 38, 59, 80, 103, 125, 145, 167}};
    const char* kinds[] = {"dec", "hex", "bin"};
    for (int i = 0; i < 3; ++i)
        for (int row = 1; row <= 8; ++row) {
            TumNumberEdit* edit = Edits(kinds[i])[row - 1];
            const int width = i == 2 && row >= 5 ? 42 : 41;
            EXPECT_EQ(edit->BoundsRect(), Bounds(146 + 44 * i, tops[i][row - 1], width, 21))
                << edit->Name();
        }
    EXPECT_EQ(form->Panel1->BoundsRect(), Bounds(2, 15, 309, 240));
}

TEST_F(MainWindow, TabWalksTheEditsRowByRowAndComesBack) {
    std::vector<TumNumberEdit*> order;
    for (int row = 1; row <= 8; ++row)
        order.insert(order.end(), {Dec(row), Hex(row), Bin(row)});
    ASSERT_TRUE(order[0]->Focused());
    // The count runs one past the last edit: at i = 24 the remainder is 0, back at dec1.
    for (size_t i = 1; i <= order.size(); ++i) {
        robot.Key(VK_TAB);
        TumNumberEdit* want = order[i % order.size()];
        EXPECT_TRUE(want->Focused()) << "Tab " << i << " should reach " << want->Name();
    }
    robot.Key(VK_TAB, dw::kModShift);
    EXPECT_TRUE(order.back()->Focused()) << "Shift+Tab from dec1 goes to bin8";
}

TEST_F(MainWindow, ResizingMovesNothing) {
    const TRect before = form->dec5->BoundsRect();
    form->SetBounds(192, 122, 400, 350);
    robot.Pump();
    EXPECT_EQ(form->dec5->BoundsRect(), before);
    EXPECT_EQ(form->GroupBox1->BoundsRect(), Bounds(0, 0, 313, 257));
}

TEST_F(MainWindow, ButtonsAndCellsNeverTakeTheFocus) {
    // Focus moves off dec1, its place at startup, so that finding it in hex4 later means
    // something.
    robot.Click(*form->hex4);
    robot.Click(*form->SpeedButton2);
    Press(3);
    EXPECT_TRUE(form->hex4->Focused());
}

} // namespace

/*
 * Runs the display control on a real form and drives it with simulated keys, clicks and time. The
 * fixture shows the form and starts the blinking; the tests then act through the robot or the
 * control's setters and look at both the line held by the control and the pixels it has drawn.
 * After a setter they pump messages before reading pixels, so that the repaint has happened. Drawn
 * cells and cursor are found by scanning pixels, independently of what the control reports.
 */
#include "editor/display_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display_reading.h"
#include "editor/display_geometry.h"
#include "platform/controls/application.h"
#include "platform/controls/form.h"
#include "platform/controls/timer.h"
#include "platform/winapi/virtual_keys.h"
#include "tests/support/robot.h"

namespace {

using preview::Scheme;
using preview_test::Content;
using preview_test::Rgb;

// Given to the control and also used to work out the expected dots, so both sides of a comparison
// come from this table.
const preview::Glyphs kGlyphs = {{
    {0, 10, 31, 31, 14, 4, 0, 0},
    {31, 31, 31, 31, 31, 31, 31, 31},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {21, 10, 21, 10, 21, 10, 21, 10},
    {16, 8, 4, 2, 1, 2, 4, 8},
    {1, 3, 7, 15, 31, 0, 0, 0},
    {14, 17, 17, 17, 17, 17, 17, 14},
    {0, 0, 0, 0, 0, 0, 0, 31},
}};

// The display alone on a shown form, with the focus, blinking.
class DisplayViewTest : public ::testing::Test {
protected:
    // Also called from inside a test to start again with a new form and line. It does not empty
    // the list of chosen glyphs.
    void SetUp() override {
        form = std::make_unique<TForm>(nullptr);
        form->SetBorderStyle(bsDialog);
        form->SetBounds(40, 40, 400, 160);
        // The form owns the control and deletes it, so the pointer is only valid until the form is
        // replaced or destroyed.
        view = new TDisplayView(form.get());
        view->SetParent(form.get());
        view->SetGlyphs(kGlyphs, -1);
        view->OnChooseGlyph = [this](TObject*, int glyph) { chosen.push_back(glyph); };
        form->Show();
        view->SetBlinking(true);
        // Handles the messages left by showing the form, so the first pixel read finds a painted
        // control.
        robot.Pump();
    }

    preview_test::PixelAt Reader() const {
        return [this](int x, int y) { return robot.Pixel(*view, x, y); };
    }
    // The six upper-case letters are sent as key presses and everything else as typed text, so the
    // control's own key and character handling are both used.
    void Press(const std::string& keys) {
        for (const char c : keys) {
            switch (c) {
            case 'L':
                robot.Key(VK_LEFT);
                break;
            case 'R':
                robot.Key(VK_RIGHT);
                break;
            case 'U':
                robot.Key(VK_UP);
                break;
            case 'D':
                robot.Key(VK_DOWN);
                break;
            case 'H':
                robot.Key(VK_HOME);
                break;
            case 'E':
                robot.Key(VK_END);
                break;
            default:
                robot.Type(std::string(1, c));
                break;
            }
        }
    }
    // Where the drawn cursor is: the cell with an ink line under it, -1 for none.
    int DrawnCursor() const {
        // Looks at both ends of each cursor line in the ink of the current scheme and returns the
        // first cell that matches; a second cursor further on would go unnoticed.
        const uint32_t ink = Rgb(preview::ColoursOf(view->Scheme()).ink);
        for (int cell = 0; cell < preview::kCells; ++cell) {
            const TRect r = preview::CursorRect(cell);
            if (robot.Pixel(*view, r.Left, r.Top) == ink &&
                robot.Pixel(*view, r.Right - 1, r.Top) == ink)
                return cell;
        }
        return -1;
    }

    // Each cell's dots as text, row after row, cell after cell.
    std::string DrawnCells() const {
        // 32 cells of 8 rows of 5 dots give 1280 characters, with '?' for a dot that is neither
        // all ink nor all unlit.
        std::string s;
        for (int cell = 0; cell < preview::kCells; ++cell)
            for (int row = 0; row < preview::kDotRows; ++row)
                s +=
                    preview_test::SeenDots(Reader(), cell, row, preview::ColoursOf(view->Scheme()));
        return s;
    }
    // The same text from the line's content.
    std::string Cells() const {
        // Must go through cells and rows in the same order as DrawnCells, since the two texts are
        // compared whole.
        std::string s;
        for (int cell = 0; cell < preview::kCells; ++cell) {
            const int glyph = view->Line().Cell(cell);
            for (int row = 0; row < preview::kDotRows; ++row)
                s += preview_test::ExpectedDots(glyph == preview::kEmpty ? 0 : kGlyphs[glyph][row]);
        }
        return s;
    }

    // Members are destroyed in reverse order, so the form goes first, while the application and
    // the robot still exist.
    dw::Robot robot;
    dw::ApplicationScope application;
    std::unique_ptr<TForm> form;
    TDisplayView* view = nullptr;
    std::vector<int> chosen;
};

TEST_F(DisplayViewTest, ShowsEachGlyphsDotsInEachScheme) {
    for (const Scheme scheme : {Scheme::Green, Scheme::Blue}) {
        view->SetScheme(scheme);
        robot.Pump();
        const auto colours = preview::ColoursOf(scheme);
        // A new line has glyph n in cell n, so the glyph number also serves as the cell to read.
        for (int glyph = 0; glyph < preview::kGlyphs; ++glyph) {
            for (int row = 0; row < preview::kDotRows; ++row)
                EXPECT_EQ(preview_test::SeenDots(Reader(), glyph, row, colours),
                          preview_test::ExpectedDots(kGlyphs[glyph][row]))
                    << (scheme == Scheme::Green ? "green" : "blue") << " glyph " << glyph << " row "
                    << row;
            EXPECT_TRUE(preview_test::GapsShowBacklight(Reader(), glyph, colours)) << glyph;
        }
    }
}

struct KeyCase {
    const char* name;
    std::string keys;
    const char* content; // '.' an empty cell, '|' between the lines
    int cursor;
};

TEST_F(DisplayViewTest, TheKeysChangeTheLineAndMoveTheDrawnCursor) {
    // Each case starts with the cursor on cell 8. "LLUDDR" goes to 6, stays there on Up because it
    // is on the top line, drops to 22, stays on the second Down and ends on 23.
    const KeyCase cases[] = {
        {"a digit", "5", "012345675.......|................", 9},
        {"Space", "H ", ".1234567........|................", 1},
        {"Backspace", "\b\b", "012345..........|................", 6},
        {"Enter and a digit", "\r7", "01234567........|7...............", 17},
        {"arrows", "LLUDDR", "01234567........|................", 23},
        {"Home", "H", "01234567........|................", 0},
        {"End", "HRE", "01234567........|................", 8},
        {"a big digit", "H45\r67", "45234567........|67..............", 18},
        {"8 and letters type nothing", "8xq", "01234567........|................", 8},
    };
    for (const KeyCase& c : cases) {
        // The framework has already run this once; running it for each case replaces the form, so
        // every case begins with an unchanged line.
        SetUp();
        Press(c.keys);
        EXPECT_EQ(Content(view->Line()), c.content) << c.name;
        EXPECT_EQ(view->Line().Cursor(), c.cursor) << c.name;
        EXPECT_EQ(DrawnCursor(), c.cursor) << c.name << ": a key shows the cursor at once";
        EXPECT_EQ(DrawnCells(), Cells()) << c.name << ": every cell drawn as it is";
    }
}

TEST_F(DisplayViewTest, TheCursorBlinksAndOnlyWhileBlinking) {
    // The blink period is 400: the cursor is off at 400, on at 800 and off again at 1200, when the
    // key is pressed to bring it back.
    EXPECT_TRUE(view->BlinkTimer()->Running());
    EXPECT_EQ(DrawnCursor(), 8);
    robot.Advance(400);
    EXPECT_EQ(DrawnCursor(), -1) << "off after one period";
    robot.Advance(400);
    EXPECT_EQ(DrawnCursor(), 8) << "on after two";
    robot.Advance(400);
    robot.Key(VK_RIGHT);
    EXPECT_EQ(DrawnCursor(), 9) << "a key shows it at once";
    // One short of a full period after the key, so the cursor must still be visible.
    robot.Advance(399);
    EXPECT_EQ(DrawnCursor(), 9) << "and starts its period again";
    // Blinking stops while the cursor is visible; five periods pass afterwards and it must not go
    // off.
    view->SetBlinking(false);
    robot.Pump();
    EXPECT_FALSE(view->BlinkTimer()->Running());
    robot.Advance(2000);
    EXPECT_EQ(DrawnCursor(), 9) << "steady while not blinking";
}

TEST_F(DisplayViewTest, AClickOnAGlyphChoosesItAndMovesTheCursor) {
    const TRect third = preview::CharacterRect(3);
    // Five pixels in from the corner is well inside the 19 by 31 px character: cell 3 starts at
    // (81, 18), so the click lands on (86, 23).
    robot.Click(*view, third.Left + 5, third.Top + 5);
    EXPECT_EQ(chosen, std::vector<int>{3}) << "a click on glyph 3";
    EXPECT_EQ(view->Line().Cursor(), 3);
    EXPECT_EQ(DrawnCursor(), 3);
    const TRect empty = preview::CharacterRect(20);
    robot.Click(*view, empty.Left + 5, empty.Top + 5);
    // The list still holds only the first choice, which shows that the handler was not called
    // again.
    EXPECT_EQ(chosen, std::vector<int>{3}) << "an empty cell chooses nothing";
    EXPECT_EQ(view->Line().Cursor(), 3) << "nor moves the cursor";
    // The glass starts at (10, 10), so this point is on the bezel.
    robot.Click(*view, 2, 2);
    EXPECT_EQ(chosen, std::vector<int>{3}) << "the bezel chooses nothing";
}

TEST_F(DisplayViewTest, TheCurrentGlyphIsFramedAndFollowsAChange) {
    // The fixture sets no scheme, so this counts on the control starting in green.
    const auto colours = preview::ColoursOf(Scheme::Green);
    view->SetGlyphs(kGlyphs, 4);
    robot.Pump();
    for (int cell = 0; cell < preview::kGlyphs; ++cell)
        EXPECT_TRUE(
            preview_test::FrameIs(Reader(), cell, Rgb(cell == 4 ? colours.ink : colours.backlight)))
            << "cell " << cell;
    preview::Glyphs changed = kGlyphs;
    // The top row of glyph 4 goes from 16, "#....", to 1, "....#", so a cell that was not redrawn
    // would fail the check below.
    changed[4][0] = 1;
    // Rows and current glyph change in one call, so the cell of glyph 4 must show its new dots and
    // lose its frame at the same time.
    view->SetGlyphs(changed, 6);
    robot.Pump();
    EXPECT_EQ(preview_test::SeenDots(Reader(), 4, 0, colours), "....#") << "the new rows";
    EXPECT_TRUE(preview_test::FrameIs(Reader(), 4, Rgb(colours.backlight))) << "frame gone";
    EXPECT_TRUE(preview_test::FrameIs(Reader(), 6, Rgb(colours.ink))) << "frame moved";
}

} // namespace

/*
 * Checks how EditBuffer maps between character positions and pixels, and how it scrolls sideways
 * to keep the caret in view. The buffer knows no font: each call is handed a function that returns
 * the width of a piece of text, and fixed widths here make the results exact. ScrollX is the pixel
 * offset of the left edge and changes in these tests through ScrollToCaret, which is called after
 * each edit or caret move that is to be checked. Two tests count the measuring work on a text of 1
 * << 20 characters.
 */
#include "platform/controls/edit_buffer.h"

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace {

using dw::EditBuffer;

// 'i' is 4 pixels wide, every other character 10.
int Measure(std::string_view text) {
    int width = 0;
    for (char c : text)
        width += c == 'i' ? 4 : 10;
    return width;
}

EditBuffer WithText(const std::string& text) {
    EditBuffer buffer;
    buffer.SetText(text);
    return buffer;
}

TEST(EditView, XFromPosition) {
    const EditBuffer buffer = WithText("iWi");
    // The boundaries of "iWi" lie at 0, 4, 14 and 18; positions outside the text are clamped to
    // the nearest end.
    const std::vector<std::pair<int, int>> cases = {{0, 0},  {1, 4},  {2, 14},
                                                    {3, 18}, {9, 18}, {-1, 0}};
    for (const auto& [position, x] : cases)
        EXPECT_EQ(buffer.XFromPosition(position, Measure), x) << "position " << position;
}

TEST(EditView, PositionFromXFindsTheNearestBoundary) {
    struct Case {
        const char* name;
        std::string text;
        int x;
        int position;
    };
    // A click goes to the closer edge of the character under it, and the exact middle counts as
    // right. In "iWi" the W spans 4 to 14 with its middle at 9, so x 8 gives position 1 and x 10
    // gives position 2.
    const std::vector<Case> cases = {
        {"left of the text", "abc", -5, 0},
        {"left half of the first char", "abc", 4, 0},
        {"middle goes right", "abc", 5, 1},
        {"right half", "abc", 6, 1},
        {"on a boundary", "abc", 20, 2},
        {"past the end", "abc", 500, 3},
        {"empty", "", 10, 0},
        {"narrow char, left", "iWi", 1, 0},
        {"wide char, left half", "iWi", 8, 1},
        {"wide char, right half", "iWi", 10, 2},
        {"last narrow char", "iWi", 17, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithText(c.text).PositionFromX(c.x, Measure), c.position) << c.name;
}

TEST(EditView, PositionFromXMeasuresLogarithmically) {
    const EditBuffer buffer = WithText(std::string(1 << 20, 'a'));
    int calls = 0;
    const auto counting = [&](std::string_view text) {
        ++calls;
        return static_cast<int>(text.size()) * 10;
    };
    // The 4 extra pixels are less than half a character, so the result stays at the boundary on
    // the left.
    EXPECT_EQ(buffer.PositionFromX(123456 * 10 + 4, counting), 123456);
    // Halving a range of 1 << 20 takes about 20 steps; 30 leaves some room but rules out a walk
    // along the text.
    EXPECT_LE(calls, 30);
}

// The caret must stay inside the visible width after every step.
void ExpectCaretVisible(const EditBuffer& buffer, int width, const std::string& step) {
    const int x = buffer.XFromPosition(buffer.Caret(), Measure);
    EXPECT_GE(buffer.ScrollX(), 0) << step;
    EXPECT_GE(x, buffer.ScrollX()) << step;
    // Strictly less: a caret at ScrollX + width would already be the first pixel outside.
    EXPECT_LT(x, buffer.ScrollX() + width) << step;
}

TEST(EditView, ScrollKeepsTheCaretVisibleWhileTypingAndDeleting) {
    constexpr int kWidth = 100;
    EditBuffer buffer;
    for (int i = 0; i < 40; ++i) {
        buffer.InsertChar('a');
        buffer.ScrollToCaret(kWidth, Measure);
        ExpectCaretVisible(buffer, kWidth, "typed " + std::to_string(i + 1));
    }
    EXPECT_GT(buffer.ScrollX(), 0);

    buffer.MoveHome(false);
    buffer.ScrollToCaret(kWidth, Measure);
    EXPECT_EQ(buffer.ScrollX(), 0) << "home";
    buffer.MoveEnd(false);
    buffer.ScrollToCaret(kWidth, Measure);
    ExpectCaretVisible(buffer, kWidth, "end");

    // Backspace returns false once nothing is left before the caret, which ends the loop.
    while (buffer.Backspace()) {
        buffer.ScrollToCaret(kWidth, Measure);
        ExpectCaretVisible(buffer, kWidth, "backspace to " + std::to_string(buffer.Length()));
    }
    EXPECT_EQ(buffer.ScrollX(), 0);
}

TEST(EditView, ScrollJumpsByTwoThirdsOfTheWidth) {
    EditBuffer buffer = WithText(std::string(20, 'a'));
    buffer.MoveTo(9, false);
    buffer.ScrollToCaret(100, Measure);
    EXPECT_EQ(buffer.ScrollX(), 0) << "x 90 is visible";
    buffer.MoveTo(10, false);
    buffer.ScrollToCaret(100, Measure);
    // x 100 is no longer inside 0 to 99, so the caret is put two thirds in: 100 * 2 / 3 is 66 in
    // whole pixels, and the scroll becomes 34.
    EXPECT_EQ(buffer.ScrollX(), 100 - 66) << "past the right edge";
    buffer.MoveTo(2, false);
    buffer.ScrollToCaret(100, Measure);
    // x 20 lies left of the scroll of 34; a third in would be 20 - 33 = -13, which is clamped to
    // 0.
    EXPECT_EQ(buffer.ScrollX(), 0) << "left of the left edge, not below 0";
    buffer.MoveTo(20, false);
    buffer.ScrollToCaret(100, Measure);
    // The caret at x 200 scrolled the view to 200 - 66 = 134, so x 120 is now off to the left.
    buffer.MoveTo(12, false);
    buffer.ScrollToCaret(100, Measure);
    EXPECT_EQ(buffer.ScrollX(), 120 - 33) << "a third in from the left";
}

TEST(EditView, ScrollReturnsToZeroWhenTheTextFits) {
    constexpr int kWidth = 100;
    EditBuffer buffer = WithText(std::string(15, 'a'));
    buffer.MoveEnd(false);
    buffer.ScrollToCaret(kWidth, Measure);
    ASSERT_GT(buffer.ScrollX(), 0);
    // The end of the text scrolled to 150 - 66 = 84, and x 90 still lies to the right of that, so
    // this move alone must not scroll.
    buffer.MoveTo(9, false);
    buffer.ScrollToCaret(kWidth, Measure);
    ASSERT_GT(buffer.ScrollX(), 0) << "the caret is still visible, nothing moves";
    while (buffer.Delete()) {
    }
    buffer.ScrollToCaret(kWidth, Measure);
    EXPECT_EQ(buffer.ScrollX(), 0) << "90 pixels fit into 100";
}

TEST(EditView, ScrollMeasuresOnlyAroundTheCaret) {
    EditBuffer buffer = WithText(std::string(1 << 20, 'a'));
    long long measured = 0;
    const auto counting = [&](std::string_view text) {
        measured += static_cast<long long>(text.size());
        return static_cast<int>(text.size()) * 10;
    };
    buffer.MoveEnd(false);
    buffer.ScrollToCaret(200, counting);
    buffer.MoveTo(5, false);
    buffer.ScrollToCaret(200, counting);
    EXPECT_EQ(buffer.ScrollX(), 0);
    // The jump to the end pays for the whole prefix once; the move back to position 5 has to get
    // by with about 100 characters.
    EXPECT_LE(measured, (1 << 20) + 100) << "one prefix measure, not the whole text again";
}

TEST(EditView, ScrollSurvivesATinyWidth) {
    EditBuffer buffer = WithText("abc");
    buffer.MoveEnd(false);
    // Two thirds of a width of 1 is 0 in whole pixels, so the caret at x 30 sits right on the left
    // edge. Zero and negative widths must give the same scroll.
    for (int width : {0, -5, 1}) {
        buffer.ScrollToCaret(width, Measure);
        EXPECT_EQ(buffer.ScrollX(), 30) << "width " << width;
    }
}

} // namespace

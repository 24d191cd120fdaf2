/*
 * Checks the undo and redo history of eight-row patterns. Each recorded step is a pair, the rows
 * before and the rows after; Undo gives back the first and Redo the second, so the expected rows
 * follow from the order of calls in each test.
 */
#include "editor/pattern_history.h"

#include <gtest/gtest.h>

namespace {

using pattern::History;
using pattern::Rows;

// Patterns that differ only in their first row are enough to tell the steps apart.
Rows R(int first) {
    return {first, 0, 0, 0, 0, 0, 0, 0};
}

TEST(PatternHistory, UndoAndRedoWalkTheSteps) {
    History h;
    EXPECT_FALSE(h.CanUndo());
    EXPECT_FALSE(h.Undo()) << "nothing to undo";
    h.Record(R(0), R(1));
    h.Record(R(1), R(2));
    h.Record(R(2), R(2));
    EXPECT_EQ(h.UndoCount(), 2u) << "equal rows are no step";
    EXPECT_EQ(h.Undo(), R(1));
    EXPECT_EQ(h.Undo(), R(0));
    EXPECT_FALSE(h.Undo()) << "past the first step";
    EXPECT_TRUE(h.CanRedo());
    EXPECT_EQ(h.Redo(), R(1));
    EXPECT_EQ(h.Redo(), R(2));
    EXPECT_FALSE(h.Redo()) << "past the last step";
    EXPECT_EQ(h.Undo(), R(1)) << "a redone step undoes again";
}

TEST(PatternHistory, ANewStepClearsWhatCouldBeRedone) {
    History h;
    h.Record(R(0), R(1));
    h.Record(R(1), R(2));
    h.Undo();
    h.Record(R(1), R(5));
    EXPECT_FALSE(h.CanRedo());
    EXPECT_EQ(h.Undo(), R(1));
    EXPECT_EQ(h.Undo(), R(0));
    // The step from 1 to 5 is now the one to redo, and recording equal rows must leave it there.
    h.Redo();
    h.Record(R(1), R(1));
    EXPECT_TRUE(h.CanRedo()) << "no step, so the redo stays";
}

TEST(PatternHistory, ExtendingTheNewestStepMakesOneStepOfSeveral) {
    History h;
    EXPECT_FALSE(h.Extend(R(1))) << "no step to extend";
    EXPECT_FALSE(h.CanUndo());
    h.Record(R(0), R(1));
    EXPECT_TRUE(h.Record(R(1), R(2)));
    EXPECT_TRUE(h.Extend(R(25)));
    EXPECT_EQ(h.UndoCount(), 2u);
    EXPECT_EQ(h.Undo(), R(1)) << "one undo past both";
    EXPECT_FALSE(h.Extend(R(7))) << "a step was undone since";
    EXPECT_EQ(h.Redo(), R(25));
    // The newest step would now run from 1 to 1, so it is dropped and the count falls from 2 to 1.
    EXPECT_FALSE(h.Extend(R(1))) << "back where it began: no step";
    EXPECT_EQ(h.UndoCount(), 1u);
    EXPECT_EQ(h.Undo(), R(0));
}

TEST(PatternHistory, KeepsTheNewestStepsUpToItsCapacity) {
    History h;
    for (int i = 0; i < 1500; ++i)
        h.Record(R(i), R(i + 1));
    EXPECT_EQ(h.UndoCount(), 1000u);
    // The steps left run from 500 to 1500, so the last undo gives R(500).
    for (int i = 1500; i > 500; --i)
        ASSERT_EQ(h.Undo(), R(i - 1)) << i;
    EXPECT_FALSE(h.CanUndo()) << "the oldest 500 are forgotten";
    EXPECT_EQ(h.RedoCount(), 1000u);
    h.Clear();
    EXPECT_FALSE(h.CanUndo());
    EXPECT_FALSE(h.CanRedo());
}

} // namespace

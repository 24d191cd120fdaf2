/*
 * Checks that a class list finds what was added to it by name, ignoring case but not blanks, and
 * returns null for anything else.
 */
#include "platform/streaming/class_list.h"

#include <gtest/gtest.h>

#include "platform/system/component.h"
#include "tests/platform/streaming/test_item.h"
#include "tests/platform/streaming/test_panel.h"

namespace {

TEST(ClassList, FindsListedClassesWithoutRegardToCase) {
    const dw::ClassList classes{TTestItem::StaticClass(), TTestPanel::StaticClass()};
    EXPECT_EQ(classes.Find("TTestItem"), &TTestItem::StaticClass());
    EXPECT_EQ(classes.Find("ttestpanel"), &TTestPanel::StaticClass());
    EXPECT_EQ(classes.Find("TComponent"), nullptr) << "a parent is not listed by its child";
    EXPECT_EQ(classes.Find(""), nullptr);
    EXPECT_EQ(classes.Find("TTestItem "), nullptr);
}

TEST(ClassList, ALaterClassOfTheSameNameTakesThePlace) {
    // Differs from TTestItem's name only in case. Find returns this very object's address, so it
    // is declared before the list and outlives it.
    const dw::ClassInfo other{"ttestitem", nullptr, {}, {}, {}};
    dw::ClassList classes;
    EXPECT_EQ(classes.Find("TTestItem"), nullptr) << "empty list";
    classes.Add(TTestItem::StaticClass());
    classes.Add(other);
    EXPECT_EQ(classes.Find("TTestItem"), &other);
}

} // namespace

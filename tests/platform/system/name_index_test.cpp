#include "platform/system/name_index.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Case is folded as SameText folds it, the Windows-1252 letters beyond ASCII included; the
// first of a name stays; the table grows past the room it was made with and keeps every name.
TEST(NameIndex, FindsEachNameWithoutRegardToCaseAsItGrows) {
    std::vector<std::string> names;
    names.reserve(102);
    for (int i = 0; i < 100; ++i)
        names.push_back("Shape" + std::to_string(i));
    names.emplace_back("Gr\xD6\xDF"
                       "e"); // capital O with diaeresis, then sharp s
    names.emplace_back("\x8A"
                       "al"); // capital S with caron
    std::vector<int> items(names.size());
    dw::NameIndex<int> index(4);
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_TRUE(index.Add(names[i], &items[i])) << names[i];
    EXPECT_EQ(index.size(), names.size());

    int other = 0;
    EXPECT_FALSE(index.Add("SHAPE7", &other)) << "a name already in";
    struct Case {
        const char* name;
        const int* expected;
    };
    const std::vector<Case> cases = {
        {"Shape0", &items[0]},
        {"shape99", &items[99]},
        {"SHAPE7", &items[7]},
        {"gr\xF6\xDF"
         "E",
         &items[100]},
        {"\x9A"
         "AL",
         &items[101]},
        {"Shape100", nullptr},
        {"Shape", nullptr},
        {"", nullptr},
        {"Shape1 ", nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(index.Find(c.name), c.expected) << "'" << c.name << "'";
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(index.Find(names[i]), &items[i]) << names[i] << " after growing";
}

// An index merged into another adds only the names that one lacks.
TEST(NameIndex, AMergeKeepsTheNamesAlreadyIn) {
    int near_count = 0;
    int far_count = 0;
    int far_tag = 0;
    dw::NameIndex<int> near_one;
    near_one.Add("Count", &near_count);
    dw::NameIndex<int> far_one;
    far_one.Add("count", &far_count);
    far_one.Add("Tag", &far_tag);
    near_one.Merge(far_one);
    EXPECT_EQ(near_one.Find("COUNT"), &near_count) << "the nearer declaration";
    EXPECT_EQ(near_one.Find("tag"), &far_tag) << "an inherited one";
    EXPECT_EQ(near_one.size(), 2U);
    EXPECT_EQ(dw::NameIndex<int>().Find("Count"), nullptr) << "an empty index";
}

} // namespace

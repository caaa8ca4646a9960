// A short list keeps its order and its items' lives whether they sit inside it or on the heap.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "InlineList.h"

namespace {

using Item = std::shared_ptr<int>;

std::vector<int> values(const engine::InlineList<Item, 2>& list) {
    std::vector<int> out;
    for (const Item& i : list) out.push_back(*i);
    return out;
}

TEST(InlineListTest, GrowsPastItsInlineItemsAndErasesInOrder) {
    auto watched = std::make_shared<int>(3);
    {
        engine::InlineList<Item, 2> list;
        for (int v : {1, 2}) list.push_back(std::make_shared<int>(v));
        list.push_back(watched);  // the third moves the list to the heap
        for (int v : {4, 5}) list.push_back(std::make_shared<int>(v));
        EXPECT_EQ(values(list), (std::vector<int>{1, 2, 3, 4, 5}));
        EXPECT_EQ(watched.use_count(), 2);
        list.eraseIf([](const Item& i) { return *i % 2 == 0; });
        EXPECT_EQ(values(list), (std::vector<int>{1, 3, 5}));
        list.eraseIf([](const Item& i) { return *i == 1; });
        EXPECT_EQ(values(list), (std::vector<int>{3, 5}));
        EXPECT_EQ(watched.use_count(), 2);
    }
    EXPECT_EQ(watched.use_count(), 1);  // the list let go of its items when it ended
}

}  // namespace

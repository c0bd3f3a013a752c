/*
 * Checks the list helpers of Util on small literal containers: guarded reads, binary search,
 * ranking, swapping, filling, growing and matrix conversion. Each test builds its own data and
 * shares nothing with the others. Much of the weight lies on the edges, where an invalid index, a
 * null list or a missing key must give a fallback value or leave the data alone.
 */
#include "game/core/UtilList.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace LocalApplication {
namespace {

TEST(UtilListTest, SafeReadsFallBackAtTheEdges) {
    const std::vector<int> list = {4, 5, 6};
    const std::vector<int> empty;
    const std::vector<int>* none = nullptr;
    // One below the first index, the size itself (the first invalid index) and one far past the
    // end.
    for (int index : {-1, 3, 100}) EXPECT_EQ(Util::GetValue(list, index, -9), -9) << index;
    EXPECT_EQ(Util::GetValue(list, 2, -9), 6);
    EXPECT_EQ(Util::GetValue(empty, 0, -9), -9);
    EXPECT_EQ(Util::GetValue(none, 0, -9), -9);

    // Starts at a value that is not the default, so that the failed read is seen to overwrite it
    // with 0.
    int value = 77;
    EXPECT_FALSE(Util::TryGetValue(list, 3, value));
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(Util::TryGetValue(none, 0, value));
    EXPECT_TRUE(Util::TryGetValue(&list, 1, value));
    EXPECT_EQ(value, 5);

    EXPECT_TRUE(Util::IsNullOrEmpty(none));
    EXPECT_TRUE(Util::IsNullOrEmpty(empty));
    EXPECT_FALSE(Util::IsNullOrEmpty(list));
    EXPECT_FALSE(Util::IsValidIndex(none, 0));
}

TEST(UtilListTest, BinarySearchFindsKeysOrReportsMinusOne) {
    struct Row {
        int id;
        std::string name;
    };
    // The rows must be in ascending order of the key that id returns, or the halving would drop
    // the wrong side.
    const std::vector<Row> rows = {{1, "a"}, {3, "b"}, {7, "c"}, {9, "d"}, {12, "e"}};
    auto id = [](const Row& r) { return r.id; };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(Util::BinarySearch(rows, rows[i].id, id), static_cast<int>(i));
    }
    // One key below the first row, two in gaps between rows and one past the last.
    for (int missing : {0, 2, 8, 13}) EXPECT_EQ(Util::BinarySearch(rows, missing, id), -1);

    Row found{};
    EXPECT_TRUE(Util::BinarySearch(rows, 7, id, found));
    EXPECT_EQ(found.name, "c");
    // A failed search also resets the output: the row "c" from the search before must be gone,
    // leaving a default Row.
    EXPECT_FALSE(Util::BinarySearch(std::vector<Row>{}, 7, id, found));
    EXPECT_EQ(found.id, 0);
    EXPECT_TRUE(found.name.empty());

    // Descending order through a comparison.
    const std::vector<int> desc = {9, 5, 2};
    auto self = [](int v) { return v; };
    // Puts the larger number first, to match the order of desc; a search with the plain order
    // would turn the wrong way.
    auto reversed = [](const int& a, const int& b) { return a > b ? -1 : (a < b ? 1 : 0); };
    EXPECT_EQ(Util::BinarySearch(desc, 2, self, reversed), 2);
}

TEST(UtilListTest, RankingKeepsInputOrderForEqualValues) {
    const std::vector<std::pair<std::string, int>> pairs = {{"a", 5}, {"b", 7}, {"c", 5}, {"d", 9}};
    // "a" and "c" tie at 5 for the last of three places, and "a" gets it because it comes first in
    // the input.
    EXPECT_EQ(Util::GetRanking(pairs, 3), (std::vector<std::string>{"d", "b", "a"}));
    EXPECT_EQ(Util::GetRanking(pairs, 4), (std::vector<std::string>{"d", "b", "a", "c"}));
    EXPECT_TRUE(Util::GetRanking(pairs, 0).empty());
    EXPECT_EQ(Util::GetRanking(std::vector<int>{3, 8, 1, 8, 5}, 2), (std::vector<int>{8, 8}));
    // Asking for more than there is gives what there is. A map is ranked by its values and yields
    // its keys.
    EXPECT_EQ(Util::GetRanking(std::map<int, int>{{1, 10}, {2, 30}}, 5), (std::vector<int>{2, 1}));
}

// A new item that beats only the last entry of a full list takes that very
// place: the list drops its last entry first and inserts where it stood.
TEST(UtilListTest, RankingReplacesTheLastEntryOfAFullList) {
    struct Case {
        std::vector<std::pair<std::string, int>> pairs;
        std::int32_t take;
        std::vector<std::string> expected;
    };
    // In the second case the list is a, b, c when it fills up; d (6) takes the place of c (5),
    // then e (8) pushes d out and goes in ahead of b (7).
    const Case cases[] = {
        {{{"a", 9}, {"b", 7}, {"c", 5}, {"d", 6}}, 3, {"a", "b", "d"}},
        {{{"a", 9}, {"b", 7}, {"c", 5}, {"d", 6}, {"e", 8}}, 3, {"a", "e", "b"}},
        {{{"a", 1}, {"b", 2}, {"c", 3}}, 1, {"c"}},
        {{{"a", 4}, {"b", 4}, {"c", 5}}, 2, {"c", "a"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Util::GetRanking(c.pairs, c.take), c.expected);
    }
    EXPECT_EQ(Util::GetRanking(std::vector<std::string>{"m", "z", "k", "p"}, 2), (std::vector<std::string>{"z", "p"}));
}

TEST(UtilListTest, SwapNeedsTwoValidIndices) {
    std::vector<int> list = {1, 2, 3};
    // One bad index is enough for the call to do nothing, even though the other is valid.
    Util::Swap(list, 0, 3);
    Util::Swap(list, -1, 1);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
    Util::Swap(list, 0, 2);
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
    std::array<int, 2> array = {1, 2};
    Util::Swap(array, 0, 1);
    EXPECT_EQ(array, (std::array<int, 2>{2, 1}));
}

TEST(UtilListTest, CountsFillsAndReplaces) {
    std::vector<int> list = {0, 1, 0, 2};
    EXPECT_EQ(Util::CountValue(list, 0), 2);
    EXPECT_EQ(Util::Length(list, 0), 2);
    Util::Replace(list, 0, 5);
    EXPECT_EQ(list, (std::vector<int>{5, 1, 5, 2}));
    Util::Fill(list, 7);
    EXPECT_EQ(list, (std::vector<int>{7, 7, 7, 7}));

    std::vector<std::vector<int>> jagged;
    const std::vector<int> rowLengths = {1, 3};
    // The outer list starts empty and gets one row for each length given: one 4, then three.
    Util::Fill(jagged, 4, std::span<const int>(rowLengths));
    EXPECT_EQ(jagged, (std::vector<std::vector<int>>{{4}, {4, 4, 4}}));

    const std::vector<int> a = {1, 2};
    const std::vector<int> b = {1, 2, 3};
    // A null list is passed over and does not end the comparison; with nothing but null the result
    // is 0.
    EXPECT_EQ(Util::MaxLengthOfArrays(&a, static_cast<const std::vector<int>*>(nullptr), &b), 3);
    EXPECT_EQ(Util::MaxLengthOfArrays<std::vector<int>>(nullptr), 0);
}

TEST(UtilListTest, SetToArrayGrowsOnlyWhenAsked) {
    std::optional<std::vector<int>> a;
    // A missing array is created even without leave to grow, just long enough for the index: 2 + 1
    // = 3 elements, the unset ones 0.
    Util::SetToArray(a, 2, 9, false);
    EXPECT_EQ(*a, (std::vector<int>{0, 0, 9}));
    Util::SetToArray(a, 4, 1, false);
    EXPECT_EQ(a->size(), 3u);
    Util::SetToArray(a, 4, 1, true);
    EXPECT_EQ(*a, (std::vector<int>{0, 0, 9, 0, 1}));
    // A negative index is ignored even when growing is allowed.
    Util::SetToArray(a, -1, 3, true);
    EXPECT_EQ(a->size(), 5u);
}

TEST(UtilListTest, MatricesConvertRowByRow) {
    const std::vector<int> flat = {1, 2, 3, 4, 5, 6};
    const auto m = Util::ConvertMatrix(std::span<const int>(flat), 2, 3);
    ASSERT_TRUE(m.has_value());
    // Row 1, column 0 lies at 1 * 3 + 0 = 3 in the flat list, which holds 4.
    EXPECT_EQ((*m)(1, 0), 4);
    EXPECT_TRUE(Util::IsValidIndex(*m, 1, 2));
    EXPECT_FALSE(Util::IsValidIndex(*m, 2, 0));
    EXPECT_EQ(Util::ConvertSingleArray(*m), flat);
    // 4 * 2 = 8 cells do not match the 6 values, so there is no matrix.
    EXPECT_FALSE(Util::ConvertMatrix(std::span<const int>(flat), 4, 2).has_value());
}

}  // namespace
}  // namespace LocalApplication

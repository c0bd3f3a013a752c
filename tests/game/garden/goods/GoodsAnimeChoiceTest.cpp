// Which animations of a goods layer fit the place, the creatures on it, the
// row's variant and what the creatures play.
#include <gtest/gtest.h>

#include <ostream>

#include "game/garden/goods/GoodsAnimeChoice.h"

namespace LocalApplication {
namespace {

using Names = std::vector<std::string>;

// Each case is one row of the table below: the names a figure has, the choice made over them, and
// the names that must remain, in order.
struct ChoiceCase {
    const char* what;
    Names names;
    GoodsAnimeChoice choice;
    Names expected;
};
// GoogleTest prints a parameter through this operator, so a failing case shows its description
// instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const ChoiceCase& c) { return os << c.what; }

// The defaults describe an empty place with a plain row. An absent creature animation is nullopt,
// and forceChange is on, so what is playing matters only to the cases that pass false.
GoodsAnimeChoice On(const char* place, bool hasChara = false, std::string variant = "",
                    std::optional<std::string> chara = std::nullopt, std::string current = "", bool force = true) {
    GoodsAnimeChoice c;
    c.placeName = place;
    c.hasChara = hasChara;
    c.goodsAnime = std::move(variant);
    c.charaAnime = std::move(chara);
    c.current = std::move(current);
    c.forceChange = force;
    return c;
}

// "sit" and "sit_big" share a beginning, so a prefix match would return both where only the whole
// suffix may count. The red names do the same for the variant.
const Names kFloor = {"0_静止_床", "0_静止_床_赤", "0_静止_床#touch", "1_通常_床",
                      "1_通常_床#sit", "1_通常_床#sit_big", "1_通常_床_赤#sit", "0_静止_壁"};

class GoodsAnimeChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(GoodsAnimeChoiceTest, PicksTheFittingNames) {
    // Vectors compare by length and order, so a surviving name that is extra or out of turn fails
    // too.
    EXPECT_EQ(GetParam().choice.Candidates(GetParam().names), GetParam().expected);
}

// An empty result has two readings here. For 棚 no name fits; for the unforced red loop, which
// still suits the place, it means nothing has to change. With "swing" no suffix matches, so all
// three plain-variant names stay, while the red one is still left out.
INSTANTIATE_TEST_SUITE_P(
    Cases, GoodsAnimeChoiceTest,
    ::testing::Values(
        ChoiceCase{"nobody on it: the still plain loop", kFloor, On("床"), {"0_静止_床"}},
        ChoiceCase{"another place kind", kFloor, On("壁"), {"0_静止_壁"}},
        ChoiceCase{"a kind the figure lacks", kFloor, On("棚"), {}},
        ChoiceCase{"a creature on it", kFloor, On("床", true), {"1_通常_床"}},
        ChoiceCase{"the creature's animation, compared whole",
                   kFloor, On("床", true, "", "sit"), {"1_通常_床#sit"}},
        ChoiceCase{"a creature animation the figure lacks narrows nothing",
                   kFloor, On("床", true, "", "swing"), {"1_通常_床", "1_通常_床#sit", "1_通常_床#sit_big"}},
        ChoiceCase{"the row's variant", kFloor, On("床", false, "赤"), {"0_静止_床_赤"}},
        ChoiceCase{"variant and creature animation together",
                   kFloor, On("床", true, "赤", "sit"), {"1_通常_床_赤#sit"}},
        ChoiceCase{"a variant the figure lacks keeps the plain names",
                   kFloor, On("床", false, "青"), {"0_静止_床"}},
        ChoiceCase{"no still loop: the normal names stay",
                   Names{"1_通常_床", "1_通常_床#sit"}, On("床"), {"1_通常_床"}},
        ChoiceCase{"a variant ends at a comma mark too",
                   Names{"0_静止_床_赤、大", "0_静止_床_赤い"}, On("床", false, "赤"), {"0_静止_床_赤、大"}},
        ChoiceCase{"regex characters in the variant are plain text",
                   Names{"0_静止_床_a.b", "0_静止_床_axb"}, On("床", false, "a.b"), {"0_静止_床_a.b"}},
        ChoiceCase{"a variant of regex characters alone",
                   Names{"0_静止_床_(+)", "0_静止_床"}, On("床", false, "(+)"), {"0_静止_床_(+)"}},
        ChoiceCase{"regex characters in the creature animation",
                   Names{"1_通常_床#s.t", "1_通常_床#sit"}, On("床", true, "", "s.t"), {"1_通常_床#s.t"}},
        ChoiceCase{"a touch variant is no creature variant",
                   Names{"1_通常_床#sit#touch", "1_通常_床#sit"}, On("床", true, "", "sit"), {"1_通常_床#sit"}},
        ChoiceCase{"the playing loop still fits unforced",
                   kFloor, On("床", false, "", std::nullopt, "0_静止_床_赤", false), {}},
        ChoiceCase{"the playing loop no longer fits",
                   kFloor, On("床", false, "", std::nullopt, "1_通常_床", false), {"0_静止_床"}}));

TEST(GoodsAnimeChoiceSplitTest, EmptyPartsAreDropped) {
    EXPECT_EQ(GoodsAnimeChoice::SplitSuffix("a#b"), (Names{"a", "b"}));
    // Cut at each mark, this text yields "", a, "", b and "". Only the two filled parts may come
    // back, in their order.
    EXPECT_EQ(GoodsAnimeChoice::SplitSuffix("#a##b#"), (Names{"a", "b"}));
    EXPECT_EQ(GoodsAnimeChoice::SplitSuffix(""), Names{});
}

}  // namespace
}  // namespace LocalApplication

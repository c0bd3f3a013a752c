// The kinds offered for an arrangement: ordinary, visited and allowed ones in
// table order, else the own creature alone.
#include "game/photo/arrangement/ArrangementCandidates.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "game/data/master/ArrangementThemeOds.h"
#include "game/data/master/HedgehogOds.h"
#include "game/data/master/MasterTablesFixture.h"

namespace LocalApplication {
namespace {

using nlohmann::json;

// The id doubles as the sort id and the rows below are served in rising id, so the table order the
// tests expect is plain id order.
json Kind(int id) { return {{"id", id}, {"nameText", "ぽめりん"}, {"sortId", id}, {"holeWeights", {1}}}; }
// An empty list of kinds sets no limit, while a filled one admits just the ids in it.
json Theme(int id, std::vector<int> kinds) {
    return {{"id", id}, {"nameText", "テーマ"}, {"months", json::array()}, {"dateCondition", {{"month", -1}, {"day", 0}}},
            {"weekCondition", {{"month", -1}, {"week", 0}}}, {"hedgehogs", kinds}, {"starPoints", {10}}};
}

class ArrangementCandidatesTest : public Testing::MasterTablesTest {
protected:
    void SetUp() override {
        Testing::ServeTables({{"hedgehog", json::array({Kind(-1), Kind(0), Kind(1), Kind(2), Kind(3), Kind(100)})},
                              {"arrangementThemes", json::array({Theme(1, {}), Theme(2, {2, 3, 100})})}});
    }
    // A kind in the visited set counts as come three times, any other as zero times.
    static std::vector<int> Kinds(int theme, std::set<int> visited) {
        const std::vector<const HedgehogOds*> kinds = HedgehogOds::GetDataList();
        return ArrangementCandidates::Kinds(kinds, ArrangementThemeOds::GetData(theme),
                                            [visited](int kind) { return visited.count(kind) ? 3 : 0; });
    }
};

TEST_F(ArrangementCandidatesTest, VisitedOrdinaryKindsTheThemeAllows) {
    // Theme 1 sets no limit, so 1 and 3 drop out as unvisited and 100 drops out although it was
    // visited.
    EXPECT_EQ(Kinds(1, {0, 2, 100}), (std::vector<int>{0, 2})) << "every kind allowed; the special one never";
    EXPECT_EQ(Kinds(2, {0, 2, 3, 100}), (std::vector<int>{2, 3})) << "only the theme's kinds";
}

TEST_F(ArrangementCandidatesTest, WithoutOneTheOwnCreatureAlone) {
    EXPECT_EQ(Kinds(1, {}), std::vector<int>{HedgehogOds::MixCharaId}) << "nothing visited yet";
    // 0 and 1 are visited but not in the theme's list {2, 3, 100}, and 100 is in both but is not
    // ordinary. Nothing is left, so the own creature is returned, itself neither visited nor
    // listed here.
    EXPECT_EQ(Kinds(2, {0, 1, 100}), std::vector<int>{HedgehogOds::MixCharaId}) << "none the theme allows";
}

}  // namespace
}  // namespace LocalApplication

/*
 * Checks that the creature, visitor, effect and flower templates hold what the game code asks of
 * them by name or index. Each test makes an object from the built bundles, collects the animation
 * names its controller knows and compares them with a fixed list or with the rows of the event
 * table. A renamed animation or a new table row without matching content therefore fails here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/AnimPlayer.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/PrefabId.h"
#include "game/core/UtilScene.h"
#include "game/creatures/anim/AnimeController.h"
#include "game/creatures/body/CharaBodyPrefab.h"
#include "game/creatures/anim/CharaFigure.h"
#include "game/creatures/body/CharaFlowerPrefab.h"
#include "game/creatures/body/CharacterBase.h"
#include "game/creatures/body/EffectPrefab.h"
#include "game/data/master/EventCharaOds.h"
#include "game/prefabs/BuiltBundlesFixture.h"

namespace LocalApplication {
namespace {

class CharaTemplatesTest : public testing_support::BuiltBundlesTest {
protected:
    // The bundles are set up first; then all three templates are registered, as any test may
    // create an object by id or by name.
    void SetUp() override {
        BuiltBundlesTest::SetUp();
        CharaBodyPrefab::Register();
        CharaFlowerPrefab::Register();
        EffectPrefab::Register();
    }
    // Adds a controller to the object and starts it, since the names are read after Init. Call it
    // once per object, or a second controller is added.
    static std::vector<std::string> Names(engine::GameObject* go) {
        auto* anime = go->AddComponent<AnimeController>();
        anime->Init();
        return anime->AnimeNames();
    }
    // Compares whole names, so "びっくり_short" does not count as "びっくり".
    static bool Has(const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    }
};

// Every creature animation the actor plays, idles and actions.
const char* const kCreatureAnimations[] = {
    "ひくひく", "まばたき", "きょろきょろ", "首傾げる", "寝る", "歩く", "走る", "発見", "もぐもぐ", "潜る", "戻る",
    "水浴び", "ぷるぷる", "イヤイヤ", "ぱちぱち", "びっくり", "びっくり_short", "るんるん", "ふるふる", "腹みせ",
    "汗汗", "つままれ", "わたわた"};

TEST_F(CharaTemplatesTest, TheOrdinaryBodyHasItsLocatorsAndEveryCreatureAnimation) {
    engine::GameObject* body = CharaBodyPrefab::CreateNormal(nullptr);
    ASSERT_NE(body, nullptr);
    auto* player = body->GetComponent<engine::AnimPlayer>();
    ASSERT_NE(player, nullptr);
    // RibbonPart is an index, so the number of parts must be greater than it for the ribbon
    // locator to exist.
    EXPECT_GT(player->partCount(), CharacterBase::RibbonPart);
    // Under every flower of the back.
    EXPECT_LT(player->meshRenderer()->sortingOrder(), CharaFlower::SortingOrderFor({-0.5f, -1.0f}, false, false));
    const auto names = Names(body);
    for (const char* name : kCreatureAnimations) EXPECT_TRUE(Has(names, name)) << name;
}

TEST_F(CharaTemplatesTest, EveryVisitingMemberHasItsBodyWithTheAnimationsItsRowPlays) {
    for (const EventCharaOds* row : EventCharaOds::GetDataList()) {
        for (int i = 0; i < row->Count(); ++i) {
            // The body's name comes from the member's animation id, not from the row's id, so one
            // group can use several bodies.
            const std::string bodyName = CharaBodyPrefab::EventBodyName(row->GetAnimeId(i));
            engine::GameObject* body = Util::Instantiate(bodyName, static_cast<engine::Transform*>(nullptr));
            ASSERT_NE(body, nullptr) << bodyName << " of group " << row->Id();
            const auto names = Names(body);
            // An empty name means this member has no tap animation, which is allowed.
            if (!row->GetTapAnime(i).empty()) EXPECT_TRUE(Has(names, row->GetTapAnime(i))) << bodyName;
            // One call yields a single idle, so it is asked 20 times to see more of the row's
            // choices. The answer can be empty and is checked before it is read.
            for (int draw = 0; draw < 20; ++draw) {
                const auto idle = row->GetNormalAnime(i);
                ASSERT_TRUE(idle) << bodyName;
                EXPECT_TRUE(Has(names, *idle)) << bodyName << ": " << *idle;
            }
        }
    }
}

TEST_F(CharaTemplatesTest, TheEffectPlaysTheSparklesCansAndGroupEffects) {
    engine::GameObject* effect = Util::Instantiate(PrefabId::Effect, static_cast<engine::Transform*>(nullptr));
    ASSERT_NE(effect, nullptr);
    auto* anime = effect->GetComponent<AnimeController>();
    ASSERT_NE(anime, nullptr);
    std::vector<std::string> wanted{"キラキラ", "キラキラ_銀ぽめる", "キラキラ_金ぽめる", "じょうろ", "じょうろ銀", "じょうろ金"};
    for (const EventCharaOds* row : EventCharaOds::GetDataList()) {
        // Rows without an effect are left out. The rest join the fixed names, so new groups are
        // covered without changing this test.
        if (!row->Effect().empty()) wanted.push_back(row->Effect());
    }
    for (const std::string& name : wanted) EXPECT_TRUE(anime->isHaveAnime(name)) << name;
}

TEST_F(CharaTemplatesTest, AFigureTheBundleLacksMakesNoBody) {
    // A missing figure is answered with null by both calls, so callers have to check. A figure
    // that exists is handed out as the same object each time, and a change to it would reach every
    // user.
    EXPECT_EQ(CharaFigure::Load("chara_missing"), nullptr);
    EXPECT_EQ(CharaFigure::Create("chara_missing", nullptr), nullptr);
    EXPECT_EQ(CharaFigure::Load(CharaBodyPrefab::NormalBody), CharaFigure::Load(CharaBodyPrefab::NormalBody))
        << "read once, shared";
}

TEST_F(CharaTemplatesTest, TheFlowerTemplateStartsSmallWithItsSprite) {
    engine::GameObject* flower = Util::Instantiate(PrefabId::CharaFlower, static_cast<engine::Transform*>(nullptr));
    ASSERT_NE(flower, nullptr);
    EXPECT_NE(flower->GetComponent<engine::SpriteRenderer>(), nullptr);
    // No frame has run yet, so this is the template's own scale; a started flower grows from it to
    // its target size.
    EXPECT_EQ(flower->transform()->localScale(), engine::Vector3::zero());
}

}  // namespace
}  // namespace LocalApplication

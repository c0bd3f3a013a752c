/*
 * Follows the flowers on a creature's back from their saved records to the sprites on screen. A
 * record is put into the save, the creature is started, and a few frames later its flower objects
 * are read back. Showing a creature can also write to the save, because a plant that is due turns
 * into a bloom then, so several tests read the record again afterwards. The others pin down place,
 * tilt, drawing order, size and sprite, which depend on the hole, the facing and the creature's
 * own scale.
 */
#include "game/creatures/body/CharaFlower.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Tweens.h"
#include "game/core/ResourceManager.h"
#include "game/creatures/body/BodyWorld.h"
#include "game/data/master/FlowerKindOds.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/master/MasterEnvironment.h"
#include "game/data/save/FlowerData.h"
#include "game/data/save/GrowthData.h"
#include "game/data/save/HolePositions.h"

namespace LocalApplication::body_test {
namespace {

constexpr int kHalfHour = 1;  // kind 1000, one hole, 30 minutes
constexpr int kBigTree = 48;  // kind 1015, the whole back

class CharaFlowerTest : public BodyWorld {
protected:
    // A creature with one record at hole, its flower object started.
    CharaFlower* FlowerOn(const SaveDataManager::CharaHashPtr& key, int hole, const std::shared_ptr<IFlowerData>& record,
                          engine::Vector3 scale = engine::Vector3::one()) {
        // The record must be in the save before the creature starts, as the creature makes its
        // flower objects from what is saved. Two frames then let the new flower start.
        Save()->SetCharaFlower(key, hole, record, false);
        chara = StartChara(key, scale);
        Frames(2);
        // Null when the creature made no flower. Otherwise the first one is returned, which is
        // enough while a test plants a single record.
        return chara->flowers.empty() ? nullptr : chara->flowers.front().get();
    }
    static std::shared_ptr<IFlowerData> RecordAt(const SaveDataManager::CharaHashPtr& key, int hole) {
        // Looks the record up afresh, since a bloom replaces the growing record with one of
        // another type. A hole without a record gives null.
        const auto* found = Save()->GetCharaFlowers(key).Find(hole);
        return found ? *found : nullptr;
    }
    // Set anew by every start, so after a second FlowerOn the pointer to the first creature is
    // gone.
    TestChara* chara = nullptr;
};

// A plant that finished while nobody looked blooms when its creature shows,
// counted from today, not from its finish time.
TEST_F(CharaFlowerTest, ADuePlantBloomsInTheSaveWithTodayAsItsCreatedDay) {
    FinishTutorial();
    const auto* variation = Variation(kHalfHour);
    auto key = PlantedChara();
    Save()->SetCharaFlower(key, 0, Growing(variation), false);
    const int kindId = variation->Kind()->Id();
    const int bloomsBefore = Save()->GetBlossomedCount(kindId, variation->Color());
    int dailyChecks = 0;
    // Counts the calls and checks the kind, so that one bloom is reported exactly once.
    MenuHooks::checkDailyFlower = [&dailyChecks, kindId](const FlowerKindOds& kind) {
        EXPECT_EQ(kind.Id(), kindId);
        ++dailyChecks;
    };
    // Closed for two days and a bit: the plant finished on the first evening.
    MoveTo(Local(2024, 3, 12, 4, 30));

    // Puts back the very record that is already there; the bloom comes from the time that has
    // passed and the creature showing.
    CharaFlower* flower = FlowerOn(key, 0, RecordAt(key, 0));
    ASSERT_NE(flower, nullptr);
    std::shared_ptr<Save::FlowerData> bloomed;
    ASSERT_TRUE(Save::FlowerData::IsFlowerData(RecordAt(key, 0), bloomed));
    // Before 05:00 the game day is still the 11th.
    EXPECT_EQ(bloomed->CreatedDate, FlowerBase::GameDay(Local(2024, 3, 11, 12, 0)));
    EXPECT_EQ(bloomed->FlowerId, kHalfHour);
    EXPECT_EQ(Save()->GetBlossomedCount(kindId, variation->Color()), bloomsBefore + 1);
    EXPECT_EQ(dailyChecks, 1);
    EXPECT_EQ(Save()->GetFlowerRanking(0).front(), kindId);
    EXPECT_FALSE(flower->IsWithered()) << "the wither count starts from the bloom";

    // A bloom stays as it is when the creature shows again.
    engine::Object::Destroy(chara->gameObject());
    Frames(1);
    // At 09:00 the game day has moved on to the 12th. A created day still on the 11th therefore
    // proves that the bloom was not stamped again.
    MoveTo(Local(2024, 3, 12, 9, 0));
    FlowerOn(key, 0, RecordAt(key, 0));
    ASSERT_TRUE(Save::FlowerData::IsFlowerData(RecordAt(key, 0), bloomed));
    EXPECT_EQ(bloomed->CreatedDate, FlowerBase::GameDay(Local(2024, 3, 11, 12, 0)));
    EXPECT_EQ(Save()->GetBlossomedCount(kindId, variation->Color()), bloomsBefore + 1);
}

TEST_F(CharaFlowerTest, AGiftsBloomIsBookedButNotCountedForTheKind) {
    const auto* variation = Variation(kHalfHour);
    auto key = GiftChara(2);
    const int kindId = variation->Kind()->Id();
    Save()->SetCharaFlower(key, 0, Growing(variation), false);
    // One hour is well past the 30 minutes this plant needs, so it is due when the gift shows.
    Pass(TimeSpan::FromHours(1));
    FlowerOn(key, 0, RecordAt(key, 0));
    EXPECT_TRUE(Save()->IsBlossomedColor(kindId, variation->Color()));
    // The ranking is asked for the gift's own creature kind, the 2 given above. The colour is
    // marked as seen, yet no entry appears in that list.
    EXPECT_TRUE(Save()->GetFlowerRanking(2).empty());
}

TEST_F(CharaFlowerTest, FlowersStandAtTheirHolesAndSortForTheFacing) {
    auto key = PlantedChara();
    const HolePositions layout = *Save()->GetHolePositions(key);
    // Every hole of the layout gets a plant, so the checks below cover each place and the count
    // must match the layout.
    for (int hole = 0; hole < layout.Count(); ++hole) Save()->SetCharaFlower(key, hole, Growing(Variation(kHalfHour)), false);
    chara = StartChara(key);
    Frames(2);
    chara->SetDirection(false);  // whatever the first frame chose
    ASSERT_EQ(static_cast<int>(chara->flowers.size()), layout.Count());
    for (const auto& flower : chara->flowers) {
        const engine::Vector2 pos = layout[flower->holeId];
        EXPECT_EQ(flower->localPos(), pos);
        // The layout's y sets how far along the back a flower stands, and both coordinates lower
        // it. For a hole at (0.3, 0.2) that gives x = 18 * 0.2 = 3.6 and y = -2 - 1.5 - 5 = -8.5.
        EXPECT_EQ(flower->transform()->localPosition(),
                  engine::Vector3(18.0f * pos.y, -10.0f * std::abs(pos.y) - 5.0f * std::abs(pos.x) - 5.0f, 0.0f))
            << "hole " << flower->holeId;
        // Tilted by 20 degrees per unit of y, give or take 5, about -z.
        const float tilt = flower->transform()->localEulerAngles().z;
        const float expected = -20.0f * pos.y;
        // Angles may come back between 0 and 360, so the difference is brought to the nearest
        // turn. With y 0.2 the tilt should be near -4; an answer of 358 differs by 362, which
        // becomes 2 and passes.
        const float off = std::remainder(tilt - expected, 360.0f);
        EXPECT_LE(std::abs(off), 5.0f + 1e-3f) << "hole " << flower->holeId << " at " << tilt;
        const int order = static_cast<int>(std::floor(100.0f * pos.x + 10.0f * pos.y));
        EXPECT_EQ(flower->spriteRenderer()->sortingOrder(), order);
    }
    chara->SetDirection(true);
    for (const auto& flower : chara->flowers) {
        const engine::Vector2 pos = layout[flower->holeId];
        // Rounding down comes before the sign change. A value of -24.5 becomes -25 and then 25,
        // whereas changing the sign first would give 24.
        EXPECT_EQ(flower->spriteRenderer()->sortingOrder(), -static_cast<int>(std::floor(100.0f * pos.x + 10.0f * pos.y)));
    }
}

TEST_F(CharaFlowerTest, SortOrdersByPlaceAndFacing) {
    // For (0.3, 0.2) the order is 100 * 0.3 + 10 * 0.2 = 32, and facing right turns it into -32,
    // so flowers in front end up behind when the creature turns.
    const struct {
        engine::Vector2 pos;
        bool wholeBack, right;
        int order;
    } cases[] = {
        {{0.3f, 0.2f}, false, false, 32},  {{0.3f, 0.2f}, false, true, -32},
        {{-0.25f, 0.1f}, false, false, -24}, {{-0.25f, 0.1f}, false, true, 24},
        {{0.0f, 0.0f}, true, false, 0},    {{0.0f, 0.0f}, true, true, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CharaFlower::SortingOrderFor(c.pos, c.wholeBack, c.right), c.order)
            << c.pos.x << ", " << c.pos.y << (c.right ? " right" : " left");
    }
}

TEST_F(CharaFlowerTest, ABigTreeStandsOnTheWholeBackWithOrderZero) {
    auto key = PlantedChara();
    // WholeBack is passed in place of a hole number. Such a tree gets fixed coordinates from the
    // class, not ones worked out from the layout.
    CharaFlower* tree = FlowerOn(key, HolePositions::WholeBack, Growing(Variation(kBigTree)));
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->transform()->localPosition(), engine::Vector3(0.0f, CharaFlower::TreeY, CharaFlower::TreeZ));
    EXPECT_EQ(tree->spriteRenderer()->sortingOrder(), 0);
    chara->SetDirection(true);
    EXPECT_EQ(tree->spriteRenderer()->sortingOrder(), 0);
}

TEST_F(CharaFlowerTest, TheTargetScaleUndoesTheCreaturesScale) {
    // The wanted size of 3 x 3.5 is divided by the creature's scale: 3 / 2 = 1.5 and 3.5 / 0.5 =
    // 7. The sign is dropped, so a mirrored creature with -2 gets the same 1.5 and its flower is
    // not flipped a second time.
    const struct {
        engine::Vector3 creature;
        engine::Vector3 flower;
    } cases[] = {
        {{1.0f, 1.0f, 1.0f}, {3.0f, 3.5f, 1.0f}},
        {{2.0f, 0.5f, 1.0f}, {1.5f, 7.0f, 1.0f}},
        {{-2.0f, 0.5f, -1.0f}, {1.5f, 7.0f, 1.0f}},
    };
    for (const auto& c : cases) {
        auto key = PlantedChara();
        CharaFlower* flower = FlowerOn(key, 0, Growing(Variation(kHalfHour)), c.creature);
        ASSERT_NE(flower, nullptr);
        EXPECT_EQ(flower->scale, c.flower) << c.creature.x << ", " << c.creature.y;
        // The field holds the target at once, but the transform grows towards it, so it is
        // compared only after the growth has had time to end.
        Frames(12);
        EXPECT_EQ(flower->transform()->localScale(), c.flower) << "grown in";
        engine::Object::Destroy(chara->gameObject());
        // Removes the creature from the save as well as from the scene, so the next case plants on
        // a fresh one.
        Save()->RemoveCharaData(key, false);
        Frames(1);
    }
}

TEST_F(CharaFlowerTest, HidingShrinksAndShowingGrowsBackWithTheBloomSound) {
    const auto* variation = Variation(kHalfHour);
    auto key = PlantedChara();
    CharaFlower* flower = FlowerOn(key, 0, Bloomed(variation));
    Frames(12);
    ASSERT_EQ(flower->transform()->localScale(), flower->scale);
    // Stops whatever is already sounding, so a bloom sound found later must come from showing the
    // flower again.
    Silence();
    flower->SetEnabled(false);
    Frames(4);
    EXPECT_EQ(flower->transform()->localScale(), engine::Vector3::zero());
    flower->SetEnabled(true);
    EXPECT_NE(Playing(CharaFlower::BloomSound), nullptr);
    Frames(12);
    EXPECT_EQ(flower->transform()->localScale(), flower->scale);
}

TEST_F(CharaFlowerTest, EachStageShowsItsSpriteAndAFlowerWithoutVariationHides) {
    const auto* variation = Variation(kHalfHour);
    auto key = PlantedChara();
    CharaFlower* flower = FlowerOn(key, 0, Growing(variation));
    engine::SpriteRenderer* renderer = flower->spriteRenderer();
    const struct {
        FlowerState state;
        const char* sprite;
    } growing[] = {{FlowerState::Sprout, "sprout"}, {FlowerState::Bud, "bud"}, {FlowerState::Wither, "wither"}};
    for (const auto& c : growing) {
        flower->Change(c.state);
        ASSERT_NE(renderer->sprite(), nullptr) << c.sprite;
        EXPECT_EQ(renderer->sprite()->name(), c.sprite);
    }
    // As the game answers it: the atlas has the bloom sprite.
    MasterEnvironment::hasSprite = [](std::string_view atlas, std::string_view sprite) {
        return ResourceManager::GetSprite(std::string(atlas), std::string(sprite)) != nullptr;
    };
    flower->Change(FlowerState::Flower);
    // Asks with the flower's own stem length, as the bloom sprite depends on it.
    const auto bloom = variation->GetFlowerSprite(static_cast<int>(flower->stemLength));
    // Restored before the next ASSERT, because a failing ASSERT leaves the test and would skip a
    // later reset.
    MasterEnvironment::Reset();
    ASSERT_TRUE(bloom);
    ASSERT_NE(renderer->sprite(), nullptr);
    EXPECT_EQ(renderer->sprite()->name(), bloom->name);
    // None has no sprite of its own and leaves the last one showing; hiding is done through
    // missing data, as below.
    flower->Change(FlowerState::None);
    EXPECT_EQ(renderer->sprite()->name(), bloom->name);

    EXPECT_TRUE(renderer->enabled());
    flower->SetData(nullptr);
    EXPECT_FALSE(renderer->enabled());
}

}  // namespace
}  // namespace LocalApplication::body_test

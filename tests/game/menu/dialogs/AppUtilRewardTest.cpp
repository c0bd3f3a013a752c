/*
 * Grants rewards through AppUtil::SetReward on a fresh save and compares the count, unit, name and
 * icon it reports with what the save gained. Grant makes one such call and gathers its outputs in
 * a Granted, and the tests read the save before and after it. Expected item ids and icons are
 * looked up in the master tables, so they follow the content. The last test looks at
 * RewardData::Icon instead, which picks a picture without granting anything.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/core/UtilRandom.h"
#include "game/data/master/FlowerKindOds.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/master/ItemOds.h"
#include "game/data/master/SeedOds.h"
#include "game/menu/dialogs/AppUtilReward.h"
#include "game/menu/dialogs/MasterSprite.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/TextBuilder.h"
#include "DialogScene.h"

namespace LocalApplication::dialog_test {
namespace {

// Kinds of the content: one of a single colour, one that blooms.
constexpr int kOneColourKind = 1010;
constexpr int kBloomingKind = 1015;

class AppUtilRewardTest : public DialogScene {
protected:
    // A false result does not mean that nothing was paid: an item already at its maximum gives
    // false together with the silver paid in its place. When nothing at all is granted, unit, name
    // and sprite stay empty.
    struct Granted {
        bool result = false;
        int num = 0;
        std::string unit;
        std::string name;
        std::string sprite;
        Vector2 size;
    };
    // Changes the save, so a test must read its "before" values first. A name or sprite that was
    // not set becomes an empty string.
    static Granted Grant(const RewardData& reward) {
        Granted g;
        std::shared_ptr<ILocalizable> name;
        ImageBuilder ib;
        g.result = AppUtil::SetReward(reward, g.num, g.unit, name, &ib);
        g.name = name ? name->text() : "";
        g.sprite = ib.sprite ? ib.sprite->name() : "";
        g.size = ib.size;
        return g;
    }
    // silver is the sum paid when the item cannot be added because its maximum is held.
    static RewardData Reward(RewardType type, std::vector<int> ids, int min, int max, int silver = 0) {
        return RewardData{type, std::move(ids), min, max, silver};
    }
    // The icon size expected at a scale: sprite bounds of 0.5 by 0.4 at 130 give 65 by 52. A
    // sprite that is not found gives a default Vector2.
    static Vector2 Scaled(const SpriteName& sprite, float scale) {
        const auto s = MasterSprite(sprite);
        return s ? Vector2(s->bounds().size().x * scale, s->bounds().size().y * scale) : Vector2();
    }
};

TEST_F(AppUtilRewardTest, EachTypeGrantsItsThingWithItsUnitNameAndIcon) {
    const SeedOds* seed = SeedOds::GetData(1);
    const ItemOds* item = ItemOds::GetData(4);
    const FlowerKindOds* single = FlowerKindOds::GetData(kOneColourKind);
    ASSERT_TRUE(seed && item && single);
    // With a single variation the draw has one possible outcome, so the item granted for the kind
    // is known beforehand.
    ASSERT_EQ(single->VariationCount(), 1);
    const FlowerVariationOds* only = single->Variations().front();
    struct Case {
        RewardData reward;
        int itemId;  // 0: a currency
        std::string unit;
        SpriteName sprite;
        float scale;
    };
    // Both ends of each range are equal, which takes chance out of the count. Currencies draw
    // their icon at scale 130, things at 80.
    const std::vector<Case> cases = {
        {Reward(RewardType::Gold, {}, 5, 5), 0, "枚", {"", "money_gold"}, 130.0f},
        {Reward(RewardType::Silver, {}, 7, 7), 0, "枚", {"", "money_silver"}, 130.0f},
        {Reward(RewardType::Seed, {1}, 2, 2), seed->ItemId(), "個", *seed->ItemIcon(), 80.0f},
        {Reward(RewardType::Item, {4}, 3, 3), item->ItemId(), "個", *item->ItemIcon(), 80.0f},
        // A kind of one colour always grants that colour.
        {Reward(RewardType::FlowerKind, {kOneColourKind}, 1, 1), only->ItemId(), "個", *only->ItemIcon(), 80.0f},
        {Reward(RewardType::FlowerVariation, {only->Id()}, 4, 4), only->ItemId(), "個", *only->ItemIcon(), 80.0f},
    };
    // The cases share one save and the last two add to the same item, so each round measures from
    // what is held at its start.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.reward.rewardType));
        const int goldBefore = Save()->GetGold(), silverBefore = Save()->GetSilver();
        const int heldBefore = c.itemId ? Save()->GetItemCount(c.itemId) : 0;
        const Granted g = Grant(c.reward);
        EXPECT_TRUE(g.result);
        // rewardMin is the exact count here only because it equals the upper end.
        EXPECT_EQ(g.num, c.reward.rewardMin);
        EXPECT_EQ(g.unit, c.unit);
        EXPECT_EQ(g.sprite, c.sprite.name);
        EXPECT_VEC2_EQ(g.size, Scaled(c.sprite, c.scale));
        if (c.reward.rewardType == RewardType::Gold) {
            EXPECT_EQ(Save()->GetGold(), goldBefore + 5);
            EXPECT_EQ(g.name, TextBuilder::MakeText("金の花びら", true)->text());
        } else if (c.reward.rewardType == RewardType::Silver) {
            EXPECT_EQ(Save()->GetSilver(), silverBefore + 7);
        } else {
            EXPECT_EQ(Save()->GetItemCount(c.itemId), heldBefore + c.reward.rewardMin);
            EXPECT_FALSE(g.name.empty());
        }
    }
}

TEST_F(AppUtilRewardTest, ACountIsDrawnBetweenTheEndsAndIsTheOneGranted) {
    std::set<int> seen;
    // With even odds, 60 draws miss a given one of the three values with a chance of (2/3)^60,
    // about 3 in 100 billion, so the check on seen does not fail by bad luck.
    for (int i = 0; i < 60; ++i) {
        const int before = Save()->GetGold();
        const Granted g = Grant(Reward(RewardType::Gold, {}, 1, 3));
        // Ties the reported count to the gold added; two separate draws would soon differ.
        EXPECT_EQ(Save()->GetGold(), before + g.num);
        seen.insert(g.num);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
}

TEST_F(AppUtilRewardTest, AnItemAtItsMaximumPaysTheSilverInsteadAndABloomIsStillRecorded) {
    const FlowerKindOds* kind = FlowerKindOds::GetData(kBloomingKind);
    ASSERT_NE(kind, nullptr);
    const FlowerVariationOds* bloom = (*kind)[kind->First()];
    ASSERT_NE(bloom, nullptr);
    ASSERT_TRUE(bloom->Kind()->IsBloom());
    // Fills the flower to its maximum, so that not even one more fits.
    Save()->AddItem(bloom, bloom->MaxValue(), false);
    // Holding the flower does not record its colour as bloomed, so the record found at the end
    // must come from the grant.
    ASSERT_FALSE(Save()->IsBlossomedColor(bloom->FlowerId(), bloom->Color()));
    const int silver = Save()->GetSilver();

    const Granted g = Grant(Reward(RewardType::FlowerVariation, {bloom->Id()}, 2, 2, 25));
    EXPECT_FALSE(g.result);
    // The count becomes the silver: 25 for the whole reward, neither the 2 flowers asked for nor 2
    // times 25.
    EXPECT_EQ(g.num, 25);
    EXPECT_EQ(g.unit, "枚");
    EXPECT_EQ(g.sprite, "money_silver");
    EXPECT_VEC2_EQ(g.size, Scaled({"", "money_silver"}, 130.0f));
    EXPECT_FALSE(g.name.empty());  // the flower's; the caller words the silver
    EXPECT_EQ(Save()->GetSilver(), silver + 25);
    EXPECT_EQ(Save()->GetItemCount(bloom->ItemId()), bloom->MaxValue());
    EXPECT_TRUE(Save()->IsBlossomedColor(bloom->FlowerId(), bloom->Color()));
}

TEST_F(AppUtilRewardTest, NothingOrAnIdNamingNoRowGrantsNothingAndNothingIsTakenAway) {
    // The rewards carry 10 silver, so paying it by mistake for an unknown type or id would show in
    // the balance.
    const std::vector<RewardData> rewards = {
        Reward(RewardType::None, {1}, 1, 1, 10),
        Reward(RewardType::Seed, {}, 1, 1, 10),
        Reward(RewardType::Seed, {987654}, 1, 1, 10),
        Reward(RewardType::FlowerKind, {987654}, 1, 1, 10),
        Reward(RewardType::FlowerVariation, {987654}, 1, 1, 10),
        Reward(static_cast<RewardType>(42), {1}, 1, 1, 10),
    };
    // Three seeds are held so that a negative count has something to take: a plain sum would leave
    // 3 - 2 = 1.
    Save()->AddItem(SeedOds::GetData(1), 3, false);
    for (const RewardData& reward : rewards) {
        SCOPED_TRACE(static_cast<int>(reward.rewardType));
        const int gold = Save()->GetGold(), silver = Save()->GetSilver();
        const Granted g = Grant(reward);
        EXPECT_FALSE(g.result);
        EXPECT_TRUE(g.unit.empty());
        EXPECT_TRUE(g.name.empty());
        EXPECT_TRUE(g.sprite.empty());
        EXPECT_EQ(Save()->GetGold(), gold);
        EXPECT_EQ(Save()->GetSilver(), silver);
    }
    // A forged negative count takes nothing away.
    const int gold = Save()->GetGold();
    // The result is still true, since type and id are valid; only the amount has no effect.
    EXPECT_TRUE(Grant(Reward(RewardType::Gold, {}, -5, -5)).result);
    EXPECT_TRUE(Grant(Reward(RewardType::Seed, {1}, -2, -2)).result);
    EXPECT_EQ(Save()->GetGold(), gold);
    EXPECT_EQ(Save()->GetItemCount(SeedOds::GetData(1)->ItemId()), 3);
}

TEST_F(AppUtilRewardTest, ACardIconStandsForSeveralIdsOnlyWhereThePictureIsShared) {
    const FlowerKindOds* kind = FlowerKindOds::GetData(1000);
    ASSERT_NE(kind, nullptr);
    const auto& colours = kind->Variations();
    ASSERT_GE(colours.size(), 3u);
    // Looked up through First(), as the expected picture for a group of colours of one kind is
    // that of this variation.
    const FlowerVariationOds* likeliest = (*kind)[kind->First()];
    const FlowerVariationOds* other = FlowerKindOds::GetData(1001)->Variations().front();
    std::vector<int> ofOneKind;
    for (const auto* v : colours) ofOneKind.push_back(v->Id());
    ofOneKind.push_back(987654);  // rows missing from the table are skipped
    // Turns a missing icon into the word "none", so both outcomes compare as strings.
    const auto icon = [](RewardType type, std::vector<int> ids) {
        const auto sprite = Reward(type, std::move(ids), 1, 1).Icon();
        return sprite ? sprite->name : std::string("none");
    };
    EXPECT_EQ(icon(RewardType::Seed, {1, 2}), "icon_4color");
    EXPECT_EQ(icon(RewardType::Seed, {1}), SeedOds::GetData(1)->ItemIcon()->name);
    EXPECT_EQ(icon(RewardType::Goods, {1, 2}), "none");
    EXPECT_EQ(icon(RewardType::FlowerKind, {1000, 1001}), "none");
    EXPECT_EQ(icon(RewardType::FlowerVariation, ofOneKind), likeliest->ItemIcon()->name);
    // Two flowers of different kinds share no picture, unlike the colours of one kind in the line
    // above.
    EXPECT_EQ(icon(RewardType::FlowerVariation, {colours[0]->Id(), other->Id()}), "none");
    EXPECT_EQ(icon(RewardType::Item, {987654}), "none");
}

}  // namespace
}  // namespace LocalApplication::dialog_test

/*
 * Tests a treat placed in the garden that a group of rare creatures visits, from the seated group
 * to the collected present. Each test writes the visit into the save first, then lets a goods
 * place build the object from it, so the goods must work out from the record and the remaining
 * stay whether it shows visitors, a present or just itself. Rewards go through a hook that is
 * replaced by a recording fake, which separates the moment of granting from the messages shown
 * afterwards. The clock is set by hand, so a stay is over only when a test says so.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/TemplateRegistry.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/ManualClock.h"
#include "engine/device/Paths.h"
#include "game/core/Localizable.h"
#include "game/core/PrefabId.h"
#include "game/core/Settings.h"
#include "game/core/TimeUtil.h"
#include "game/core/UtilScene.h"
#include "game/data/master/EventCharaOds.h"
#include "game/data/master/EventGoodsOds.h"
#include "game/data/save/GameClockState.h"
#include "game/data/save/RareCharaData.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/goods/EventGoods.h"
#include "game/garden/goods/EventGoodsPrefab.h"
#include "game/garden/goods/GoodsHooks.h"
#include "game/garden/goods/GoodsPlace.h"
#include "game/garden/goods/GoodsPlacePrefab.h"
#include "game/garden/goods/IRareChara.h"
#include "game/menu/dialogs/PanelQueries.h"
#include "game/ui/builders/BuilderScene.h"
#include "game/ui/windows/PanelBuilder.h"
#include "GoodsTables.h"

namespace LocalApplication::eventgoodstest {
namespace {

using dialog_test::PanelQueries::Text;

// One treat; a group of one visitor with a silver and an item reward, a
// group of two with one item reward, and a group whose row is gone (kind
// 109 has a record but no group 9).
constexpr int kSoloGroup = 1, kPairGroup = 2;

// Minimum and maximum are equal in every reward, so amounts are exact. In the first group the
// entry of type -1 stands between silver and item to prove that it is skipped without stopping the
// rest. The second group lists 106 before 101, and the message names its visitors in that order.
nlohmann::json Tables() {
    return nlohmann::json::parse(R"({
  "eventGoods": [{"id": 1, "nameText": "マシュマロ", "size": 0, "rank": 1, "time": "1h", "maxValue": 5,
                  "touchSe": "se06_popup", "silver": 100}],
  "hedgehog": [{"id": 101, "nameText": "ヒメ"}, {"id": 106, "nameText": "マンゾク"}],
  "eventCharas": [
    {"id": 1, "charas": [{"charaId": 101}], "size": 1, "goodsAnime": "eat",
     "rewards": [{"rewardType": 1, "rewardMin": 1200, "rewardMax": 1200},
                 {"rewardType": -1},
                 {"rewardType": 4, "rewardIds": [4], "rewardMin": 2, "rewardMax": 2, "silver": 50}]},
    {"id": 2, "charas": [{"charaId": 106}, {"charaId": 101}], "size": 1,
     "rewards": [{"rewardType": 4, "rewardIds": [4], "rewardMin": 1, "rewardMax": 1, "silver": 50}]}
  ]
})");
}

// The visiting creature as the goods see it.
class FakeVisitor : public engine::Behaviour, public IRareChara {
public:
    void Init(const EventCharaOds* group, int index) override {
        this->group = group;
        this->index = index;
    }
    const EventCharaOds* group = nullptr;
    int index = -1;
};

// The shared reward rule, reduced to what the goods rely on: silver is
// granted as asked; an item is granted unless it is at its maximum, when
// its silver is paid instead and false comes back.
struct FakeRewards {
    // Kept in the order of the calls, so a test can tell both what was granted and that it
    // happened before any message was closed.
    std::vector<RewardType> granted;
    bool itemAtMaximum = false;

    bool Grant(const RewardData& reward, int& count, std::string& unit, std::shared_ptr<ILocalizable>& name,
               ImageBuilder* ib) {
        granted.push_back(reward.Type());
        // The picture is chosen here through the builder, which may be null; the message test
        // later finds this sprite name in the dialog.
        if (ib) ib->SetSprite("money_silver");
        if (reward.Type() == RewardType::Silver) {
            count = reward.rewardMin;
            unit = "枚";
            name = Localizable::SetLocalize("銀の花びら");
            return true;
        }
        name = Localizable::SetLocalize("アンプル");
        if (itemAtMaximum) {
            // The item's silver replaces its count: the pair group's reward of 1 item comes back
            // as 50, together with false.
            count = reward.silver;
            unit = "個";  // the goods must not trust it
            return false;
        }
        count = reward.rewardMin;
        unit = "個";
        return true;
    }
};

class EventGoodsTest : public builder_test::BuilderScene {
protected:
    void SetUp() override {
        // The tables, the data folder, the clock and the game state are in place before the base
        // class starts the scene, so nothing started there reads real files or the real time.
        ASSERT_TRUE(goodstest::UseTables(Tables()));
        const auto data = tempFolder_.Path() / "data";
        std::filesystem::create_directories(data);
        engine::Paths::SetPersistentDataPath(data);
        // The clock stands still at this moment, so a stay of plus or minus one hour cannot change
        // sides while frames run.
        clock_ = std::make_shared<engine::ManualClock>(engine::DateTime(2024, 7, 1, 3, 0, 0, engine::DateTimeKind::Utc));
        engine::DeviceClock::SetSource(clock_);
        TimeUtil::SetGameState(std::make_shared<GameClockState>());
        BuilderScene::SetUp();
        TimeUtil::Load();
        // The messages are checked in the texts they are written in.
        language_ = Settings::Language();
        Settings::SetLanguage(LanguageCode::ja);
        GoodsPlacePrefab::Register();
        EventGoodsPrefab::Register();
        engine::TemplateRegistry::Register(PrefabId::RareChara, [](engine::Transform* parent) {
            engine::GameObject* go = engine::GameObject::Create("RareChara", parent);
            go->AddComponent<FakeVisitor>();
            return go;
        });
        // The hook captures the fixture, so it must be cleared in TearDown before the fixture is
        // gone.
        GoodsHooks::setReward = [this](const RewardData& r, int& n, std::string& u, std::shared_ptr<ILocalizable>& i,
                                       ImageBuilder* ib) { return rewards.Grant(r, n, u, i, ib); };
        place_ = Util::Instantiate(PrefabId::GoodsPlace, engine::GameObject::Create("Places")->transform())
                     ->GetComponent<GoodsPlace>();
        place_->ChangePlaceData(GoodsPlaceData{{0.0f, 0.0f, 0.0f}, PlaceType(PlaceType::Floor), -1, -1, false, 100});
    }
    void TearDown() override {
        // The base class is torn down while its clock, folder and tables still exist; only the
        // hook and the language, which it does not need, are put back ahead of it.
        GoodsHooks::setReward = nullptr;
        Settings::SetLanguage(language_);
        BuilderScene::TearDown();
        TimeUtil::SetGameState(nullptr);
        engine::DeviceClock::SetSource(nullptr);
        engine::Paths::SetPersistentDataPath({});
        goodstest::ResetTables();
    }

    static SaveDataManager* save() { return SaveDataManager::Instance(); }
    static const EventGoodsOds* treat() { return EventGoodsOds::GetData(1); }

    // One treat owned and placed; the group visits it for that long from
    // now (negative: the stay is over). Returns the visitor's record key.
    SaveDataManager::CharaHashPtr Visit(int group, engine::TimeSpan stay) {
        // The treat has to be owned and lying on place 0 before a creature can be tied to it. The
        // creature's record is entered next because the playing slot refers to it by key.
        save()->SetItem(treat()->ItemId(), 1, false);
        save()->SetPlaceGoods(0, treat(), false);
        auto key = save()->EntryRareChara(EventCharaOds::GetData(group), false);
        save()->SetPlayingChara(0, 0, key, stay, false);
        return key;
    }
    // The place makes the recorded goods; it sets itself up on its first
    // frames.
    EventGoods* Make() {
        // SetGoods builds the object from what the save holds at this moment, so Visit and any
        // change to the records must come first. Null comes back when the place ended up without
        // goods.
        place_->SetGoods(false);
        Frames(3);
        return place_->goods() ? place_->goods()->GetComponent<EventGoods>() : nullptr;
    }
    static std::vector<FakeVisitor*> Visitors(EventGoods* goods) {
        return goods->gameObject()->GetComponentsInChildren<FakeVisitor>();
    }
    // No slot of the place names a creature (the place may have none).
    static bool NobodyPlays() {
        // An empty list counts as nobody, and so does a list whose slots are all null, since
        // releasing a visitor may leave either.
        for (const auto& key : save()->GetPlayingCharas(0)) {
            if (key) return false;
        }
        return true;
    }
    static void CloseMessage() {
        // Destroying the panel stands in for the player closing it. The two frames let the
        // destruction take effect and the next queued message, if there is one, open.
        engine::Object::Destroy(PanelBuilder::NewestPanel());
        Frames(2);
    }

    FakeRewards rewards;

private:
    std::shared_ptr<engine::ManualClock> clock_;
    GoodsPlace* place_ = nullptr;
    LanguageCode language_ = LanguageCode::ja;
};

TEST_F(EventGoodsTest, AVisitThatLastsSeatsTheGroupAndKeepsTheGoodsInPlace) {
    // The stay ends an hour after the fixed clock, so the visit is still going on.
    Visit(kPairGroup, engine::TimeSpan(1, 0, 0));
    EventGoods* goods = Make();
    ASSERT_TRUE(goods);
    EXPECT_EQ(goods->charaOds, EventCharaOds::GetData(kPairGroup));
    const auto visitors = Visitors(goods);
    ASSERT_EQ(visitors.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(visitors[i]->group, goods->charaOds);
        // The index is the creature's place in the group's list, which is how two visitors with
        // the same group row are told apart.
        EXPECT_EQ(visitors[i]->index, i);
        EXPECT_EQ(visitors[i]->transform()->parent(), goods->CharaParent());
    }
    EXPECT_TRUE(goods->enableChara());
    EXPECT_FALSE(goods->canMove());
    EXPECT_FALSE(goods->dropShowing());

    // A tap is the ordinary goods tap: nothing is collected.
    goods->OnShortTouch();
    Frames(1);
    EXPECT_TRUE(goods->touchSoundPlaying());
    EXPECT_TRUE(rewards.granted.empty());
    // A visit under way costs nothing: the treat is used up only when the present is collected.
    EXPECT_EQ(save()->GetItemCount(treat()->ItemId()), 1);
    EXPECT_EQ(save()->GetPlaceGoods(0), treat()->GoodsId());
}

TEST_F(EventGoodsTest, AFinishedVisitGrantsEveryRewardAtOnceThenShowsOneMessageEach) {
    // A stay of minus one hour puts the end an hour before the fixed clock, so the visitors have
    // already left and only their present remains.
    const auto key = Visit(kSoloGroup, engine::TimeSpan(-1, 0, 0));
    EventGoods* goods = Make();
    ASSERT_TRUE(goods);
    EXPECT_TRUE(Visitors(goods).empty());
    EXPECT_TRUE(goods->dropShowing());
    EXPECT_FALSE(goods->canMove());
    // The second and third child are hidden while the present is shown in their place.
    EXPECT_FALSE(goods->transform()->GetChild(1)->gameObject()->activeSelf());
    EXPECT_FALSE(goods->transform()->GetChild(2)->gameObject()->activeSelf());

    // This reference turns null when the object is destroyed, whereas the plain goods pointer
    // would dangle after the tap.
    engine::Ref<engine::GameObject> object(goods->gameObject());
    goods->OnShortTouch();
    // Both rewards before the first message; the empty one is skipped.
    EXPECT_EQ(rewards.granted, (std::vector<RewardType>{RewardType::Silver, RewardType::Item}));
    // Collecting closes the whole visit within the tap: the treat is spent, the place is emptied,
    // the slot is released and the creature's record is removed. Only the object itself waits for
    // the next frames.
    EXPECT_EQ(save()->GetItemCount(treat()->ItemId()), 0);
    EXPECT_EQ(save()->GetPlaceGoods(0), -1);
    EXPECT_TRUE(NobodyPlays());
    EXPECT_FALSE(save()->GetCharaId(key).has_value());
    Frames(2);
    EXPECT_FALSE(object);

    // The count 1200 is written with a thousands separator, and the reward's name and unit come
    // from the hook.
    EXPECT_EQ(Text(), "ヒメは\n<color=#ff3e3d>銀の花びら</color>を\n1,200枚 おいていってくれました");
    engine::GameObject* panel = PanelBuilder::NewestPanel();
    // The reward's picture is the last image in the panel, after those of the dialog's own frame.
    auto* picture = panel->GetComponentsInChildren<engine::Image>().back();
    EXPECT_EQ(picture->sprite()->name(), "money_silver");
    EXPECT_VEC2_EQ(static_cast<engine::RectTransform*>(picture->transform())->anchoredPosition(),
                   engine::Vector2(0.0f, EventGoods::kRewardImageY));
    CloseMessage();
    // The item's message opens only after the silver's was closed, and shows the count 2 that was
    // granted back at the tap.
    EXPECT_EQ(Text(), "ヒメは\n<color=#ff3e3d>アンプル</color>を\n2個 おいていってくれました");
    CloseMessage();
    EXPECT_EQ(PanelBuilder::NewestPanel(), nullptr);
}

TEST_F(EventGoodsTest, ARewardAlreadyAtItsMaximumIsAnnouncedAsSilverByBothVisitors) {
    rewards.itemAtMaximum = true;
    Visit(kPairGroup, engine::TimeSpan(-1, 0, 0));
    EventGoods* goods = Make();
    ASSERT_TRUE(goods);
    goods->OnShortTouch();
    Frames(2);
    // The hook answered false with 50 and the item's own name and unit, so the goods must keep the
    // number but put in the silver's name and unit. Both names appear, joined in the order of the
    // group's list.
    EXPECT_EQ(Text(), "マンゾクとヒメは\n<color=#ff3e3d>銀の花びら</color>を\n50枚 おいていってくれました");
}

TEST_F(EventGoodsTest, LeavingTheSceneDuringTheMessagesLosesNothing) {
    Visit(kSoloGroup, engine::TimeSpan(-1, 0, 0));
    EventGoods* goods = Make();
    ASSERT_TRUE(goods);
    goods->OnShortTouch();
    Frames(2);
    ASSERT_NE(PanelBuilder::NewestPanel(), nullptr);
    // Without the scene's main object the message sequence cannot go on, as when the player
    // leaves. Closing the open panel then brings no second one.
    engine::Object::Destroy(engine::GameObject::FindWithTag("Main"));
    CloseMessage();
    // The item was granted with the silver, though its message never came.
    EXPECT_EQ(PanelBuilder::NewestPanel(), nullptr);
    EXPECT_EQ(rewards.granted.size(), 2u);
}

TEST_F(EventGoodsTest, ASlotWhoseCreatureHasNoRecordIsReleasedAndTheGoodsShownPlain) {
    const auto key = Visit(kSoloGroup, engine::TimeSpan(-1, 0, 0));
    // Only the record goes; the playing slot still holds its key. Saving at this point makes the
    // broken link part of the stored data before the goods are built.
    save()->RemoveCharaData(key, false);
    ASSERT_TRUE(save()->Save());
    EventGoods* goods = Make();
    ASSERT_TRUE(goods);
    // Building the goods notices the key without a record, frees the slot and treats the treat as
    // never visited, so it can be moved again although the stay had run out.
    EXPECT_EQ(goods->charaHash, nullptr);
    EXPECT_EQ(goods->charaOds, nullptr);
    EXPECT_TRUE(Visitors(goods).empty());
    EXPECT_FALSE(goods->dropShowing());
    EXPECT_TRUE(goods->canMove());
    EXPECT_TRUE(NobodyPlays());
    // And so it stays after the store has written.
    ASSERT_TRUE(save()->Load(true));
    // After a fresh load the slot is still free and the treat still lies there, so the release was
    // stored and not merely held in memory.
    EXPECT_TRUE(NobodyPlays());
    EXPECT_EQ(save()->GetPlaceGoods(0), treat()->GoodsId());
    // A tap is only a goods tap now.
    goods->OnShortTouch();
    // With no visitor there is no present, so the tap neither grants anything nor uses up the
    // treat.
    EXPECT_TRUE(rewards.granted.empty());
    EXPECT_EQ(save()->GetPlaceGoods(0), treat()->GoodsId());
}

TEST_F(EventGoodsTest, AVisitorWhoseGroupIsGoneLeavesAPresentCollectedWithoutMessages) {
    const auto key = Visit(kSoloGroup, engine::TimeSpan(-1, 0, 0));
    // The kind of a visitor is its group's id plus the offset, here 100 + 9 = 109. The record
    // stays valid, but looking up group 9 finds no row.
    save()->GetCharaData<Save::RareCharaData>(key)->CharaId = EventCharaOds::idOffset + 9;
    EventGoods* goods = Make();
    ASSERT_TRUE(goods);
    EXPECT_EQ(goods->charaOds, nullptr);
    // The present depends on the record and the finished stay, not on the group row, so it still
    // appears and can be tapped.
    EXPECT_TRUE(goods->dropShowing());
    goods->OnShortTouch();
    Frames(2);
    EXPECT_TRUE(rewards.granted.empty());
    EXPECT_EQ(PanelBuilder::NewestPanel(), nullptr);
    // There are no rewards to read without a group, yet the visit is closed as usual; otherwise
    // the place would stay blocked by a visitor that can never be collected.
    EXPECT_EQ(save()->GetItemCount(treat()->ItemId()), 0);
    EXPECT_EQ(save()->GetPlaceGoods(0), -1);
    EXPECT_FALSE(save()->GetCharaId(key).has_value());
}

}  // namespace
}  // namespace LocalApplication::eventgoodstest

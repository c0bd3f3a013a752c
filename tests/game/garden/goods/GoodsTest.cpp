// Goods made from their template on goods places: sizes and grounding, moves
// between place kinds, taps and the touch animation, and creatures seated
// from the place's play slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimDataReader.h"
#include "engine/anim/AnimPlayer.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/ManualClock.h"
#include "engine/device/Paths.h"
#include "game/core/PrefabId.h"
#include "game/core/SoundManager.h"
#include "game/core/TimeUtil.h"
#include "game/core/UtilScene.h"
#include "game/data/master/GoodsLists.h"
#include "game/data/save/CharaHashCore.h"
#include "game/data/save/GameClockState.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/goods/Goods.h"
#include "game/garden/goods/GoodsHooks.h"
#include "game/garden/goods/GoodsPlace.h"
#include "game/garden/goods/GoodsPlacePrefab.h"
#include "game/garden/goods/GoodsPrefab.h"
#include "game/garden/services/CreatureServices.h"
#include "game/garden/services/PhotoServices.h"
#include "game/garden/stage/HedgehogScene.h"
#include "game/prefabs/BuiltBundlesFixture.h"
#include "GoodsTables.h"
#include "support/SilentWav.h"

namespace LocalApplication::goodstest {
namespace {

using engine::Vector3;

// Rows by size (bit 0 wide, bit 1 tall); all stand anywhere and play the
// test figure. Row 1 sounds briefly, row 5 long.
constexpr int kSmall = 1, kWide = 2, kTall = 3, kLarge = 4, kLongSound = 5;
// The row's touchSe in Tables() and the clip source in SetUp() must use these same two names: a
// name that matches neither gets a clip of zero length, so a tap would have no lasting sound to
// test.
constexpr const char* kShortSe = "se04_cancel";
constexpr const char* kLongSe = "se06_popup";

// Each row has animeId 1, so one pair of layer templates serves them. Row 1 alone has two seats
// and creature animations, and only rows 1 and 5 have a touch animation and sound, so the tap
// tests must use those two.
nlohmann::json Tables() {
    return nlohmann::json::parse(R"({
  "goods": [
    {"id": 1, "size": 0, "location": 7, "charaNum": 2, "animeId": 1, "charaAnimes": ["sit", "sleep"],
     "touchAnime": "touch", "touchSe": "se04_cancel", "gold": 10, "silver": -1},
    {"id": 2, "size": 1, "location": 7, "charaNum": 1, "animeId": 1, "gold": 10, "silver": -1},
    {"id": 3, "size": 2, "location": 7, "charaNum": 1, "animeId": 1, "gold": 10, "silver": -1},
    {"id": 4, "size": 3, "location": 7, "charaNum": 1, "animeId": 1, "gold": 10, "silver": -1},
    {"id": 5, "size": 0, "location": 7, "charaNum": 1, "animeId": 1, "touchAnime": "touch",
     "touchSe": "se06_popup", "gold": 10, "silver": -1}
  ]
})");
}

// The layer figure: a picture and two seats; the touch variants last 10
// frames. The front layer lacks the touch variant of the floor loop.
std::string Figure(bool withFloorTouch) {
    nlohmann::json animations = nlohmann::json::array();
    // The last frame counts, so 0 to 30 is 31 frames and 0 to 9 is 10. The empty track list means
    // that no part moves, and the seats stay at the positions given below while a loop plays.
    auto add = [&animations](const std::string& name, int last) {
        animations.push_back({{"name", name}, {"frames", {0, last}}, {"tracks", nlohmann::json::array()}});
    };
    // Two resting floor loops exist so that a test can set the second one and see whether it
    // survives a move. The #sit and #sleep variants match the charaAnimes of row 1.
    for (const char* loop : {"0_静止_壁", "0_静止_床", "0_静止_床_b", "1_通常_床", "1_通常_床#sit", "1_通常_床#sleep"}) {
        add(loop, 30);
    }
    add("0_静止_壁#touch", 9);
    if (withFloorTouch) add("0_静止_床#touch", 9);
    // nlohmann reads a braced list as an object when its elements are pairs starting with a
    // string, and as an array otherwise, so the additional braces around a single cell map or cell
    // make a one-element array. The order of the parts matters: the picture is child 0 and the
    // seats are children 1 and 2, which the seating test uses as indices.
    nlohmann::json figure = {
        {"cellMaps", {{{"name", "goods"}, {"texture", "none"}, {"cells", {{{"name", "pic"}, {"uv", {0, 0, 1, 1}}, {"size", {180, 150}}}}}}}},
        {"parts",
         {{{"name", "pic"}, {"cell", "pic"}, {"position", {0, 1}}},
          {{"name", "seat1"}, {"position", {-40, 60}}},
          {{"name", "seat2"}, {"position", {40, 60}}}}},
        {"animations", animations}};
    return figure.dump();
}

// Builds one layer under the parent each time the template is instantiated. Text that can't be
// read is reported with the reader's own message and gives null before any object is created.
engine::GameObject* MakeLayer(const std::string& text, engine::Transform* parent) {
    const engine::AnimReadResult read = engine::AnimDataReader::Read(text);
    if (!read.data) {
        // ADD_FAILURE records the failure without returning; the ASSERT macros can't be used in a
        // function that returns a value.
        ADD_FAILURE() << "test figure: " << read.error;
        return nullptr;
    }
    engine::GameObject* root = engine::GameObject::Create("figure", parent);
    root->AddComponent<engine::AnimPlayer>()->SetData(read.data);
    return root;
}

// A creature of the player's, as far as goods see it: its key, its tag and
// its animations.
class FakeChara : public engine::Behaviour, public INormalChara, public IAnimeController {
public:
    std::shared_ptr<Save::CharaHash> key;
    // One goods animation has its plain name and the other a prefix, so the seating test covers
    // both ways a creature may name what the row calls "sit" and "sleep".
    std::vector<std::string> names{"idle", "sit", "グッズ_sleep"};
    std::string playing;
    // Starts as true, so that finding it false proves that the goods turned the creature.
    bool facingRight = true;
    // Counts calls, so a test can tell a late check from a missing one and from a repeated one.
    int wanderChecks = 0;

    std::shared_ptr<Save::CharaHash> charaHash() const override { return key; }
    engine::Bounds rendererBounds() const override { return {}; }
    void SetDirection(bool isRight) override { facingRight = isRight; }
    void InitWandering(std::shared_ptr<Save::CharaHash>, Vector3) override {}
    void OrganizePosition(bool) override {}
    void CreateDetail() override {}
    IField* field() const override { return nullptr; }
    int fieldId() const override { return -1; }
    bool NoPlant() const override { return true; }
    void ReturnToField() override {}
    void CheckWanderingPos() override { ++wanderChecks; }

    // Both overloads that take a name only record it. The callback of the second is dropped, so
    // nothing that waits for an animation's end will run with this creature.
    void ChangeAnim(const std::string& name, bool) override { playing = name; }
    void ChangeAnim(const std::string& name, std::function<void()>) override { playing = name; }
    void ChangeAnim(int, bool) override {}
    void ChangeTex(int, std::shared_ptr<engine::Texture2D>) override {}
    std::vector<std::string> AnimeNames() const override { return names; }
    std::string currentAnimName() const override { return playing; }
    int currentAnim() const override { return -1; }

    // The object stands at the top level, without a parent, so a parent found later was set by the
    // goods. A null key makes a creature that matches no play slot, used as a mere walker.
    static FakeChara* Make(std::shared_ptr<Save::CharaHash> key) {
        engine::GameObject* go = engine::GameObject::Create("Chara");
        go->SetTag(GoodsBase::kCharaTag);
        auto* chara = go->AddComponent<FakeChara>();
        chara->key = std::move(key);
        return chara;
    }
};

// Fixture that wires the real goods and place prefabs to test tables, silent clips, a manual clock
// and recorded obstacle calls. Nearly all of this is global state, so whatever SetUp installs
// needs its counterpart in TearDown, or it leaks into the tests that follow in the same process.
class GoodsTest : public testing_support::BuiltBundlesTest {
protected:
    void SetUp() override {
        // A fatal failure here makes gtest skip the test body, so no test runs on tables that did
        // not compile; TearDown still runs.
        ASSERT_TRUE(UseTables(Tables()));
        SoundManager::SetClipSource({[] { return true; }, [](std::string_view name) {
                                         // The names are compared by content. The length becomes a
                                         // sample count: 0.1 s gives 800 samples and 2 s gives
                                         // 16000.
                                         const float seconds = name == kShortSe ? 0.1f : name == kLongSe ? 2.0f : 0.0f;
                                         return engine::AudioClip::FromWav(
                                             std::string(name),
                                             testsupport::SilentWav(static_cast<std::uint32_t>(seconds * 8000)));
                                     }});
        BuiltBundlesTest::SetUp();
        GoodsPlacePrefab::Register();
        GoodsPrefab::Register();
        // The two layers differ on purpose: only the back figure has the touch variant of the
        // floor loop, so a tap on a floor must set the back flag alone.
        engine::TemplateRegistry::Register(PrefabId::goods_1_back,
                                           [](engine::Transform* p) { return MakeLayer(Figure(true), p); });
        engine::TemplateRegistry::Register(PrefabId::goods_1_front,
                                           [](engine::Transform* p) { return MakeLayer(Figure(false), p); });
        const auto data = tempFolder_.Path() / "data";
        // The folder is made before the path is set, and the save data stays inside the test's
        // temporary folder.
        std::filesystem::create_directories(data);
        engine::Paths::SetPersistentDataPath(data);
        clock_ = std::make_shared<engine::ManualClock>(engine::DateTime(2024, 7, 1, 3, 0, 0, engine::DateTimeKind::Utc));
        engine::DeviceClock::SetSource(clock_);
        TimeUtil::SetGameState(std::make_shared<GameClockState>());
        SoundManager::Instance()->Init();
        // Each added obstacle gets the next number from 1 as its id, so the counter also tells how
        // many were added. Both hooks write the same flag, which therefore holds the last state
        // asked for, whichever obstacle it was meant for. They capture the fixture and must not
        // outlive it.
        CreatureServices::addNavObstacle = [this](Vector3, Vector3, bool on) {
            carving = on;
            return ++obstacles;
        };
        CreatureServices::setNavObstacleEnabled = [this](int, bool on) { carving = on; };
        parent_ = engine::GameObject::Create("Places")->transform();
    }
    // The base is torn down first, while the hooks, clock and tables are still installed.
    // Resetting the scene hooks here as well covers a test that stops before it clears them
    // itself.
    void TearDown() override {
        BuiltBundlesTest::TearDown();
        CreatureServices::Reset();
        GoodsHooks::isCharaSelecting = nullptr;
        PhotoServices::Reset();
        HedgehogScene::layoutStatus = nullptr;
        SoundManager::ResetClipSource();
        TimeUtil::SetGameState(nullptr);
        engine::DeviceClock::SetSource(nullptr);
        engine::Paths::SetPersistentDataPath({});
        ResetTables();
        for (const char* name : {PrefabId::goods_1_back, PrefabId::goods_1_front}) {
            // An empty factory replaces the test figure, so a later test can't pick it up by the
            // same prefab name.
            engine::TemplateRegistry::Register(name, {});
        }
    }

    // Places one world unit apart, each with its right partner next to it.
    std::vector<GoodsPlace*> Lay(const std::vector<std::uint8_t>& kinds) {
        std::vector<GoodsPlace*> places;
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            GoodsPlace* place = Util::Instantiate(PrefabId::GoodsPlace, parent_)->GetComponent<GoodsPlace>();
            // The last place has no right partner and gets -1. Three kinds give places at x = 0, 1
            // and 2 with partners 1, 2 and -1.
            const int right = i + 1 < kinds.size() ? static_cast<int>(i + 1) : -1;
            place->ChangePlaceData(
                GoodsPlaceData{{static_cast<float>(i), 0.0f, 0.0f}, PlaceType(kinds[i]), right, -1, false, 100});
            places.push_back(place);
        }
        return places;
    }
    // The row's goods made on the place and started.
    Goods* Put(GoodsPlace* place, int id) {
        place->Instantiate(GoodsLists::GetGoodsData(id));
        // The place hands out a more general type; the cast also checks that the template really
        // made a Goods.
        auto* goods = dynamic_cast<Goods*>(place->goods());
        EXPECT_NE(goods, nullptr);
        // One frame lets the new goods start, so its layers and colliders are ready when the
        // caller looks at them.
        Frames(1);
        return goods;
    }
    static std::string Playing(const engine::Ref<AnimeController>& layer) { return layer->currentAnimName(); }
    static SaveDataManager* save() { return SaveDataManager::Instance(); }
    static std::shared_ptr<Save::CharaHash> Key(std::uint32_t id) {
        return std::make_shared<Save::CharaHashCore>(id);
    }

    int obstacles = 0;
    bool carving = false;

private:
    std::shared_ptr<engine::ManualClock> clock_;
    engine::Transform* parent_ = nullptr;
};

// Width and height vary independently: the wide bit turns 180 into 300 and the tall bit turns 150
// into 300. Two floor places are laid so that wide goods have a right partner.
TEST_F(GoodsTest, CollidersFollowTheSizeAndFloorGoodsStandOnTheirPosition) {
    struct Case {
        int id;
        Vector3 size;
    };
    for (const Case c : {Case{kSmall, {180, 150, 0.1f}}, Case{kWide, {300, 150, 0.1f}}, Case{kTall, {180, 300, 0.1f}},
                         Case{kLarge, {300, 300, 0.1f}}}) {
        SCOPED_TRACE(c.id);
        const auto places = Lay({PlaceType::Floor, PlaceType::Floor});
        Goods* goods = Put(places[0], c.id);
        EXPECT_EQ(goods->collider->size(), c.size);
        // Half the height puts the lower edge of the box at the goods' position: 150 high gives a
        // centre at 75, and 300 gives 150.
        EXPECT_EQ(goods->collider->center(), Vector3(0.0f, c.size.y / 2.0f, 0.0f));
        EXPECT_EQ(goods->bounds().size(), c.size * GoodsPrefab::kScale);
        // Only the width of the obstacle follows the size; its height and depth are the same for
        // the four rows.
        EXPECT_EQ(goods->obstacle->size(), Vector3(c.size.x, 100.0f, 4.0f));
        // The goods go before the places that hold them, and the frame after that lets the
        // destruction finish before the next case lays its places on the same spots.
        for (GoodsPlace* p : places) p->DestroyGoods(false);
        for (GoodsPlace* p : places) engine::Object::Destroy(p->gameObject());
        Frames(1);
    }
}

TEST_F(GoodsTest, AMoveFromAWallToAFloorGroundsTheGoodsAndPicksAFloorLoop) {
    const auto places = Lay({PlaceType::Wall, PlaceType::Floor, PlaceType::Floor});
    Goods* goods = Put(places[0], kSmall);
    // Created before the move and without a key, so it has no seat and can only be noticed as a
    // creature walking about.
    FakeChara* walker = FakeChara::Make(nullptr);
    EXPECT_EQ(Playing(goods->back), "0_静止_壁");
    EXPECT_EQ(Playing(goods->front), "0_静止_壁");
    EXPECT_FALSE(goods->obstacle->carving());
    EXPECT_EQ(goods->collider->center(), Vector3::zero());
    EXPECT_EQ(goods->center(), goods->position()) << "wall goods hang around their spot";

    ASSERT_TRUE(places[1]->Location(goods));
    EXPECT_EQ(goods->placeId(), 1);
    EXPECT_TRUE(goods->obstacle->carving());
    EXPECT_EQ(goods->collider->center(), Vector3(0.0f, 75.0f, 0.0f));
    EXPECT_GT(goods->center().y, goods->position().y) << "floor goods stand on their spot";
    EXPECT_EQ(goods->center(), goods->collider->bounds().center) << "the middle is the touch box's";
    EXPECT_EQ(Playing(goods->back), "0_静止_床");
    EXPECT_EQ(walker->wanderChecks, 0) << "walkers are checked a frame later";
    Frames(2);
    EXPECT_EQ(walker->wanderChecks, 1);
    // The change from wall to floor must not add a second obstacle; the single one is switched to
    // carving.
    EXPECT_EQ(obstacles, 1);
    EXPECT_TRUE(carving);

    // Another floor place: what plays goes on, even a loop a re-pick would
    // not choose; only a forced re-pick changes it.
    goods->back->ChangeAnim("0_静止_床_b", false);
    ASSERT_TRUE(places[2]->Location(goods));
    EXPECT_EQ(goods->position(), places[2]->position());
    EXPECT_EQ(Playing(goods->back), "0_静止_床_b");
    goods->ChangeAnime(true);
    EXPECT_EQ(Playing(goods->back), "0_静止_床");
}

// Row 1 has a 0.1 s sound and a 10-frame touch variant, so the sound ends first. That leaves a
// span in which only the animation can hold off a second tap.
TEST_F(GoodsTest, ATapPlaysTheSoundAndTheTouchVariantsOnce) {
    const auto places = Lay({PlaceType::Floor});
    Goods* goods = Put(places[0], kSmall);
    goods->OnShortTouch();
    EXPECT_TRUE(goods->touchSoundPlaying());
    EXPECT_EQ(Playing(goods->back), "0_静止_床#touch");
    // The front figure lacks the variant: it keeps looping, its bit clear.
    EXPECT_EQ(Playing(goods->front), "0_静止_床");
    EXPECT_EQ(goods->animeChangeFlags(), GoodsBase::kBackTouchFlag);

    Frames(5);
    EXPECT_FALSE(goods->touchSoundPlaying());
    goods->OnShortTouch();  // mid-animation: ignored, so it is not restarted
    // That makes 13 frames since the first tap. The variant ends after 10, but had the second tap
    // at frame 5 restarted it, it would run to 15 and still be playing here.
    Frames(8);
    EXPECT_EQ(Playing(goods->back), "0_静止_床");
    EXPECT_EQ(goods->animeChangeFlags(), 0);
}

TEST_F(GoodsTest, TapsAreIgnoredWhileTheSceneOrTheGoodsIsBusy) {
    const auto places = Lay({PlaceType::Floor, PlaceType::Floor});
    Goods* goods = Put(places[0], kSmall);
    struct Case {
        const char* what;
        std::function<void()> set;
        std::function<void()> clear;
    };
    const Case cases[] = {
        {"layout mode",
         [] {
             HedgehogScene::layoutStatus =
                 std::make_shared<HedgehogScene::LayoutStatus>(std::make_shared<HedgehogScene::LayoutStateBase>());
             HedgehogScene::layoutStatus->Update();
         },
         [] { HedgehogScene::layoutStatus = nullptr; }},
        {"choosing a creature", [] { GoodsHooks::isCharaSelecting = [] { return true; }; },
         [] { GoodsHooks::isCharaSelecting = nullptr; }},
        {"photo mode", [] { PhotoServices::isPhotoModeOpen = [] { return true; }; }, [] { PhotoServices::Reset(); }},
    };
    // The same goods serves the three cases, so each condition is cleared before the next is set;
    // otherwise an earlier one could be what blocks the tap.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.set();
        goods->OnShortTouch();
        EXPECT_FALSE(goods->touchSoundPlaying());
        EXPECT_EQ(goods->animeChangeFlags(), 0);
        c.clear();
    }

    // The touch sound outlasts the animation and still blocks a tap.
    Goods* loud = Put(places[1], kLongSound);
    loud->OnShortTouch();
    // Twelve frames outlast the 10-frame variant but not the 2 s sound. The two ASSERTs after it
    // make sure of that, since the next tap would prove nothing if the sound were already over.
    Frames(12);
    ASSERT_EQ(loud->animeChangeFlags(), 0);
    ASSERT_TRUE(loud->touchSoundPlaying());
    loud->OnShortTouch();
    EXPECT_EQ(loud->animeChangeFlags(), 0);
    Frames(60);
    EXPECT_FALSE(loud->touchSoundPlaying());
    // With both the animation and the sound over, the same tap works again, so the earlier refusal
    // was temporary.
    loud->OnShortTouch();
    EXPECT_EQ(loud->animeChangeFlags(), GoodsBase::kBackTouchFlag);
}

// The save links creatures to seats: a slot holds a key, and the creature object with that key is
// moved under the goods. Slot 0 leads to seat 1 and slot 1 to seat 2.
TEST_F(GoodsTest, CreaturesOfThePlaySlotsSitOnTheSeats) {
    const auto places = Lay({PlaceType::Floor});
    const auto first = Key(1);
    const auto second = Key(2);
    FakeChara* a = FakeChara::Make(first);
    FakeChara* b = FakeChara::Make(second);
    FakeChara::Make(Key(3));  // not playing here
    // Goods and slots are saved before the goods object is made, so that it finds its creatures
    // when it starts.
    save()->SetPlaceGoods(0, GoodsLists::GetGoodsData(kSmall), false);
    save()->SetPlayingChara(0, 0, first, engine::TimeSpan::FromHours(1.0), false);
    save()->SetPlayingChara(0, 1, second, engine::TimeSpan::FromHours(1.0), false);

    Goods* goods = Put(places[0], kSmall);
    Frames(2);
    EXPECT_FALSE(goods->canMove()) << "creatures play on it";
    const engine::AnimPlayer* root = goods->back->root();
    ASSERT_NE(root, nullptr);
    // The seat number is also the child index in the figure, because the picture takes index 0.
    for (const auto& [chara, seat] : {std::pair{a, 1}, std::pair{b, 2}}) {
        SCOPED_TRACE(seat);
        EXPECT_EQ(chara->transform()->parent(), goods->CharaParent());
        EXPECT_FALSE(chara->facingRight);
        EXPECT_TRUE(chara->playing == "sit" || chara->playing == "グッズ_sleep") << chara->playing;
        EXPECT_EQ(chara->transform()->position(), root->transform()->GetChild(seat)->position());
    }
    // The goods shows the variant of what the last creature plays.
    const std::string last = b->playing == "sit" ? "sit" : "sleep";
    EXPECT_EQ(Playing(goods->back), "1_通常_床#" + last);
    EXPECT_EQ(Playing(goods->front), "1_通常_床#" + last);
    EXPECT_EQ(goods->CharaParent()->lossyScale(), Vector3::one()) << "creatures keep their own size";
}

TEST_F(GoodsTest, RemovingFreesThePlaceAndADestroyedGoodsHasNoPlace) {
    const auto places = Lay({PlaceType::Floor});
    save()->SetPlaceGoods(0, GoodsLists::GetGoodsData(kSmall), false);
    save()->SetPlayingChara(0, 0, Key(1), engine::TimeSpan::FromHours(1.0), false);
    Goods* goods = Put(places[0], kSmall);
    // The reference turns false once the goods is destroyed, so it can be tested later, when the
    // raw pointer must no longer be used.
    const engine::Ref<Goods> held(goods);
    goods->Remove();
    // The save is cleared at once, goods and slots alike, while the object itself is only checked
    // a frame later.
    EXPECT_EQ(save()->GetPlaceGoods(0), -1);
    for (const auto& slot : save()->GetPlayingCharas(0)) EXPECT_EQ(slot, nullptr);
    Frames(1);
    EXPECT_FALSE(held);
    EXPECT_TRUE(places[0]->isEmpty());
}

}  // namespace
}  // namespace LocalApplication::goodstest

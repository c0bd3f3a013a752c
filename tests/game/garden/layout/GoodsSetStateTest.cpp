/*
 * Drives the goods screen over a garden of four floor places and checks what ends up in the save,
 * on the places and on the goods themselves. A test usually puts goods down through their place,
 * opens the screen, then presses, moves and releases at points projected from the objects. Some
 * tests call the state or its static functions without opening a window. The layout status and the
 * places read for the tabs are static, so they have to be cleared between tests or cases. Several
 * effects are checked right after the touch and others only a frame later, so the position of each
 * Frame call matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/SortingGroup.h"
#include "engine/ui/Text.h"
#include "game/core/PrefabId.h"
#include "game/core/UtilScene.h"
#include "game/data/master/EventGoodsOds.h"
#include "game/data/master/GoodsLists.h"
#include "game/garden/goods/GoodsContentPrefab.h"
#include "game/garden/goods/GoodsPlace.h"
#include "game/garden/goods/GoodsPlacePrefab.h"
#include "game/garden/goods/PlaceMarker.h"
#include "game/garden/goods/PlaceMarkerPrefab.h"
#include "game/garden/layout/GoodsSetState.h"
#include "game/garden/scenery/GardenBackground.h"
#include "game/ui/builders/PressButton.h"
#include "game/data/save/CharaHashCore.h"
#include "game/menu/dialogs/AppUtilTutorial.h"
#include "game/ui/windows/PanelBuilder.h"
#include "game/garden/stage/StageWorld.h"
#include "FakeGoods.h"

namespace LocalApplication::goods_screen_test {
namespace {

using engine::Vector2;
using engine::Vector3;

// The goods screen as the scene base runs it, counting its wheel refreshes.
class CountingGoodsState : public GoodsSetState {
public:
    // Points to the fixture's counter, which outlives the state; null leaves the calls uncounted.
    // The override does not call the base, so the wheel's texts are not refreshed in these tests.
    int* percentChecks = nullptr;
    void CheckPercentText() override {
        if (percentChecks) ++*percentChecks;
    }
};

// A creature standing in the garden that only answers whether it plays and
// counts the recalls.
class StandingChara : public engine::Behaviour, public INormalChara {
public:
    std::shared_ptr<Save::CharaHash> hash = Save::CharaHash::GetNextId({});
    int recalled = 0;
    std::shared_ptr<Save::CharaHash> charaHash() const override { return hash; }
    engine::Bounds rendererBounds() const override { return {}; }
    void InitWandering(std::shared_ptr<Save::CharaHash>, Vector3) override {}
    void OrganizePosition(bool) override {}
    void CreateDetail() override {}
    IField* field() const override { return nullptr; }
    int fieldId() const override { return -1; }
    bool NoPlant() const override { return false; }
    void ReturnToField() override { ++recalled; }
    void CheckWanderingPos() override {}
};

// The first listed row that passes the filter, or null when none does. Put reports a null row as a
// failure instead of using it.
const IGoodsOds* Row(const std::function<bool(const IGoodsOds&)>& pred) {
    const auto rows = GoodsLists::GetGoodsDataList(pred, false);
    return rows.empty() ? nullptr : rows.front();
}
bool IsEvent(const IGoodsOds& row) { return dynamic_cast<const EventGoodsOds*>(&row) != nullptr; }
// One size entry and the floor among its locations, so that each of the fixture's floor places can
// take it. A row that allows other places as well passes too, unlike the exact comparisons in the
// wall tab test.
const IGoodsOds* SmallFloorRow() {
    return Row([](const IGoodsOds& r) {
        return !IsEvent(r) && r.Type() == GoodsType::Default && r.Size().size() == 1 &&
               HasLocation(r.Location(), GoodsLocation::GardenFloor);
    });
}
// Asks for the event type as well as the id, so an ordinary row with the same number is not taken
// by mistake.
const IGoodsOds* EventRow(int id) {
    return Row([id](const IGoodsOds& r) { return IsEvent(r) && r.Id() == id; });
}

class GoodsSetStateTest : public stage_test::StageWorld {
protected:
    void SetUp() override {
        StageWorld::SetUp();
        // The tutorials count as seen from the start, so that none opens over the screen and
        // catches the touches. The event tutorial test clears its flag again.
        FinishTutorial();
        Save()->SetProgressFlag(GoodsSetState::GoodsTutorialFlag, true, false);
        Save()->SetProgressFlag(GoodsSetState::MarshmallowTutorialFlag, true, false);
        GoodsPlacePrefab::Register();
        PlaceMarkerPrefab::Register();
        GoodsContentPrefab::Register();
        // All three names build the same LayoutGoods, so whichever of these prefabs a row needs,
        // Put can cast what stands on the place.
        for (const char* name : {PrefabId::Goods, PrefabId::Planter, PrefabId::EventGoods}) {
            engine::TemplateRegistry::Register(name, &LayoutGoods::Make);
        }
        stage = BuildStage();
        places = engine::GameObject::Create("Places")->transform();
        // Far back, so that the goods stand well above the window.
        for (int i = 0; i < 4; ++i) {
            // The places stand at x = -3, -1, 1 and 3. The first three name the next index as
            // their right neighbour, and the last passes -1 for none.
            AddPlace({-3.0f + 2.0f * static_cast<float>(i), 0.0f, 6.0f}, PlaceType::Floor, i < 3 ? i + 1 : -1);
        }
        Frame();
    }
    // Layout mode ends before the stage goes. The status is static, so a test that stops early
    // with the screen open would otherwise hand it on to the next one.
    void TearDown() override {
        HedgehogScene::EndLayoutMode();
        StageWorld::TearDown();
    }

    GoodsPlace* AddPlace(Vector3 at, std::uint8_t kind, int right = -1) {
        engine::GameObject* go = Util::Instantiate(PrefabId::GoodsPlace, places);
        auto* place = go->GetComponent<GoodsPlace>();
        GoodsPlaceData data;
        data.position = at;
        data.placeType.value = kind;
        data.canPlacePlanter = true;
        data.rightIndex = right;
        place->ChangePlaceData(data);
        // Outside a drag the touches go to the goods.
        place->collider->SetEnabled(false);
        return place;
    }
    // Takes the index in order of creation. The tests read the save's place records with the same
    // number, so places must not be reordered under their parent.
    GoodsPlace* PlaceAt(int id) { return places->GetChild(id)->gameObject()->GetComponent<GoodsPlace>(); }
    // The row owned and put on the place; its goods object.
    LayoutGoods* Put(int placeId, const IGoodsOds* row) {
        EXPECT_NE(row, nullptr);
        if (!row) return nullptr;
        // Each call adds one to the owned count, so several goods of the same row can stand in the
        // garden at once.
        Save()->AddItem(row->ItemId(), 1, false);
        EXPECT_TRUE(PlaceAt(placeId)->Location(row));
        return dynamic_cast<LayoutGoods*>(PlaceAt(placeId)->goods());
    }
    // Opens the goods screen and steps into it.
    CountingGoodsState* Open() {
        // Puts the state into a new status by hand and lets one frame run it. The caller gets a
        // plain pointer that it does not own, good only while the status keeps the state.
        auto state = std::make_shared<CountingGoodsState>();
        state->percentChecks = &percentChecks;
        HedgehogScene::layoutStatus = std::make_shared<HedgehogScene::LayoutStatus>(state);
        Frame();
        // The window's height as the window builds it without an inset.
        HedgehogScene::LayoutStateBase::windowTop = 530.0f;
        return state.get();
    }
    // A point low on the screen, over the layout window.
    static Vector2 OverWindow() { return {187.0f, 100.0f}; }
    static std::vector<PlaceMarker*> Markers() { return engine::Object::FindObjectsOfType<PlaceMarker>(); }
    static bool StripShown() { return engine::GameObject::Find("kaisyuu") != nullptr; }

    stage_test::TestStage* stage = nullptr;
    engine::Transform* places = nullptr;
    int percentChecks = 0;
};

TEST_F(GoodsSetStateTest, TheCounterShowsTheCreatureRoomOfTheGardensPlanters) {
    // The argument stands before the slash and the garden's limit after it: 2 before the expansion
    // and 5 after, so an argument of 3 reads 3/5 in the expanded garden.
    EXPECT_EQ(GoodsSetState::CounterText(0), "        ×    0/2");
    Save()->SetProgressFlag(SaveDataManager::ProgressId::ExpandGarden, true, false);
    EXPECT_EQ(GoodsSetState::CounterText(3), "        ×    3/5");
    // Back to the small garden, so the counter built by Open has to show the limit 2 again.
    Save()->SetProgressFlag(SaveDataManager::ProgressId::ExpandGarden, false, false);

    Open();
    const engine::GameObject* frame = engine::GameObject::Find("GoodsCount");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetComponentInChildren<engine::Text>()->text(), "        ×    0/2");
}

TEST_F(GoodsSetStateTest, TheWallTabHoldsOnlyGoodsForThePlaceKindsTheLayoutHas) {
    struct Case {
        const char* name;
        bool expanded;
        int background;
        bool wallGoods, tableGoods;
    };
    const Case cases[] = {
        {"the small garden has walls, no table", false, 0, true, false},
        {"a garden with a table and no wall", true, 3, false, true},
        {"a garden with walls and no table", true, 7, true, false},
    };
    // Exact comparisons, so each row fits one kind of place. A row that also allowed a second kind
    // could pass IsWall because of that one and prove nothing.
    const IGoodsOds* wallOnly = Row([](const IGoodsOds& r) { return r.Location() == GoodsLocation::GardenWall; });
    const IGoodsOds* tableOnly = Row([](const IGoodsOds& r) { return r.Location() == GoodsLocation::GardenTable; });
    const IGoodsOds* floorOnly = Row([](const IGoodsOds& r) { return r.Location() == GoodsLocation::GardenFloor; });
    ASSERT_TRUE(wallOnly && tableOnly && floorOnly);
    Save()->AddItem(wallOnly->ItemId(), 1, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Save()->SetProgressFlag(SaveDataManager::ProgressId::ExpandGarden, c.expanded, false);
        Save()->SetBackground(c.background, false);
        // Called once the save holds the case's background and before the first question, so that
        // nothing left from the previous case's background answers for it.
        GardenBackground::RemoveBackgroundItem();
        EXPECT_EQ(GoodsSetState::GoodsFunc::IsWall(wallOnly), c.wallGoods);
        EXPECT_EQ(GoodsSetState::GoodsFunc::IsWall(tableOnly), c.tableGoods);
        EXPECT_FALSE(GoodsSetState::GoodsFunc::IsWall(floorOnly));
        GoodsSetState state;
        // Entry 2 is the wall tab. With background 3 its list is empty although table goods would
        // be accepted there, because the save owns only the wall goods.
        state.func = GoodsSetState::GoodsFunc::goodsFuncs()[2].func();
        EXPECT_EQ(state.GetSortedList().empty(), !c.wallGoods) << "only a wall goods is owned";
        ASSERT_NE(GoodsSetState::GoodsFunc::places(), nullptr);
        // The places stay in a static until EndState. Without this call the next case would be
        // judged by this case's layout.
        GoodsSetState::GoodsFunc::EndState();
        EXPECT_EQ(GoodsSetState::GoodsFunc::places(), nullptr) << "a new visit reads the layout again";
    }
}

TEST_F(GoodsSetStateTest, GoodsDraggedOntoTheWindowArePutAwayAndTheWheelCountsAFrameLater) {
    LayoutGoods* goods = Put(1, SmallFloorRow());
    ASSERT_NE(goods, nullptr);
    // A Ref turns false when its object is destroyed. The plain goods pointer cannot tell that and
    // must not be used after the release.
    const engine::Ref<engine::GameObject> object = goods->gameObject();
    Open();
    // Projected after Open, since opening the screen may change the camera's view and a point
    // taken earlier could then miss the goods.
    const Vector2 from = OnScreen(goods->gameObject());
    ASSERT_GT(from.y, 300.0f) << "the goods stands above the window";

    pointers->Down(from);
    Frame();
    EXPECT_TRUE(goods->moving);
    // Raised for the drag from the 7 that LayoutGoods::Make gives it. The drop test checks that 7
    // comes back.
    EXPECT_EQ(goods->GetComponent<engine::SortingGroup>()->sortingOrder(), 32767);
    EXPECT_FALSE(Markers().empty()) << "the free floor places take it";
    EXPECT_TRUE(StripShown());

    pointers->Move(OverWindow());
    EXPECT_FALSE(object->activeSelf()) << "hidden over the window";
    // No Frame stands between the release and the next two checks: the object must be gone and the
    // place's record back at -1 by the time Up returns. The wheel's refresh is due one frame
    // later, so the count is taken before that frame.
    pointers->Up(OverWindow());
    EXPECT_FALSE(object) << "removed";
    EXPECT_EQ(Save()->GetPlaceGoods(1), -1);
    const int before = percentChecks;
    Frame();
    EXPECT_EQ(percentChecks, before + 1);
    EXPECT_TRUE(Markers().empty());
    EXPECT_FALSE(StripShown());
}

TEST_F(GoodsSetStateTest, PuttingFoodAwayGivesBackItsDay) {
    struct Case {
        const char* name;
        int row;
        bool marshmallowAfter, cakeAfter;
    };
    const Case cases[] = {
        {"the marshmallow", 1, false, true},
        {"another wide treat counts as cake", 2, true, false},
        {"a small treat is no food", 3, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const IGoodsOds* row = EventRow(c.row);
        ASSERT_NE(row, nullptr);
        // Both flags are set anew, because an earlier case may have cleared one. Row 1 must then
        // clear the marshmallow flag alone, row 2 the cake flag alone, and row 3 neither.
        Save()->SetMarshMallowFlag(true, false);
        Save()->SetCakeMlag(true, false);
        ASSERT_NE(Put(0, row), nullptr);
        // A state that was never entered is enough, as PutAwayAll works on the goods in the garden
        // and needs no window.
        GoodsSetState state;
        state.PutAwayAll();
        EXPECT_EQ(Save()->IsSettedMarshmallow(), c.marshmallowAfter);
        EXPECT_EQ(Save()->IsSettedCakeMFlag(), c.cakeAfter);
        Frame();
    }
}

TEST_F(GoodsSetStateTest, ADropMovesTheGoodsOnlyWhereThePlaceTakesIt) {
    // A wall place is marked for a floor goods too, as one that refuses it.
    GoodsPlace* wall = AddPlace({3.0f, 0.0f, 4.0f}, PlaceType::Wall);
    struct Case {
        const char* name;
        GoodsPlace* target;
        bool moves;
    };
    // The refusal runs first, while the goods still stands on place 0. After the accepted drop
    // that place is empty, and neither the start position nor the record checked for the refusal
    // would hold.
    const Case cases[] = {{"the wall place refuses", wall, false}, {"a free floor place takes it", PlaceAt(3), true}};
    LayoutGoods* goods = Put(0, SmallFloorRow());
    ASSERT_NE(goods, nullptr);
    const int goodsId = goods->goodsData()->GoodsId();
    const Vector3 start = goods->position();
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read before the press, because a drag may switch the places' colliders and has to leave
        // them as it found them.
        const bool placeCollider = c.target->collider->enabled();
        pointers->Down(OnScreen(goods->gameObject()));
        Frame();
        ASSERT_TRUE(goods->moving);
        EXPECT_NE(Markers().size(), 0u);
        const Vector2 target = OnScreen(c.target->gameObject());
        ASSERT_GT(target.y, 300.0f);
        pointers->Move(target);
        pointers->Idle();
        pointers->Up(target);

        EXPECT_EQ(goods->removed, 0);
        // An empty place reads -1. After the refusal place 0 still holds the goods id and the wall
        // place reads -1; after the accepted drop place 0 reads -1 and place 3 holds the id.
        EXPECT_EQ(Save()->GetPlaceGoods(0), c.moves ? -1 : goodsId);
        EXPECT_EQ(Save()->GetPlaceGoods(c.target->placeId()), c.moves ? goodsId : -1);
        if (c.moves) {
            EXPECT_NEAR((goods->position() - c.target->GetPosition(GoodsSize{})).magnitude(), 0.0f, 1e-4f);
        } else {
            EXPECT_NEAR((goods->position() - start).magnitude(), 0.0f, 1e-4f) << "back where it started";
        }
        EXPECT_FALSE(goods->moving);
        EXPECT_TRUE(goods->colliderEnabled());
        EXPECT_EQ(goods->GetComponent<engine::SortingGroup>()->sortingOrder(), 7);
        EXPECT_EQ(c.target->collider->enabled(), placeCollider) << "place colliders as they were";
        Frame();
        EXPECT_TRUE(Markers().empty());
    }
}

TEST_F(GoodsSetStateTest, ATouchOnOccupiedGoodsExplainsItselfUnlessTheyAreEventGoods) {
    struct Case {
        const char* name;
        const IGoodsOds* row;
        bool explains;
    };
    const Case cases[] = {{"a creature on ordinary goods", SmallFloorRow(), true},
                          {"visitors on event goods", EventRow(3), false}};
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayoutGoods* goods = Put(0, c.row);
        ASSERT_NE(goods, nullptr);
        // Takes the part of the creature or the visitors: canMove returns this field, so the goods
        // counts as occupied with nobody on it.
        goods->movable = false;
        pointers->Tap(OnScreen(goods->gameObject()));
        EXPECT_FALSE(goods->moving);
        EXPECT_EQ(PanelBuilder::NewestPanel() != nullptr, c.explains);
        while (PanelBuilder::CloseNewestPanel()) Frame();
        // Remove also takes the record out of the save, which leaves place 0 free for the next
        // case's goods.
        goods->Remove();
        Frame();
    }
}

TEST_F(GoodsSetStateTest, PuttingAllAwayLeavesTheGoodsACreaturePlaysOn) {
    LayoutGoods* played = Put(0, SmallFloorRow());
    LayoutGoods* free1 = Put(1, SmallFloorRow());
    LayoutGoods* free2 = Put(2, SmallFloorRow());
    ASSERT_TRUE(played && free1 && free2);
    played->movable = false;
    CountingGoodsState* state = Open();

    state->PutAwayAll();
    EXPECT_EQ(played->removed, 0);
    // Read before the next Frame, since the two goods were destroyed by Remove and their pointers
    // may not last beyond it. The sum is 2 when each was removed once.
    EXPECT_EQ(free1->removed + free2->removed, 2);
    const int before = percentChecks;
    Frame();
    EXPECT_EQ(percentChecks, before + 1) << "the wheel again once the goods are gone";
    ASSERT_EQ(GoodsSetState::GetGoodsList(false).size(), 0u) << "what stays cannot move";
    EXPECT_EQ(PlaceAt(0)->goods(), played);
}

TEST_F(GoodsSetStateTest, TheEventTutorialAloneOnceEventGoodsAreOwnedAfterTheGoodsTutorial) {
    // Undoes the fixture's setting for this one flag. The goods tutorial stays finished, so the
    // event tutorial is the only one of the two left to show.
    Save()->SetProgressFlag(GoodsSetState::MarshmallowTutorialFlag, false, false);
    GoodsSetState state;
    engine::Task<void> none = state.CheckTutorialsAsync();
    EXPECT_FALSE(AppUtil::IsShowingTutorialDialog()) << "no event goods owned yet";

    Save()->AddItem(EventRow(1)->ItemId(), 1, false);
    // The task is kept because it stays open across the pages and its status is checked at the
    // end.
    engine::Task<void> task = state.CheckTutorialsAsync();
    Frame();
    EXPECT_TRUE(AppUtil::IsShowingTutorialDialog());
    EXPECT_FALSE(Save()->IsProgressFlag(GoodsSetState::MarshmallowTutorialFlag)) << "not before the last page";
    // Three pages, each closed by its check button.
    for (int page = 0; page < 3 && AppUtil::IsShowingTutorialDialog(); ++page) {
        // Looked up anew for each page, since closing a page may take its button with it. If none
        // is found the test stops here and does not tap a null button.
        PressButton* check = nullptr;
        for (PressButton* b : engine::Object::FindObjectsOfType<PressButton>()) {
            if (b->image() && b->image()->sprite() && b->image()->sprite()->name() == "check") check = b;
        }
        ASSERT_NE(check, nullptr);
        pointers->Tap(ScreenCenter(check->gameObject()));
        Frame();
    }
    // Three closed pages have to be enough. The loop's limit keeps a dialog that stays open from
    // hanging the test, and the unfinished task then fails here.
    EXPECT_EQ(task.Status(), engine::TaskStatus::Succeeded);
    EXPECT_TRUE(Save()->IsProgressFlag(GoodsSetState::MarshmallowTutorialFlag));
}

TEST_F(GoodsSetStateTest, RecallSendsBackOnlyCreaturesInPlaySlots) {
    const auto chara = [](const char* name) {
        auto* c = engine::GameObject::Create(name)->AddComponent<StandingChara>();
        c->gameObject()->SetTag("Character");
        return c;
    };
    StandingChara* idle = chara("Idle");
    GoodsSetState::Recall();
    EXPECT_EQ(idle->recalled, 0) << "nobody plays: nothing happens";

    StandingChara* playing = chara("Playing");
    // Asks for a hash again with the idle creature's in the list. Both defaults came from an empty
    // list, and the save must be able to tell the two creatures apart.
    playing->hash = Save::CharaHash::GetNextId({idle->hash});
    ASSERT_NE(Put(0, SmallFloorRow()), nullptr);
    // Slot 0 of place 0 for one hour, long enough that the play is still running when Recall
    // looks.
    Save()->SetPlayingChara(0, 0, playing->hash, engine::TimeSpan::FromHours(1), false);
    ASSERT_TRUE(Save()->IsPlaying(playing->hash));
    GoodsSetState::Recall();
    EXPECT_EQ(playing->recalled, 1);
    EXPECT_EQ(idle->recalled, 0);
}

TEST_F(GoodsSetStateTest, LayoutModeEndingMidDragPutsTheGoodsBack) {
    LayoutGoods* goods = Put(0, SmallFloorRow());
    ASSERT_NE(goods, nullptr);
    const Vector3 start = goods->position();
    std::vector<bool> colliders;
    for (int i = 0; i < 4; ++i) colliders.push_back(PlaceAt(i)->collider->enabled());
    Open();
    pointers->Down(OnScreen(goods->gameObject()));
    Frame();
    // Place 3 is free and would accept the goods, so its return to the start can only come from
    // the end of layout mode and not from a refusal.
    pointers->Move(OnScreen(PlaceAt(3)->gameObject()));
    ASSERT_TRUE(goods->moving);
    ASSERT_FALSE(Markers().empty());

    // The pointer is still down here. Whatever a release would have put back, such as the
    // position, the sorting order and the colliders, has to be restored by the end of layout mode
    // itself.
    HedgehogScene::EndLayoutMode();
    Frame();
    EXPECT_TRUE(Markers().empty());
    EXPECT_FALSE(StripShown());
    EXPECT_FALSE(goods->moving);
    EXPECT_TRUE(goods->colliderEnabled());
    EXPECT_NEAR((goods->position() - start).magnitude(), 0.0f, 1e-4f);
    EXPECT_EQ(goods->GetComponent<engine::SortingGroup>()->sortingOrder(), 7);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(PlaceAt(i)->collider->enabled(), colliders[static_cast<std::size_t>(i)]);

    pointers->Up(OnScreen(PlaceAt(3)->gameObject()));
    EXPECT_EQ(Save()->GetPlaceGoods(0), goods->goodsData()->GoodsId()) << "the release after the end moves nothing";
    EXPECT_EQ(Save()->GetPlaceGoods(3), -1);
}

}  // namespace
}  // namespace LocalApplication::goods_screen_test

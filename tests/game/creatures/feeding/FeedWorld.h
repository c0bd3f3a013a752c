#pragma once
// The room world with an own creature of a chosen hole layout in room 0,
// its feed box made as the running game makes it, and every meal the box
// hands over recorded instead of grown.
#include <memory>
#include <vector>

#include "engine/async/FrameWaits.h"
#include "engine/core/GameObject.h"
#include "game/creatures/feeding/FeedBox.h"
#include "game/creatures/feeding/FeedBoxPrefab.h"
#include "game/creatures/feeding/FeedDish.h"
#include "game/creatures/feeding/FeedingInstall.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/master/SeedOds.h"
#include "game/data/save/GrowthData.h"
#include "game/data/save/GrowthDataCore.h"
#include "game/data/save/HolePositions.h"
#include "game/garden/room/RoomSceneWorld.h"

namespace LocalApplication::feedtest {

using roomtest::FakeNormalChara;

struct Meal {
    const IFeedOds* feed;
    const FlowerVariationOds* second;
    int frame;
};

class FeedWorld : public roomtest::RoomSceneWorld {
protected:
    void SetUp() override {
        RoomSceneWorld::SetUp();
        engine::TemplateRegistry::Register(PrefabId::NormalChara, [](engine::Transform* parent) {
            engine::GameObject* go = engine::GameObject::Create(PrefabId::NormalChara, parent);
            go->SetTag("Character");
            go->AddComponent<FakeNormalChara>();
            return go;
        });
        FeedingInstall::Install();
        // The frame a meal comes in, counted as the frames that have run.
        FeedBox::feedChara = [this](engine::GameObject*, const IFeedOds* feed, const FlowerVariationOds* second) {
            meals.push_back({feed, second, frame + 1});
        };
    }
    void TearDown() override {
        FeedBox::feedChara = [](engine::GameObject*, const IFeedOds*, const FlowerVariationOds*) {};
        IFeedBox::Reset();
        FeedDish::ResetStatics();
        RoomSceneWorld::TearDown();
    }

    // Room 0, freshly loaded, with an own creature of that hole layout; its
    // box, active and past its look for the creature. Null when the room did
    // not come.
    FeedBox* OpenFeedRoom(int holesLayout = 0) {
        // A room already on show would not load again.
        if (Active() == StagioScene::Room && !OpenRoom(1)) return nullptr;
        // One creature a test: the save has room for only a few.
        if (!key || keyLayout != holesLayout) key = Save().EntryChara(0, holesLayout, true);
        keyLayout = holesLayout;
        Save().SetRoomChara(0, key, true);
        RoomScene* scene = OpenRoom(0);
        if (!scene || !scene->feedBox) return nullptr;
        FeedBox* box = scene->feedBox->GetComponent<FeedBox>();
        if (!box || !box->isActiveAndEnabled()) return nullptr;
        Frame();
        return box;
    }
    // Takes holes of the creature with a growing flower each.
    void TakeHoles(const std::vector<int>& holes) {
        for (int hole : holes)
            Save().SetCharaFlower(key, hole, Save::GrowthData::Create(1, engine::DateTime(2023, 12, 21, 3, 0, 0,
                                                                                         engine::DateTimeKind::Utc),
                                                                      1001),
                                  true);
    }
    // The room's dishes.
    static void Dishes(const std::vector<int>& ids) {
        Save().UpgradePlaceDish(static_cast<int>(ids.size()), true);
        Save().RemoveRoomAllFeed(0, true);
        for (int id : ids) Save().AddRoomFeed(0, id, true);
    }
    static std::vector<int> RoomDishes() { return Save().GetRoomFeeds(0); }

    // The first colour of the nth kind of that size.
    static const FlowerVariationOds* Flower(int size, int nth = 0) {
        for (const auto& row : FlowerVariationOds::Table()) {
            if (row.Size() != size) continue;
            if (FlowerVariationOds::GetFirstData(row.FlowerId()) != &row) continue;
            if (nth-- == 0) return &row;
        }
        return nullptr;
    }
    static const SeedOds* Seed(int id) { return SeedOds::GetData(id); }
    static const SeedOds* FreeSeed() { return Seed(0); }

    // Runs the action inside a frame, as the running game would.
    void InFrame(std::function<void()> action) {
        auto run = [](std::function<void()> act) -> engine::Task<void> {
            co_await engine::Yield(engine::FramePhase::Update);
            act();
        };
        run(std::move(action)).Forget();
        Frame();
    }

    std::shared_ptr<Save::CharaHash> key;
    int keyLayout = -1;
    std::vector<Meal> meals;
};

}  // namespace LocalApplication::feedtest

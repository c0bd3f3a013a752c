// One frame of the goods screen while placed goods are dragged over an
// expanded garden of 30 goods places: the ray cast of the finger onto the
// drag plane, the touch dispatch onto the places, the marker highlight
// moving from place to place, and the rest of the garden's frame. Beside it
// the same frame with the finger held on the screen and nothing dragged, so
// the drag's own share shows. Headless on the software screen with the
// app's own services.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "GardenScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/platform/RawInput.h"
#include "engine/render/Camera.h"
#include "game/core/PrefabId.h"
#include "game/core/UtilScene.h"
#include "game/data/master/GoodsLists.h"
#include "game/data/master/IGoodsOds.h"
#include "game/garden/goods/GoodsPlace.h"
#include "game/garden/goods/PlaceMarker.h"
#include "game/garden/layout/GoodsSetState.h"
#include "game/garden/scenery/GardenBackground.h"
#include "game/garden/stage/HedgehogScene.h"
#include "game/ui/windows/PanelBuilder.h"

namespace {

using namespace LocalApplication;

constexpr int kPlaces = 30;
constexpr int kScreenWidth = 450;
constexpr int kScreenHeight = 800;

const IGoodsOds* SmallFloorGoods() {
    for (const IGoodsOds* row : GoodsLists::GetGoodsDataList(false)) {
        if (row->Type() == GoodsType::Default && row->Size().size() == 1 &&
            HasLocation(row->Location(), GoodsLocation::GardenFloor))
            return row;
    }
    return nullptr;
}

void PlaceOneGoods(SaveDataManager& save) {
    const IGoodsOds* row = SmallFloorGoods();
    if (!row) return;
    save.SetProgressFlag(GoodsSetState::GoodsTutorialFlag, true, false);
    save.SetProgressFlag(GoodsSetState::MarshmallowTutorialFlag, true, false);
    save.AddItem(row->ItemId(), 1, false);
    save.SetPlaceGoods(0, row, false);
}

// Floor places added behind the layout's own until the garden has 30.
void FillPlaces() {
    engine::GameObject* bg = engine::GameObject::FindWithTag(GardenBackground::kTag);
    auto* background = bg ? bg->GetComponentInChildren<GardenBackground>() : nullptr;
    if (!background || !background->placeParent) return;
    int added = 0;
    while (bench::GardenScreen::PlaceCount() < static_cast<std::size_t>(kPlaces)) {
        engine::GameObject* go = Util::Instantiate(PrefabId::GoodsPlace, background->placeParent.get());
        auto* place = go ? go->GetComponent<GoodsPlace>() : nullptr;
        if (!place) return;
        GoodsPlaceData data;
        data.position = {-8.0f + 1.5f * static_cast<float>(added % 11), 0.0f, 1.0f + static_cast<float>(added / 11)};
        data.placeType.value = PlaceType::Floor;
        data.canPlacePlanter = true;
        place->ChangePlaceData(data);
        ++added;
    }
}

engine::Vector2 OnScreen(engine::Vector3 world) {
    const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(world);
    return {p.x, p.y};
}

void Finger(engine::RawInput::PointerEventType type, engine::Vector2 at) {
    engine::RawInput::Frame frame;
    frame.screenWidth = kScreenWidth;
    frame.screenHeight = kScreenHeight;
    frame.events.push_back({type, 0, at.x, at.y});
    if (type != engine::RawInput::PointerEventType::Up) frame.pointers.push_back({0, at.x, at.y});
    engine::RawInput::Set(frame);
}

// The garden on the goods screen with its 30 places and one goods on
// place 0.
class GoodsScreen {
public:
    GoodsScreen() : garden_(&PlaceOneGoods) {
        // The day's login card and whatever follows it.
        for (int i = 0; i < 10; ++i) {
            engine::GameObject* card = engine::GameObject::Find("LoginBonusPanel");
            if (!card && !PanelBuilder::CloseNewestPanel()) break;
            if (card) engine::Object::Destroy(card);
            bench::GardenScreen::RunFrames(15);
        }
        FillPlaces();
        HedgehogScene::layoutStatus =
            std::make_shared<HedgehogScene::LayoutStatus>(std::make_shared<GoodsSetState>());
        bench::GardenScreen::RunFrames(10);
        for (GoodsPlace* place : engine::Object::FindObjectsOfType<GoodsPlace>()) {
            if (place->placeId() == 0) goods_ = place->goods();
            stops_.push_back(OnScreen(place->GetPosition(GoodsSize{})));
        }
    }
    ~GoodsScreen() {
        engine::RawInput::Set({});
        HedgehogScene::EndLayoutMode();
    }

    IGoods* goods() const { return goods_; }
    const std::vector<engine::Vector2>& stops() const { return stops_; }

private:
    bench::GardenScreen garden_;
    IGoods* goods_ = nullptr;
    std::vector<engine::Vector2> stops_;
};

// The finger walks from place to place, one a frame, carrying the goods.
void BM_GoodsDragFrame(benchmark::State& state) {
    GoodsScreen screen;
    if (!screen.goods() || screen.stops().empty()) {
        state.SkipWithError("no goods on place 0");
        return;
    }
    Finger(engine::RawInput::PointerEventType::Down, OnScreen(screen.goods()->center()));
    bench::GardenScreen::RunFrames(1);
    if (engine::Object::FindObjectsOfType<PlaceMarker>().empty()) {
        state.SkipWithError("the drag did not start");
        return;
    }
    std::size_t next = 0;
    for (auto _ : state) {
        Finger(engine::RawInput::PointerEventType::Move, screen.stops()[next]);
        next = (next + 1) % screen.stops().size();
        engine::PlayerLoop::RunFrame(bench::GardenScreen::kFrame);
    }
    state.counters["markers"] = static_cast<double>(engine::Object::FindObjectsOfType<PlaceMarker>().size());
    state.counters["places"] = static_cast<double>(bench::GardenScreen::PlaceCount());
    Finger(engine::RawInput::PointerEventType::Up, screen.stops()[next]);
    bench::GardenScreen::RunFrames(2);
}
BENCHMARK(BM_GoodsDragFrame)->Unit(benchmark::kMillisecond);

// The same walk with nothing carried: the finger went down on empty sky.
void BM_GoodsScreenHeldFrame(benchmark::State& state) {
    GoodsScreen screen;
    if (screen.stops().empty()) {
        state.SkipWithError("no places");
        return;
    }
    Finger(engine::RawInput::PointerEventType::Down, {kScreenWidth / 2.0f, kScreenHeight - 60.0f});
    bench::GardenScreen::RunFrames(1);
    std::size_t next = 0;
    for (auto _ : state) {
        Finger(engine::RawInput::PointerEventType::Move, screen.stops()[next]);
        next = (next + 1) % screen.stops().size();
        engine::PlayerLoop::RunFrame(bench::GardenScreen::kFrame);
    }
    Finger(engine::RawInput::PointerEventType::Up, screen.stops()[next]);
    bench::GardenScreen::RunFrames(2);
}
BENCHMARK(BM_GoodsScreenHeldFrame)->Unit(benchmark::kMillisecond);

}  // namespace

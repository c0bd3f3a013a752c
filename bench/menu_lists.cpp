// The held-item lists of the menu's screens, with 500 flower variations
// held (the content's own, and generated ones up to 500, each held 3 times):
// building the shop's sell tab, opening the scene "Item" on its flower tab,
// the sell tab's refresh after a sale, one frame while the sell grid
// scrolls, and the main menu opened in the garden with every row new.
// Headless on the software screen with the app's own services; times are
// per build, per refresh, per frame and per opening.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GardenScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "game/core/scenes/StagioScene.h"
#include "game/core/UtilScene.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/master/MasterAssetSource.h"
#include "game/data/master/SeedOds.h"
#include "game/garden/services/MenuServices.h"
#include "game/menu/MenuButton.h"
#include "game/menu/items/ItemContent.h"
#include "game/menu/items/ItemScene.h"
#include "game/menu/shop/SellListActivator.h"
#include "game/menu/shop/ShopScene.h"
#include "game/ui/builders/UIBuilder.h"
#include "game/menu/shop/SellContent.h"
#include "game/ui/lists/HeavyListBuilder.h"
#include "game/ui/lists/ScrollController.h"
#include "tools/gamedata/GameDataCompiler.h"

namespace {

using namespace LocalApplication;

constexpr int kVariations = 500;
constexpr int kHeld = 3;

// The content's tables with generated variations of the ordinary kinds
// added up to kVariations, compiled in memory and served in place of the
// bundle's "data" asset.
void ServeManyVariations() {
    std::vector<std::string> errors;
    nlohmann::json sources = GameDataCompiler::ReadSources(POMELIN_GAMEDATA_SOURCES, errors);
    nlohmann::json& variations = sources["variation"];
    const nlohmann::json originals = variations;
    int nextId = 0;
    for (const auto& row : originals) nextId = std::max(nextId, row["id"].get<int>() + 1);
    for (std::size_t i = 0; variations.size() < static_cast<std::size_t>(kVariations); ++i) {
        nlohmann::json row = originals[i % originals.size()];
        row["id"] = nextId++;
        variations.push_back(std::move(row));
    }
    auto assets = GameDataCompiler::Compile(sources, errors, false);
    if (!assets) return;
    auto data = std::make_shared<std::vector<std::uint8_t>>(std::move(assets->data));
    MasterAssetSource::Source fallback = MasterAssetSource::FolderSource(MasterAssetSource::DefaultFolder());
    MasterAssetSource::SetAssetSource([data, fallback](std::string_view name) -> std::optional<std::vector<std::uint8_t>> {
        if (name == "data") return *data;
        return fallback(name);
    });
}

void HoldEveryVariation(SaveDataManager& save) {
    ServeManyVariations();
    for (const FlowerVariationOds* flower : FlowerVariationOds::GetDataList()) save.AddItem(flower, kHeld, false);
    save.SetProgressFlag(SaveDataManager::ProgressId::ItemSceneTutorial, true, false);
}

// The garden with a shop window in it: a shop object that never starts,
// known as the running shop, whose 710 x 900 window the tab is built in.
class SellScreen {
public:
    SellScreen() : garden_(&HoldEveryVariation) {
        engine::GameObject* holder = engine::GameObject::Create("Shop");
        holder->SetActive(false);
        ShopScene::ListActivator::scene = holder->AddComponent<ShopScene>();
        engine::GameObject* window =
            engine::GameObject::Create<engine::RectTransform>("Window", UIBuilder::defaultParent());
        static_cast<engine::RectTransform*>(window->transform())->SetSizeDelta({710.0f, 900.0f});
        ShopScene::ListActivator::scene->window = static_cast<engine::RectTransform*>(window->transform());
    }
    ~SellScreen() { ShopScene::ListActivator::scene = nullptr; }

    std::unique_ptr<ShopScene::SellListActivator> OpenTab() {
        auto tab = std::make_unique<ShopScene::SellListActivator>();
        tab->Activate();
        return tab;
    }
    static void Close(std::unique_ptr<ShopScene::SellListActivator>& tab) {
        if (tab && tab->go) engine::Object::Destroy(tab->go.get());
        tab.reset();
    }

private:
    bench::GardenScreen garden_;
};

void BM_SellTabBuild(benchmark::State& state) {
    SellScreen screen;
    int listed = 0;
    for (auto _ : state) {
        auto tab = screen.OpenTab();
        bench::GardenScreen::RunFrames(1);
        state.PauseTiming();
        listed = tab->lb ? tab->lb->dataCount() : 0;
        SellScreen::Close(tab);
        bench::GardenScreen::RunFrames(1);
        state.ResumeTiming();
    }
    state.counters["flowers"] = listed;
}
BENCHMARK(BM_SellTabBuild)->Unit(benchmark::kMillisecond);

void BM_SellTabCheckSellableAfterSale(benchmark::State& state) {
    SellScreen screen;
    auto tab = screen.OpenTab();
    bench::GardenScreen::RunFrames(2);
    SaveDataManager& save = *SaveDataManager::Instance();
    const auto flowers = FlowerVariationOds::GetDataList();
    std::size_t next = 0;
    for (auto _ : state) {
        // One flower sold, as a drag onto the keeper sells it.
        const FlowerVariationOds* flower = flowers[next++ % flowers.size()];
        if (save.GetItemCount(flower->ItemId()) < 1) save.SetItem(flower, kHeld, false);
        save.AddItem(flower, -1, false);
        tab->CheckSellable();
    }
    SellScreen::Close(tab);
}
BENCHMARK(BM_SellTabCheckSellableAfterSale)->Unit(benchmark::kMicrosecond);

void BM_SellTabScrollFrame(benchmark::State& state) {
    SellScreen screen;
    auto tab = screen.OpenTab();
    bench::GardenScreen::RunFrames(2);
    ScrollController* sc = tab->lb ? tab->lb->scrollController() : nullptr;
    engine::RectTransform* content = tab->contentsParent.get();
    if (!sc || !content) {
        state.SkipWithError("the sell grid did not build");
        return;
    }
    const float width = content->sizeDelta().x;
    float x = 0.0f;
    for (auto _ : state) {
        // 40 units a frame to the left, back to the start at the end.
        x -= 40.0f;
        if (-x > width) x = 0.0f;
        sc->SetContentPosition({x, content->anchoredPosition().y});
        bench::GardenScreen::RunFrames(1);
    }
    SellScreen::Close(tab);
}
BENCHMARK(BM_SellTabScrollFrame)->Unit(benchmark::kMillisecond);

void BM_ItemSceneFlowerTab(benchmark::State& state) {
    bench::GardenScreen garden(&HoldEveryVariation);
    int listed = 0;
    for (auto _ : state) {
        engine::SceneManager::LoadScene(StagioScene::Item);
        // The switch at the end of the frame; the scene starts in the next.
        bench::GardenScreen::RunFrames(2);
        state.PauseTiming();
        const ItemScene* scene = Util::GetMain<ItemScene>();
        listed = scene && scene->lb ? scene->lb->dataCount() : 0;
        engine::SceneManager::LoadScene(StagioScene::Garden);
        bench::GardenScreen::RunFrames(3);
        state.ResumeTiming();
    }
    state.counters["flowers"] = listed;
}
BENCHMARK(BM_ItemSceneFlowerTab)->Unit(benchmark::kMillisecond);

void BM_MenuOpenEveryRowNew(benchmark::State& state) {
    bench::GardenScreen garden([](SaveDataManager& save) {
        HoldEveryVariation(save);
        // New items, seeds and collections wherever a row looks for them.
        for (const SeedOds* seed : SeedOds::GetDataList()) save.AddItem(seed, 1, false);
    });
    MenuButton* menu = engine::Object::FindObjectOfType<MenuButton>();
    if (!menu) {
        state.SkipWithError("the garden has no menu button");
        return;
    }
    for (auto _ : state) {
        menu->OpenMenu();
        bench::GardenScreen::RunFrames(1);
        state.PauseTiming();
        menu->CloseMenu();
        bench::GardenScreen::RunFrames(20);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MenuOpenEveryRowNew)->Unit(benchmark::kMillisecond);

}  // namespace

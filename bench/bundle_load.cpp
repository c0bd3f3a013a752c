// Start-up to a loaded set of bundles, headless: the ten loads started by
// AssetBundleList::Init, stepped on the main loop until none is in flight,
// and the decoding of the largest bundle on its own.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "engine/assets/AssetDelivery.h"
#include "engine/async/FrameScheduler.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/World.h"
#include "game/core/AssetBundleList.h"

namespace {

void BM_AllBundlesLoaded(benchmark::State& state) {
    using LocalApplication::AssetBundleList;
    for (auto _ : state) {
        engine::World::Reset();
        engine::FrameScheduler::Reset();
        AssetBundleList::Unload();
        AssetBundleList::Init();
        while (AssetBundleList::IsLoading()) {
            engine::PlayerLoop::RunFrame(1.0 / 30.0);
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        benchmark::DoNotOptimize(AssetBundleList::IsLoaded(LocalApplication::AssetBundleId::SpriteAtlas));
    }
}
BENCHMARK(BM_AllBundlesLoaded)->Unit(benchmark::kMillisecond);

void BM_DecodeSpriteAtlasBundle(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(engine::AssetDelivery::LoadBundle("spriteatlas"));
}
BENCHMARK(BM_DecodeSpriteAtlasBundle)->Unit(benchmark::kMillisecond);

}  // namespace

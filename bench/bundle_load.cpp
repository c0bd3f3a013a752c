// Start-up to a loaded set of bundles, headless: the ten loads started by
// AssetBundleList::Init, stepped on the main loop until none is in flight;
// the loading of the largest bundle on its own; and the decoding of its
// atlas pages against a plain copy of the same decoded bytes.
// Target: all bundles loaded within 0.3 s of a cold start.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <thread>

#include "engine/assets/AssetDelivery.h"
#include "engine/assets/BundleArchive.h"
#include "engine/assets/SpriteAtlasCodec.h"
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
BENCHMARK(BM_AllBundlesLoaded)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadSpriteAtlasBundle(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(engine::AssetDelivery::LoadBundle("spriteatlas"));
}
BENCHMARK(BM_LoadSpriteAtlasBundle)->Unit(benchmark::kMillisecond)->UseRealTime();

std::vector<engine::BundleEntry> AtlasEntries() {
    std::ifstream in(engine::AssetDelivery::BundlePath("spriteatlas"), std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto entries = engine::BundleArchive::Read(bytes);
    return entries ? std::move(*entries) : std::vector<engine::BundleEntry>{};
}

std::size_t DecodedBytes(const std::vector<engine::BundleEntry>& entries) {
    std::size_t total = 0;
    for (const auto& e : entries) {
        auto atlas = engine::SpriteAtlasCodec::Decode(e.name, e.bytes);
        if (!atlas) continue;
        std::set<const engine::Texture*> pages;
        for (const auto& sprite : atlas->GetSprites()) pages.insert(sprite->texture().get());
        for (const auto* page : pages) total += static_cast<std::size_t>(page->width()) * page->height() * 4;
    }
    return total;
}

// Every atlas of the bundle decoded one after the other (pages of one atlas
// side by side), without reading the file.
void BM_DecodeAtlasPages(benchmark::State& state) {
    const auto entries = AtlasEntries();
    for (auto _ : state) {
        for (const auto& e : entries) benchmark::DoNotOptimize(engine::SpriteAtlasCodec::Decode(e.name, e.bytes));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * DecodedBytes(entries)));
}
BENCHMARK(BM_DecodeAtlasPages)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: a plain copy of as many bytes as the atlas pages decode to.
void BM_CopyDecodedAtlasBytes(benchmark::State& state) {
    const std::size_t size = DecodedBytes(AtlasEntries());
    const std::vector<std::uint8_t> source(size, 7);
    std::vector<std::uint8_t> copy(size);
    for (auto _ : state) {
        std::memcpy(copy.data(), source.data(), size);
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}
BENCHMARK(BM_CopyDecodedAtlasBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// Loading every master table from the compiled assets (held in memory, so
// the figure is the decode, not the disk), and the id lookups callers make.
#include <benchmark/benchmark.h>

#include <map>

#include "game/data/master/FlowerRarity.h"
#include "game/data/master/MasterAssetSource.h"
#include "game/data/master/MatchingTable.h"
#include "game/data/master/OdsTables.h"

namespace {

using namespace LocalApplication;

// Reads the three assets up front and installs a source that answers from those copies. A missing
// asset is left out of the map, so asking for it gives nullopt instead of stopping here.
void ServeBuiltAssetsFromMemory() {
    auto folder = MasterAssetSource::FolderSource(MasterAssetSource::DefaultFolder());
    std::map<std::string, std::vector<std::uint8_t>> assets;
    for (const char* name : {"data", "MatchingTable", "FlowerRarity"}) {
        if (auto bytes = folder(name)) assets[name] = std::move(*bytes);
    }
    // The map is captured by value because the source is used after this function returns. Each
    // answer is a fresh copy of the bytes.
    MasterAssetSource::SetAssetSource([assets](std::string_view name) -> std::optional<std::vector<std::uint8_t>> {
        const auto it = assets.find(std::string(name));
        if (it == assets.end()) return std::nullopt;
        return it->second;
    });
}

void BM_LoadAllTables(benchmark::State& state) {
    ServeBuiltAssetsFromMemory();
    for (auto _ : state) {
        OdsScriptableObject::Load(true);
        // Standalone assets reload only after the source changes.
        MasterAssetSource::SetAssetSource([](std::string_view) { return std::optional<std::vector<std::uint8_t>>(); });
        ServeBuiltAssetsFromMemory();
        OdsScriptableObject::Load(false);
        // Asking for both instances after the source has changed brings the standalone tables into
        // the timing.
        benchmark::DoNotOptimize(MatchingTable::instance());
        benchmark::DoNotOptimize(FlowerRarity::instance());
    }
    // Checked once after the loop, so the test adds nothing to the timing; a load error or an
    // empty flower table marks the run as failed.
    if (!OdsScriptableObject::LoadError().empty() || FlowerKindOds::GetDataCount() == 0) {
        state.SkipWithError("the built table assets are missing; build gamedata_assets first");
    }
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMicrosecond);

void BM_GetItemData(benchmark::State& state) {
    ServeBuiltAssetsFromMemory();
    const int ids[] = {1, 10, 1005, 2007, 5003, 10012, 100001, 200003, 400001, 2999};
    for (auto _ : state) {
        for (int id : ids) benchmark::DoNotOptimize(ItemOds::GetItemData(id));
    }
    // The factor must equal the length of ids, so that the reported rate counts single lookups
    // rather than passes over the array.
    state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_GetItemData);

}  // namespace

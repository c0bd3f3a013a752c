// The goods sorter over 500 goods rows, each held a different number of
// times and got in a shuffled order, with a season filter of two seasons:
// one Sort per iteration, for each order, ascending and descending.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/DeviceClock.h"
#include "engine/device/ManualClock.h"
#include "engine/device/Paths.h"
#include "game/core/TimeUtil.h"
#include "game/data/master/GoodsLists.h"
#include "game/data/master/IGoodsOds.h"
#include "game/data/master/MasterAssetSource.h"
#include "game/data/save/GameClockState.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/goods/GoodsSorter.h"
#include "tools/gamedata/GameDataCompiler.h"

namespace {

using namespace LocalApplication;

constexpr int kRows = 500;

// Builds the source tables in memory. Both sortId and season follow from the id by modulo, so each
// run sorts the same data. Because 7919 shares no factor with 500, the sortIds are a permutation
// of 0 to 499 with no ties: id 1 gets 419, id 2 gets 338 and id 500 gets 0. Seasons repeat every
// five ids, which gives 100 rows each; id 4 is winter and id 5 allYear.
nlohmann::json Tables() {
    static const char* const seasons[] = {"allYear", "spring", "summer", "autumn", "winter"};
    nlohmann::json goods = nlohmann::json::array();
    for (int id = 1; id <= kRows; ++id) {
        goods.push_back({{"id", id},
                         {"sortId", (id * 7919) % kRows},
                         {"size", id % 4},
                         {"season", seasons[id % 5]},
                         {"location", 2},
                         {"gold", 10},
                         {"silver", -1},
                         {"maxValue", 99}});
    }
    return {{"goods", goods},
            {"backgrounds", nlohmann::json::parse(R"([{"id": 0, "gold": -1, "silver": -1},
                {"id": 1000, "gold": -1, "silver": -1, "partsKind": 1}])")},
            {"HolesData", nlohmann::json::parse(R"({"layouts": [{"index": 0, "poses": [[0, 0]], "multis": []}]})")},
            {"SupportSetting", nlohmann::json::parse(R"({"chars": "ABCDEFGHJKLMNPQRSTUVWXYZ23456789", "supportIdLength": 10})")}};
}

// The tables served from memory and a save in a folder of its own that owns
// every row: counts 1 to 9, got in a shuffled order.
class SortData {
public:
    // If the tables don't compile, the constructor returns early and rows stays empty, which shows
    // as a "rows" counter of 0.
    SortData() {
        std::vector<std::string> errors;
        auto assets = GameDataCompiler::Compile(Tables(), errors, false);
        if (!assets) return;
        // The closure below outlives this constructor, so it shares ownership of the bytes;
        // copying the closure then copies a pointer, not the tables.
        auto files = std::make_shared<std::vector<std::vector<std::uint8_t>>>(
            std::vector<std::vector<std::uint8_t>>{assets->data, assets->holesData, assets->supportSetting});
        MasterAssetSource::SetAssetSource([files](std::string_view name) -> std::optional<std::vector<std::uint8_t>> {
            if (name == "data") return (*files)[0];
            if (name == "HolesData") return (*files)[1];
            if (name == "SupportSetting") return (*files)[2];
            return std::nullopt;
        });
        // The process id in the name keeps two runs at the same time out of each other's folder.
        folder_ = std::filesystem::temp_directory_path() / ("pomelin-bench-goods-sort-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        engine::Paths::SetPersistentDataPath(folder_);
        // A fixed clock keeps the setup independent of the day the benchmark runs.
        engine::DeviceClock::SetSource(
            std::make_shared<engine::ManualClock>(engine::DateTime(2024, 7, 1, 3, 0, 0, engine::DateTimeKind::Utc)));
        TimeUtil::SetGameState(std::make_shared<GameClockState>());
        SaveDataManager* save = SaveDataManager::Instance();
        for (int i = 0; i < kRows; ++i) {
            // 263 shares no factor with 500, so the steps reach each id exactly once: 1, 264, 27
            // and so on. The count depends on the id, not on the step: id 8 is held 9 times, id 9
            // once.
            const int id = 1 + (i * 263) % kRows;
            if (const IGoodsOds* row = GoodsLists::GetGoodsData(id)) save->AddItem(row->ItemId(), 1 + id % 9, false);
        }
        for (int id = 1; id <= kRows; ++id) rows.push_back(GoodsLists::GetGoodsData(id));
    }
    ~SortData() {
        // The error_code overload keeps a failed delete from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    GoodsSorter::Rows rows;

private:
    std::filesystem::path folder_;
};

// Built on first use and shared by both benchmarks, so the setup runs once and stays outside the
// timed loops.
SortData& Data() {
    static SortData data;
    return data;
}

void BM_GoodsSort(benchmark::State& state) {
    SortData& data = Data();
    GoodsSorter& sorter = GoodsSorter::instance();
    // The sorter is shared, so its order, direction and filter are all set before the loop and
    // reset after it; otherwise one run's settings could reach the next.
    sorter.orderType = static_cast<int>(state.range(0));
    sorter.isDescending = state.range(1) != 0;
    sorter.seasonFilter = {Season::AllYear, Season::Winter};
    std::size_t kept = 0;
    for (auto _ : state) {
        // The result is created and destroyed inside the loop, so that cost is part of the figure.
        GoodsSorter::Rows sorted = sorter.Sort(data.rows);
        kept = sorted.size();
        benchmark::DoNotOptimize(sorted.data());
    }
    state.counters["rows"] = static_cast<double>(data.rows.size());
    state.counters["kept"] = static_cast<double>(kept);
    GoodsSorter::Reset();
}
BENCHMARK(BM_GoodsSort)
    ->ArgNames({"order", "descending"})
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// Every row, no filter: the sort alone.
void BM_GoodsSortAllSeasons(benchmark::State& state) {
    SortData& data = Data();
    GoodsSorter& sorter = GoodsSorter::instance();
    sorter.orderType = static_cast<int>(state.range(0));
    sorter.isDescending = false;
    sorter.seasonFilter.clear();
    for (auto _ : state) {
        GoodsSorter::Rows sorted = sorter.Sort(data.rows);
        benchmark::DoNotOptimize(sorted.data());
    }
    GoodsSorter::Reset();
}
// DenseRange includes both ends, so this makes four runs, orders 0 to 3.
BENCHMARK(BM_GoodsSortAllSeasons)->ArgName("order")->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace

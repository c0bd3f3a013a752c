// Encoding and decoding a well-filled save: 60 creatures with full backs and
// a complete picture book.
#include <benchmark/benchmark.h>

#include "FullSave.h"
#include "game/data/save/SaveCodec.h"
#include "game/data/save/SaveDataCore.h"
#include "game/data/save/VersionCheck.h"

using namespace LocalApplication::Save;

namespace {

using bench::FullSave;

void BM_EncodeFullSave(benchmark::State& state) {
    // Built once outside the loop, so only the encoding is timed.
    const auto save = FullSave();
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto file = SaveCodec::Serialize<ISaveData>(save);
        bytes = file.size();
        // Keeps the compiler from dropping an encoding whose result is otherwise barely used.
        benchmark::DoNotOptimize(file);
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodeFullSave)->Unit(benchmark::kMicrosecond);

void BM_DecodeFullSave(benchmark::State& state) {
    const auto file = SaveCodec::Serialize<ISaveData>(FullSave());
    for (auto _ : state) {
        // The timing covers both steps: decoding the bytes to the interface type, then the version
        // check that turns the result into SaveData.
        auto save = VersionCheck::CheckDataVersion<SaveData>(
            SaveCodec::Deserialize<ISaveData>(file, SaveCodec::MaxSavePayload));
        benchmark::DoNotOptimize(save);
    }
}
BENCHMARK(BM_DecodeFullSave)->Unit(benchmark::kMicrosecond);

}  // namespace

// One everyday frame of the expanded garden, headless on the software
// renderer at 450 x 800: update, layout and drawing of the stage (every
// parallax layer of the layout, its places and plots) and of the scene's
// UI, with nothing opening or closing.
#include <benchmark/benchmark.h>

#include "GardenScreen.h"

namespace {

void BM_EverydayGardenFrame(benchmark::State& state) {
    bench::GardenScreen screen;
    for (auto _ : state) engine::PlayerLoop::RunFrame(bench::GardenScreen::kFrame);
    state.SetItemsProcessed(state.iterations());
    state.counters["objects"] = static_cast<double>(engine::World::ObjectCount());
    state.counters["places"] = static_cast<double>(bench::GardenScreen::PlaceCount());
}
BENCHMARK(BM_EverydayGardenFrame)->Unit(benchmark::kMillisecond);

}  // namespace

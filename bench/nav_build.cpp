// Rebuilding the garden's navigation mesh: once when a layout is laid out,
// and again each time a floor goods switches its obstacle on or off, so a
// rebuild should stay near 10 ms.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/nav/NavMeshBuilder.h"
#include "game/data/layouts/BackgroundItem.h"

namespace {

std::vector<engine::NavPolygon> GardenPolygons() {
    std::ifstream file(std::string(POMELIN_NAVMESH_DIR) + "/Garden_00", std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::string error;
    const auto item = LocalApplication::BackgroundItem::Read(bytes, error);
    std::vector<engine::NavPolygon> polygons;
    if (!item) return polygons;
    for (const auto& polygon : item->NavMesh().polygons) polygons.push_back({polygon.vertices, 3});
    return polygons;
}

void BM_BuildGardenMesh(benchmark::State& state) {
    const std::vector<engine::NavPolygon> polygons = GardenPolygons();
    if (polygons.empty()) {
        state.SkipWithError("no compiled Garden_00");
        return;
    }
    // Floor goods standing on the ground, as many as the benchmark's argument.
    std::vector<engine::NavBox> boxes;
    for (int i = 0; i < state.range(0); ++i) boxes.push_back({{-8.0f + 2.0f * i, 0.0f, -1.0f}, {0.6f, 0.5f, 0.4f}});
    for (auto _ : state) benchmark::DoNotOptimize(engine::NavMeshBuilder::Build(polygons, boxes));
}
BENCHMARK(BM_BuildGardenMesh)->Arg(0)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace

// Rebuilding the garden's navigation mesh: once when a layout is laid out,
// and again each time a floor goods switches its obstacle on or off or is
// moved, so a rebuild should stay near 10 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshSystem.h"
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

// The floor's extent, for walk ends that lie on it whatever the layout.
engine::NavBox MeshBox(const std::vector<engine::NavPolygon>& polygons) {
    constexpr float far = std::numeric_limits<float>::max();
    engine::Vector3 low{far, far, far};
    engine::Vector3 high{-far, -far, -far};
    for (const auto& polygon : polygons) {
        for (const engine::Vector3& v : polygon.vertices) {
            low = {std::min(low.x, v.x), std::min(low.y, v.y), std::min(low.z, v.z)};
            high = {std::max(high.x, v.x), std::max(high.y, v.y), std::max(high.z, v.z)};
        }
    }
    return {(low + high) * 0.5f, (high - low) * 0.5f};
}

// A goods dragged across the garden: its obstacle moves between two spots on
// the floor, and the next walk request rebuilds the mesh before it answers.
// The argument is how many other floor goods stand there too.
void BM_MoveGoodsThenWalk(benchmark::State& state) {
    const std::vector<engine::NavPolygon> polygons = GardenPolygons();
    if (polygons.empty()) {
        state.SkipWithError("no compiled Garden_00");
        return;
    }
    engine::NavMeshSystem nav;
    if (nav.AddNavMesh(polygons) == 0) {
        state.SkipWithError("the garden mesh builds nothing");
        return;
    }
    const engine::NavBox floor = MeshBox(polygons);
    const auto along = [&](float fx, float fz) {
        return engine::Vector3{floor.center.x + fx * floor.halfExtents.x, floor.center.y,
                               floor.center.z + fz * floor.halfExtents.z};
    };
    const float reach = floor.halfExtents.magnitude();
    const auto from = nav.SamplePosition(along(-0.7f, 0.0f), reach);
    const auto to = nav.SamplePosition(along(0.7f, 0.0f), reach);
    if (!from || !to) {
        state.SkipWithError("no walk ends on the garden mesh");
        return;
    }
    for (int i = 0; i < state.range(0); ++i)
        nav.AddObstacle({along(-0.8f + 0.2f * static_cast<float>(i), 0.6f), {0.6f, 0.5f, 0.4f}});
    const engine::Vector3 goodsSize{0.8f, 0.5f, 0.5f};
    const engine::NavBox spots[] = {{along(-0.3f, -0.3f), goodsSize}, {along(0.3f, -0.3f), goodsSize}};
    for (const engine::NavBox& box : spots) {
        // A spot off the floor would carve nothing and time a plain query.
        if (!nav.SamplePosition(box.center, box.halfExtents.x)) {
            state.SkipWithError("a goods spot lies off the garden mesh");
            return;
        }
    }
    const engine::NavMeshSystem::Handle goods = nav.AddObstacle(spots[0]);
    if (!nav.CalculatePath(*from, *to).found()) {
        state.SkipWithError("no walk across the garden mesh");
        return;
    }
    int spot = 0;
    for (auto _ : state) {
        spot ^= 1;
        nav.MoveObstacle(goods, spots[spot]);
        benchmark::DoNotOptimize(nav.CalculatePath(*from, *to));
    }
}
BENCHMARK(BM_MoveGoodsThenWalk)->Arg(0)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace

// Frame cost of the object model: a scene of 10,000 updating behaviours,
// and creating plus destroying 1,000 objects.
#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/World.h"

namespace {

// Both benchmarks build their scene in the one shared World, so each resets it before building and
// again after its timed loop, leaving no objects for the next. Spinner gives every frame an
// override to call, while Idle overrides nothing, so its benchmark measures creation and teardown.
class Spinner : public engine::Behaviour {
public:
    float angle = 0.0f;

protected:
    void Update() override { angle += 1.0f; }
};

class Idle : public engine::Behaviour {};

void BM_FrameWith10kUpdatingBehaviours(benchmark::State& state) {
    engine::World::Reset();
    for (int i = 0; i < 10000; ++i) engine::GameObject::Create("spinner")->AddComponent<Spinner>();
    // Run outside the timed loop, so first-frame work is not counted.
    engine::PlayerLoop::RunFrame(1.0 / 30.0);  // the Start pass
    for (auto _ : state) engine::PlayerLoop::RunFrame(1.0 / 30.0);
    engine::World::Reset();
}
BENCHMARK(BM_FrameWith10kUpdatingBehaviours)->Unit(benchmark::kMicrosecond);

void BM_Create1kAndDestroyAtFrameEnd(benchmark::State& state) {
    engine::World::Reset();
    engine::GameObject* parent = engine::GameObject::Create("parent");
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            engine::GameObject* go = engine::GameObject::Create("item", parent->transform());
            go->AddComponent<Idle>();
            engine::Object::Destroy(go);
        }
        // Timed together with the creation, so what Destroy leaves to the frame is paid in the
        // same iteration.
        engine::PlayerLoop::RunFrame(1.0 / 30.0);
    }
    engine::World::Reset();
}
BENCHMARK(BM_Create1kAndDestroyAtFrameEnd)->Unit(benchmark::kMicrosecond);

}  // namespace

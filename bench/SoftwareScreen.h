#pragma once
// What the drawing benchmarks stand on: a clean world and a 450 x 800
// software screen attached as the render device for the object's life, and
// the game's bundles loaded on the main loop as the game loads them.
#include <chrono>
#include <thread>

#include "engine/core/PlayerLoop.h"
#include "engine/core/World.h"
#include "game/core/AssetBundleList.h"
#include "tests/engine/render/SoftwareScreen.h"

namespace bench {

// The drawing tests' screen, with the world emptied when it comes and
// before it goes (while the renderer still holds the objects' textures).
class SoftwareScreen : public test::SoftwareScreen {
public:
    static constexpr int kWidth = 450, kHeight = 800;

    SoftwareScreen() : test::SoftwareScreen(kWidth, kHeight) { engine::World::Reset(); }
    ~SoftwareScreen() { engine::World::Reset(); }
};

// Starts every bundle's load and runs frames until none is in flight.
inline void LoadBundles() {
    LocalApplication::AssetBundleList::Init();
    while (LocalApplication::AssetBundleList::IsLoading()) {
        engine::PlayerLoop::RunFrame(1.0 / 30.0);
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

}  // namespace bench

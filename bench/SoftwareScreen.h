#pragma once
// What the drawing benchmarks stand on: a clean world and a 450 x 800
// software screen attached as the render device for the object's life, and
// the game's bundles loaded on the main loop as the game loads them.
#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/core/PlayerLoop.h"
#include "engine/core/World.h"
#include "engine/render/RenderDevice.h"
#include "game/core/AssetBundleList.h"

namespace bench {

class SoftwareScreen {
public:
    static constexpr int kWidth = 450, kHeight = 800;

    SoftwareScreen() {
        engine::World::Reset();
        SDL_SetMainReady();
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        engine::RenderDevice::Attach(renderer_, kWidth, kHeight);
    }
    ~SoftwareScreen() {
        engine::World::Reset();
        engine::RenderDevice::Detach();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    SoftwareScreen(const SoftwareScreen&) = delete;
    SoftwareScreen& operator=(const SoftwareScreen&) = delete;

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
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

#pragma once
// A headless screen for drawing tests: an SDL software renderer on a
// surface, attached to RenderDevice for the life of the object.
#include <SDL.h>

#include "engine/core/Color32.h"
#include "engine/render/RenderDevice.h"

namespace test {

class SoftwareScreen {
public:
    SoftwareScreen(int width, int height) : width_(width), height_(height) {
        SDL_SetMainReady();
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        engine::RenderDevice::Attach(renderer_, width, height);
    }
    ~SoftwareScreen() {
        engine::RenderDevice::Detach();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    SoftwareScreen(const SoftwareScreen&) = delete;
    SoftwareScreen& operator=(const SoftwareScreen&) = delete;

    // Pixel of the screen with y counted from the bottom row.
    engine::Color32 Pixel(int x, int y) const {
        const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + (height_ - 1 - y) * surface_->pitch;
        const std::uint8_t* p = row + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    void Clear(engine::Color32 c) {
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderClear(renderer_);
    }

private:
    int width_;
    int height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace test

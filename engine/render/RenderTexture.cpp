#include "engine/render/RenderTexture.h"

#include <SDL.h>

#include <algorithm>

#include "engine/render/RenderDevice.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height, int depth)
    : Texture(std::max(1, width), std::max(1, height)), depth_(depth) {}

RenderTexture::~RenderTexture() {
    // Never leave the device drawing into a target that is gone.
    while (RenderDevice::currentRenderTarget() == this) RenderDevice::PopRenderTarget();
    ReleaseNative();
}

bool RenderTexture::Create() { return NativeTexture() != nullptr; }

bool RenderTexture::IsCreated() const { return cachedNative() != nullptr; }

void RenderTexture::Release() { ReleaseNative(); }

SDL_Texture* RenderTexture::NativeTexture() const {
    if (SDL_Texture* t = cachedNative()) return t;
    SDL_Renderer* renderer = RenderDevice::Renderer();
    if (!renderer) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width(), height());
    if (!t) return nullptr;
    SetCachedNative(t);
    // A new target starts transparent black, whatever the driver left in it.
    // Switching targets drops SDL's clip, so the one in force comes back.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_Rect clip{};
    const bool clipped = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
    if (clipped) SDL_RenderGetClipRect(renderer, &clip);
    SDL_SetRenderTarget(renderer, t);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    SDL_SetRenderTarget(renderer, previous);
    SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
    return t;
}

}  // namespace engine

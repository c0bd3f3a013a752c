/*
 * Ties the SDL texture behind an engine texture to the renderer generation it was made in.
 * SetCachedNative notes the generation, cachedNative forgets the pointer once that has moved on,
 * and ReleaseNative destroys only what is still current.
 */
#include "engine/render/Texture.h"

#include <SDL.h>

#include "engine/render/RenderDevice.h"

namespace engine {

Texture::~Texture() = default;

void Texture::SetFilterMode(FilterMode mode) {
    filterMode_ = mode;
    if (SDL_Texture* t = cachedNative()) {
        // Trilinear is drawn as linear. Before the first draw there is nothing to set;
        // SetCachedNative applies the mode later.
        SDL_SetTextureScaleMode(t, mode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    }
}

SDL_Texture* Texture::cachedNative() const {
    if (native_ && nativeGeneration_ != RenderDevice::generation()) {
        // Its renderer is gone (or was replaced) and took the texture with it.
        native_ = nullptr;
    }
    return native_;
}

void Texture::SetCachedNative(SDL_Texture* texture) const {
    native_ = texture;
    nativeGeneration_ = RenderDevice::generation();
    if (texture) {
        SDL_SetTextureScaleMode(texture,
                                filterMode_ == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    }
}

void Texture::ReleaseNative() const {
    if (SDL_Texture* t = cachedNative()) {
        if (RenderDevice::IsAttached()) SDL_DestroyTexture(t);
    }
    native_ = nullptr;
}

}  // namespace engine

#pragma once
// Base of every texture the renderer can draw: a plain CPU-pixel texture
// (Texture2D) or a render target (RenderTexture). Textures are shared
// through std::shared_ptr; the SDL texture behind one is made lazily on the
// first draw and belongs to the renderer that was attached then.
#include <cstdint>
#include <string>

#include "engine/core/Vector2.h"

struct SDL_Texture;

namespace engine {

enum class FilterMode : std::uint8_t { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode : std::uint8_t { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };

class Texture {
public:
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture();

    int width() const { return width_; }
    int height() const { return height_; }
    Vector2 texelSize() const {
        return {width_ > 0 ? 1.0f / width_ : 0.0f, height_ > 0 ? 1.0f / height_ : 0.0f};
    }

    FilterMode filterMode() const { return filterMode_; }
    void SetFilterMode(FilterMode mode);
    TextureWrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(TextureWrapMode mode) { wrapMode_ = mode; }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // The SDL texture to draw with, made or refreshed on demand; null while
    // no renderer is attached or the texture is empty. For the device and
    // the drawing code of the engine.
    virtual SDL_Texture* NativeTexture() const = 0;

protected:
    Texture(int width, int height) : width_(width), height_(height) {}
    void SetSize(int width, int height) { width_ = width; height_ = height; }
    // The SDL texture kept for the current renderer generation (null when
    // none was made or it belongs to a renderer that is gone).
    SDL_Texture* cachedNative() const;
    void SetCachedNative(SDL_Texture* texture) const;
    // Destroys the SDL texture if its renderer is still attached.
    void ReleaseNative() const;

private:
    int width_ = 0;
    int height_ = 0;
    FilterMode filterMode_ = FilterMode::Bilinear;
    TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
    std::string name_;
    mutable SDL_Texture* native_ = nullptr;
    mutable std::uint64_t nativeGeneration_ = 0;
};

}  // namespace engine

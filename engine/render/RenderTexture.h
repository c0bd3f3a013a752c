#pragma once
// A render target: cameras and the UI draw into it through
// RenderDevice::PushRenderTarget; Texture2D::ReadPixels reads it back.
#include "engine/render/Texture.h"

namespace engine {

class RenderTexture : public Texture {
public:
    // depth is kept for callers that ask for it; 2D drawing needs no depth
    // buffer. Sizes below 1 are taken as 1.
    RenderTexture(int width, int height, int depth = 24);
    ~RenderTexture() override;

    int depth() const { return depth_; }

    // Makes the SDL target (also done on first use). False without a
    // renderer.
    bool Create();
    bool IsCreated() const;
    // Drops the SDL target; the next use makes a fresh, cleared one.
    void Release();

    SDL_Texture* NativeTexture() const override;

private:
    int depth_;
};

}  // namespace engine

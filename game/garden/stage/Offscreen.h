#pragma once
// A small off-screen renderer: the off-screen camera draws layer 11 and the
// off-screen canvas into a point-filtered texture of its own, which can be
// read back into a new texture. Disposing releases the texture and destroys
// the camera and the canvas.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraClearFlags.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"

namespace LocalApplication {

class Offscreen {
public:
    static constexpr int kLayer = 11;

    Offscreen(int width, int height, int depth = 24, engine::CameraClearFlags clearFlags = engine::CameraClearFlags::SolidColor);
    ~Offscreen() { Dispose(); }
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    engine::Camera* camera() const { return camera_.get(); }
    engine::Canvas* canvas() const { return canvas_.get(); }
    const std::shared_ptr<engine::RenderTexture>& renderTexture() const { return renderTexture_; }
    // -1 without a texture.
    int width() const { return renderTexture_ ? renderTexture_->width() : -1; }
    int height() const { return renderTexture_ ? renderTexture_->height() : -1; }
    // -1 without a camera.
    float orthographicSize() const { return camera_ ? camera_->orthographicSize() : -1.0f; }
    void SetOrthographicSize(float size) {
        if (camera_) camera_->SetOrthographicSize(size);
    }

    // Clears the texture to transparent and draws the camera into it.
    void Render();
    // Renders, then reads the texture back; null without a texture.
    std::shared_ptr<engine::Texture2D> CreateTexture2d(engine::TextureFormat format = engine::TextureFormat::RGBA32);
    std::shared_ptr<engine::Texture2D> CreateTexture2d(int width, int height,
                                                       engine::TextureFormat format = engine::TextureFormat::RGBA32);
    void Dispose();

private:
    engine::Ref<engine::Camera> camera_;
    engine::Ref<engine::Canvas> canvas_;
    std::shared_ptr<engine::RenderTexture> renderTexture_;
};

}  // namespace LocalApplication

#pragma once
// Builds a raw image from a texture or from a PNG file on the device
// (photos, gift pictures), loaded at once or only at Show. A texture loaded
// here is new and belongs to whoever uses the image; the builder never
// destroys it.
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Texture.h"
#include "game/ui/builders/GraphicBuilder.h"

namespace LocalApplication {

class RawImageBuilder : public GraphicBuilder {
public:
    using UIBuilder::Show;

    std::shared_ptr<engine::Texture> texture;
    // Loaded (and cleared) at Show.
    std::optional<std::string> texturePath;
    bool willResizeByTexture = false;
    // The box the late texture is fitted into; 0 means its own size.
    float willResizeW = 0.0f;
    float willResizeH = 0.0f;
    bool nonRaycastTarget = false;

    explicit RawImageBuilder(Template prefab = {});
    RawImageBuilder(std::shared_ptr<engine::Texture> texture, Template prefab);
    // Loads the file now.
    RawImageBuilder(const std::string& resourcePath, Template prefab);
    RawImageBuilder(const std::string& resourcePath, bool lazy, Template prefab);

    void SetTexture(const std::string& resourcePath, bool lazy);
    void SetTexture(std::shared_ptr<engine::Texture> t) { texture = std::move(t); }
    // The texture's size in texels; with a lazy path, the loaded one's.
    void SetSizeByTexture();
    // The texture fitted into the box keeping its aspect; with a lazy path
    // the fit is made at Show; the box itself without a texture.
    void SetSizeByTexture(float w, float h) { SetSizeByTexture(engine::Vector2(w, h)); }
    void SetSizeByTexture(engine::Vector2 box);
    void NonRaycastTarget(bool nonTarget) { nonRaycastTarget = nonTarget; }

    // Null when the template "DefaultRawImage" is missing.
    engine::GameObject* Show() override;

private:
    void LoadLateTexture();
};

}  // namespace LocalApplication

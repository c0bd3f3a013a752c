#pragma once
#include <memory>

#include "engine/core/Rect.h"
#include "engine/ui/MaskableGraphic.h"

namespace engine {

// Draws a texture (photos, render targets) through a uv rectangle.
class RawImage : public MaskableGraphic {
public:
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture);
    // In texture fractions; (0, 0, 1, 1) is the whole texture.
    Rect uvRect() const { return uvRect_; }
    void SetUvRect(Rect r);

    const Texture* mainTexture() const override;
    // The texture's size (times the uv rectangle) in canvas units.
    void SetNativeSize() override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine

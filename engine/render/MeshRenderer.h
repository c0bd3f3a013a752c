#pragma once
// Draws the mesh of the object's MeshFilter: sub-mesh i with texture i
// (none: vertex colours only), tinted by color.
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

class MeshRenderer : public Renderer {
public:
    int textureCount() const { return static_cast<int>(textures_.size()); }
    void SetTextureCount(int count);
    // Null for an index out of range.
    std::shared_ptr<Texture> GetTexture(int index) const;
    // Grows the list when needed.
    void SetTexture(int index, std::shared_ptr<Texture> texture);

    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }

    Bounds bounds() const override;
    void Render(const Camera& camera) override;

private:
    std::vector<std::shared_ptr<Texture>> textures_;
    Color color_ = Color::white();
};

}  // namespace engine

#pragma once
// A named drawing setup: which shader (blend) to draw with, its tint and
// its named texture slots. Bundles carry materials as small JSON entries
// {"shader": ..., "color": [r, g, b, a]}. A copy is independent of the
// original (its own slots), sharing only the textures themselves.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

namespace engine {

class Material {
public:
    struct TextureSlot {
        std::string name;
        std::shared_ptr<Texture> texture;  // null: the slot is there but empty
    };

    Material(std::string name, std::string shaderName, Color color = Color(1.0f, 1.0f, 1.0f, 1.0f))
        : name_(std::move(name)), shaderName_(std::move(shaderName)), color_(color) {}

    const std::string& name() const { return name_; }
    const std::string& shaderName() const { return shaderName_; }
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }

    // A slot is made by its first SetTexture and keeps its place from then
    // on, so shaders that draw the slots in order see the order the slots
    // were first set in; setting null empties a slot without moving it.
    void SetTexture(const std::string& slotName, std::shared_ptr<Texture> texture);
    // Null for an empty or unknown slot.
    std::shared_ptr<Texture> GetTexture(const std::string& slotName) const;
    bool HasProperty(const std::string& slotName) const;
    // Every slot, in slot order.
    const std::vector<TextureSlot>& textureSlots() const { return slots_; }

private:
    std::string name_;
    std::string shaderName_;
    Color color_;
    std::vector<TextureSlot> slots_;
};

}  // namespace engine

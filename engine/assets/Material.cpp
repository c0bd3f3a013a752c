/*
 * Keeps texture slots in a vector and finds them by a linear search on the exact name, so each
 * name has at most one slot and the first SetTexture for a name fixes its position.
 */
#include "engine/assets/Material.h"

#include <algorithm>

namespace engine {

void Material::SetTexture(const std::string& slotName, std::shared_ptr<Texture> texture) {
    auto it = std::find_if(slots_.begin(), slots_.end(), [&](const TextureSlot& s) { return s.name == slotName; });
    if (it != slots_.end()) {
        it->texture = std::move(texture);
        return;
    }
    slots_.push_back(TextureSlot{slotName, std::move(texture)});
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& slotName) const {
    auto it = std::find_if(slots_.begin(), slots_.end(), [&](const TextureSlot& s) { return s.name == slotName; });
    return it != slots_.end() ? it->texture : nullptr;
}

// Also true for a slot that was emptied with null, where GetTexture returns null.
bool Material::HasProperty(const std::string& slotName) const {
    return std::any_of(slots_.begin(), slots_.end(), [&](const TextureSlot& s) { return s.name == slotName; });
}

}  // namespace engine

#pragma once
// The skin of a re-colouring pattern: the five part layers drawn onto one
// cleared 1024 px target with the "multi" material, read back into a new
// texture. The result belongs to the caller; the material copy and the
// target are made once and kept for the run.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/assets/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "game/data/master/MixPartsOds.h"

namespace LocalApplication {

class MixTexture {
public:
    static constexpr int texSize = 1024;

    // The composed skin of the rows (by part type); null for no list or a
    // list with an empty entry (a part the table lacks), so the caller
    // keeps the plain skin.
    static std::shared_ptr<engine::Texture2D> GetTexture(const MixPartsOds::Patterns& mixParts);
    static std::shared_ptr<engine::Texture2D> GetTexture(std::int32_t mixId);
    // Composes layers (slot "_tex1" takes layers[0], ...; null layers draw
    // nothing) into a new texSize texture; null without a renderer.
    static std::shared_ptr<engine::Texture2D> Compose(std::span<const std::shared_ptr<engine::Texture2D>> layers);

    // The slot name of part type k: "_tex" followed by k + 1.
    static std::string PropertyName(int partsType);

private:
    static bool Prepare();

    static inline std::unique_ptr<engine::Material> mixMaterial;
    static inline std::vector<std::string> propertyIds;
    // Kept for the whole process and never deleted: a static destroyed at
    // exit would release it after the render device's own state is gone.
    static inline engine::RenderTexture* rt = nullptr;
};

}  // namespace LocalApplication

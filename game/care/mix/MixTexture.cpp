/*
 * Composes the part layers of a pattern into one new texture on the GPU. Both GetTexture overloads
 * end in Compose, which calls Prepare for the shared material and render target, binds the layers,
 * draws once and reads the target back. Because each call reuses that material and target, a
 * composition must be read back before the next one starts.
 */
#include "game/care/mix/MixTexture.h"

#include <algorithm>

#include "engine/assets/Graphics.h"
#include "engine/assets/SlotLayerShader.h"
#include "engine/render/RenderDevice.h"
#include "game/core/ResourceManager.h"
#include "game/photo/TextureUtil.h"

namespace LocalApplication {
namespace {

constexpr const char* kMaterialName = "multi";
constexpr int kDepthBits = 24;

}  // namespace

std::string MixTexture::PropertyName(int partsType) { return "_tex" + std::to_string(partsType + 1); }

// Makes the material and the target on the first call and reuses them afterwards. The answer tells
// only whether a renderer is attached; the material and its slots are set up even without one.
bool MixTexture::Prepare() {
    if (!mixMaterial) {
        // Our own copy: the bundle's material stays as it was delivered.
        if (auto shared = ResourceManager::GetMaterial(kMaterialName)) {
            mixMaterial = std::make_unique<engine::Material>(*shared);
        } else {
            // Without the bundle (tools, early tests) the layers still
            // compose the way the delivered material does.
            mixMaterial = std::make_unique<engine::Material>(kMaterialName, engine::SlotLayerShader::kName);
        }
        propertyIds.clear();
        for (int t = 0; t < MixPartsOds::PartsLength; ++t) {
            propertyIds.push_back(PropertyName(t));
            // Making the slots now fixes their order by part type.
            mixMaterial->SetTexture(propertyIds.back(), nullptr);
        }
    }
    if (!rt) rt = new engine::RenderTexture(texSize, texSize, kDepthBits);
    return engine::RenderDevice::IsAttached();
}

std::shared_ptr<engine::Texture2D> MixTexture::Compose(std::span<const std::shared_ptr<engine::Texture2D>> layers) {
    if (!Prepare()) return nullptr;
    for (std::size_t i = 0; i < propertyIds.size(); ++i) {
        // Each slot is written on each call: slots beyond the end of a short list get null, and
        // layers beyond the last slot are ignored.
        mixMaterial->SetTexture(propertyIds[i], i < layers.size() ? layers[i] : nullptr);
    }
    engine::RenderDevice::PushRenderTarget(rt);
    // Clears to full transparency, since the target still holds the previous pattern, which would
    // show through wherever the new layers are transparent.
    engine::RenderDevice::Clear(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    engine::RenderDevice::PopRenderTarget();
    const bool drawn = engine::Graphics::Blit(rt, *mixMaterial);
    // The material must not keep the part textures of the last pattern.
    for (const auto& name : propertyIds) mixMaterial->SetTexture(name, nullptr);
    // Tested only after the slots were emptied, so a failed draw releases the part textures too.
    if (!drawn) return nullptr;
    return TextureUtil::RenderTextureToTexture2d(rt, texSize, texSize, engine::FilterMode::Bilinear,
                                                 engine::TextureFormat::ARGB32);
}

std::shared_ptr<engine::Texture2D> MixTexture::GetTexture(const MixPartsOds::Patterns& mixParts) {
    if (mixParts.empty()) return nullptr;
    if (std::any_of(mixParts.begin(), mixParts.end(), [](const MixPartsOds* row) { return row == nullptr; })) {
        return nullptr;
    }
    std::vector<std::shared_ptr<engine::Texture2D>> layers;
    // The position in the list decides the slot, so the rows must come in part type order.
    for (const MixPartsOds* row : mixParts) layers.push_back(row->Anime());
    return Compose(layers);
}

std::shared_ptr<engine::Texture2D> MixTexture::GetTexture(std::int32_t mixId) {
    return GetTexture(MixPartsOds::GetPatterns(mixId));
}

}  // namespace LocalApplication

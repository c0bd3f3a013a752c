/*
 * Reads the bundle file straight from its path, picks out the entries asked for and turns each
 * texture into a sprite. The result has one slot per name from the start, so callers may index it
 * by position whatever fails on the way.
 */
#include "game/core/scenes/LogoArt.h"

#include "engine/assets/AssetDecoders.h"
#include "engine/assets/AssetDelivery.h"
#include "engine/assets/BundleArchive.h"
#include "engine/render/Texture2D.h"
#include "game/core/FileUtil.h"

namespace LocalApplication {

std::vector<std::shared_ptr<engine::Sprite>> LogoArt::Read(const std::vector<std::string>& names) {
    std::vector<std::shared_ptr<engine::Sprite>> sprites(names.size());
    const auto bytes = FileUtil::Read(engine::AssetDelivery::BundlePath(kBundleName).string());
    const auto entries = bytes ? engine::BundleArchive::Read(*bytes) : std::nullopt;
    if (!entries) return sprites;
    for (const auto& entry : *entries) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            // A slot is filled once. An entry that does not decode to a texture leaves it null, so
            // a later entry of the same name can still fill it.
            if (sprites[i] || entry.name != names[i]) continue;
            // Only the entries asked for are decoded.
            const auto asset = engine::AssetDecoders::Decode(entry);
            auto texture = asset ? asset->As<engine::Texture2D>() : nullptr;
            if (!texture) continue;
            const engine::Rect whole{0.0f, 0.0f, static_cast<float>(texture->width()),
                                     static_cast<float>(texture->height())};
            sprites[i] = engine::Sprite::Create(std::move(texture), whole);
            if (sprites[i]) sprites[i]->SetName(names[i]);
        }
    }
    return sprites;
}

}  // namespace LocalApplication

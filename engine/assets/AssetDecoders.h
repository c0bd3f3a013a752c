#pragma once
// Turns stored entries into assets by their kind tag. Built in:
//   "texture"  PNG            -> Texture2D (also a Texture)
//   "atlas"    SpriteAtlasCodec -> SpriteAtlas
//   "text"     any bytes      -> TextAsset
//   "template" factory name   -> TemplateAsset
//   "material" JSON           -> Material
// Other areas add their kinds with Register (before bundles load); a kind
// nobody decodes is kept as a TextAsset so its bytes stay reachable.
// Decoding runs on the loading threads: decoders must not touch SDL or the
// scene.
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/BundleEntry.h"

namespace engine {

class AssetDecoders {
public:
    // Gives null when the bytes are damaged.
    using Decoder = std::function<std::shared_ptr<Asset>(const BundleEntry& entry)>;

    // Adds or replaces the decoder of a kind (built-in kinds included).
    static void Register(const std::string& type, Decoder decoder);
    // Null when the entry's decoder refuses it or throws.
    static std::shared_ptr<Asset> Decode(const BundleEntry& entry);
};

}  // namespace engine

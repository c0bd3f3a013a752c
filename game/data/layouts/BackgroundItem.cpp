/*
 * Chooses the asset name for a garden layout and decodes the asset's bytes through the shared
 * column reader.
 */
#include "game/data/layouts/BackgroundItem.h"


#include "game/core/UtilNumber.h"
#include "game/data/layouts/LayoutAssetReader.h"

namespace LocalApplication {

std::string BackgroundItem::AssetName(bool expanded, int backgroundId) {
    if (!expanded) return initGardenName;
    // Ids 7 and 1007 both give Garden_07, while 123 gives Garden_123.
    return "Garden_" + Util::ZeroPadded(backgroundId % 1000, 2);
}

std::optional<BackgroundItem> BackgroundItem::Read(std::span<const std::uint8_t> bytes, std::string& error) {
    return ReadLayoutAsset<BackgroundItem>(bytes, error);
}

}  // namespace LocalApplication

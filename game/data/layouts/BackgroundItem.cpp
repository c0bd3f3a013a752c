#include "game/data/layouts/BackgroundItem.h"

#include <cstdio>

#include "game/data/layouts/LayoutAssetReader.h"

namespace LocalApplication {

std::string BackgroundItem::AssetName(bool expanded, int backgroundId) {
    if (!expanded) return initGardenName;
    char text[24];
    std::snprintf(text, sizeof text, "Garden_%02d", backgroundId % 1000);
    return text;
}

std::optional<BackgroundItem> BackgroundItem::Read(std::span<const std::uint8_t> bytes, std::string& error) {
    return ReadLayoutAsset<BackgroundItem>(bytes, error);
}

}  // namespace LocalApplication

/*
 * Keeps one shared copy of the room positions, decoded when the asset source's generation changes,
 * and answers lookups by list index, with both position getters relying on the same range check.
 */
#include "game/data/layouts/RoomSettings.h"

#include "game/core/UtilLog.h"
#include "game/data/master/MasterAssetSource.h"
#include "game/data/layouts/LayoutAssetReader.h"

namespace LocalApplication {

const RoomSettings& RoomSettings::instance() {
    // Loaded once per asset source, so tests that swap the source see theirs.
    static RoomSettings settings;
    static unsigned loadedGeneration = 0;
    if (loadedGeneration != MasterAssetSource::Generation()) {
        // Noted before loading, so a missing or damaged asset is not read again on every call,
        // only after the next change.
        loadedGeneration = MasterAssetSource::Generation();
        // Emptied first, so a failed load cannot leave the previous source's positions behind.
        settings = RoomSettings();
        if (const auto bytes = MasterAssetSource::GetAsset(assetName)) {
            std::string error;
            if (auto read = Read(*bytes, error)) {
                settings = std::move(*read);
            } else {
                Util::p(LogType::Error, "RoomSettings: " + error);
            }
        }
    }
    return settings;
}

std::optional<RoomSettings> RoomSettings::Read(std::span<const std::uint8_t> bytes, std::string& error) {
    return ReadLayoutAsset<RoomSettings>(bytes, error);
}

bool RoomSettings::TryGetData(int background, RoomData& data) const {
    // With three entries, 0 to 2 pass, while -1 and 3 are refused before the unsigned cast.
    if (background < 0 || background >= static_cast<int>(dataList.size())) return false;
    data = dataList[static_cast<std::size_t>(background)];
    return true;
}

engine::Vector3 RoomSettings::GetDishPosition(int background) const {
    RoomData data;
    return TryGetData(background, data) ? data.dishPosition : engine::Vector3();
}

engine::Vector3 RoomSettings::GetCharaPosition(int background) const {
    RoomData data;
    return TryGetData(background, data) ? data.charaPosition : engine::Vector3();
}

}  // namespace LocalApplication

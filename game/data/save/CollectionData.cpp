/*
 * Prepares a creature kind's name for display and creates its record. FixedName returns a separate
 * string, so Name itself stays unchanged.
 */
#include "game/data/save/CollectionData.h"

#include "game/core/GameConst.h"
#include "game/core/RtlString.h"
#include "game/data/save/CollectionDataCore.h"

namespace LocalApplication::Save {

std::optional<std::string> CollectionData::FixedName() const {
    if (!Name) return std::nullopt;
    return RtlString::CheckRtl(*Name);
}

std::shared_ptr<CollectionDataCore> CollectionData::Create() {
    auto data = std::make_shared<CollectionDataCore>();
    data->AlbumCapacity = GameConst::DefaultAlbumCapacity;
    data->IsNew = true;
    return data;
}

}  // namespace LocalApplication::Save

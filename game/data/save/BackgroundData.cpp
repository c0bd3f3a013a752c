/*
 * Creates a background without goods whose Parts already has an entry for each part type.
 */
#include "game/data/save/BackgroundData.h"

namespace LocalApplication::Save {

std::shared_ptr<BackgroundData> BackgroundData::Create() {
    auto data = std::make_shared<BackgroundData>();
    data->Parts.assign(PartTypeCount, 0);
    return data;
}

}  // namespace LocalApplication::Save

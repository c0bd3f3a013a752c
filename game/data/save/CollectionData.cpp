#include "game/data/save/CollectionData.h"

#include "game/data/save/CollectionDataCore.h"

namespace LocalApplication::Save {

std::shared_ptr<CollectionDataCore> CollectionData::Create() {
    auto data = std::make_shared<CollectionDataCore>();
    data->AlbumCapacity = DefaultAlbumCapacity;
    data->IsNew = true;
    return data;
}

}  // namespace LocalApplication::Save

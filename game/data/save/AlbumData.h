#pragma once
// The root record of the album file: photos per album, best shots, labels.
#include <memory>
#include <vector>

#include "game/data/save/IAlbumData.h"
#include "game/data/save/LabelData.h"
#include "game/data/save/OrderedMap.h"
#include "game/data/save/PhotoData.h"

namespace LocalApplication::Save {

class AlbumData : public IAlbumData {
public:
    using Union = IAlbumData;

    // Album id (a creature kind id, or the free album) -> photos in album order.
    OrderedMap<int, std::vector<std::shared_ptr<PhotoData>>> PhotoList;
    OrderedMap<int, int> BestShotIndices;  // album id -> index of its best shot
    std::vector<std::shared_ptr<LabelData>> LabelList;

protected:
    AlbumData() = default;
};

}  // namespace LocalApplication::Save

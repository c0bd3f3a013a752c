/*
 * Creates the album through its concrete type, since the base class has a protected constructor.
 */
#include "game/data/save/ArrangementAlbumData.h"

#include "game/data/save/ArrangementAlbumDataCore.h"

namespace LocalApplication::Save {

std::shared_ptr<ArrangementAlbumData> ArrangementAlbumData::Create() {
    return std::make_shared<ArrangementAlbumDataCore>();
}

}  // namespace LocalApplication::Save

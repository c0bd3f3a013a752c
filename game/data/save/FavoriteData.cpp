/*
 * Makes a favourite record with no creature and no feeds, so IsEmpty holds.
 */
#include "game/data/save/FavoriteData.h"

#include "game/data/save/FavoriteDataCore.h"

namespace LocalApplication::Save {

std::shared_ptr<FavoriteDataCore> FavoriteData::Create() { return std::make_shared<FavoriteDataCore>(); }

}  // namespace LocalApplication::Save

/*
 * Hands photo removal to a shared callback.
 */
#include "game/data/save/PhotoData.h"

namespace LocalApplication::Save {

std::function<void(const PhotoData& photo)> PhotoData::removeFiles;

void PhotoData::Remove() const {
    // Calling an empty std::function would throw.
    if (removeFiles) removeFiles(*this);
}

}  // namespace LocalApplication::Save

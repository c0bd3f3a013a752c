#pragma once
// A named entry of the downloaded-bundle cache: the name keys it and the
// hash tells which version of the bundle it holds.
#include <string>

#include "game/share/Hash128.h"

namespace LocalApplication {

struct CachedAssetBundle {
    std::string name;
    Hash128 hash;
};

}  // namespace LocalApplication

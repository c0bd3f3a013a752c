#pragma once
// The favourite spot of the garden: its creature and the feeds in its dishes.
#include <memory>
#include <vector>

#include "game/data/save/CharaHash.h"
#include "game/data/save/IFavoriteData.h"

namespace LocalApplication::Save {

class FavoriteDataCore;

class FavoriteData : public IFavoriteData {
public:
    using Union = IFavoriteData;

    std::shared_ptr<Save::CharaHash> CharaHash;
    std::vector<int> Feeds;  // item ids, in dish order

    bool IsEmpty() const { return CharaHash == nullptr; }

    static std::shared_ptr<FavoriteDataCore> Create();

protected:
    FavoriteData() = default;
};

}  // namespace LocalApplication::Save

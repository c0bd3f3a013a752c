#pragma once
// The picture-book record of one creature kind.
#include <memory>
#include <optional>
#include <string>

#include "game/data/save/ICollectionData.h"
#include "game/data/save/OrderedMap.h"

namespace LocalApplication::Save {

class CollectionDataCore;

class CollectionData : public ICollectionData {
public:
    using Union = ICollectionData;

    bool IsNew = false;
    int ComeCount = 0;
    std::optional<std::string> Name;  // none while the player has not named the kind
    OrderedMap<int, int> FlowerCount;  // flower kind id -> flowers brought to bloom
    OrderedMap<int, int> GoodsCount;   // goods id -> times played on
    int AlbumCapacity = 0;
    int SkinshipCount = 0;

    // The name as shown: right-to-left names shaped; none while unnamed.
    std::optional<std::string> FixedName() const;

    // Marked new, album capacity 18.
    static std::shared_ptr<CollectionDataCore> Create();
    void DeleteNew() { IsNew = false; }

protected:
    CollectionData() = default;
};

}  // namespace LocalApplication::Save

#pragma once
// One plot: the sown seed, the arrival time of its creature and the creature.
#include <memory>

#include "engine/device/DateTime.h"
#include "game/data/save/CharaHash.h"
#include "game/data/save/IFieldData.h"

namespace LocalApplication::Save {

class FieldDataCore;

class FieldData : public IFieldData {
public:
    using Union = IFieldData;

    int FeedId = 0;  // item id of the sown seed, -1 for none
    engine::DateTime Time;
    std::shared_ptr<Save::CharaHash> CharaHash;

    bool IsEmpty() const { return FeedId < 0 && CharaHash == nullptr; }

    // No seed, no creature.
    static std::shared_ptr<FieldDataCore> EmptyField();

protected:
    FieldData() = default;
};

}  // namespace LocalApplication::Save

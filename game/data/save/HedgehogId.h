#pragma once
// The kind view of any creature record (own creature, event group or received
// present) and, for the two that carry flowers, their holes.
#include <memory>
#include <optional>

#include "game/data/save/IFlowerData.h"
#include "game/data/save/IPersonalData.h"
#include "game/data/save/OrderedMap.h"

namespace LocalApplication {

class HedgehogId {
public:
    using FlowerMap = Save::OrderedMap<int, std::shared_ptr<IFlowerData>>;

    // Nothing for null or a record of no known class.
    static std::optional<HedgehogId> Of(std::shared_ptr<Save::IPersonalData> record);

    int CharaId() const { return charaId_; }
    bool IsMix() const { return isMix_; }
    // An own creature or an event group, not a present.
    bool IsMyHedgehog() const { return isMine_; }
    // The hole records; null for an event group.
    FlowerMap* Flowers() const { return flowers_; }
    int HolesId() const { return holesId_; }
    const std::shared_ptr<Save::IPersonalData>& record() const { return record_; }

private:
    std::shared_ptr<Save::IPersonalData> record_;
    FlowerMap* flowers_ = nullptr;
    int charaId_ = 0;
    int holesId_ = 0;
    bool isMix_ = false;
    bool isMine_ = false;
};

}  // namespace LocalApplication

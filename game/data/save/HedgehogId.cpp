/*
 * Finds the runtime class of a creature record and copies its kind into a common view.
 */
#include "game/data/save/HedgehogId.h"

#include "game/data/save/PersonalData.h"
#include "game/data/save/PresentData.h"
#include "game/data/save/RareCharaData.h"

namespace LocalApplication {

std::optional<HedgehogId> HedgehogId::Of(std::shared_ptr<Save::IPersonalData> record) {
    HedgehogId id;
    if (auto* own = dynamic_cast<Save::PersonalData*>(record.get())) {
        id.charaId_ = own->CharaId;
        id.isMix_ = own->IsMix();
        id.isMine_ = true;
        // Points into the record itself, so edits through it change the record; record_ keeps the
        // map alive.
        id.flowers_ = &own->Flowers;
        id.holesId_ = own->HolesId;
    } else if (auto* present = dynamic_cast<Save::PresentData*>(record.get())) {
        // isMine_ keeps its default of false, which marks a present.
        id.charaId_ = present->CharaId;
        id.isMix_ = present->IsMix();
        id.flowers_ = &present->Flowers;
        id.holesId_ = present->HolesId;
    } else if (auto* group = dynamic_cast<Save::RareCharaData*>(record.get())) {
        // Mix flag, flowers and holes id keep their defaults: false, null and 0.
        id.charaId_ = group->CharaId;
        id.isMine_ = true;
    } else {
        return std::nullopt;
    }
    // Moved last because the casts above need it; the object stays in place, so flowers_ remains
    // valid.
    id.record_ = std::move(record);
    return id;
}

}  // namespace LocalApplication

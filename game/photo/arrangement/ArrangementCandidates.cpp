/*
 * Picks the creature kinds an arrangement can use by filtering a list in its given order. The
 * first overload takes table, theme and visit counts as arguments and so needs no save data; the
 * second feeds it the real ones.
 */
#include "game/photo/arrangement/ArrangementCandidates.h"

#include "game/data/master/ArrangementThemeOds.h"
#include "game/data/master/HedgehogOds.h"
#include "game/data/save/SaveDataManager.h"

namespace LocalApplication {

std::vector<int> ArrangementCandidates::Kinds(std::span<const HedgehogOds* const> kinds,
                                              const ArrangementThemeOds* theme, const ComeCount& comeCount) {
    std::vector<int> found;
    for (const HedgehogOds* kind : kinds) {
        if (!kind || kind->IsSpecialHedgehog()) continue;
        // An empty count function rejects every kind instead of being called, which would throw,
        // and the fallback below then applies.
        if (!comeCount || comeCount(kind->Id()) <= 0) continue;
        if (theme && !theme->ContainsHedgehog(kind->Id())) continue;
        found.push_back(kind->Id());
    }
    if (found.empty()) found.push_back(HedgehogOds::MixCharaId);
    return found;
}

std::vector<int> ArrangementCandidates::Kinds(const ArrangementThemeOds* theme) {
    const std::vector<const HedgehogOds*> kinds = HedgehogOds::GetDataList();
    return Kinds(kinds, theme, [](int kind) { return SaveDataManager::Instance()->GetCharaComeCount(kind); });
}

}  // namespace LocalApplication

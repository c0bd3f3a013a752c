#include "game/garden/garden/GardenVisitor.h"

#include "game/core/UtilRandom.h"
#include "game/data/master/HedgehogOds.h"
#include "game/menu/dialogs/AppUtilTutorial.h"

namespace LocalApplication {

std::optional<int> GardenVisitor::ChoiceKind(SaveDataManager& save) {
    if (save.IsCharaFree(HedgehogOds::MixCharaId)) return HedgehogOds::MixCharaId;
    const auto kinds = HedgehogOds::GetDataIds([&save](const HedgehogOds& row) {
        return !row.IsSpecialHedgehog() && save.IsCharaFree(row.Id());
    });
    if (kinds.empty()) return std::nullopt;
    return Util::RandomChoice(kinds);
}

void GardenVisitor::ChoiceFreeChara() {
    if (!AppUtil::IsFinishedTutorial()) return;
    SaveDataManager& save = *SaveDataManager::Instance();
    const bool emptyGarden = save.GetFieldCharaCount(true) == 0 && save.IsEmptyField(SaveDataManager::FavoriteFieldId);
    if (emptyGarden && Util::RandomTrue()) {
        if (freeChara && save.IsCharaFree(freeChara)) return;
        const auto kind = ChoiceKind(save);
        freeChara = kind ? save.EntryChara(*kind, true) : nullptr;
        return;
    }
    if (freeChara) {
        save.RemoveCharaData(freeChara, true);
        freeChara.reset();
    }
}

}  // namespace LocalApplication

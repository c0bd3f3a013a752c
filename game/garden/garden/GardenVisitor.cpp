/*
 * Chooses the garden's wandering visitor and looks after its key and its save record.
 * ChoiceFreeChara keeps the present visitor while IsStillFree accepts it, asks ChoiceKind for a
 * new kind otherwise, and deletes the record when no visitor is wanted.
 */
#include "game/garden/garden/GardenVisitor.h"

#include "game/core/UtilRandom.h"
#include "game/data/master/HedgehogOds.h"
#include "game/menu/dialogs/AppUtilTutorial.h"

namespace LocalApplication {

std::optional<int> GardenVisitor::ChoiceKind(const std::function<bool(int kind)>& isFree) {
    if (isFree(HedgehogOds::MixCharaId)) return HedgehogOds::MixCharaId;
    const auto kinds = HedgehogOds::GetDataIds([&isFree](const HedgehogOds& row) {
        return !row.IsSpecialHedgehog() && row.Id() != HedgehogOds::MixCharaId && isFree(row.Id());
    });
    if (kinds.empty()) return std::nullopt;
    return Util::RandomChoice(kinds);
}

bool GardenVisitor::IsStillFree(SaveDataManager& save, const std::shared_ptr<Save::CharaHash>& key) {
    // The save counts the visitor among the creatures that are somewhere,
    // so ask where it stands instead.
    if (!key || !save.GetCharaId(key)) return false;
    if (save.GetFieldId(key) != SaveDataManager::NoFieldId || save.IsPlaying(key)) return false;
    for (int room = 0; room < save.GetRoomLength(); ++room) {
        if (Save::CharaHash::Equals(save.GetRoomChara(room).get(), key.get())) return false;
    }
    return true;
}

void GardenVisitor::ChoiceFreeChara() {
    if (!AppUtil::IsFinishedTutorial()) return;
    SaveDataManager& save = *SaveDataManager::Instance();
    const bool emptyGarden = save.GetFieldCharaCount(true) == 0 && save.IsEmptyField(SaveDataManager::FavoriteFieldId);
    if (emptyGarden && Util::RandomTrue()) {
        if (IsStillFree(save, freeChara)) return;
        const auto kind = ChoiceKind([&save](int id) { return save.IsCharaFree(id); });
        // With no kind left the key becomes null, so the garden simply has no visitor.
        freeChara = kind ? save.EntryChara(*kind, true) : nullptr;
        return;
    }
    // Reached when the garden is occupied or the coin toss fails. The record goes first, because
    // removing it needs the key that is then dropped.
    if (freeChara) {
        save.RemoveCharaData(freeChara, true);
        freeChara.reset();
    }
}

}  // namespace LocalApplication

// Creature records and the flower records in their holes.
#include <algorithm>

#include "game/core/TimeUtil.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/save/FlowerData.h"
#include "game/data/save/GrowthData.h"
#include "game/data/save/HolesData.h"
#include "game/data/save/PersonalData.h"
#include "game/data/save/SaveDataManager.h"
#include "game/data/save/WitherNotification.h"

namespace LocalApplication {

using CharaHashPtr = SaveDataManager::CharaHashPtr;

// Resolves a creature key to its record and reads or edits the flower records in that creature's
// holes. Most methods go from the key through FindCharaRecord to a HedgehogId, whose Flowers()
// gives the live hole map; a null there means there is nothing to work on. SetFlowerTime and
// SetWateredDate change a record and pass it back to SetCharaFlower, which stores it, asks for the
// wither calculation and applies the save mark.
std::shared_ptr<Save::IPersonalData> SaveDataManager::FindCharaRecord(const CharaHashPtr& charaHash) {
    if (!charaHash) return nullptr;
    const auto* record = Data()->CharaData.Find(charaHash);
    return record ? *record : nullptr;
}

std::optional<HedgehogId> SaveDataManager::GetCharaId(const CharaHashPtr& charaHash) {
    return HedgehogId::Of(FindCharaRecord(charaHash));
}

bool SaveDataManager::IsMyHedgehog(const std::optional<HedgehogId>& charaId) {
    return charaId && charaId->IsMyHedgehog();
}

bool SaveDataManager::IsMyHedgehog(const CharaHashPtr& charaHash) { return IsMyHedgehog(GetCharaId(charaHash)); }

// Callers must check for null: besides the cases tested here, the layout lookup itself can give
// null, which GetEmptyHoles guards against too.
const HolePositions* SaveDataManager::GetHolePositions(const CharaHashPtr& charaHash) {
    const auto chara = GetCharaId(charaHash);
    if (!chara || !chara->Flowers()) return nullptr;
    return HolesData::Instance()[chara->HolesId()];
}

const SaveDataManager::FlowerMap& SaveDataManager::GetCharaFlowers(const CharaHashPtr& charaHash) {
    const auto chara = GetCharaId(charaHash);
    if (chara && chara->Flowers()) return *chara->Flowers();
    // A fresh empty map each time, so that a caller's change reaches nothing.
    static thread_local FlowerMap empty;
    // Fallback results on one thread share this object, so a reference kept from an earlier call
    // sees it emptied again.
    empty = {};
    return empty;
}

std::vector<int> SaveDataManager::GetEmptyHoles(const CharaHashPtr& charaHash) {
    const auto chara = GetCharaId(charaHash);
    if (!chara || !chara->Flowers()) return {};
    const auto& flowers = *chara->Flowers();
    // A record under WholeBack takes up the whole back, so no hole is free whatever the other
    // records say.
    if (std::any_of(flowers.begin(), flowers.end(),
                    [](const auto& entry) { return entry.first == HolePositions::WholeBack; }))
        return {};
    const HolePositions* layout = HolesData::Instance()[chara->HolesId()];
    if (!layout) return {};
    // One flower key can cover several holes, so holes are marked rather than keys. With a layout
    // of 5 holes and a flower covering holes 1 and 2, the result is 0, 3, 4.
    std::vector<bool> covered(static_cast<std::size_t>(layout->Count()), false);
    // Records at ids the layout lacks (a forged gift) cover nothing.
    for (const auto& [key, flower] : flowers) {
        if (!layout->Has(key)) continue;
        for (int hole : layout->GetHoles(key))
            if (hole >= 0 && hole < layout->Count()) covered[static_cast<std::size_t>(hole)] = true;
    }
    std::vector<int> empty;
    for (int i = 0; i < layout->Count(); ++i)
        if (!covered[static_cast<std::size_t>(i)]) empty.push_back(i);
    return empty;
}

// The hole id is not compared with the layout here; the caller must pass one that fits the
// creature.
void SaveDataManager::SetCharaFlower(const CharaHashPtr& charaHash, int holeId,
                                     std::shared_ptr<IFlowerData> flowerData, bool doSave) {
    const auto chara = GetCharaId(charaHash);
    if (!chara || !chara->Flowers()) return;
    chara->Flowers()->Set(holeId, std::move(flowerData));
    WitherNotification::Instance().ReserveCalc();
    ApplySave(doSave);
}

void SaveDataManager::SetFlowerTime(const CharaHashPtr& charaHash, int holeId, engine::DateTime finishTime,
                                    bool doSave) {
    const auto& flowers = GetCharaFlowers(charaHash);
    const auto* record = flowers.Find(holeId);
    std::shared_ptr<Save::GrowthData> growth;
    // Only a growing record has a finish time; an empty hole or any other kind of record is left
    // alone, without a save mark.
    if (!record || !Save::GrowthData::IsGrowthData(*record, growth)) return;
    // The value is marked as UTC, so callers should pass a time that is already in UTC.
    growth->FinishTime = engine::DateTime::SpecifyKind(finishTime, engine::DateTimeKind::Utc);
    SetCharaFlower(charaHash, holeId, growth, doSave);
}

void SaveDataManager::SetWateredDate(const CharaHashPtr& charaHash, int holeId, bool doSave) {
    const auto chara = GetCharaId(charaHash);
    if (!chara || !chara->Flowers()) return;
    const auto* record = chara->Flowers()->Find(holeId);
    if (!record) return;
    // The mark is a day number, not a clock time.
    const int today = TimeUtil::GetDateCount(TimeUtil::GetCheckedCurrentTime(true), 5);
    std::shared_ptr<Save::FlowerData> flower;
    std::shared_ptr<Save::GrowthData> growth;
    std::shared_ptr<IFlowerData> watered;
    if (Save::FlowerData::IsFlowerData(*record, flower)) {
        flower->WateredDate = today;
        watered = flower;
    } else if (Save::GrowthData::IsGrowthData(*record, growth)) {
        growth->WateredDate = today;
        watered = growth;
    } else {
        // A record of neither kind has no watering mark, so nothing is stored and the save mark
        // stays as it was.
        return;
    }
    SetCharaFlower(charaHash, holeId, watered, doSave);
}

// Works through the PersonalData version of the record instead of HedgehogId, and stores the
// flower directly. Unlike the other flower setters it does not ask for a new wither calculation.
void SaveDataManager::SetStemLength(const CharaHashPtr& charaHash, int flowerIndex, StemLength length, bool doSave) {
    const auto own = GetCharaData<Save::PersonalData>(charaHash);
    if (!own) return;
    const auto* record = own->Flowers.Find(flowerIndex);
    std::shared_ptr<Save::FlowerData> flower;
    if (!record || !Save::FlowerData::IsFlowerData(*record, flower)) return;
    flower->Length = length;
    own->Flowers.Set(flowerIndex, flower);
    ApplySave(doSave);
}

void SaveDataManager::RemoveFlower(const CharaHashPtr& charaHash, int index, bool doSave) {
    const auto chara = GetCharaId(charaHash);
    if (!chara || !chara->Flowers()) return;
    // The outcome of the removal is not looked at, so an index without a flower still leads to the
    // calculation and the save mark.
    chara->Flowers()->Remove(index);
    WitherNotification::Instance().ReserveCalc();
    ApplySave(doSave);
}

// Counts flowers, not creatures: one creature with three matching flowers adds 3. Creatures on the
// plots are taken with the lost ones included.
int SaveDataManager::GetCharaFlowerCount(int flowerId, bool excludePresentChara,
                                         const std::function<bool(const Save::FlowerData&)>& func) {
    std::vector<CharaHashPtr> charas;
    for (const auto& chara : GetFieldCharaList(true))
        if (!excludePresentChara || IsMyHedgehog(chara)) charas.push_back(chara);
    // The favourite creature is added without the IsMyHedgehog test, so excludePresentChara has no
    // effect on it.
    if (Data()->FavoriteData && Data()->FavoriteData->CharaHash) charas.push_back(Data()->FavoriteData->CharaHash);
    std::vector<int> variations;
    // Flower records carry variation ids while the caller passes a kind id. If kind 7 had
    // variations 70 and 71, records with 70, 71 and 70 would count as 3.
    for (const auto* row : FlowerVariationOds::GetDataList([flowerId](const FlowerVariationOds& v) {
             return v.FlowerId() == flowerId;
         }))
        variations.push_back(row->Id());
    int count = 0;
    for (const auto& chara : charas) {
        const auto id = GetCharaId(chara);
        if (!id || !id->Flowers()) continue;
        for (const auto& [key, record] : *id->Flowers()) {
            std::shared_ptr<Save::FlowerData> flower;
            // Records that are still growing fail this test and are not counted.
            if (!Save::FlowerData::IsFlowerData(record, flower)) continue;
            if (std::find(variations.begin(), variations.end(), flower->FlowerId) == variations.end()) continue;
            // An empty func accepts every flower of the kind.
            if (func && !func(*flower)) continue;
            ++count;
        }
    }
    return count;
}

int SaveDataManager::GetCharaFlowerCount(int flowerId, const std::function<bool(const Save::FlowerData&)>& func) {
    return GetCharaFlowerCount(flowerId, false, func);
}

}  // namespace LocalApplication

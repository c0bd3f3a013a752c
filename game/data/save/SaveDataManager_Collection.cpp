// Picture-book records of creature kinds and flower kinds.
#include <algorithm>
#include <limits>

#include "game/core/GameConst.h"
#include "game/core/Localizable.h"
#include "game/core/NonLocalizable.h"
#include "game/core/RtlString.h"
#include "game/core/UtilList.h"
#include "game/core/UtilNumber.h"
#include "game/data/master/FlowerKindOds.h"
#include "game/data/master/HedgehogOds.h"
#include "game/data/save/BlossomedDataCore.h"
#include "game/data/save/CollectionDataCore.h"
#include "game/data/save/SaveDataManager.h"

namespace LocalApplication {

namespace {

// Keeps the picture book: visit, name, flower, goods and album figures for creature kinds, and
// colour counts, locks and the selected colour for flower kinds. GetCollectionData and
// GetBlossomedData give the stored record or a fresh default that is not yet in the map. Methods
// that change such a record must therefore put it back with Set before ApplySave, or the first
// change for a kind would be lost. Counters rise through Util::Inc up to a cap, and rankings are
// worked out from the stored counts on each request.
constexpr int MaxRankingCount = std::numeric_limits<int>::max();
// Upper limit on the ids asked for in a ranking, shared by flowers and goods.
constexpr int RankingLength = 3;

// A counter that has reached MaxIllustCount stays there instead of growing further.
int CapIllust(int count) { return Util::Inc(count, 0, GameConst::MaxIllustCount); }

}  // namespace

// Does not return a stored null: an absent or null entry gives a default instead. Since that
// default is not stored, merely asking about a kind does not add it to GetEnableCharaIds.
std::shared_ptr<Save::CollectionData> SaveDataManager::GetCollectionData(int charaId) {
    const auto* found = Data()->CollectionData.Find(charaId);
    return found && *found ? *found : Save::CollectionData::Create();
}

// Every stored key is listed, whichever method stored it; a kind that was only renamed appears as
// well. Sorting makes the order independent of the map's own.
std::vector<int> SaveDataManager::GetEnableCharaIds() {
    std::vector<int> ids = Data()->CollectionData.Keys();
    std::sort(ids.begin(), ids.end());
    return ids;
}

int SaveDataManager::GetCharaComeCount(int charaId) { return GetCollectionData(charaId)->ComeCount; }

void SaveDataManager::AddComeCount(int charaId, bool doSave) {
    const auto record = GetCollectionData(charaId);
    record->ComeCount = CapIllust(record->ComeCount);
    // On a kind's first visit the record is a fresh default, and this call is what enters it in
    // the book.
    Data()->CollectionData.Set(charaId, record);
    ApplySave(doSave);
}

bool SaveDataManager::IsNamedChara(int charaId) {
    const auto record = GetCollectionData(charaId);  // may be a fresh default
    // An empty name counts as no name, so GetCharaName falls back to the creature table.
    return record->Name && !record->Name->empty();
}

void SaveDataManager::ChangeCharaName(int charaId, std::optional<std::string> name, bool doSave) {
    const auto record = GetCollectionData(charaId);
    // Passing no name, or an empty one, brings back the table's name for the kind.
    record->Name = std::move(name);
    Data()->CollectionData.Set(charaId, record);
    ApplySave(doSave);
}

std::shared_ptr<ILocalizable> SaveDataManager::GetCharaName(int charaId) {
    // The dereference relies on IsNamedChara having just found a name that is present and not
    // empty.
    if (IsNamedChara(charaId)) return std::make_shared<NonLocalizable>(*GetCollectionData(charaId)->FixedName());
    const HedgehogOds* kind = HedgehogOds::GetData(charaId);
    if (!kind) return std::make_shared<NonLocalizable>("");
    return Localizable::SetLocalize(kind->Name());
}

std::shared_ptr<ILocalizable> SaveDataManager::GetCharaName(const CharaHashPtr& charaHash) {
    const auto chara = GetCharaId(charaHash);
    if (!chara) return nullptr;
    // A gift's own name wins even when it is missing: the result is then an empty text, not the
    // kind's name.
    if (const auto present = GetPresentData(charaHash))
        return std::make_shared<NonLocalizable>(RtlString::CheckRtl(present->Name.value_or("")));
    return GetCharaName(chara->CharaId());
}

std::vector<int> SaveDataManager::GetFlowerRanking(int charaId) {
    std::vector<std::pair<int, int>> counts;
    // The local pointer must outlive the loop: a fresh default has no other owner, so looping over
    // a member of the temporary would read freed memory.
    const auto collection = GetCollectionData(charaId);  // may be a fresh default
    for (const auto& [flowerId, count] : collection->FlowerCount) {
        const FlowerKindOds* kind = FlowerKindOds::GetData(flowerId);
        // Weeds never enter the ranking, but an id without a row in the flower table is still
        // counted.
        if (kind && kind->Type().type == FlowerType::Weed) continue;
        counts.emplace_back(flowerId, count);
    }
    return Util::GetRanking(counts, RankingLength);
}

void SaveDataManager::AddCharaFlower(int charaId, int flowerId, bool doSave) {
    const auto record = GetCollectionData(charaId);
    // The reference points into the record's map, so assigning to it updates the record. Indexing
    // creates the entry on the first flower of this id, and the limit of MaxRankingCount stops the
    // count from overflowing.
    int& count = record->FlowerCount[flowerId];
    count = Util::Inc(count, 0, MaxRankingCount);
    Data()->CollectionData.Set(charaId, record);
    ApplySave(doSave);
}

std::vector<int> SaveDataManager::GetGoodsRanking(int charaId) {
    const auto record = GetCollectionData(charaId);  // may be a fresh default
    // The counts are copied, so ranking them cannot disturb the record. Unlike the flower ranking,
    // nothing is filtered out.
    std::vector<std::pair<int, int>> counts(record->GoodsCount.begin(), record->GoodsCount.end());
    return Util::GetRanking(counts, RankingLength);
}

void SaveDataManager::AddGoodsCount(int charaId, int goodsId, bool doSave) {
    const auto record = GetCollectionData(charaId);
    int& count = record->GoodsCount[goodsId];
    count = Util::Inc(count, 0, MaxRankingCount);
    Data()->CollectionData.Set(charaId, record);
    ApplySave(doSave);
}

int SaveDataManager::GetSkinshipCount(int charaId) { return GetCollectionData(charaId)->SkinshipCount; }

void SaveDataManager::AddSkinshipCount(int charaId, bool doSave) {
    const auto record = GetCollectionData(charaId);
    record->SkinshipCount = CapIllust(record->SkinshipCount);
    Data()->CollectionData.Set(charaId, record);
    ApplySave(doSave);
}

int SaveDataManager::GetAlbumCapacity(int albumId) {
    // The free album belongs to no creature kind and has its own field in the save; any other
    // album id is used as a creature kind id.
    if (albumId == GameConst::FreeAlbumId) return Data()->FreeAlbumCapacity;
    return GetCollectionData(albumId)->AlbumCapacity;
}

// Adds one page, AlbumOnePage places, to the album. A kind without a record gains nothing, because
// the map is searched directly and no default is created; the save mark is applied in either case.
void SaveDataManager::AddAlbumCapacity(int albumId, bool doSave) {
    if (albumId == GameConst::FreeAlbumId) {
        Data()->FreeAlbumCapacity = Util::Inc(Data()->FreeAlbumCapacity, 0, INT32_MAX, GameConst::AlbumOnePage);
    } else if (auto* record = Data()->CollectionData.Find(albumId); record && *record) {
        (*record)->AlbumCapacity = Util::Inc((*record)->AlbumCapacity, 0, INT32_MAX, GameConst::AlbumOnePage);
    }
    ApplySave(doSave);
}

bool SaveDataManager::IsNewCollection(const IIllustrationOds* data) {
    // The row's type picks the map, because creature ids and flower ids are keys of separate maps.
    // A null pointer fails both casts and gives false.
    if (dynamic_cast<const HedgehogOds*>(data)) {
        const auto* record = Data()->CollectionData.Find(data->Id());
        return record && *record && (*record)->IsNew;
    }
    if (dynamic_cast<const FlowerKindOds*>(data)) {
        const auto* record = Data()->BlossomedData.Find(data->Id());
        return record && *record && (*record)->IsNew;
    }
    return false;
}

void SaveDataManager::DeleteNewCollection(const IIllustrationOds* data, bool doSave) {
    if (dynamic_cast<const HedgehogOds*>(data)) {
        const auto* record = Data()->CollectionData.Find(data->Id());
        // Leaving here skips ApplySave, so a kind without a record does not cause a write.
        if (!record || !*record) return;
        (*record)->DeleteNew();
    } else if (dynamic_cast<const FlowerKindOds*>(data)) {
        const auto* record = Data()->BlossomedData.Find(data->Id());
        if (!record || !*record) return;
        (*record)->DeleteNew();
    } else {
        return;
    }
    ApplySave(doSave);
}

int SaveDataManager::GetMixPattern() { return Data()->MixHedgehogPattern; }

void SaveDataManager::ChangeMixPattern(int pattern, bool doSave) {
    Data()->MixHedgehogPattern = pattern;
    ApplySave(doSave);
}

std::shared_ptr<Save::BlossomedData> SaveDataManager::GetBlossomedData(int flowerId) {
    const auto* found = Data()->BlossomedData.Find(flowerId);
    return found && *found ? *found : Save::BlossomedData::Create();
}

bool SaveDataManager::IsCollectionFlower(int flowerId) {
    const auto* found = Data()->BlossomedData.Find(flowerId);
    // A stored record is enough; its colour counts are not examined.
    return found && *found;
}

void SaveDataManager::BlossomFlower(int flowerId, FlowerColor color, bool doSave) {
    const auto record = GetBlossomedData(flowerId);
    // Counts are kept per colour code. A first red bloom adds red with 1 and calls ResetNew, a
    // second red only raises the count to 2, and a first blue adds blue with 1 and calls ResetNew
    // again.
    if (int* count = record->BlossomedCount.Find(color.ToCode())) {
        *count = CapIllust(*count);
    } else {
        record->BlossomedCount.Add(color.ToCode(), 1);
        record->ResetNew();
    }
    // The first colour to bloom becomes the selected one; later blooms leave an existing selection
    // alone.
    if (!record->IsSelectedColor()) record->SelectingColor(color.ToCode());
    Data()->BlossomedData.Set(flowerId, record);
    ApplySave(doSave);
}

int SaveDataManager::GetBlossomedCount(int flowerId, FlowerColor color) {
    const int* count = GetBlossomedData(flowerId)->BlossomedCount.Find(color.ToCode());
    return count ? *count : 0;
}

int SaveDataManager::GetBlossomedAllCount(int flowerId) {
    // Each colour can reach the cap by itself, so the sum is taken in 64 bits and only the total
    // is clamped. Two colours both at MaxIllustCount still give MaxIllustCount.
    std::int64_t sum = 0;
    const auto blossomed = GetBlossomedData(flowerId);  // may be a fresh default
    for (const auto& [color, count] : blossomed->BlossomedCount) sum += count;
    return static_cast<int>(std::clamp<std::int64_t>(sum, 0, GameConst::MaxIllustCount));
}

bool SaveDataManager::IsBlossomedColor(int flowerId, FlowerColor color) {
    // The presence of the key decides, not the size of its count.
    return GetBlossomedData(flowerId)->BlossomedCount.ContainsKey(color.ToCode());
}

bool SaveDataManager::IsLockFlower(int flowerId, FlowerColor color) {
    const auto record = GetBlossomedData(flowerId);  // may be a fresh default
    const auto& locks = record->LockingColors;
    return std::find(locks.begin(), locks.end(), color.ToCode()) != locks.end();
}

void SaveDataManager::SetLockFlower(int flowerId, FlowerColor color, bool isLock, bool doSave) {
    const auto record = GetBlossomedData(flowerId);
    auto& locks = record->LockingColors;
    const auto found = std::find(locks.begin(), locks.end(), color.ToCode());
    // Nothing to do when the colour is already in the wanted state. This keeps a colour from being
    // listed twice, and it ensures that found points at a real entry when erase is reached.
    if (isLock == (found != locks.end())) return;
    if (isLock) {
        locks.push_back(color.ToCode());
    } else {
        locks.erase(found);
    }
    Data()->BlossomedData.Set(flowerId, record);
    ApplySave(doSave);
}

FlowerColor SaveDataManager::GetSelectColor(const FlowerKindOds* odsData) {
    if (!odsData) return FlowerColor::None();
    const auto record = GetBlossomedData(odsData->Id());
    if (record->IsSelectedColor()) {
        const FlowerColor chosen = FlowerColor::FromCode(record->SelectingColor());
        const auto colors = odsData->Colors();
        // A stored colour counts only if the flower's row offers it. Otherwise the row's first
        // colour is returned, and the stored selection is left unchanged.
        if (std::find(colors.begin(), colors.end(), chosen) != colors.end()) return chosen;
    }
    return odsData->First();
}

// An id without a row becomes a null pointer, which gives FlowerColor::None().
FlowerColor SaveDataManager::GetSelectColor(int flowerId) { return GetSelectColor(FlowerKindOds::GetData(flowerId)); }

void SaveDataManager::SetSelectColor(int flowerId, FlowerColor colorId, bool doSave) {
    const auto record = GetBlossomedData(flowerId);
    // The colour is not checked against the flower's row here; GetSelectColor does that when it
    // reads the selection.
    record->SelectingColor(colorId.ToCode());
    Data()->BlossomedData.Set(flowerId, record);
    ApplySave(doSave);
}

}  // namespace LocalApplication

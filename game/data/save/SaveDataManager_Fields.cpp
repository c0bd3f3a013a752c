// Plots, seeds, the favourite spot, lost creatures and the entry of creature
// records.
#include <algorithm>
#include <limits>

#include "game/core/TimeUtil.h"
#include "game/data/master/EventCharaOds.h"
#include "game/data/master/HedgehogOds.h"
#include "game/data/save/CharaHashCore.h"
#include "game/data/save/FavoriteDataCore.h"
#include "game/data/save/FieldDataCore.h"
#include "game/data/save/PersonalDataCore.h"
#include "game/data/save/RareCharaDataCore.h"
#include "game/data/save/SaveDataManager.h"
#include "game/data/save/WitherNotification.h"

namespace LocalApplication {

using engine::DateTime;
using engine::TimeSpan;
using CharaHashPtr = SaveDataManager::CharaHashPtr;

namespace {

// Several pointers can stand for one creature, so the comparison goes through CharaHash::Equals
// and not through the shared pointers.
bool SameChara(const CharaHashPtr& a, const CharaHashPtr& b) { return Save::CharaHash::Equals(a.get(), b.get()); }

// Null is dropped and the first occurrence keeps its position. The scan is linear, so building a
// list this way costs the square of its length.
void AppendUnique(std::vector<CharaHashPtr>& list, const CharaHashPtr& chara) {
    if (!chara) return;
    if (std::none_of(list.begin(), list.end(), [&](const CharaHashPtr& c) { return SameChara(c, chara); }))
        list.push_back(chara);
}

}  // namespace

std::shared_ptr<Save::FieldData> SaveDataManager::GetFieldData(int placeId) {
    const auto* field = Data()->FieldData.Find(placeId);
    return field ? *field : nullptr;
}

void SaveDataManager::AddField(int fieldId, bool doSave) {
    // A plot that already exists keeps its contents, and no save is asked for in that case.
    if (Data()->FieldData.TryAdd(fieldId, Save::FieldData::EmptyField())) ApplySave(doSave);
}

std::vector<int> SaveDataManager::GetFieldIds() {
    std::vector<int> ids;
    // Negative ids in the same map are entries for lost creatures and not plots, so they are left
    // out.
    for (const auto& [id, field] : Data()->FieldData)
        if (id >= 0) ids.push_back(id);
    return ids;
}

int SaveDataManager::GetSeed(int placeId) {
    const auto field = GetFieldData(placeId);
    return field ? field->FeedId : -1;
}

void SaveDataManager::AddSeed(int placeId, int seedId, TimeSpan time, bool doSave) {
    const auto field = GetFieldData(placeId);
    if (!field) return;
    field->FeedId = seedId;
    // Time holds the moment when the seed falls due, not when it was sown: sown at 12:00 with 30
    // minutes, it stores 12:30. GetCharaTime and GetFieldCharaCount rely on that meaning.
    field->Time = TimeUtil::GetCheckedCurrentTime(false) + time;
    ApplySave(doSave);
}

void SaveDataManager::EatSeed(int placeId, bool doSave) {
    const auto field = GetFieldData(placeId);
    if (!field) return;
    // FeedId -1 and Time MinValue together mark a plot without a seed. Both must be reset, because
    // GetCharaTime and GetFieldCharaCount look only at Time. A creature on the plot stays.
    field->FeedId = -1;
    field->Time = DateTime::MinValue();
    ApplySave(doSave);
}

bool SaveDataManager::IsEmptyField(int placeId) {
    // Any negative id asks about the favourite spot here, not about a lost entry. A spot whose
    // record was never created counts as empty, while a plot that does not exist counts as not
    // empty.
    if (placeId < 0) return !Data()->FavoriteData || Data()->FavoriteData->IsEmpty();
    const auto field = GetFieldData(placeId);
    return field && field->IsEmpty();
}

int SaveDataManager::GetEmptyField() {
    // Returns the first empty plot in the order of the map, or -1 when there is none. The
    // favourite spot is not considered.
    for (const auto& [id, field] : Data()->FieldData)
        if (id >= 0 && field && field->IsEmpty()) return id;
    return -1;
}

TimeSpan SaveDataManager::GetCharaTime(int fieldId) {
    const auto field = GetFieldData(fieldId);
    // MaxValue means that no time is set, or that there is no such plot. Otherwise the result is
    // negative until the seed is due: with Time at 12:30 it is -20 minutes at 12:10 and 15 minutes
    // at 12:45.
    if (!field || field->Time == DateTime::MinValue()) return TimeSpan::MaxValue();
    return TimeUtil::GetCurrentTime(false) - field->Time;
}

int SaveDataManager::GetFieldCharaCount(bool addReserved) {
    const DateTime now = TimeUtil::GetCurrentTime(false);
    int count = 0;
    for (const auto& [id, field] : Data()->FieldData) {
        if (!field) continue;
        // An entry at or below LostFieldId counts even if its hash is null.
        if (field->CharaHash || id <= LostFieldId) {
            // With addReserved, a plot without a creature counts once its seed time has passed.
            // Two planted creatures, one lost one and one seed past its time make 4, or 3 without
            // addReserved.
            ++count;
        } else if (addReserved && field->Time != DateTime::MinValue() && field->Time < now) {
            ++count;
        }
    }
    return count;
}

CharaHashPtr SaveDataManager::GetFieldChara(int fieldId) {
    // The favourite spot lives in its own record outside FieldData, so its id has to be caught
    // before the map is searched.
    if (fieldId == FavoriteFieldId) return Data()->FavoriteData ? Data()->FavoriteData->CharaHash : nullptr;
    const auto field = GetFieldData(fieldId);
    return field ? field->CharaHash : nullptr;
}

void SaveDataManager::SetChara(int fieldId, CharaHashPtr charaHash, bool doSave) {
    if (fieldId == FavoriteFieldId) {
        auto& favorite = Data()->FavoriteData;
        // The favourite record is created on demand, whereas a missing plot is left missing and
        // the call ends without a save.
        if (!favorite) favorite = Save::FavoriteData::Create();
        favorite->CharaHash = std::move(charaHash);
    } else {
        const auto field = GetFieldData(fieldId);
        if (!field) return;
        // Only the hash changes: the plot keeps its seed and time, and a creature already there is
        // replaced without a check. SetPlant is the variant that refuses an occupied plot.
        field->CharaHash = std::move(charaHash);
    }
    ApplySave(doSave);
}

void SaveDataManager::SetEmptyField(int fieldId, bool doSave) {
    if (fieldId == FavoriteFieldId) {
        auto& favorite = Data()->FavoriteData;
        // The callback has to run before the feeds are cleared so that it can still see them. It
        // is skipped when there are no feeds or no callback is set.
        if (favorite && !favorite->Feeds.empty() && beforeFavoriteEmptied) beforeFavoriteEmptied();
        if (!favorite) favorite = Save::FavoriteData::Create();
        favorite->CharaHash = nullptr;
        favorite->Feeds.clear();
    } else if (fieldId < 0) {
        // A lost entry exists only for its creature and is removed whole. A plot keeps its id and
        // gets a fresh record instead, which also drops its seed and time.
        Data()->FieldData.Remove(fieldId);
    } else {
        Data()->FieldData.Set(fieldId, Save::FieldData::EmptyField());
    }
    ApplySave(doSave);
}

int SaveDataManager::GetFieldId(const CharaHashPtr& charaHash) {
    // A null hash names no creature and must not be compared with plots, whose own hash may be
    // null.
    if (!charaHash) return NoFieldId;
    if (Data()->FavoriteData && SameChara(Data()->FavoriteData->CharaHash, charaHash)) return FavoriteFieldId;
    // Lost entries are searched as well, so the result can be a negative id other than
    // FavoriteFieldId and NoFieldId.
    for (const auto& [id, field] : Data()->FieldData)
        if (field && SameChara(field->CharaHash, charaHash)) return id;
    return NoFieldId;
}

bool SaveDataManager::Replanting(const CharaHashPtr& charaHash, int oldField, int newField, bool doSave) {
    // The checks come before the first change, so a refused move leaves both places as they were.
    if (!charaHash || !IsEmptyField(newField)) return false;
    if (newField < 0) {
        // Only the player's own hedgehogs may take the favourite spot; a present is turned away.
        if (!IsMyHedgehog(charaHash)) return false;
        // False is passed because the move is half done at this point; the one save request comes
        // after the old place is cleared.
        SetChara(FavoriteFieldId, charaHash, false);
    } else {
        // The plot exists here, since IsEmptyField answers false for a missing one.
        GetFieldData(newField)->CharaHash = charaHash;
    }
    if (oldField == FavoriteFieldId) {
        // Only the hash is cleared. The feeds stay and the callback is not run, unlike in
        // SetEmptyField.
        if (Data()->FavoriteData) Data()->FavoriteData->CharaHash = nullptr;
    } else if (oldField < 0) {
        Data()->FieldData.Remove(oldField);
    } else {
        Data()->FieldData.Set(oldField, Save::FieldData::EmptyField());
    }
    ApplySave(doSave);
    return true;
}

bool SaveDataManager::SetPlant(const CharaHashPtr& charaHash, int field, bool doSave) {
    if (field < 0) return false;
    const auto plot = GetFieldData(field);
    // Only a creature blocks planting. A plot with a seed is accepted and keeps its FeedId and
    // Time.
    if (!plot || plot->CharaHash) return false;
    plot->CharaHash = charaHash;
    ApplySave(doSave);
    return true;
}

bool SaveDataManager::MovePlanter(int oldField, int newField, bool doSave) {
    auto& fields = Data()->FieldData;
    // An existing plot at the target is never overwritten. This also refuses a move of an existing
    // plot onto its own id.
    if (fields.ContainsKey(newField)) return false;
    // Only a planter's own plots move; without one there is nothing to move.
    const auto record = GetFieldData(oldField);
    if (!record) return false;
    // The same record goes under the new id, so creature, seed and time move together. It is added
    // before the old id is removed, and the local pointer keeps it alive throughout.
    fields.Add(newField, record);
    fields.Remove(oldField);
    ApplySave(doSave);
    return true;
}

void SaveDataManager::RemovePlanter(int fieldId, bool doSave) {
    // The record goes with all it holds. A creature still planted there gets no lost entry, so
    // CheckLostPlanterChara has to run beforehand if its place is to be kept.
    Data()->FieldData.Remove(fieldId);
    ApplySave(doSave);
}

std::vector<CharaHashPtr> SaveDataManager::GetFieldCharaList(bool includeLost) {
    std::vector<CharaHashPtr> charas;
    for (const auto& [id, field] : Data()->FieldData)
        if ((includeLost || id >= 0) && field && field->CharaHash) charas.push_back(field->CharaHash);
    return charas;
}

// Lost entries count as well, but the favourite spot, rooms and play slots do not;
// GetExistsCharaHashes covers those.
bool SaveDataManager::IsCharaField(const CharaHashPtr& charaHash) {
    if (!charaHash) return false;
    for (const auto& [id, field] : Data()->FieldData)
        if (field && SameChara(field->CharaHash, charaHash)) return true;
    return false;
}

// Moves each creature on a plot with an id of 100 or more to a new lost entry and removes the
// plot. With -12 as the lowest id in use, creatures on 100 and 101 go to -13 and -14.
void SaveDataManager::CheckLostPlanterChara(bool doSave) {
    auto& fields = Data()->FieldData;
    // The creatures are gathered first because the second loop adds and removes entries in the map
    // that this one walks.
    std::vector<std::pair<int, CharaHashPtr>> planted;
    int base = LostFieldId;
    bool anyNegative = false;
    for (const auto& [id, field] : fields) {
        if (id >= 100 && field && field->CharaHash) planted.emplace_back(id, field->CharaHash);
        if (id < 0 && (!anyNegative || id < base)) {
            base = id;
            anyNegative = true;
        }
    }
    if (planted.empty()) return;
    for (std::size_t i = 0; i < planted.size(); ++i) {
        // The entry starts from an empty record and takes over only the hash, so the seed and time
        // of the old plot are dropped.
        auto lost = Save::FieldData::EmptyField();
        lost->CharaHash = planted[i].second;
        // Lost ids count down and stop at the lowest int.
        const std::int64_t id = static_cast<std::int64_t>(base) - 1 - static_cast<std::int64_t>(i);
        // The sum is done in 64 bits so that it cannot overflow before this test. Creatures that
        // no longer fit stay on their plots.
        if (id < std::numeric_limits<int>::min()) break;
        fields.Set(static_cast<int>(id), lost);
        fields.Remove(planted[i].first);
    }
    ApplySave(doSave);
}

bool SaveDataManager::IsLostChara(const CharaHashPtr& charaHash) {
    if (!charaHash) return false;
    for (const auto& [id, field] : Data()->FieldData)
        if (id <= LostFieldId && field && SameChara(field->CharaHash, charaHash)) return true;
    return false;
}

std::vector<CharaHashPtr> SaveDataManager::GetLostCharacters() {
    std::vector<CharaHashPtr> charas;
    for (const auto& [id, field] : Data()->FieldData)
        if (id <= LostFieldId && field && field->CharaHash) charas.push_back(field->CharaHash);
    return charas;
}

std::vector<CharaHashPtr> SaveDataManager::GetCharaHashes(int charaId, bool includePresent) {
    std::vector<CharaHashPtr> keys;
    for (const auto& [key, record] : Data()->CharaData) {
        const auto id = HedgehogId::Of(record);
        // Records that give no id are skipped. Without includePresent only the player's own
        // hedgehogs are listed, which is what the duplicate checks in EntryChara and
        // EntryRareChara ask for.
        if (id && id->CharaId() == charaId && (includePresent || id->IsMyHedgehog())) keys.push_back(key);
    }
    return keys;
}

// The key is worked out from the keys in use and is not reserved. The caller has to add its record
// before asking for another one.
CharaHashPtr SaveDataManager::NextCharaHash() { return Save::CharaHash::GetNextId(Data()->CharaData.Keys()); }

CharaHashPtr SaveDataManager::EntryChara(int charaId, int holeId, bool doSave) {
    // An own hedgehog of this kind may be entered only once; a present of the same kind does not
    // stand in the way. Null therefore means either already entered or no free key.
    if (!GetCharaHashes(charaId, false).empty()) return nullptr;
    auto key = NextCharaHash();
    if (!key) return nullptr;
    Data()->CharaData.Add(key, Save::PersonalData::Create(charaId, holeId));
    AddComeCount(charaId, doSave);
    ApplySave(doSave);
    return key;
}

CharaHashPtr SaveDataManager::EntryChara(int charaId, bool doSave) {
    const HedgehogOds* kind = HedgehogOds::GetData(charaId);
    if (!kind) return nullptr;
    return EntryChara(charaId, kind->ChoiceHoleId(), true);
}

CharaHashPtr SaveDataManager::EntryRareChara(const EventCharaOds* chara, bool doSave) {
    if (!chara) return nullptr;
    const int kindId = chara->DataId();
    if (!GetCharaHashes(kindId, false).empty()) return nullptr;
    auto key = NextCharaHash();
    if (!key) return nullptr;
    Data()->CharaData.Add(key, Save::RareCharaData::Create(kindId));
    // The group gets a single record under its own kind id, but the come count goes up for each of
    // its members.
    for (int i = 0; i < chara->Count(); ++i) AddComeCount((*chara)[i], doSave);
    ApplySave(doSave);
    return key;
}

// Unlike EntryChara, this allows a second creature of the same kind, leaves the come count alone
// and asks for no save, so saving is up to the caller.
CharaHashPtr SaveDataManager::CreateArrangementChara(int charaId, int holeId) {
    auto key = NextCharaHash();
    if (!key) return nullptr;
    Data()->CharaData.Add(key, Save::PersonalData::Create(charaId, holeId));
    return key;
}

// Lists each creature that has a place, once, however many places hold it. Without isMyHedgehog
// only plots and lost entries are read; with it the favourite spot, rooms, play slots and the
// creature from the freeChara callback join in.
std::vector<CharaHashPtr> SaveDataManager::GetExistsCharaHashes(bool isMyHedgehog) {
    std::vector<CharaHashPtr> charas;
    for (const auto& chara : GetFieldCharaList(true)) AppendUnique(charas, chara);
    if (isMyHedgehog) {
        if (Data()->FavoriteData) AppendUnique(charas, Data()->FavoriteData->CharaHash);
        for (const auto& room : Data()->Rooms)
            if (room) AppendUnique(charas, room->CharaHash);
        for (const auto& [place, slots] : Data()->PlayingData)
            for (const auto& slot : slots)
                if (slot) AppendUnique(charas, slot->Chara);
        if (freeChara) AppendUnique(charas, freeChara());
    }
    return charas;
}

bool SaveDataManager::IsCharaFree(const CharaHashPtr& charaHash) {
    // For a creature that is not the player's own, only the field map matters; a room or play slot
    // does not make it busy.
    if (!IsMyHedgehog(charaHash)) return !IsCharaField(charaHash);
    const auto standing = GetExistsCharaHashes(true);
    return std::none_of(standing.begin(), standing.end(), [&](const CharaHashPtr& c) { return SameChara(c, charaHash); });
}

bool SaveDataManager::IsCharaFree(int charaId) {
    for (const auto& chara : GetExistsCharaHashes(true)) {
        // Only records that come back as PersonalData are compared, so a placed creature without
        // such a record never blocks the kind.
        const auto own = GetCharaData<Save::PersonalData>(chara);
        if (own && own->CharaId == charaId) return false;
    }
    return true;
}

void SaveDataManager::RemoveCharaData(const CharaHashPtr& charaHash, bool doSave) {
    // Only the record is removed. Plots, rooms and slots that hold the hash keep it, and an
    // unknown key causes neither a recalculation nor a save.
    if (!charaHash || !Data()->CharaData.Remove(charaHash)) return;
    WitherNotification::Instance().ReserveCalc();
    ApplySave(doSave);
}

void SaveDataManager::OrganizeCharaData(bool doSave) {
    // The full list is needed: without the flag, creatures that stand only in a room, a play slot
    // or the favourite spot would lose their records. A creature that was just entered has to be
    // placed before this runs, or its record goes too.
    const auto standing = GetExistsCharaHashes(true);
    for (const auto& key : Data()->CharaData.Keys()) {
        if (std::none_of(standing.begin(), standing.end(), [&](const CharaHashPtr& c) { return SameChara(c, key); }))
            Data()->CharaData.Remove(key);
    }
    ApplySave(doSave);
}

}  // namespace LocalApplication

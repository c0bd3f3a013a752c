// Save and album files come back from transfers and other devices: any bytes
// must decode to a record or a CodecError, a decoded record must convert and
// encode again without fault, and the same bytes as the save file of a
// fresh data folder must go through the store's load and the reads a new
// session starts with, then save and load again.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "FuzzSupport.h"
#include "engine/codec/CodecError.h"
#include "engine/core/World.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/ManualClock.h"
#include "engine/device/Paths.h"
#include "game/core/TimeUtil.h"
#include "game/data/save/AlbumData.h"
#include "game/data/save/GameClockState.h"
#include "game/data/save/SaveCodec.h"
#include "game/data/save/SaveData.h"
#include "game/data/save/SaveDataManager.h"
#include "game/data/save/VersionCheck.h"

using namespace LocalApplication;
using namespace LocalApplication::Save;

namespace {

// Each format has its own try block, so bytes refused as a save are still tried as an album. Only
// CodecError counts as a refusal; an exception of another type leaves the function and ends the
// run as a finding.
void DecodeAndEncode(std::span<const std::uint8_t> bytes) {
    try {
        // The decoded record goes through the version check before it is encoded, so the encoder
        // sees the converted record. A null result skips the encoding.
        if (auto save = VersionCheck::CheckDataVersion<SaveData>(
                SaveCodec::Deserialize<ISaveData>(bytes, SaveCodec::MaxSavePayload)))
            SaveCodec::Serialize<ISaveData>(save);
    } catch (const engine::CodecError&) {
    }
    try {
        if (auto album = SaveCodec::Deserialize<IAlbumData>(bytes, SaveCodec::MaxSavePayload))
            SaveCodec::Serialize(album);
    } catch (const engine::CodecError&) {
    }
}

// What the loading flow and the garden read first from a loaded game.
void FirstReadsOfASession(SaveDataManager& store) {
    // The results are dropped on purpose: these reads pass when they return without a fault,
    // whatever values the bytes gave.
    store.GetLastSaveTime();
    store.GetOnlineLimitTime();
    TimeUtil::GetCheckedCurrentTime();
    store.IsFinishedTutorial();
    store.GetSupportNumber();
    store.GetGold();
    store.GetSilver();
    store.CheckLostPlanterChara(false);
    store.CheckPlayingTime(false);
    for (int fieldId : store.GetFieldIds()) {
        store.GetFieldData(fieldId);
        store.GetSeed(fieldId);
        store.GetCharaTime(fieldId);
        store.GetFieldChara(fieldId);
    }
    for (const auto& chara : store.GetFieldCharaList(true)) {
        store.GetCharaId(chara);
        store.IsMyHedgehog(chara);
        store.GetHolePositions(chara);
        store.GetCharaFlowers(chara);
        store.GetEmptyHoles(chara);
        store.GetCharaName(chara);
        store.IsPlaying(chara);
    }
    store.GetLostCharacters();
    for (int placeId : store.GetPlayingPlaceIds()) {
        store.GetPlaceGoods(placeId);
        store.GetPlayings(placeId);
        store.GetPlayingCharas(placeId);
        // Slots 0 to 3 are asked at each listed place, whatever is stored there.
        for (int slot = 0; slot < 4; ++slot) store.CanSetPlaying(placeId, slot);
    }
    store.GetItemList();
    store.GetDishCount();
    store.GetPlaceFeeds();
    // Both edges are included: with a length of 3 the loop asks for rooms -1, 0, 1, 2 and 3, so
    // the reads must also cope with a negative id and one equal to the length.
    for (int roomId = -1; roomId <= store.GetRoomLength(); ++roomId) {
        store.GetRoomData(roomId);
        store.GetRoomFeeds(roomId);
        store.GetRoomChara(roomId);
        for (int type = 0; type < 4; ++type) store.GetRoomBackground(roomId, type);
    }
    store.GetDailyData();
    store.GetRemainingPresent();
    store.IsRecievedPresentToday();
    store.IsRemainingAdTicket();
    store.GetLuckyFlower();
    store.GetDailyFlowerState();
    // The list may hold null entries, so each is tested before its time limit is read.
    for (const auto& gift : store.GetInBoxPresents()) {
        if (gift) gift->LimitTime();
    }
    for (const auto& sent : store.GetShareHistory()) {
        if (sent) sent->LimitTime();
    }
    for (int charaId : store.GetEnableCharaIds()) {
        store.GetCollectionData(charaId);
        store.GetCharaComeCount(charaId);
        store.GetCharaName(charaId);
        store.GetFlowerRanking(charaId);
        store.GetGoodsRanking(charaId);
    }
    store.GetBackground();
    store.GetBackgroundData();
    store.GetMixPattern();
    store.OrganizeCharaData(false);
}

void LoadAsTheSaveFile(std::span<const std::uint8_t> bytes) {
    // Process-wide setup, done on the first input only. The manual clock starts at a set moment
    // instead of the device's time, so an input that fails can be run again with the same result.
    static const bool once = [] {
        engine::Paths::SetPersistentDataPath(fuzz::ScratchFolder());
        const engine::DateTime now(2025, 6, 1, 12, 0, 0, engine::DateTimeKind::Utc);
        engine::DeviceClock::SetSource(std::make_shared<engine::ManualClock>(now));
        TimeUtil::SetGameState(std::make_shared<GameClockState>());
        return true;
    }();
    (void)once;
    // The order matters: old objects and files go first, then the input is written, and only then
    // is the store asked for, so nothing of an earlier input stands in for these bytes.
    engine::World::Reset();
    fuzz::ClearScratchFolder();
    fuzz::WriteScratchFile(SaveDataManager::FileName, bytes);
    TimeUtil::SetStartTime(engine::DeviceClock::UtcNow());

    SaveDataManager* store = SaveDataManager::Instance();
    // Undecodable bytes are no excuse here: the store must hold a record whatever the file
    // contained.
    if (!store->Data()) fuzz::Fail("the store gave no record");
    FirstReadsOfASession(*store);
    if (!store->Save()) fuzz::Fail("a loaded record could not be saved");
    // The next scene reads what this one wrote.
    engine::World::Reset();
    // After the reset, the path comes from a new store and the bytes from disk, so the check
    // covers the written file and not the record still in memory.
    const auto saved = SaveDataManager::LoadBytes(SaveDataManager::Instance()->path());
    if (!saved || !SaveDataManager::Deserialise(*saved)) fuzz::Fail("a saved record does not load again");
    // Leaves no store behind for the next input, which runs in the same process.
    engine::World::Reset();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    DecodeAndEncode(bytes);
    LoadAsTheSaveFile(bytes);
    return 0;
}

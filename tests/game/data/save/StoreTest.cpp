/*
 * Follows the game-state store through its ordinary life and through recovery from damaged files.
 * A setter called with true marks the store as changed, and doSave reports that mark. The main
 * file is then written by the autosave of a frame, at the end of the scene or on a pause, and the
 * next scene's store copies it to the backup as it loads. To see what really reached the disk, the
 * tests decode the files themselves, and they compare file ids to tell whether a write took place.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "FileBytes.h"
#include "StoreFixture.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/data/save/SaveCodec.h"
#include "game/data/save/SaveDataCore.h"
#include "game/data/save/SaveJson.h"

namespace LocalApplication {
namespace {

namespace fs = std::filesystem;
using testing_support::DamagedCopies;
using testing_support::ReadFileBytes;
using testing_support::StoreTest;
using testing_support::WriteFileBytes;

// Each write replaces the file by a new one.
ino_t FileId(const std::string& path) {
    struct stat info {};
    // A new file is complete beside the old one before it takes over the name, so the two can't
    // share an inode number. A missing file gives 0.
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

TEST_F(StoreTest, FirstRunWritesANewGameAndTheNextSceneCopiesItToTheBackup) {
    auto* store = SaveDataManager::Instance();
    // Asking for the store does not load it; the new game is created and written by the GetSilver
    // call below.
    EXPECT_FALSE(store->fileExists());
    EXPECT_EQ(store->GetSilver(), 40);
    EXPECT_TRUE(fs::exists(MainPath()));
    EXPECT_FALSE(fs::exists(BackupPath()));
    // The new game has already been written, so no change is left unsaved.
    EXPECT_FALSE(store->doSave());

    NextScene()->Data();
    EXPECT_EQ(ReadFileBytes(BackupPath()), ReadFileBytes(MainPath()));
}

TEST_F(StoreTest, ADamagedMainFileIsRestoredFromTheBackup) {
    SaveDataManager::Instance()->SetSilver(1234, true);
    NextScene()->Data();  // writes the backup
    const auto good = ReadFileBytes(BackupPath());
    // An empty file, a few bytes that are no save, and the first half of a good file, as a
    // broken-off copy would leave it.
    const std::vector<std::vector<std::uint8_t>> damaged{
        {}, {0x01, 0x02, 0x03}, std::vector<std::uint8_t>(good.begin(), good.begin() + good.size() / 2)};
    for (const auto& bytes : damaged) {
        WriteFileBytes(MainPath(), bytes);
        // The store before this one has nothing unsaved, so the end of its scene does not write
        // over the damaged bytes.
        auto* store = NextScene();
        EXPECT_EQ(store->GetSilver(), 1234);
        EXPECT_EQ(ReadFileBytes(MainPath()), good);
        // The damaged bytes were kept aside before the backup took their place.
        const auto aside = DamagedCopies(folder.Path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadFileBytes(aside[0]), bytes);
        // Removed so that the next round counts only its own copy.
        fs::remove(aside[0]);
    }
}

TEST_F(StoreTest, BothFilesDamagedAreMovedAsideBeforeANewGame) {
    WriteFileBytes(MainPath(), {0xde, 0xad});
    WriteFileBytes(BackupPath(), {0xbe, 0xef});
    auto* store = SaveDataManager::Instance();
    EXPECT_EQ(store->GetSilver(), 40);
    const auto aside = DamagedCopies(folder.Path());
    ASSERT_EQ(aside.size(), 2u);
    for (const auto& path : aside) {
        const auto bytes = ReadFileBytes(path);
        // Either content may come first, since the copies are not expected in a given order.
        EXPECT_TRUE(bytes == std::vector<std::uint8_t>({0xde, 0xad}) || bytes == std::vector<std::uint8_t>({0xbe, 0xef}));
    }
    EXPECT_FALSE(fs::exists(BackupPath()));
    EXPECT_NE(SaveDataManager::Deserialise(ReadFileBytes(MainPath())), nullptr);
}

TEST_F(StoreTest, AWriteThatStopsHalfWayLosesNothingAndIsRetried) {
    auto* store = SaveDataManager::Instance();
    store->SetSilver(500, true);
    Frames();
    const auto written = ReadFileBytes(MainPath());

    // A kill during a write leaves a partial temporary file next to the main one.
    WriteFileBytes(MainPath() + ".tmp", std::vector<std::uint8_t>(written.begin(), written.begin() + 5));
    EXPECT_EQ(NextScene()->GetSilver(), 500);

    // A write that cannot finish keeps the old file and the mark, says so,
    // and is tried again after a pause (a second), not in the next frame.
    store = SaveDataManager::Instance();
    fs::remove(MainPath() + ".tmp");
    // A directory under the temporary file's name makes opening it for writing fail, whatever
    // rights the tests run with.
    fs::create_directory(MainPath() + ".tmp");
    store->SetSilver(600, true);
    ::testing::internal::CaptureStderr();
    Frames();
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("cannot write " + MainPath()), std::string::npos);
    EXPECT_TRUE(store->doSave());
    EXPECT_EQ(SaveDataManager::Deserialise(ReadFileBytes(MainPath()))->Silver, 500);
    fs::remove(MainPath() + ".tmp");
    // The pause of a second lasts 30 frames. After 20 the retry is not yet due; the 15 below bring
    // it to 35, past the pause.
    Frames(20);
    EXPECT_TRUE(store->doSave());
    Frames(15);
    EXPECT_FALSE(store->doSave());
    EXPECT_EQ(SaveDataManager::Deserialise(ReadFileBytes(MainPath()))->Silver, 600);
}

// Changes the game state late in every frame, after the others' Update.
class LateChanger : public engine::Behaviour {
public:
    // Set by the test and used up in the next frame, so each setting causes changes once.
    int changes = 0;

protected:
    void LateUpdate() override {
        auto* store = SaveDataManager::Instance();
        // Separate calls, each of which marks the store, so the test can tell one write per frame
        // from one write per change.
        for (int i = 0; i < changes; ++i) store->SetSilver(store->GetSilver() + 1, true);
        changes = 0;
    }
};

TEST_F(StoreTest, AutosaveWritesOncePerFrameAfterTheLateWorkOnlyWhenEnabledAndDirty) {
    auto* store = SaveDataManager::Instance();
    auto* changer = engine::GameObject::Create("changer")->AddComponent<LateChanger>();
    Frames();
    const ino_t start = FileId(MainPath());

    Frames();  // clean: nothing written
    EXPECT_EQ(FileId(MainPath()), start);

    changer->changes = 3;  // three changes in one frame's late work
    Frames();
    const ino_t afterChanges = FileId(MainPath());
    EXPECT_NE(afterChanges, start);
    // A new game has 40 silver, and the three late changes of this same frame are already in the
    // file.
    EXPECT_EQ(SaveDataManager::Deserialise(ReadFileBytes(MainPath()))->Silver, 43);
    Frames();
    EXPECT_EQ(FileId(MainPath()), afterChanges);

    store->SetEnabled(false);
    changer->changes = 1;
    // A disabled store still takes the change to 44 in memory and keeps its mark, but no frame
    // writes it until the store is enabled again.
    Frames(3);
    EXPECT_EQ(FileId(MainPath()), afterChanges);
    EXPECT_TRUE(store->doSave());
    store->SetEnabled(true);
    Frames();
    EXPECT_EQ(SaveDataManager::Deserialise(ReadFileBytes(MainPath()))->Silver, 44);
}

TEST_F(StoreTest, AnEnabledDirtyStoreWritesAtTheEndOfItsSceneAndOnPauseButADisabledOneDoesNot) {
    SaveDataManager::Instance()->SetSilver(70, true);
    EXPECT_EQ(NextScene()->GetSilver(), 70);

    auto* sandbox = SaveDataManager::Instance();
    sandbox->SetEnabled(false);
    sandbox->SetSilver(999, true);
    // The 999 was never written, so the next store finds the 70 from before.
    EXPECT_EQ(NextScene()->GetSilver(), 70);

    auto* store = SaveDataManager::Instance();
    Frames();
    store->SetGold(5, true);
    // Pausing writes at once; no frame runs between this call and the checks.
    engine::World::SetPaused(true);
    EXPECT_FALSE(store->doSave());
    EXPECT_EQ(SaveDataManager::Deserialise(ReadFileBytes(MainPath()))->Gold, 5);
}

TEST_F(StoreTest, ReloadClearAndDelete) {
    auto* store = SaveDataManager::Instance();
    // With false the value changes in memory only and the store is not marked, so the mark has to
    // be set by hand below.
    store->SetSilver(10, false);
    EXPECT_FALSE(store->doSave());
    store->SetDoSave(true);
    // True makes the store read the file again although a game is already loaded.
    EXPECT_TRUE(store->Load(true));
    EXPECT_EQ(store->GetSilver(), 40);  // unsaved change discarded
    EXPECT_TRUE(store->doSave());       // the mark stays as it was

    store->Clear();
    // After Clear there is no game to write, so Save reports failure.
    EXPECT_FALSE(store->Save());
    store->Delete(true);
    EXPECT_FALSE(fs::exists(MainPath()));
    EXPECT_FALSE(fs::exists(BackupPath()));
    EXPECT_FALSE(store->IsLoaded());
}

TEST_F(StoreTest, TheNewGameFileIsReadByTheSaveToolFormatAndRoundTrips) {
    SaveDataManager::Instance()->Data();
    const auto bytes = ReadFileBytes(MainPath());
    const auto root = Save::SaveCodec::Deserialize<Save::ISaveData>(bytes, Save::SaveCodec::MaxSavePayload);
    const auto json = Save::SaveJson::ToJson(root);
    EXPECT_EQ(json.value("$type", ""), "SaveDataCore");
    // A file written by the store, taken through the codec and JSON, must come back byte for byte,
    // so the two sides can't drift apart in format.
    EXPECT_EQ(Save::SaveCodec::Serialize(Save::SaveJson::FromJson<Save::ISaveData>(json)), bytes);

    const auto game = SaveDataManager::Deserialise(bytes);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->Rooms.size(), 1u);
    EXPECT_EQ(game->DishCount, 1);
    EXPECT_EQ(game->FreeAlbumCapacity, 18);
    EXPECT_EQ(game->MixHedgehogPattern, -1);
    EXPECT_NE(game->SupportNumber, 0u);
}

TEST_F(StoreTest, ANewGameBeforeTheSupportSettingsArriveGetsItsNumberOnceTheyCan) {
    testing_support::ServeTestTables(false);
    // Comes after the tables are swapped, so that support settings kept from SetUp are dropped and
    // the missing ones are noticed.
    Support::Reset();
    auto* store = SaveDataManager::Instance();
    EXPECT_EQ(store->GetSupportNumber(), 0u);
    // The missing number, 0, does not count as a change waiting to be saved.
    EXPECT_FALSE(store->doSave());

    testing_support::ServeTestTables(true);
    // No Support::Reset is needed this time: the earlier failure is not remembered, and the
    // settings are found as soon as they are served.
    const std::uint64_t number = store->GetSupportNumber();
    EXPECT_NE(number, 0u);
    // Handing out the number marks the store, so that it is saved and stays the same in later
    // runs.
    EXPECT_TRUE(store->doSave());
    EXPECT_EQ(Support::GetSupportId(number).size(), 10u);
    // A second call returns the stored number instead of drawing another.
    EXPECT_EQ(store->GetSupportNumber(), number);
}

}  // namespace
}  // namespace LocalApplication

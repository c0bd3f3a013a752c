// The save store when files fail it: unreadable files, kills at any step of
// its file work, writes that keep failing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "FileBytes.h"
#include "StoreFixture.h"
#include "engine/core/World.h"
#include "engine/device/FaultInjectingFileSystem.h"

namespace LocalApplication {
namespace {

namespace fs = std::filesystem;
using Call = engine::FaultInjectingFileSystem::Call;
using testing_support::StoreTest;
using Bytes = std::vector<std::uint8_t>;
using testing_support::ReadFileBytes;
using testing_support::WriteFileBytes;

// Gives -1 for bytes that are no readable save, so a failed comparison shows a number instead of
// crashing on a null record.
int SilverIn(const Bytes& file) {
    const auto record = SaveDataManager::Deserialise(file);
    return record ? record->Silver : -1;
}

class StoreSafetyTest : public StoreTest {
protected:
    // A main file with 2000 silver, newer than its backup with 1234.
    void SetUp() override {
        StoreTest::SetUp();
        // Silver 1234 reaches the main file when NextScene ends this scene, and the next store
        // copies that file to the backup as it loads. The change to 2000 is then written by the
        // autosave during Frames, to the main file only.
        SaveDataManager::Instance()->SetSilver(1234, true);
        NextScene()->SetSilver(2000, true);
        Frames();
        // No store may be alive once the bytes are taken, since the tests replace the files
        // underneath it.
        engine::World::Reset();
        mainBytes = ReadFileBytes(MainPath());
        backBytes = ReadFileBytes(BackupPath());
        ASSERT_EQ(SilverIn(mainBytes), 2000);
        ASSERT_EQ(SilverIn(backBytes), 1234);
    }

    void PutFiles(const Bytes& main, const Bytes& back) {
        // Empties the whole folder, so that copies set aside and temporary files of an earlier
        // round are not counted in the next one.
        for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove_all(entry.path());
        WriteFileBytes(MainPath(), main);
        WriteFileBytes(BackupPath(), back);
    }

    std::vector<fs::path> Aside() const { return testing_support::DamagedCopies(folder.Path()); }

    Bytes mainBytes, backBytes;
};

TEST_F(StoreSafetyTest, AFileThatCannotBeReadIsKeptAsideNotTakenForAbsent) {
    struct Case {
        const char* what;
        Call call;
        bool mainFails, backupFails;
        // 1234 comes from the backup; 40 is what a new game starts with, expected only when
        // neither file can be read.
        int silver;  // loaded
    };
    const Case cases[] = {
        {"main not opened", Call::Open, true, false, 1234},
        {"main not read", Call::Read, true, false, 1234},
        {"neither opened", Call::Open, true, true, 40},
        {"neither read", Call::Read, true, true, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PutFiles(mainBytes, backBytes);
        engine::FaultInjectingFileSystem fake;
        {
            engine::ScopedFileSystem scope(fake);
            // Both errors mean that the file is there but can't be got at, unlike ENOENT, which
            // would mean it is absent.
            const int error = c.call == Call::Open ? EACCES : EIO;
            // The final 1 limits the fault to one call, so later calls on the same file work
            // again.
            if (c.mainFails) fake.Fail(c.call, "savedata.dat", error, 1);
            if (c.backupFails) fake.Fail(c.call, "savedata.back", error, 1);
            ::testing::internal::CaptureStderr();
            auto* store = NextScene();
            EXPECT_EQ(store->GetSilver(), c.silver);
            EXPECT_NE(::testing::internal::GetCapturedStderr().find("cannot be read"), std::string::npos);
        }
        // Every unread file is kept whole under its own name, none is lost.
        const auto aside = Aside();
        ASSERT_EQ(aside.size(), c.backupFails ? 2u : 1u);
        std::vector<Bytes> kept;
        for (const auto& path : aside) kept.push_back(ReadFileBytes(path));
        // Searched for instead of compared by position, because the order of the copies does not
        // matter.
        EXPECT_NE(std::find(kept.begin(), kept.end(), mainBytes), kept.end());
        if (c.backupFails) EXPECT_NE(std::find(kept.begin(), kept.end(), backBytes), kept.end());
        // The game that was loaded, from the backup or new, has taken the place of the main file
        // on disk.
        EXPECT_EQ(SilverIn(ReadFileBytes(MainPath())), c.silver);
        // Ends the store before PutFiles prepares the next case, so it can't write into those
        // files.
        engine::World::Reset();
    }
}

TEST_F(StoreSafetyTest, AnUnreadableFileThatWillNotMoveIsNeverWrittenOver) {
    PutFiles(mainBytes, backBytes);
    engine::FaultInjectingFileSystem fake;
    engine::ScopedFileSystem scope(fake);
    fake.Fail(Call::Open, "savedata.dat", EACCES, 1);
    // The move aside is refused three times and no more. The attempts before the last Save use
    // these up, and that Save then finds the file movable.
    fake.Fail(Call::RenameNoReplace, "savedata.dat", EBUSY, 3);
    ::testing::internal::CaptureStderr();
    auto* store = SaveDataManager::Instance();
    EXPECT_EQ(store->GetSilver(), 1234);  // the backup, in memory only
    store->SetSilver(1300, true);
    EXPECT_FALSE(store->Save());
    Frames();
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("left as it is"), std::string::npos);
    EXPECT_EQ(ReadFileBytes(MainPath()), mainBytes);
    // The mark survives the refused writes, so the change to 1300 still counts as unsaved.
    EXPECT_TRUE(store->doSave());

    // Once it moves, it is kept and the game is written beside it.
    EXPECT_TRUE(store->Save());
    const auto aside = Aside();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFileBytes(aside[0]), mainBytes);
    EXPECT_EQ(SilverIn(ReadFileBytes(MainPath())), 1300);
}

TEST_F(StoreSafetyTest, AKillBetweenAnyTwoStepsKeepsTheLastGoodGame) {
    struct Scenario {
        const char* what;
        bool damagedMain;
        // A change may or may not have reached the disk when the run dies, so both the old and the
        // new amount are good. 40 is in neither list: it would mean that a new game had replaced
        // the saved one.
        std::vector<int> survivors;  // silver the next run may find
    };
    const Scenario scenarios[] = {
        {"a change is written", false, {2000, 2100}},
        {"a damaged main file is restored", true, {1234}},
    };
    const Bytes damaged{0xde, 0xad, 0xbe, 0xef};
    for (const Scenario& s : scenarios) {
        bool completed = false;
        // Each round lets one more file call through before the kill, and the loop ends with the
        // first run that gets to its end alive. Every step is covered this way without a fixed
        // count, even if the store's file work gains or loses steps.
        for (std::size_t kill = 0; !completed; ++kill) {
            SCOPED_TRACE(std::string(s.what) + ", killed after call " + std::to_string(kill));
            PutFiles(s.damagedMain ? damaged : mainBytes, backBytes);
            engine::FaultInjectingFileSystem fake;
            {
                engine::ScopedFileSystem scope(fake);
                fake.KillAfter(kill);
                ::testing::internal::CaptureStderr();
                auto* store = SaveDataManager::Instance();
                // Makes the store load, which in the damaged scenario is also when the backup is
                // restored.
                store->Data();
                if (!s.damagedMain) {
                    store->SetSilver(2100, true);
                    Frames();
                }
                // Taken before the world is reset, so only calls up to this point decide whether
                // the run got through.
                completed = !fake.IsKilled();
                // Must happen inside the scope of the fake file system; after it, the store of a
                // killed run could write once more through the real one.
                engine::World::Reset();  // the end of the run, dead or not
                ::testing::internal::GetCapturedStderr();
            }
            // The next run works on the real file system, with whatever files the kill left
            // behind.
            const int silver = NextScene()->GetSilver();
            EXPECT_NE(std::find(s.survivors.begin(), s.survivors.end(), silver), s.survivors.end()) << silver;
            engine::World::Reset();
            if (s.damagedMain) {
                // The damaged bytes are still somewhere: in place or aside.
                bool kept = ReadFileBytes(MainPath()) == damaged;
                for (const auto& path : Aside()) kept = kept || ReadFileBytes(path) == damaged;
                EXPECT_TRUE(kept);
            }
        }
    }
}

TEST_F(StoreSafetyTest, AFailingAutosaveBacksOffInsteadOfTryingEveryFrame) {
    auto* store = SaveDataManager::Instance();
    store->Data();
    engine::FaultInjectingFileSystem fake;
    engine::ScopedFileSystem scope(fake);
    // No count is given, so every attempt to open the temporary file fails until the scope ends.
    fake.Fail(Call::Open, "savedata.dat.tmp", ENOSPC);
    ::testing::internal::CaptureStderr();
    store->SetSilver(2100, true);
    // 900 frames at 30 a second make 30 seconds. A sixth attempt would be due after 31 seconds,
    // just outside this span.
    Frames(30 * 30);
    const std::string said = ::testing::internal::GetCapturedStderr();
    const auto& trace = fake.Trace();
    const auto attempts = std::count(trace.begin(), trace.end(), "open savedata.dat.tmp");
    // After 0, 1, 3, 7 and 15 seconds: the pause doubles from one second.
    EXPECT_EQ(attempts, 5) << said;
    EXPECT_NE(said.find("cannot write " + MainPath()), std::string::npos);
    EXPECT_TRUE(store->doSave());
    EXPECT_EQ(ReadFileBytes(MainPath()), mainBytes);
    const auto alerts = engine::StorageAlerts::TakeForPlayer();
    // Five failed attempts give the player one alert, not five.
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].kind, engine::StorageAlert::WriteFailed);
    store->SetEnabled(false);  // no last write at the end of the test's world
}

}  // namespace
}  // namespace LocalApplication

/*
 * Checks how a file that cannot be used is put out of the way. It is renamed to a name with the
 * local time, a message goes to stderr, and an alert is queued for the player; if the rename
 * fails, the file stays and a different alert says so. Clock, time zone and alerts are shared by
 * the whole process, so the fixture sets them before each test.
 */
#include "engine/device/DamagedFile.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "FileTestSupport.h"
#include "support/TempFolder.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/FaultInjectingFileSystem.h"
#include "engine/device/ManualClock.h"
#include "engine/device/StorageAlerts.h"

namespace engine {
namespace {

using testing::ReadText;
using testing::WriteText;

// Pins the clock to 03:04:05 UTC, which is 12:04:05 in Tokyo, nine hours ahead; this gives the
// 120405 in the expected names. Alerts are reset on both sides, so none passes from one test to
// another.
class DamagedFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        DeviceClock::SetSource(std::make_shared<ManualClock>(DateTime(2024, 3, 10, 3, 4, 5, DateTimeKind::Utc)));
        DeviceClock::SetTimeZone("Asia/Tokyo");
        StorageAlerts::Reset();
    }
    void TearDown() override {
        DeviceClock::SetSource(nullptr);
        StorageAlerts::Reset();
    }
    testsupport::TempFolder folder;
};

TEST_F(DamagedFileTest, CopiesAreNamedByLocalTimeAndNeverReplaceAnEarlierOne) {
    const auto file = folder.Path() / "savedata.dat";
    const std::string base = file.string() + ".damaged-20240310-120405";
    // The clock stands still, so all three copies want the same name, and the second and third
    // must take a number.
    const std::string names[] = {base, base + "-1", base + "-2"};
    for (int i = 0; i < 3; ++i) {
        WriteText(file, "copy " + std::to_string(i));
        ::testing::internal::CaptureStderr();
        const auto copy = DamagedFile::MoveAside(file, "is damaged");
        const std::string said = ::testing::internal::GetCapturedStderr();
        ASSERT_TRUE(copy.has_value());
        EXPECT_EQ(copy->string(), names[i]);
        // The message has to give the new name, or the user could not find the copy.
        EXPECT_NE(said.find(names[i]), std::string::npos) << said;
        EXPECT_FALSE(std::filesystem::exists(file));
    }
    // Read after all three moves, so a later move that overwrote an earlier copy would be noticed.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ReadText(names[i]), "copy " + std::to_string(i));
    const auto alerts = StorageAlerts::TakeForPlayer();
    ASSERT_EQ(alerts.size(), 1u);  // once per kind for the player
    EXPECT_EQ(alerts[0].kind, StorageAlert::FileSetAside);
}

TEST_F(DamagedFileTest, NothingToMoveOrAMoveThatFails) {
    std::error_code error;
    EXPECT_FALSE(DamagedFile::MoveAside(folder.Path() / "missing", "is damaged", error));
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);
    // A missing file loses nothing, so the player is not told, though the caller still gets the
    // error.
    EXPECT_TRUE(StorageAlerts::TakeForPlayer().empty());

    const auto file = folder.Path() / "savedata.dat";
    WriteText(file, "kept");
    FaultInjectingFileSystem fake;
    ScopedFileSystem scope(fake);
    // The move uses a rename that refuses an existing target, so this is the call to fail, not the
    // plain Rename.
    fake.Fail(FaultInjectingFileSystem::Call::RenameNoReplace, "savedata.dat", EACCES);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(DamagedFile::MoveAside(file, "cannot be read", error));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("left as it is"), std::string::npos);
    EXPECT_EQ(error, std::errc::permission_denied);
    EXPECT_EQ(ReadText(file), "kept");
    const auto alerts = StorageAlerts::TakeForPlayer();
    ASSERT_EQ(alerts.size(), 1u);
    // FileKept instead of FileSetAside, because the file is still in its old place.
    EXPECT_EQ(alerts[0].kind, StorageAlert::FileKept);
}

}  // namespace
}  // namespace engine

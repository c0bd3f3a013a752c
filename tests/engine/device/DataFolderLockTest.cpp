/*
 * Checks that one holder at a time can lock a data folder. Acquire creates the folder if needed
 * and answers with a result, a message for the caller and a line on stderr. The lock belongs to
 * the object that holds it, moves with it and ends with Release.
 */
#include "engine/device/DataFolderLock.h"

#include <gtest/gtest.h>

#include "FileTestSupport.h"
#include "support/TempFolder.h"
#include "engine/device/StorageAlerts.h"

namespace engine {
namespace {

using Result = DataFolderLock::Result;

TEST(DataFolderLock, OneHolderAtATime) {
    testsupport::TempFolder folder;
    const auto data = folder.Path() / "data";
    DataFolderLock first;
    ASSERT_EQ(first.Acquire(data), Result::Locked);  // the folder is made on the way
    EXPECT_TRUE(first.IsHeld());

    // A second open of the lock file is another holder, as another process is.
    DataFolderLock second;
    std::string message;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(second.Acquire(data, &message), Result::InUse);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("in use by another running copy"), std::string::npos) << message;
    EXPECT_NE(said.find(message), std::string::npos) << said;
    EXPECT_FALSE(second.IsHeld());

    DataFolderLock moved = std::move(first);
    // Moving must hand the lock over without a gap; had the move released it, this attempt would
    // succeed.
    EXPECT_EQ(second.Acquire(data), Result::InUse);
    moved.Release();
    EXPECT_EQ(second.Acquire(data), Result::Locked);
    // Alerts are shared by the process, so any left by the refused attempts are cleared for the
    // next test.
    StorageAlerts::Reset();
}

TEST(DataFolderLock, AFileInPlaceOfTheFolderIsRefused) {
    testsupport::TempFolder folder;
    const auto data = folder.Path() / "data";
    testing::WriteText(data, "not a folder");
    DataFolderLock lock;
    std::string message;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(lock.Acquire(data, &message), Result::Unusable);
    ::testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("is a file, not a folder"), std::string::npos) << message;
    // The refusal must leave the file as it was, and not delete it to make room for a folder.
    EXPECT_EQ(testing::ReadText(data), "not a folder");
    const auto alerts = StorageAlerts::TakeForPlayer();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].kind, StorageAlert::FolderUnusable);
    StorageAlerts::Reset();
}

}  // namespace
}  // namespace engine

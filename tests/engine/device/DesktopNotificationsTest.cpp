/*
 * Checks that scheduled notifications are read back by a later object, and that a schedule file
 * which cannot be used is kept aside rather than lost. Loading happens in the constructor, so
 * stderr capture and injected faults must be in place before the object is made.
 */
#include "engine/device/DesktopNotifications.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "FileTestSupport.h"
#include "support/TempFolder.h"
#include "engine/device/FaultInjectingFileSystem.h"
#include "engine/device/StorageAlerts.h"

namespace engine {
namespace {

LocalNotification Reminder(std::string title) {
    return {"POMELIN", std::move(title), "text", "icon", "", std::nullopt,
            DateTime(2024, 3, 10, 12, 0, 0, DateTimeKind::Utc)};
}

TEST(DesktopNotifications, TheScheduleOutlivesTheProgram) {
    testsupport::TempFolder folder;
    const auto file = folder.Path() / DesktopNotifications::FileName;
    {
        DesktopNotifications schedule(file);
        schedule.Schedule(Reminder("one"));
        // 0xff is never valid in UTF-8, which JSON text requires, so this title tests that one bad
        // string does not stop the file from being written.
        schedule.Schedule(Reminder(std::string("bad \xff byte", 10)));  // still written
    }
    DesktopNotifications schedule(file);
    ASSERT_EQ(schedule.Pending().size(), 2u);
    EXPECT_EQ(schedule.Pending()[0].title, "one");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "notifications.json.tmp"));
}

TEST(DesktopNotifications, ADamagedOrUnreadableScheduleIsKeptAside) {
    struct Case {
        const char* what;
        const char* bytes;
        int openError;
    };
    const Case cases[] = {{"not JSON", "[{\"fireTicks\":", 0}, {"no list", "{}", 0}, {"no permission", "[]", EACCES}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempFolder folder;
        const auto file = folder.Path() / DesktopNotifications::FileName;
        testing::WriteText(file, c.bytes);
        FaultInjectingFileSystem fake;
        ScopedFileSystem scope(fake);
        // The open fails once, so the healthy list in the last case is unreadable to the
        // constructor, yet later opens of the same name work.
        if (c.openError) fake.Fail(FaultInjectingFileSystem::Call::Open, DesktopNotifications::FileName, c.openError, 1);
        ::testing::internal::CaptureStderr();
        DesktopNotifications schedule(file);
        EXPECT_NE(::testing::internal::GetCapturedStderr().find("kept as"), std::string::npos);
        EXPECT_TRUE(schedule.Pending().empty());
        const auto copies = testing::FilesNamed(folder.Path(), ".damaged-");
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(testing::ReadText(copies[0]), c.bytes);
        schedule.Schedule(Reminder("after"));
        // A fresh object reads the file again, which shows that the schedule still saves after a
        // bad start.
        EXPECT_EQ(DesktopNotifications(file).Pending().size(), 1u);
    }
    StorageAlerts::Reset();
}

}  // namespace
}  // namespace engine

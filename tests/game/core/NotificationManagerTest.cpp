/*
 * Drives the notification manager through the world's pause switch, on a clock moved by hand, and
 * checks what lands in the desktop schedule. The fixture registers one fake kind, works out its
 * time and then initialises the manager; tests change the kind, the settings or the clock, pause
 * the world and read the result through Pending(). The kind list, clock, paths and preferences are
 * process-wide, so SetUp installs test versions and TearDown takes them away again.
 */
#include "game/core/NotificationManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "engine/core/World.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/ManualClock.h"
#include "engine/device/Paths.h"
#include "engine/device/PlayerPrefs.h"
#include "game/core/DesktopLocalNotification.h"
#include "game/core/GameSettings.h"
#include "game/core/LocalizeOds.h"
#include "game/core/Settings.h"
#include "support/HeadlessWorld.h"
#include "support/TempFolder.h"

namespace LocalApplication::notification_test {

using engine::DateTime;

// A kind steered by the test: on answers enabled(), fireTime is what Calc() hands back, and calcs
// counts how often the calculation really ran.
class Reminder : public NotificationType {
public:
    std::string japaneseMessage() const override { return "ぽめりんがお庭で待っています"; }
    bool enabled() const override { return on; }
    std::string SmallIcon() const override { return "small_icon"; }
    bool EnableColor() const override { return true; }
    engine::Color Color() const override { return engine::Color(1.0f, 0.2f, 0.6f, 1.0f); }
    DateTime Calc() override {
        ++calcs;
        return fireTime;
    }
    bool on = true;
    int calcs = 0;
    DateTime fireTime;
};

class NotificationManagerTest : public testsupport::HeadlessWorld {
protected:
    void SetUp() override {
        HeadlessWorld::SetUp();
        // The path has to change before the reload, because GameSettings reads settings.json from
        // this folder.
        engine::Paths::SetPersistentDataPath(folder.Path());
        GameSettings::Reload();
        engine::PlayerPrefs::SetStore(std::make_shared<engine::PreferenceFile>());
        Settings::Unload();
        Settings::SetLanguage(LanguageCode::ja);
        // A fixed starting moment keeps fire times built from Now() independent of the real date.
        clock = std::make_shared<engine::ManualClock>(DateTime(2024, 5, 1, 12, 0, 0, engine::DateTimeKind::Utc));
        engine::DeviceClock::SetSource(clock);
        // The lambda captures this fixture, so TearDown has to clear it before the fixture goes.
        // It reads tutorialDone at call time, which lets a test flip the flag after SetUp.
        NotificationType::isFinishedTutorial = [this] { return tutorialDone; };
        NotificationManager::notificationTypes().clear();
        // The list holds a plain pointer to a member of this fixture; it must be emptied before
        // the fixture is destroyed.
        NotificationManager::AddNotificationType(&reminder);
        reminder.fireTime = engine::DeviceClock::Now().AddDays(3);
        // Setting fireTime alone reaches nothing: the kind takes the new value only when
        // CalcTime() or a reserved calculation runs.
        reminder.CalcTime();
        manager = NotificationManager::Instance();
        manager->Init();
    }
    // The world ends first, while the test's clock, store and paths are still installed. The path
    // is emptied before the last reload, so GameSettings stops reflecting the temporary folder.
    void TearDown() override {
        HeadlessWorld::TearDown();
        NotificationManager::notificationTypes().clear();
        NotificationType::isFinishedTutorial = nullptr;
        engine::DeviceClock::SetSource(nullptr);
        Settings::Unload();
        engine::PlayerPrefs::SetStore(nullptr);
        engine::Paths::SetPersistentDataPath({});
        GameSettings::Reload();
    }
    // Returns the schedule's own list, not a copy, so an element taken from it must be read before
    // a resume empties the list. The cast relies on the manager using the desktop backend.
    const std::vector<engine::LocalNotification>& Pending() const {
        return dynamic_cast<DesktopLocalNotification*>(manager->notification())->schedule()->Pending();
    }

    testsupport::TempFolder folder;
    std::shared_ptr<engine::ManualClock> clock;
    Reminder reminder;
    bool tutorialDone = true;
    NotificationManager* manager = nullptr;
};

TEST_F(NotificationManagerTest, PauseSchedulesReminderAheadAndResumeCancelsIt) {
    // The schedule is filled during this call; no frame has to run first.
    engine::World::SetPaused(true);
    ASSERT_EQ(Pending().size(), 1u);
    const auto& n = Pending()[0];
    EXPECT_EQ(n.channel, "POMELIN");
    EXPECT_EQ(n.title, "ぽめりん");
    EXPECT_EQ(n.text, "ぽめりんがお庭で待っています");
    EXPECT_EQ(n.smallIcon, "small_icon");
    ASSERT_TRUE(n.color.has_value());
    // The green part 0.2 of the reminder's colour becomes 0.2 * 255 = 51.
    EXPECT_EQ(n.color->g, 51);
    EXPECT_EQ(n.fireTime, reminder.fireTime.ToUniversalTime());
    // The schedule survives in the private files folder.
    EXPECT_EQ(engine::DesktopNotifications(engine::Paths::PrivateFilesPath() / "notifications.json").Pending().size(),
              1u);

    engine::World::SetPaused(false);
    EXPECT_TRUE(Pending().empty());
}

TEST_F(NotificationManagerTest, NothingIsScheduledWhenOffPastOrBeforeTheTutorialEnds) {
    struct Case {
        const char* what;
        bool on, tutorial;
        double days;
    };
    // Each row breaks exactly one condition and leaves the other two fulfilled. In the last row,
    // -1 day puts the fire time at 30 April, before the clock's 1 May.
    const Case cases[] = {{"option off", false, true, 3}, {"tutorial", true, false, 3}, {"past", true, true, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reminder.on = c.on;
        tutorialDone = c.tutorial;
        reminder.fireTime = engine::DeviceClock::Now().AddDays(c.days);
        reminder.CalcTime();
        engine::World::SetPaused(true);
        EXPECT_TRUE(Pending().empty());
        // Resuming lets the next row start with a fresh change to paused.
        engine::World::SetPaused(false);
    }
}

TEST_F(NotificationManagerTest, ChannelSwitchedOffInTheSettingsFileCancelsInsteadOfScheduling) {
    // The key is "notificationChannel." followed by the channel's id. The stream is a temporary,
    // so the file is closed at the end of this statement, before the reload reads it.
    std::ofstream(folder / "settings.json") << R"({"notificationChannel.POMELIN": false})";
    GameSettings::Reload();
    engine::World::SetPaused(true);
    EXPECT_TRUE(Pending().empty());
}

TEST_F(NotificationManagerTest, MarkedKindIsRecomputedOnceAtTheEndOfTheFrame) {
    // SetUp has already run the calculation, so the count starts again from zero. Three marks then
    // collapse into one calculation, and the cleared mark keeps the second frame from adding
    // another.
    reminder.calcs = 0;
    reminder.ReserveCalc();
    reminder.ReserveCalc();
    reminder.ReserveCalc();
    Frames();
    EXPECT_EQ(reminder.calcs, 1);
    EXPECT_FALSE(reminder.reserve());
    Frames();
    EXPECT_EQ(reminder.calcs, 1);
}

// A flower changed in the frame the app goes to the background: the pause
// schedules the new time, not the one worked out before.
TEST_F(NotificationManagerTest, PauseWorksOutAKindMarkedInTheSameFrame) {
    reminder.fireTime = engine::DeviceClock::Now().AddDays(1);
    reminder.ReserveCalc();
    engine::World::SetPaused(true);
    ASSERT_EQ(Pending().size(), 1u);
    // SetUp worked out three days ahead and no frame has run since the mark, so the one-day time
    // can only come from the pause itself.
    EXPECT_EQ(Pending()[0].fireTime, reminder.fireTime.ToUniversalTime());
    EXPECT_FALSE(reminder.reserve());
}

TEST_F(NotificationManagerTest, DueReminderIsShownOnceWhileInTheBackground) {
    engine::World::SetPaused(true);
    auto* desktop = dynamic_cast<DesktopLocalNotification*>(manager->notification());
    std::vector<std::string> shown;
    desktop->schedule()->SetPresenter([&](const engine::LocalNotification& n) { shown.push_back(n.text); });
    Frames();
    EXPECT_TRUE(shown.empty());
    // 3.5 days passes the fire time three days ahead. Two frames follow, so a reminder shown again
    // on the second one would appear twice in the list.
    clock->Advance(engine::TimeSpan::FromDays(3.5));
    Frames(2);
    EXPECT_EQ(shown, std::vector<std::string>{"ぽめりんがお庭で待っています"});
    EXPECT_TRUE(Pending().empty());
}

TEST_F(NotificationManagerTest, ArabicTextsAreTheUnshapedTableTexts) {
    // Only the title has a row. The "x" fillers would show up if the text of another language were
    // read.
    LocalizeOds::SetTable({LocalizeOds(1, LocalizationHash("ぽめりん"), std::vector<std::string>(17, "x"), "بوميلين")});
    Settings::SetLanguage(LanguageCode::ar);
    EXPECT_EQ(reminder.Title(), "بوميلين");
    EXPECT_EQ(reminder.Message(), "ぽめりんがお庭で待っています");  // no row: the source text
    LocalizeOds::ResetAssetSource();
}

}  // namespace LocalApplication::notification_test

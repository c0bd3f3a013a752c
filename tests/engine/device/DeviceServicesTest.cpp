/*
 * Checks the services that tell a program about its device: data folders, locale, clock and
 * stopwatch. Paths, AppInfo, DeviceLocale, DeviceClock and TimeZone hold static state, so a test
 * that changes them sets them back at its end, or later tests in the process would see the change.
 * The daylight-saving test installs a ManualClock as the source and moves it by hand, which gives
 * exact times without waiting.
 */
#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/DeviceLocale.h"
#include "engine/device/ManualClock.h"
#include "engine/device/AppInfo.h"
#include "engine/device/Paths.h"
#include "engine/device/Stopwatch.h"
#include "engine/device/SystemClock.h"
#include "engine/device/TimeZone.h"

namespace engine {
namespace {

TEST(Paths, FoldersAreCreatedOnFirstUse) {
    testsupport::TempFolder folder;
    const auto data = folder.Path() / "a" / "b";
    Paths::SetPersistentDataPath(data);
    // Setting the path creates nothing; the folder and its missing parents appear when the path is
    // first asked for.
    EXPECT_FALSE(std::filesystem::exists(data));
    EXPECT_EQ(Paths::PersistentDataPath(), data);
    EXPECT_TRUE(std::filesystem::is_directory(data));
    EXPECT_TRUE(std::filesystem::is_directory(Paths::PrivateFilesPath()));
    EXPECT_TRUE(std::filesystem::is_directory(Paths::TemporaryCachePath()));
    EXPECT_EQ(Paths::PrivateFilesPath().parent_path(), data);
    Paths::SetPersistentDataPath({});
}

TEST(Paths, DefaultFollowsXdgDataHomeAndTheAppsName) {
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    // The old value is copied because the pointer from getenv may become invalid once setenv runs.
    // After that savedXdg serves just as a flag, so that an unset variable is unset again and not
    // left empty.
    const std::string saved = savedXdg ? savedXdg : "";
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    AppInfo::Set({"Garden", "garden", "2.0"});
    ::setenv("XDG_DATA_HOME", "/srv/xdg", 1);
    EXPECT_EQ(Paths::DefaultPersistentDataPath(), "/srv/xdg/garden");
    ::setenv("XDG_DATA_HOME", "relative", 1);  // ignored, as XDG asks
    ::setenv("HOME", "/home/player", 1);
    EXPECT_EQ(Paths::DefaultPersistentDataPath(), "/home/player/.local/share/garden");
    AppInfo::Set({});
    ::setenv("HOME", savedHome.c_str(), 1);
    if (savedXdg) ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else ::unsetenv("XDG_DATA_HOME");
}

TEST(DeviceLocale, LanguageAndCountryFromLocaleNames) {
    struct Case {
        const char* name;
        SystemLanguage language;
        const char* country;
    };
    // A script tag or the country decides between the two written forms of Chinese, and bare zh
    // gives plain Chinese. Swedish and Serbian are Other, whereas C, POSIX and an empty name are
    // Unknown. Encodings and @ suffixes do not end up in the country.
    const Case cases[] = {
        {"ja_JP.UTF-8", SystemLanguage::Japanese, "JP"},
        {"ko-KR", SystemLanguage::Korean, "KR"},
        {"en", SystemLanguage::English, ""},
        {"pt_BR.utf8", SystemLanguage::Portuguese, "BR"},
        {"zh_CN", SystemLanguage::ChineseSimplified, "CN"},
        {"zh_TW", SystemLanguage::ChineseTraditional, "TW"},
        {"zh-Hant-HK", SystemLanguage::ChineseTraditional, "HK"},
        {"zh-Hans", SystemLanguage::ChineseSimplified, ""},
        {"zh", SystemLanguage::Chinese, ""},
        {"sv_SE", SystemLanguage::Other, "SE"},
        {"sr_RS@latin", SystemLanguage::Other, "RS"},
        {"C.UTF-8", SystemLanguage::Unknown, ""},
        {"POSIX", SystemLanguage::Unknown, ""},
        {"", SystemLanguage::Unknown, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DeviceLocale::ParseLanguage(c.name), c.language) << c.name;
        EXPECT_EQ(DeviceLocale::ParseCountry(c.name), c.country) << c.name;
    }
    DeviceLocale::Set("de_AT");
    EXPECT_EQ(DeviceLocale::Language(), SystemLanguage::German);
    EXPECT_EQ(DeviceLocale::Country(), "AT");
    DeviceLocale::Reset();
}

TEST(DeviceClock, ManualClockDrivesNowAndStopwatch) {
    auto clock = std::make_shared<ManualClock>(DateTime(2024, 10, 26, 23, 0, 0, DateTimeKind::Utc));
    DeviceClock::SetSource(clock);
    ASSERT_TRUE(DeviceClock::SetTimeZone("Europe/Berlin"));
    EXPECT_FALSE(DeviceClock::SetTimeZone("Mars/Olympus"));
    EXPECT_EQ(DeviceClock::TimeZoneId(), "Europe/Berlin");

    // The clock stands at 23:00 UTC, 01:00 in Berlin at +2. Two hours later it is 01:00 UTC with
    // an offset of +1, so the wall clock reads 02:00, one hour on, while the stopwatch counts the
    // full two.
    Stopwatch watch = Stopwatch::StartNew();
    EXPECT_EQ(DeviceClock::Now(), DateTime(2024, 10, 27, 1, 0, 0));
    EXPECT_EQ(DeviceClock::Now().Kind(), DateTimeKind::Local);
    clock->Advance(TimeSpan::FromHours(2));  // across the end of summer time
    EXPECT_EQ(DeviceClock::Now(), DateTime(2024, 10, 27, 2, 0, 0));
    EXPECT_EQ(watch.Elapsed(), TimeSpan::FromHours(2));

    // Setting the wall clock back does not move the stopwatch.
    clock->SetUtcNow(DateTime(2000, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(DeviceClock::UtcNow().Year(), 2000);
    watch.Stop();
    clock->Advance(TimeSpan::FromSeconds(5));
    EXPECT_EQ(watch.Elapsed(), TimeSpan::FromHours(2));
    watch.Start();
    clock->Advance(TimeSpan::FromSeconds(1));
    // The five seconds spent stopped do not count: 7,200 s plus 1 s gives 7,201,000 ms.
    EXPECT_EQ(watch.ElapsedMilliseconds(), 7'201'000);

    DeviceClock::SetSource(nullptr);
    TimeZone::SetLocal(nullptr);
}

TEST(DeviceClock, ManualClockStopsAtTheEndOfTheCalendar) {
    ManualClock clock(DateTime(9999, 12, 31, 23, 59, 59, DateTimeKind::Utc));
    // The UTC time is held at the last tick of year 9999 instead of throwing, but the monotonic
    // count still gains the full two days.
    clock.Advance(TimeSpan::FromDays(2));
    EXPECT_EQ(clock.UtcNow(), DateTime::MaxValue());
    EXPECT_EQ(clock.MonotonicTicks(), TimeSpan::FromDays(2).Ticks());
}

TEST(DeviceClock, SystemClockStartsAtAGivenTime) {
    const DateTime start(2030, 5, 5, 12, 0, 0, DateTimeKind::Utc);
    const SystemClock clock(start);
    const DateTime now = clock.UtcNow();
    EXPECT_GE(now, start);
    // Real time passes between the two readings, so the test allows up to a minute.
    EXPECT_LT(now, start.AddMinutes(1));
    EXPECT_EQ(now.Kind(), DateTimeKind::Utc);
    EXPECT_GT(SystemClock().UtcNow().Year(), 2020);
}

}  // namespace
}  // namespace engine

/*
 * Puts flowers into a test save and checks when the wither reminder falls due: at 09:00 local time
 * on the third day after the day that counts for the earliest flower. One group of tests calls the
 * static calculation directly on the save. The other goes through the shared WitherNotification
 * instance, where a stored time is filtered by the option and the tutorial, and where a flower
 * change reserves a recomputation that the next frame carries out. That instance and the settings
 * flags outlive a test, so the fixture puts them back.
 */
#include "game/data/save/WitherNotification.h"

#include <gtest/gtest.h>

#include "game/core/NotificationManager.h"
#include "game/core/Settings.h"
#include "game/creatures/flowers/FlowerWorld.h"

namespace LocalApplication::flowers_test {
namespace {

// Looked up in FlowerVariationOds and dereferenced at once in BloomedOn, so the master data has to
// hold an entry under this number.
constexpr int kTwelveHours = 34;

// The device is in Tokyo: the reminder is a Tokyo wall-clock time.
class WitherNotificationTest : public FlowerWorld {
protected:
    // One test switches the option off, and flower changes can leave a reservation pending. Both
    // are reset here, before the base class takes its world down, so the next test starts with the
    // option on and nothing reserved.
    void TearDown() override {
        Settings::Flags().Set(Settings::enabledWitherNotification, true);
        WitherNotification::Instance().ClearReserve();
        FlowerWorld::TearDown();
    }
    // Computes straight from the current save, so tests using it need neither a frame nor a
    // finished tutorial.
    static DateTime Calc() { return WitherNotification::Calc(*Save()); }
    static int Day(int year, int month, int day) { return FlowerBase::CalendarDay(DateTime(year, month, day)); }
    // Takes the creation day first, while CreateData wants the watering day first, so the two are
    // swapped in the call. A watering day of 0 stands for never watered.
    static std::shared_ptr<IFlowerData> BloomedOn(int created, int watered) {
        auto record = Save::FlowerData::CreateData(*FlowerVariationOds::GetData(kTwelveHours),
                                                   Save::GrowthType::FromSeed, watered, created);
        return record;
    }
    // The finishing moment is given in UTC, so the Tokyo date it falls on can be one day later
    // than the date written in the test.
    static std::shared_ptr<IFlowerData> FinishingAt(DateTime utc) {
        return Save::GrowthData::Create(kTwelveHours, utc, 1001);
    }
};

TEST_F(WitherNotificationTest, NoFlowerOnAPlotMeansNoReminder) {
    EXPECT_EQ(Calc(), DateTime::MinValue());
    PlantedChara();
    EXPECT_EQ(Calc(), DateTime::MinValue());
}

// Each row names the day that counts. For a bloom it is the watering day when that is later:
// created on the 10th and watered on the 12th gives the 15th. For a growing plant it is the local
// date on which it finishes. With several flowers the smallest due time wins: a plant finishing on
// the 12th would give the 15th, but a bloom of the 11th brings it to the 14th.
TEST_F(WitherNotificationTest, DueAtNineOnTheThirdDayAfterTheEarliestDay) {
    const struct {
        const char* what;
        std::vector<std::shared_ptr<IFlowerData>> records;
        DateTime due;
    } cases[] = {
        {"bloomed, never watered", {BloomedOn(Day(2024, 3, 10), 0)}, Local(2024, 3, 13, 9, 0)},
        {"watered later", {BloomedOn(Day(2024, 3, 10), Day(2024, 3, 12))}, Local(2024, 3, 15, 9, 0)},
        {"the earliest of two", {BloomedOn(Day(2024, 3, 12), 0), BloomedOn(Day(2024, 3, 11), 0)},
         Local(2024, 3, 14, 9, 0)},
        // 14:30 UTC is 23:30 in Tokyo, the same date.
        {"growing only", {FinishingAt(DateTime(2024, 3, 10, 14, 30, 0, DateTimeKind::Utc))}, Local(2024, 3, 13, 9, 0)},
        // 16:00 UTC is already 01:00 of the next day in Tokyo.
        {"growing past local midnight", {FinishingAt(DateTime(2024, 3, 10, 16, 0, 0, DateTimeKind::Utc))},
         Local(2024, 3, 14, 9, 0)},
        {"a bloom before a plant", {FinishingAt(DateTime(2024, 3, 12, 0, 0, 0, DateTimeKind::Utc)),
                                    BloomedOn(Day(2024, 3, 11), 0)},
         Local(2024, 3, 14, 9, 0)},
    };
    auto chara = PlantedChara();
    for (const auto& c : cases) {
        // All six holes are emptied first, because a row with one record would overwrite hole 0
        // alone and leave the previous row's second flower in the minimum.
        for (int hole = 0; hole < 6; ++hole) Save()->RemoveFlower(chara, hole, false);
        int hole = 0;
        for (const auto& record : c.records) Save()->SetCharaFlower(chara, hole++, record, false);
        const DateTime due = Calc();
        EXPECT_EQ(due, c.due) << c.what;
        EXPECT_EQ(due.Kind(), DateTimeKind::Local) << c.what;
    }
}

TEST_F(WitherNotificationTest, CountsPlotsLostPlacesAndTheFavouriteSpaceButNotRooms) {
    const struct {
        const char* where;
        int fieldId;  // none: in room 0
        bool counts;
    } cases[] = {
        {"garden plot", 0, true},
        {"lost place", SaveDataManager::LostFieldId, true},
        {"favourite space", SaveDataManager::FavoriteFieldId, true},
        {"room", SaveDataManager::NoFieldId, false},
    };
    int kind = 0;
    for (const auto& c : cases) {
        // A creature in a room is registered without a plot and then put into room 0, whereas the
        // other rows plant it on the given field. The rising kind gives each row a creature of its
        // own.
        auto chara = c.fieldId == SaveDataManager::NoFieldId ? Save()->EntryChara(kind, 0, false)
                                                            : PlantedChara(c.fieldId, kind);
        ASSERT_NE(chara, nullptr) << c.where;
        if (c.fieldId == SaveDataManager::NoFieldId) Save()->SetRoomChara(0, chara, false);
        Save()->SetCharaFlower(chara, 0, BloomedOn(Day(2024, 3, 10), 0), false);
        EXPECT_EQ(Calc(), c.counts ? Local(2024, 3, 13, 9, 0) : DateTime::MinValue()) << c.where;
        // Creatures stay where they are, so the flower has to go; otherwise the room row would
        // still find a due time from an earlier row instead of MinValue.
        Save()->RemoveFlower(chara, 0, false);
        ++kind;
    }
}

TEST_F(WitherNotificationTest, PushTimeNeedsTheOptionAndTheFinishedTutorial) {
    auto chara = PlantedChara();
    Save()->SetCharaFlower(chara, 0, BloomedOn(Day(2024, 3, 10), 0), false);
    WitherNotification& reminder = WitherNotification::Instance();
    // The time is calculated once. The tutorial and the option then change with no further
    // CalcTime call in the test, and the answer is expected to follow them.
    reminder.CalcTime();
    EXPECT_EQ(reminder.PushTime(), DateTime::MinValue());  // tutorial not finished
    FinishTutorial();
    EXPECT_EQ(reminder.PushTime(), Local(2024, 3, 13, 9, 0));
    Settings::Flags().Set(Settings::enabledWitherNotification, false);
    EXPECT_EQ(reminder.PushTime(), DateTime::MinValue());
}

TEST_F(WitherNotificationTest, AFlowerChangeIsRecomputedAtTheEndOfTheFrame) {
    // The reminder is registered with the manager before any flower changes, and one frame is run,
    // so that what is measured below comes from the changes made here.
    NotificationManager::AddNotificationType(&WitherNotification::Instance());
    NotificationManager::Instance()->Init();
    Frame();
    WitherNotification& reminder = WitherNotification::Instance();
    FinishTutorial();
    auto chara = PlantedChara();
    Save()->SetCharaFlower(chara, 0, BloomedOn(Day(2024, 3, 11), 0), false);
    // The change merely marks the reminder as reserved. The frame clears the mark and yields the
    // new time, and removing the flower goes the same way back to MinValue.
    EXPECT_TRUE(reminder.IsReserved());
    Frame();
    EXPECT_FALSE(reminder.IsReserved());
    EXPECT_EQ(reminder.PushTime(), Local(2024, 3, 14, 9, 0));
    Save()->RemoveFlower(chara, 0, false);
    Frame();
    EXPECT_EQ(reminder.PushTime(), DateTime::MinValue());
}

}  // namespace
}  // namespace LocalApplication::flowers_test

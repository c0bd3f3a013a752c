// Event windows: the midnight-day rule over the remote list, the queries the
// game asks, and the date texts of the event dialogs.
#include "game/data/master/EventDateOds.h"

#include <gtest/gtest.h>

#include <vector>

#include "MasterTablesFixture.h"
#include "engine/device/CultureInfo.h"
#include "game/core/ClockFixture.h"
#include "game/data/master/MasterEnvironment.h"

namespace LocalApplication {
namespace {

using engine::DateTime;
using nlohmann::json;

// The clock's zone is Tokyo (UTC+9); times below are local.
DateTime Local(int y, int mo, int d, int h = 12, int mi = 0) { return DateTime(y, mo, d, h, mi, 0) - engine::TimeSpan::FromHours(9); }

std::vector<int> Ids(const std::vector<const EventDateOds*>& rows) {
    std::vector<int> ids;
    for (const auto* row : rows) ids.push_back(row->Id());
    return ids;
}

class EventDateOdsTest : public testing_support::ClockTest {
protected:
    void SetUp() override {
        ClockTest::SetUp();
        json rows = json::array({{{"id", 1}, {"start", 401}, {"end", 430}},
                                 {{"id", 2}, {"start", 1220}, {"end", 110}},
                                 {{"id", 3}, {"start", 20240301}, {"end", 20240310}},
                                 {{"id", 4}, {"start", 229}, {"end", 229}}});
        Testing::ServeTables({{"eventDates", rows}});
        TimeUtil::Load();
        if (ServerAnswered()) ServerAnswers(Local(2024, 6, 1));
        ASSERT_EQ(TimeUtil::IsServerTime(), ServerAnswered());
        EventDateOds::ConnectEnvironment();
        EventDateOds::ResetDates();
        engine::CultureInfo::SetCurrentCulture(engine::CultureInfo("ja-JP"));
    }
    void TearDown() override {
        engine::CultureInfo::SetCurrentCulture(engine::CultureInfo());
        EventDateOds::ResetDates();
        MasterAssetSource::ResetAssetSource();
        MasterEnvironment::Reset();
        ClockTest::TearDown();
    }
    virtual bool ServerAnswered() const { return true; }
    void At(DateTime local) {
        TimeUtil::SetStartTime(local);
        EventDateOds::ResetDates();
    }
    void Remote(std::vector<EventData> list) {
        MasterEnvironment::eventDataList = [list] { return list; };
    }
};

TEST_F(EventDateOdsTest, WindowsCountMidnightDaysWithBothEndsIncluded) {
    struct Case {
        EventData window;
        DateTime now;
        bool open;
    };
    const EventData full = EventData::Create(3, 20240301, 20240310);
    const EventData newYear = EventData::Create(2, 1220, 110);
    const EventData oneDay = EventData::Create(1, 401, 401);
    const Case cases[] = {
        {full, Local(2024, 2, 29, 23, 59), false},
        {full, Local(2024, 3, 1, 0, 0), true},
        {full, Local(2024, 3, 10, 23, 59), true},
        {full, Local(2024, 3, 11, 0, 0), false},
        {full, Local(2025, 3, 5), false},  // a full date never repeats
        {newYear, Local(2024, 12, 19), false},
        {newYear, Local(2024, 12, 20), true},
        {newYear, Local(2024, 12, 31), true},
        {newYear, Local(2025, 1, 10), true},
        {newYear, Local(2025, 1, 15), false},
        {oneDay, Local(2024, 3, 31), false},
        {oneDay, Local(2024, 4, 1), true},
        {oneDay, Local(2024, 4, 2), false},
        {oneDay, Local(2025, 4, 1), true},
    };
    for (const auto& c : cases) {
        TimeUtil::SetStartTime(c.now);
        EXPECT_EQ(EventDateOds::EnableEvent(c.window), c.open)
            << c.window.startTime << "-" << c.window.endTime << " at " << TimeUtil::GetDateInteger(true);
    }

    // At 00:30 of the first day the event is on, while the 05:00 game day is
    // still the day before.
    TimeUtil::SetStartTime(Local(2024, 4, 1, 0, 30));
    EXPECT_TRUE(EventDateOds::EnableEvent(oneDay));
    EXPECT_EQ(TimeUtil::GetDateInteger(5, true), 20240331);
}

class EventDateOdsOfflineTest : public EventDateOdsTest {
protected:
    bool ServerAnswered() const override { return false; }
};

TEST_F(EventDateOdsOfflineTest, WithoutTheServerTimeNoWindowIsOpen) {
    TimeUtil::SetStartTime(Local(2024, 4, 10));
    Remote({EventData::Create(1, 401, 430)});
    EXPECT_FALSE(EventDateOds::EnableEvent(EventData::Create(1, 401, 430)));
    EXPECT_FALSE(EventDateOds::GetData(1)->EnableEvent());
    EXPECT_TRUE(EventDateOds::GetEnableEvents().empty());
}

TEST_F(EventDateOdsTest, QueriesFollowTheRemoteListsOrder) {
    At(Local(2024, 3, 15));
    Remote({EventData::Create(3, 20240301, 20240331), EventData::Create(1, 401, 430),  // closed
            EventData::Create(99, 301, 331),                                            // no row
            EventData::Create(2, 310, 320), EventData::Create(2, 305, 325)});
    EXPECT_EQ(Ids(EventDateOds::GetEnableEvents()), (std::vector<int>{3, 2, 2}));
    EXPECT_EQ(EventDateOds::GetEnableEventID(), (std::vector<int>{-1, 3, 2, 2}));
    EXPECT_TRUE(EventDateOds::ContainsEnableEvent());
    EXPECT_TRUE(EventDateOds::GetData(2)->EnableEvent());
    EXPECT_FALSE(EventDateOds::GetData(1)->EnableEvent());
    EXPECT_FALSE(EventDateOds::IsEventEnabled(-1));
    ASSERT_TRUE(EventDateOds::GetEventData(2).has_value());
    EXPECT_EQ(EventDateOds::GetEventData(2)->startTime, 310);  // the first entry

    // An id whose first window is closed is off as a row, though a later
    // window of it lists it among the running events.
    Remote({EventData::Create(1, 301, 310), EventData::Create(1, 311, 320)});
    EXPECT_FALSE(EventDateOds::GetData(1)->EnableEvent());
    EXPECT_EQ(Ids(EventDateOds::GetEnableEvents()), (std::vector<int>{1}));

    Remote({});
    EXPECT_TRUE(EventDateOds::GetEnableEvents().empty());
    EXPECT_EQ(EventDateOds::GetEnableEventID(), (std::vector<int>{-1}));
    EXPECT_FALSE(EventDateOds::ContainsEnableEvent());
    EXPECT_EQ(EventDateOds::GetEnableEvent(), nullptr);
}

TEST_F(EventDateOdsTest, TheLatestStartingOpenWindowIsTheEvent) {
    At(Local(2024, 3, 15));
    struct Case {
        std::vector<EventData> list;
        int expected;
    };
    const Case cases[] = {
        {{EventData::Create(1, 301, 331), EventData::Create(2, 310, 320), EventData::Create(3, 305, 325)}, 2},
        {{EventData::Create(3, 310, 325), EventData::Create(2, 310, 320)}, 3},  // a tie: the earlier
        {{EventData::Create(1, 316, 331), EventData::Create(2, 301, 320)}, 2},  // the later start is closed
        {{EventData::Create(1, 401, 430)}, -1},
    };
    for (const auto& c : cases) {
        Remote(c.list);
        const EventDateOds* event = EventDateOds::GetEnableEvent();
        EXPECT_EQ(event ? event->Id() : -1, c.expected) << c.list.front().eventID;
    }
}

TEST_F(EventDateOdsTest, DatesOfYearlyWindowsFollowTodaysSideOfNewYear) {
    struct Case {
        DateTime now;
        int row;
        bool isEnd;
        DateTime date;
    };
    const Case cases[] = {
        {Local(2024, 12, 25), 2, false, DateTime(2024, 12, 20)},
        {Local(2024, 12, 25), 2, true, DateTime(2025, 1, 10)},
        {Local(2025, 1, 5), 2, false, DateTime(2024, 12, 20)},
        {Local(2025, 1, 5), 2, true, DateTime(2025, 1, 10)},
        {Local(2025, 6, 1), 4, true, DateTime(2025, 2, 28)},  // 0229 in a common year
        {Local(2025, 6, 1), 4, false, DateTime(2025, 3, 1)},
        {Local(2024, 6, 1), 4, true, DateTime(2024, 2, 29)},
        {Local(2024, 6, 1), 4, false, DateTime(2024, 2, 29)},
        {Local(2030, 6, 1), 3, false, DateTime(2024, 3, 1)},  // a full date keeps its year
    };
    for (const auto& c : cases) {
        At(c.now);
        const EventDateOds* row = EventDateOds::GetData(c.row);
        EXPECT_EQ(c.isEnd ? row->EndDate() : row->StartDate(), c.date)
            << "row " << c.row << (c.isEnd ? " end" : " start") << " at " << TimeUtil::GetDateInteger(true);
    }
    // A value that names no calendar day gives the minimum date.
    EXPECT_EQ(EventDateOds::GetData(1)->GetDate(1340, true), DateTime::MinValue());
}

TEST_F(EventDateOdsTest, RowDatesAreComputedOncePerRun) {
    At(Local(2024, 12, 25));
    const EventDateOds* row = EventDateOds::GetData(2);
    EXPECT_EQ(row->EndDate(), DateTime(2025, 1, 10));
    TimeUtil::SetStartTime(Local(2026, 12, 25));
    EXPECT_EQ(row->EndDate(), DateTime(2025, 1, 10));
    EventDateOds::ResetDates();
    EXPECT_EQ(row->EndDate(), DateTime(2027, 1, 10));
}

// The app's hooks: the texts come from the remote window when the list has
// the event, else from the row's own days.
TEST_F(EventDateOdsTest, ConnectedHooksAnswerFromTheRemoteWindows) {
    At(Local(2024, 12, 25));
    const EventDateOds* row = EventDateOds::GetData(2);
    EXPECT_FALSE(row->EnableEvent());
    EXPECT_EQ(row->StartDateString(), "2024/12/20");
    EXPECT_EQ(row->EndDateString(), "2025/01/10");

    Remote({EventData::Create(2, 1224, 105)});
    EXPECT_TRUE(row->EnableEvent());
    EXPECT_TRUE(EventDateOds::IsEventEnabled(2));
    EXPECT_EQ(row->StartDateString(), "2024/12/24");
    EXPECT_EQ(row->EndDateString(), "2025/01/05");
    EXPECT_EQ(MasterEnvironment::eventDateString(*row, true), "2025/01/05");

    // Without the connection the neutral defaults say no event and no text.
    MasterEnvironment::Reset();
    Remote({EventData::Create(2, 1224, 105)});
    EXPECT_FALSE(row->EnableEvent());
    EXPECT_EQ(row->StartDateString(), "");
}

// Fixtures that switch events on through the hook alone, with no remote
// list, still see them, in table order.
TEST_F(EventDateOdsTest, EventsSwitchedOnByTheHookAloneFollowTheRemoteOnes) {
    At(Local(2024, 3, 5));
    Remote({EventData::Create(3, 20240301, 20240310)});
    MasterEnvironment::enableEvent = [](const EventDateOds& row) { return row.Id() != 4; };
    EXPECT_EQ(Ids(EventDateOds::GetEnableEvents()), (std::vector<int>{3, 1, 2}));
}

}  // namespace
}  // namespace LocalApplication

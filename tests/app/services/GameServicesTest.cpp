// The app's own wiring: after start-up's GameServices::Install, the tables'
// event hooks answer from the window rule over the remote event list.
#include <gtest/gtest.h>

#include <vector>

#include "app/GameServices.h"
#include "game/core/ClockFixture.h"
#include "game/data/master/EventData.h"
#include "game/data/master/EventDateOds.h"
#include "game/data/master/MasterEnvironment.h"

namespace LocalApplication {
namespace {

using testing_support::Utc;

// SetUp installs the app's wiring over the clock fixture, then puts the fixture's state and server
// back in and lets that server answer, so the tests run on a known server time. Remote swaps the
// event list the hooks read, and TearDown undoes the event setup before the clock's own.
class GameServicesTest : public testing_support::ClockTest {
protected:
    void SetUp() override {
        ClockTest::SetUp();
        GameServices::Install();
        // The clock keeps the fixture's save and server; the rest is the app's.
        TimeUtil::SetGameState(state);
        // This has to follow Install, or the app's wiring could replace it.
        TimeUtil::SetServerTimeRequest([this](engine::CancellationToken token) { return Await(server, token); });
        TimeUtil::Load();
        // The windows below are set around this moment, 10 January 2024: 5 to 15 January holds it,
        // 11 to 15 January does not yet.
        ServerAnswers(Utc(2024, 1, 10, 3));
        ASSERT_TRUE(TimeUtil::IsServerTime());
        EventDateOds::ResetDates();
    }
    void TearDown() override {
        MasterEnvironment::Reset();
        EventDateOds::ResetDates();
        ClockTest::TearDown();
    }
    static void Remote(std::vector<EventData> list) {
        // The list is captured by value, so the hook stays valid after Remote returns.
        MasterEnvironment::eventDataList = [list] { return list; };
    }
};

TEST_F(GameServicesTest, TheEventHooksAnswerFromTheWindowRuleOverTheRemoteList) {
    const EventDateOds* event = EventDateOds::GetData(1);
    ASSERT_NE(event, nullptr);
    ASSERT_TRUE(MasterEnvironment::enableEvent && MasterEnvironment::eventDateString);

    EXPECT_FALSE(MasterEnvironment::enableEvent(*event)) << "no remote list: no event";
    Remote({EventData::Create(1, 20240105, 20240115)});
    EXPECT_TRUE(MasterEnvironment::enableEvent(*event));
    EXPECT_EQ(MasterEnvironment::eventDateString(*event, false), event->GetDateString(false));
    EXPECT_EQ(MasterEnvironment::eventDateString(*event, true), event->GetDateString(true));
    EXPECT_NE(event->StartDateString(), event->EndDateString()) << "the remote window's own days";

    // ResetDates is not called between the two lists, so the hook has to follow the replaced list
    // by itself.
    Remote({EventData::Create(1, 20240111, 20240115)});
    EXPECT_FALSE(MasterEnvironment::enableEvent(*event)) << "the window opens tomorrow";
}

}  // namespace
}  // namespace LocalApplication

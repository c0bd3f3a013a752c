/*
 * Checks the dialogs the garden shows at the start of a day, first the plain rules for withering,
 * dialog height and amount format, then the whole chain in an opened garden. The chain tests
 * prepare the save, the offered events and the date before OpenGarden, because the start decides
 * from these what to grant and show. They then press through the panels in order and compare texts
 * with the gold, silver and items in the save. Several open the garden a second time on the same
 * save to show that nothing comes back.
 */
#include "game/garden/garden/GardenDailyDialogs.h"

#include <gtest/gtest.h>

#include "engine/device/CultureInfo.h"
#include "engine/ui/Image.h"
#include "game/data/master/EventGoodsOds.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/save/FlowerDataCore.h"
#include "game/garden/garden/GardenWorld.h"

namespace LocalApplication::gardentest {
namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A flower blooms on day created and was last watered on day watered (0:
// never); it is fresh for two more days.
TEST(GardenWitherTest, AFlowerWithersOnTheThirdDayAfterItsLaterDay) {
    // A base day that lets the cases read as offsets. In {D - 1, D, D + 3} the watering on D is
    // the later day and three days have passed, so the flower is withered; in {D, D + 1, D + 3}
    // only two have passed since the watering, so it is fresh. A watered day of 0 lies before any
    // of these blooming days and so never counts as the later one.
    constexpr int D = 738874;
    const struct {
        int created, watered, today;
        bool withered;
    } cases[] = {
        {D, 0, D + 2, false}, {D, 0, D + 3, true}, {D - 1, D, D + 3, true},
        {D, D + 1, D + 3, false}, {D, D + 1, D + 4, true}, {D + 1, 0, D + 3, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GardenDailyDialogs::IsWithered(c.created, c.watered, c.today), c.withered)
            << c.created - D << " " << c.watered << " on " << c.today - D;
    }
}

TEST(GardenDialogSizeTest, EventMessagesGrowPastThreeLines) {
    const struct {
        int lines;
        float height;
    } cases[] = {{0, 400.0f}, {3, 400.0f}, {4, 445.0f}, {6, 535.0f}};
    // Up to three lines the height stays at 400, and each further line adds 45: four lines give
    // 445, six give 400 + 3 * 45 = 535.
    for (const auto& c : cases) EXPECT_EQ(GardenDailyDialogs::EventDialogHeight(c.lines), c.height) << c.lines;
}

TEST(GardenDialogSizeTest, GoldAmountsTakeTheCulturesThousandsSeparator) {
    const struct {
        const char* culture;
        int amount;
        const char* text;
    } cases[] = {{"ja-JP", 100, "100"}, {"ja-JP", 1000, "1,000"}, {"ja-JP", 20000, "20,000"}, {"de-DE", 20000, "20.000"}};
    for (const auto& c : cases) {
        engine::CultureInfo::SetCurrentCulture(engine::CultureInfo(c.culture));
        EXPECT_EQ(GardenDailyDialogs::FormatAmount(c.amount), c.text) << c.culture;
    }
    // The current culture outlasts the test, so it is put back for those that follow. The loop
    // uses EXPECT, which does not return early, so a wrong text cannot skip this line.
    engine::CultureInfo::SetCurrentCulture(engine::CultureInfo("ja-JP"));
}

// The chain over the built tables: events 1 (a marshmallow, at most 5 held,
// 100 silver instead) and 2 (a message only); compensations 1 (50 gold) and
// 2 (100 gold), both offered on 2023-12-21.
class GardenDailyDialogsTest : public GardenWorld {
protected:
    void SetUp() override {
        GardenWorld::SetUp();
        // The date is pinned to the day on which both compensations are offered; otherwise the
        // dialogs would depend on the day the tests run.
        MasterEnvironment::utcDateInteger = [] { return 20231221; };
    }
    static void OpenEvents() {
        MasterEnvironment::enableEvent = [](const EventDateOds& row) { return row.Id() == 1 || row.Id() == 2; };
    }
    // A creature on plot 0 whose only flower bloomed on day created.
    static void PlantFlower(int created, int watered) {
        const auto key = Save().EntryChara(0, true);
        Save().AddField(0, true);
        Save().SetChara(0, key, true);
        auto flower = Save::FlowerData::CreateData(*FlowerVariationOds::GetData(1), Save::GrowthType{}, watered, created);
        // A failure here leaves only this helper and not the test, so a caller that relies on the
        // flower should check for it.
        ASSERT_NE(flower, nullptr);
        // Set after creation, so the flower's age rests on exactly the day the caller gave.
        flower->CreatedDate = created;
        Save().SetCharaFlower(key, 0, flower, true);
    }
    // Closes dialogs one after another; the texts in order.
    std::vector<std::string> CloseAll(int limit = 8) {
        std::vector<std::string> texts;
        // The limit ends the loop if panels keep coming, so a dialog that reopens itself fails the
        // test instead of hanging it.
        for (int i = 0; i < limit && PanelBuilder::NewestPanel(); ++i) {
            texts.push_back(NewestText());
            // A panel without buttons has nothing to press and is closed directly, with two frames
            // for the next one to appear.
            if (NewestButtons().empty()) {
                PanelBuilder::CloseNewestPanel();
                Frames(2);
            } else {
                PressOk();
            }
        }
        return texts;
    }
};

TEST_F(GardenDailyDialogsTest, TwoEventsShowTheirMessagesAndGiftsOnceThenTheCompensationsInOneDialog) {
    OpenEvents();
    const EventGoodsOds* marshmallow = EventGoodsOds::GetData(1);
    const int gold = Save().GetGold();
    ASSERT_NE(OpenGarden(), nullptr);
    // Granted before the first dialog shows.
    EXPECT_EQ(Save().GetItemCount(marshmallow->ItemId()), 1);

    std::vector<std::string> texts;
    // Three presses cover event 1's message, its gift and event 2's message. Afterwards the
    // compensation dialog is the newest panel.
    for (int i = 0; i < 3; ++i) {
        texts.push_back(NewestText());
        PressOk();
    }
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_TRUE(Contains(texts[0], "おかしまつり")) << texts[0];
    EXPECT_TRUE(Contains(texts[1], "マシュマロ")) << texts[1];
    EXPECT_TRUE(Contains(texts[2], "ふゆの おまつり")) << texts[2];

    // Both gifts are paid as their text shows, in one dialog.
    EXPECT_TRUE(Contains(NewestText(), "50まい")) << NewestText();
    // The first 50 are in the save while their text is still showing; the press then pays 100
    // more, which makes 150 over the starting amount.
    EXPECT_EQ(Save().GetGold(), gold + 50);
    engine::GameObject* dialog = PanelBuilder::NewestPanel();
    PressOk();
    // Compares the panel itself, since a second dialog with the right text would otherwise pass
    // unnoticed.
    EXPECT_EQ(PanelBuilder::NewestPanel(), dialog) << "the same dialog, its text changed";
    EXPECT_TRUE(Contains(NewestText(), "100まい")) << NewestText();
    EXPECT_EQ(Save().GetGold(), gold + 150);
    PressOk();
    EXPECT_EQ(PanelBuilder::NewestPanel(), nullptr);

    ASSERT_NE(OpenGarden(), nullptr);
    Frames(3);
    EXPECT_EQ(PanelBuilder::NewestPanel(), nullptr) << "nothing is shown twice: " << NewestText();
}

TEST_F(GardenDailyDialogsTest, GoodsAtTheirMaximumArePaidInSilver) {
    OpenEvents();
    const EventGoodsOds* marshmallow = EventGoodsOds::GetData(1);
    // With the item already at its maximum the gift has no room, so the count must stay put and
    // the 100 silver come instead.
    Save().SetItem(marshmallow, marshmallow->MaxValue(), true);
    const int silver = Save().GetSilver();
    ASSERT_NE(OpenGarden(), nullptr);
    EXPECT_EQ(Save().GetSilver(), silver + 100);
    EXPECT_EQ(Save().GetItemCount(marshmallow->ItemId()), marshmallow->MaxValue());
    const auto texts = CloseAll();
    // Guards the indexing below. It is a lower bound because event 2 and the compensations follow
    // the three texts checked here.
    ASSERT_GE(texts.size(), 3u);
    EXPECT_TRUE(Contains(texts[1], "マシュマロ")) << texts[1];
    EXPECT_TRUE(Contains(texts[2], "銀の花びら100枚")) << texts[2];
}

// The warning once a game day, its lesson only the first time; a second
// start on the same day shows nothing, withered flowers or not.
TEST_F(GardenDailyDialogsTest, WitheredFlowersAreWarnedOnceADay) {
    const int today = GardenDailyDialogs::Today();
    // Three days old and never watered is the first day on which a flower counts as withered.
    PlantFlower(today - 3, 0);
    ASSERT_TRUE(GardenDailyDialogs::HasWitheredFlower(Save(), today));
    int loginCards = 0;
    // Replaces the login card with a task that shows nothing and finishes at once, so the chain
    // can go on to the warning while the calls are counted.
    MenuServices::showMainBonusAsync = [&loginCards]() -> engine::Task<void> {
        ++loginCards;
        co_return;
    };
    ASSERT_NE(OpenGarden(), nullptr);
    EXPECT_EQ(loginCards, 1);
    EXPECT_EQ(NewestText(), GardenDailyDialogs::kWitheredText);
    PressOk();
    // The lesson's pages, then its flag.
    for (int page = 0; page < 3 && !Save().IsProgressFlag(ProgressId::WitheredTutorial); ++page) {
        PressButton* check = nullptr;
        // The button is searched anew on each page and known by its sprite's name; buttons without
        // an image or sprite are passed over. The loop stops at the flag, so a lesson of fewer
        // than three pages works too.
        for (PressButton* b : engine::Object::FindObjectsOfType<PressButton>()) {
            if (b->image() && b->image()->sprite() && b->image()->sprite()->name() == "check") check = b;
        }
        ASSERT_NE(check, nullptr) << "page " << page;
        Tap(check->gameObject());
        Frames(2);
    }
    EXPECT_TRUE(Save().IsProgressFlag(ProgressId::WitheredTutorial));
    CloseAll();

    ASSERT_NE(OpenGarden(), nullptr);
    Frames(3);
    EXPECT_EQ(PanelBuilder::NewestPanel(), nullptr);
}

// Today is the calendar day from midnight, not the game day from 05:00.
TEST_F(GardenDailyDialogsTest, TodayCountsFromMidnightOnBothSidesOfFive) {
    std::vector<int> days;
    for (const int hour : {4, 5}) {
        // 04:30 and 05:30 fall on one calendar date but on the two sides of the game day's start,
        // so counting game days would give two different numbers.
        TimeUtil::SetStartTime(engine::DateTime(2023, 12, 22, hour, 30, 0, engine::DateTimeKind::Utc));
        days.push_back(GardenDailyDialogs::Today());
    }
    EXPECT_EQ(days[0], days[1]);
    // The clock now stands at 05:30, so this compares the day taken at 04:30 with the calendar
    // count of the later time.
    EXPECT_EQ(days[0], TimeUtil::GetDateCount(TimeUtil::GetCheckedCurrentTime(true)));
}

}  // namespace
}  // namespace LocalApplication::gardentest

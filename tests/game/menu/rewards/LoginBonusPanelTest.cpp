/*
 * Plays the login bonus card from its opening to its closing and checks stamps, counter, gold and
 * dialogs. Most tests set the saved counter, start a card over days of their own through Run, let
 * enough frames pass for the stamp and the reward, and then tap the buttons. The event tests
 * instead start from ShowEventBonusesAsync and the days in the content. Throughout, a card's
 * handle turning false shows that the card is gone, and the task shows whether the run has ended.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "game/core/UtilScene.h"
#include "game/data/master/EventDateOds.h"
#include "game/data/master/EventLoginBonusOds.h"
#include "game/data/master/ILoginBonusOds.h"
#include "game/menu/rewards/LoginBonusPanel.h"
#include "RewardsWorld.h"

namespace LocalApplication::rewards_test {
namespace {

// A card day of the test's own: gold from min to max, or nothing.
class CardDay : public ILoginBonusOds {
public:
    CardDay(int day, int min, int max) : day_(day) {
        // With no positive minimum the reward keeps its default state, which is how a test makes a
        // day without a reward.
        if (min <= 0) return;
        reward_.rewardType = RewardType::Gold;
        reward_.rewardMin = min;
        reward_.rewardMax = max;
    }
    int Day() const override { return day_; }
    const RewardData& Reward() const override { return reward_; }

private:
    int day_;
    RewardData reward_;
};

// Long enough for the stamp, its sound and the button's 1.5 s.
constexpr int kUntilReward = 110;

class LoginBonusPanelTest : public RewardsWorld {
protected:
    // A daily card over the test's days, started at that counter.
    void Run(int eventId, const std::vector<std::unique_ptr<CardDay>>& days, int loginDay) {
        // These are plain pointers into days, so the caller must keep its days alive until the run
        // is over.
        std::vector<const ILoginBonusOds*> rows;
        for (const auto& d : days) rows.push_back(d.get());
        card = Util::Instantiate(LoginBonusPanelPrefab::kName, Util::GetMainCanvasObject(true));
        ASSERT_NE(card, nullptr);
        auto* panel = card->GetComponent<LoginBonusPanel>();
        ASSERT_NE(panel, nullptr);
        // One icon per day of the seven-day card; Week supplies just as many days.
        ASSERT_EQ(panel->iconImages.size(), 7u);
        // emplace replaces the finished task of an earlier pass. The card goes in as a Ref, so the
        // run can notice that it was destroyed.
        task.emplace(LoginBonusPanel::ShowAsync(eventId, rows, loginDay, panel->iconImages, panel->button,
                                                engine::Ref<engine::GameObject>(card)));
        Frame();
    }
    // Equal bounds make the reward exactly 10 gold; other bounds leave it to chance.
    static std::vector<std::unique_ptr<CardDay>> Week(int min = 10, int max = 10) {
        std::vector<std::unique_ptr<CardDay>> days;
        for (int d = 1; d <= 7; ++d) days.push_back(std::make_unique<CardDay>(d, min, max));
        return days;
    }
    // Searches below the card alone, and gives 0 once the card is gone.
    std::size_t Stamps() const { return card ? Named(LoginBonusPanel::StampName, card.get()).size() : 0; }
    void TapNamed(std::string_view name) {
        engine::GameObject* target = OneNamed(name);
        ASSERT_NE(target, nullptr) << name;
        Tap(target);
        Frames(2);
    }

    engine::Ref<engine::GameObject> card;
    // Empty until Run starts a card, since there is no task to hold before that.
    std::optional<engine::Task<void>> task;
};

TEST_F(LoginBonusPanelTest, TodaysStampAdvancesTheCounterAndWrapsAfterTheLastDay) {
    struct Case {
        const char* what;
        int loginDay;
        int eventId;
        int counterAfter;
    };
    // loginDay counts the days already stamped. From 6 the seventh stamp takes the daily counter
    // from 7 back to 0, while the event counter stays at 7.
    const Case cases[] = {
        {"new player", 0, -1, 1},
        {"day 7 of a 7-day card", 6, -1, 0},
        {"an event card never starts again", 6, 1, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The saved counter has to agree with the loginDay handed to Run.
        Save()->SetProgress(SaveDataManager::GetLoginProgressId(c.eventId), c.loginDay, false);
        const int gold = Save()->GetGold();
        const auto days = Week();
        Run(c.eventId, days, c.loginDay);
        EXPECT_EQ(Stamps(), static_cast<std::size_t>(c.loginDay)) << "the old stamps";
        Frames(kUntilReward);
        EXPECT_EQ(Stamps(), static_cast<std::size_t>(c.loginDay + 1)) << "today's stamp";
        EXPECT_EQ(Save()->GetLoginDay(c.eventId), c.counterAfter);
        EXPECT_EQ(Save()->GetGold(), gold + 10);
        // Not checked for the event case: the daily cases before it have already marked this save.
        if (c.eventId < 0) {
            EXPECT_TRUE(Save()->IsCheckedLogin());
        }
        TapNamed(LoginBonusPanel::CloseCardText);
        EXPECT_FALSE(card) << "closing from the dialog closes the card";
        ASSERT_TRUE(task->IsCompleted());
    }
}

TEST_F(LoginBonusPanelTest, TheCountShownOnTheCardAndInTheDialogIsTheCountGranted) {
    const int gold = Save()->GetGold();
    // The wide range makes it unlikely that a second, separate roll for the display would match
    // the amount granted.
    const auto days = Week(1, 999);
    Run(-1, days, 0);
    engine::GameObject* slot = OneNamed("Day1");
    ASSERT_NE(slot, nullptr);
    Frames(kUntilReward);
    // Taken from the change in gold, so it is the amount really paid and not a figure read off the
    // screen.
    const int granted = Save()->GetGold() - gold;
    ASSERT_GE(granted, 1);
    const std::string shown = "<color=#ff3e3d>x " + std::to_string(granted) + "</color>";
    EXPECT_EQ(TextsWith(shown).size(), 1u) << "today's slot";
    bool inDialog = false;
    // The line break tells the dialog's sentence from the slot's short "x 25" style text, which
    // contains the same number.
    for (const std::string& text : TextsWith(std::to_string(granted))) inDialog |= text.find('\n') != std::string::npos;
    EXPECT_TRUE(inDialog) << "the reward dialog names the count granted";

    // "カードをみる" leaves the card up until its own button.
    TapNamed(LoginBonusPanel::ViewCardText);
    ASSERT_TRUE(card);
    // The dialog is gone but the run still waits for the card's own button.
    EXPECT_FALSE(task->IsCompleted());
    TapNamed("CloseButton");
    EXPECT_FALSE(card);
    EXPECT_TRUE(task->IsCompleted());
}

TEST_F(LoginBonusPanelTest, ADayWithoutARewardHidesItsSlotButIsStillStamped) {
    std::vector<std::unique_ptr<CardDay>> days = Week();
    // Index 2 is day 3, and the counter of 2 below makes it today's day.
    days[2] = std::make_unique<CardDay>(3, 0, 0);
    const int gold = Save()->GetGold();
    Save()->SetProgress(SaveDataManager::GetLoginProgressId(-1), 2, false);
    Run(-1, days, 2);
    EXPECT_EQ(OneNamed("Day3"), nullptr) << "the empty day's slot is hidden";
    EXPECT_NE(OneNamed("Day4"), nullptr);
    Frames(kUntilReward);
    // Two old stamps and today's: the day counts as used although it gave nothing.
    EXPECT_EQ(Stamps(), 3u);
    EXPECT_EQ(Save()->GetLoginDay(-1), 3);
    EXPECT_EQ(Save()->GetGold(), gold) << "nothing granted";
    EXPECT_EQ(OneNamed(LoginBonusPanel::CloseCardText), nullptr) << "no reward dialog";
    // The close button alone ends the card.
    TapNamed("CloseButton");
    EXPECT_FALSE(card);
}

TEST_F(LoginBonusPanelTest, ACardGoneBeforeItsStampAdvancesNothing) {
    const int gold = Save()->GetGold();
    const auto days = Week();
    Save()->SetProgress(SaveDataManager::GetLoginProgressId(-1), 3, false);
    Run(-1, days, 3);
    // Well short of kUntilReward, so the card is destroyed while today's stamp is still to come.
    Frames(20);
    engine::Object::Destroy(card.get());
    // Waits the full time, so a stamp or reward arriving late would be noticed.
    Frames(kUntilReward);
    EXPECT_TRUE(task->IsCompleted()) << "the run ends quietly";
    EXPECT_EQ(Save()->GetLoginDay(-1), 3);
    EXPECT_FALSE(Save()->IsCheckedLogin());
    EXPECT_EQ(Save()->GetGold(), gold);
}

TEST_F(LoginBonusPanelTest, AnEventCardShowsOnlyWhileItHasDaysLeft) {
    // Event 1 of the content has five days.
    MasterEnvironment::enableEvent = [](const EventDateOds& row) { return row.Id() == 1; };
    ASSERT_EQ(EventLoginBonusOds::GetEventDays(1).size(), 5u);
    const int progress = SaveDataManager::GetLoginProgressId(1);

    // Five of five days are used, so the task ends within a frame and no panel appears.
    Save()->SetProgress(progress, 5, false);
    engine::Task<void> none = LoginBonusPanel::ShowEventBonusesAsync();
    Frame();
    EXPECT_TRUE(none.IsCompleted());
    EXPECT_TRUE(Named(LoginBonusPanel::EventPanelName).empty());

    // Four of five used leaves just the last day, which is then stamped.
    Save()->SetProgress(progress, 4, false);
    engine::Task<void> last = LoginBonusPanel::ShowEventBonusesAsync();
    Frame();
    engine::GameObject* eventCard = OneNamed(LoginBonusPanel::EventPanelName);
    ASSERT_NE(eventCard, nullptr);
    // Run was not used here, so the card is set by hand for Stamps to count on.
    card = eventCard;
    EXPECT_EQ(Stamps(), 4u);
    Frames(kUntilReward);
    EXPECT_EQ(Stamps(), 5u);
    EXPECT_EQ(Save()->GetLoginDay(1), 5);
    EXPECT_FALSE(Save()->IsCheckedLogin()) << "only the daily card marks the day done";
    TapNamed(LoginBonusPanel::CloseCardText);
    EXPECT_TRUE(last.IsCompleted());
}

TEST_F(LoginBonusPanelTest, AnEventCardDroppedBeforeItsStampEndsTheSeries) {
    // Two events are enabled, so a second card would be next in line after the first.
    MasterEnvironment::enableEvent = [](const EventDateOds& row) { return row.Id() == 1 || row.Id() == 2; };
    engine::Task<void> series = LoginBonusPanel::ShowEventBonusesAsync();
    Frames(10);
    engine::GameObject* first = OneNamed(LoginBonusPanel::EventPanelName);
    ASSERT_NE(first, nullptr);
    engine::Object::Destroy(first);
    Frames(kUntilReward);
    EXPECT_TRUE(series.IsCompleted());
    EXPECT_TRUE(Named(LoginBonusPanel::EventPanelName).empty()) << "no second card in its place";
    // Neither counter moved: the dropped card's day is not used up, and the second event was not
    // started.
    EXPECT_EQ(Save()->GetLoginDay(1), 0);
    EXPECT_EQ(Save()->GetLoginDay(2), 0);
}

}  // namespace
}  // namespace LocalApplication::rewards_test

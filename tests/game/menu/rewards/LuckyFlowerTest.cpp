/*
 * Drives the lucky flower of the day through the save, the garden button and its window, under a
 * game clock that the tests move by hand. Store puts a kind and its state into the save,
 * MakeButton builds the button over that save, and the tests then read back the state, the gold,
 * the check mark and the window's texts. The state runs from Unconfirmed to Challenging when the
 * window is opened, to Cleared by a matching bloom, and to Recieved once the stamp has paid. The
 * clock has to be set before Store, because a kind's limit counts from the moment it is stored.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "game/core/UtilScene.h"
#include "game/data/master/FlowerKindOds.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/save/FlowerDataCore.h"
#include "game/data/save/PresentDataCore.h"
#include "game/menu/rewards/LuckyFlower.h"
#include "game/menu/rewards/LuckyFlowerButton.h"
#include "RewardsWorld.h"

namespace LocalApplication::rewards_test {
namespace {

using State = Save::LuckyFlowerState;

// Kinds of the content with a lucky-flower reward: 3 gold for 3 days, and
// 10 gold for 1 day.
constexpr int kThreeDays = 1001;
constexpr int kOtherKind = 1011;
// Stamp, sound and dialog take about 1.7 s.
constexpr int kUntilPaid = 60;

class LuckyFlowerTest : public RewardsWorld {
protected:
    static const FlowerKindOds* Kind(int id) {
        const FlowerKindOds* kind = FlowerKindOds::GetData(id);
        EXPECT_NE(kind, nullptr) << id;
        return kind;
    }
    static void Store(int kindId, State state) {
        Save()->SetLuckyFlower(Kind(kindId), false);
        Save()->ChangeDailyFlowerState(state, false);
    }
    // The day number turns at ResetHour and not at midnight. Bloom takes its createdDay in the
    // same count, so today - 1 means the previous game day.
    static int GameDay() {
        return TimeUtil::GetDateCount(TimeUtil::GetCheckedCurrentTime(true), Save::DailyData::ResetHour);
    }
    // Takes a variation whose FlowerId is the kind asked for, as the challenge goes by kind.
    // Growth and creation day are left to the caller because both decide whether the bloom counts.
    static std::shared_ptr<IFlowerData> Bloom(int kindId, Save::GrowthType growth, int createdDay) {
        const FlowerVariationOds* variation =
            FlowerVariationOds::GetData([kindId](const FlowerVariationOds& v) { return v.FlowerId() == kindId; });
        EXPECT_NE(variation, nullptr) << kindId;
        return Save::FlowerData::CreateData(*variation, growth, 0, createdDay);
    }
    // The button as the garden makes it, after its first frame.
    LuckyFlower* MakeButton() {
        button = LuckyFlowerButton::Create(Util::GetMainCanvasObject(true));
        EXPECT_NE(button.get(), nullptr);
        Frame();
        return button ? button->GetComponent<LuckyFlower>() : nullptr;
    }
    // A missing button, component or mark also reads as not shown, so the tests that need the
    // button assert on MakeButton first.
    bool CheckMarkShown() const {
        auto* lucky = button ? button->GetComponent<LuckyFlower>() : nullptr;
        return lucky && lucky->dailyButtonCheckMark && lucky->dailyButtonCheckMark->activeSelf();
    }
    // The extra frame lets the destruction finish, so that the next case of a loop starts without
    // the old button.
    void DropButton() {
        if (button) engine::Object::Destroy(button.get());
        Frame();
    }
    // Null when no window is open, but also when more than one is, since OneNamed wants exactly
    // one match.
    static engine::GameObject* Window() { return OneNamed("LuckyFlowerWindow"); }
    static std::string Message() {
        engine::GameObject* message = OneNamed("Message");
        auto* text = message ? message->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : std::string();
    }

    // Set by MakeButton and shared with CheckMarkShown and DropButton. A loop has to drop the
    // button before it makes the next one.
    engine::Ref<engine::GameObject> button;
};

// Days are counted from 05:00 to 05:00. Drawn on 30 January at 10:00, three days are 30 and 31
// January and 1 February, so the kind goes on 2 February at 05:00. At 04:00 on 1 March it is still
// 28 February, which ends the three days on 3 March. A reward taken on 31 December cuts the stay
// short: the next draw comes at the very next 05:00, not after three days.
TEST_F(LuckyFlowerTest, AKindStaysItsDaysFromFiveOClockAndAClearedOneWaitsForItsReward) {
    struct Case {
        const char* what;
        DateTime stored;
        State state;
        // The last minute at which the stored kind and its state must both be unchanged.
        DateTime lastSame;
        DateTime replaced;
    };
    // In time order: the clock only moves forward.
    const Case cases[] = {
        {"drawn on 30 January for 3 days", Local(2025, 1, 30, 10, 0), State::Challenging, Local(2025, 2, 2, 4, 59),
         Local(2025, 2, 2, 5, 0)},
        {"drawn before 05:00 counts from the day before", Local(2025, 3, 1, 4, 0), State::Unconfirmed,
         Local(2025, 3, 3, 4, 59), Local(2025, 3, 3, 5, 0)},
        {"reward taken on 31 December", Local(2025, 12, 31, 20, 0), State::Recieved, Local(2026, 1, 1, 4, 59),
         Local(2026, 1, 1, 5, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MoveTo(c.stored);
        // Stored only after the clock has moved, because the limit is worked out from the current
        // time.
        Store(kThreeDays, c.state);
        MoveTo(c.lastSame);
        EXPECT_EQ(LuckyFlower::TodayKind(), Kind(kThreeDays));
        EXPECT_EQ(Save()->GetDailyFlowerState(), c.state);
        MoveTo(c.replaced);
        // Asking for the kind after its limit is what draws the next one and resets the state. The
        // test does not demand a different kind, only one that carries a reward and has a limit
        // still ahead.
        const FlowerKindOds* next = LuckyFlower::TodayKind();
        ASSERT_NE(next, nullptr);
        EXPECT_TRUE(next->LuckyFlower());
        EXPECT_EQ(Save()->GetDailyFlowerState(), State::Unconfirmed) << "a fresh challenge";
        EXPECT_GT(Save()->GetLuckyFlowerLimit(), TimeUtil::GetCurrentTime(true));
    }

    // A cleared kind outlives its limit until the reward is taken.
    MoveTo(Local(2026, 2, 1, 12, 0));
    // This kind lasts one day, so its limit passes on 2 February at 05:00. On 20 February it is
    // long over, and only the Cleared state keeps the kind.
    Store(kOtherKind, State::Cleared);
    MoveTo(Local(2026, 2, 20, 12, 0));
    EXPECT_EQ(LuckyFlower::TodayKind(), Kind(kOtherKind));
    EXPECT_EQ(Save()->GetDailyFlowerState(), State::Cleared);
}

// The first case meets each condition, and the next five break one each: day, growth (twice), kind
// and owner. The last shows that the favourite space lifts the owner condition, since a received
// creature clears the challenge there but not on a plot.
TEST_F(LuckyFlowerTest, TheButtonClearsAChallengeOnlyForTodaysSeedBloomOnAnOwnCreatureOrTheFavouriteSpace) {
    const auto own = Save()->EntryChara(0, 0, false);
    Save()->AddField(0, false);
    Save()->SetChara(0, own, false);
    const auto gift = std::make_shared<Save::PresentDataCore>();
    gift->CharaId = 1;
    const auto received = Save()->SetPresentChara(gift, false);
    Save()->AddField(1, false);
    Save()->SetChara(1, received, false);
    // Built from a copy of the gift, so the two received creatures do not share one data object.
    const auto favourite = Save()->SetPresentChara(std::make_shared<Save::PresentDataCore>(*gift), false);
    Save()->SetChara(SaveDataManager::FavoriteFieldId, favourite, false);
    ASSERT_TRUE(own && received && favourite);
    // Read once for the whole table, which holds because the clock stands still during this test.
    const int today = GameDay();

    struct Case {
        const char* what;
        SaveDataManager::CharaHashPtr chara;
        int kind;
        Save::GrowthType growth;
        int created;
        bool clears;
    };
    const Case cases[] = {
        {"own creature, seed, today", own, kThreeDays, Save::GrowthType::FromSeed, today, true},
        {"bloomed yesterday", own, kThreeDays, Save::GrowthType::FromSeed, today - 1, false},
        {"planted", own, kThreeDays, Save::GrowthType::Planted, today, false},
        {"from a dropped flower", own, kThreeDays, Save::GrowthType::FromFlower, today, false},
        {"another kind", own, kOtherKind, Save::GrowthType::FromSeed, today, false},
        {"received creature on a plot", received, kThreeDays, Save::GrowthType::FromSeed, today, false},
        {"whoever stands in the favourite space", favourite, kThreeDays, Save::GrowthType::FromSeed, today, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the slot on all three creatures, so the bloom set next is the only one the
        // button can find on them.
        for (const auto& chara : {own, received, favourite}) Save()->SetCharaFlower(chara, 0, nullptr, false);
        Save()->SetCharaFlower(c.chara, 0, Bloom(c.kind, c.growth, c.created), false);
        Store(kThreeDays, State::Challenging);
        // Nothing is reported by hand here: making the button is enough to look through the
        // creatures' flowers and clear the challenge.
        MakeButton();
        EXPECT_EQ(Save()->GetDailyFlowerState(), c.clears ? State::Cleared : State::Challenging);
        EXPECT_EQ(CheckMarkShown(), c.clears);
        DropButton();
    }
}

// The report goes straight to CheckDailyFlower, with no bloom in the save, so making the button
// leaves the state as stored. Only Challenging together with the stored kind moves on to Cleared.
TEST_F(LuckyFlowerTest, ABloomReportClearsOnlyARunningChallengeOfItsKind) {
    struct Case {
        State state;
        int reported;
        State after;
    };
    const Case cases[] = {
        {State::Challenging, kThreeDays, State::Cleared},
        {State::Challenging, kOtherKind, State::Challenging},
        {State::Unconfirmed, kThreeDays, State::Unconfirmed},
        {State::Recieved, kThreeDays, State::Recieved},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        Store(kThreeDays, c.state);
        LuckyFlower* lucky = MakeButton();
        ASSERT_NE(lucky, nullptr);
        // Before the report the mark stands only for a kind not yet looked at. Afterwards it also
        // stands for a cleared one, whose reward is waiting.
        EXPECT_EQ(CheckMarkShown(), c.state == State::Unconfirmed);
        lucky->CheckDailyFlower(*Kind(c.reported));
        EXPECT_EQ(Save()->GetDailyFlowerState(), c.after);
        EXPECT_EQ(CheckMarkShown(), c.after == State::Unconfirmed || c.after == State::Cleared);
        DropButton();
    }
}

TEST_F(LuckyFlowerTest, TheFirstOpeningDrawsAKindAndStartsItsChallenge) {
    // A fresh save holds -1 until a kind is drawn.
    ASSERT_EQ(Save()->GetLuckyFlower(), -1);
    LuckyFlower* lucky = MakeButton();
    ASSERT_NE(lucky, nullptr);
    EXPECT_TRUE(CheckMarkShown()) << "a new game has a kind to look at";
    lucky->OpenDailyFlowerWindow();
    Frame();
    ASSERT_NE(Window(), nullptr);
    // The test does not fix which kind is drawn, so it looks up the saved id and checks the kind's
    // properties.
    const FlowerKindOds* kind = FlowerKindOds::GetData(Save()->GetLuckyFlower());
    ASSERT_NE(kind, nullptr);
    EXPECT_TRUE(kind->LuckyFlower());
    EXPECT_EQ(Save()->GetDailyFlowerState(), State::Challenging);
    EXPECT_FALSE(CheckMarkShown());
    EXPECT_EQ(Message(), LuckyFlower::ChallengeText);
    EXPECT_TRUE(Named(LuckyFlower::StampName).empty());
}

// Payment comes at the end of the stamp and changes the state with it. Closing early therefore
// leaves Cleared in place, and the next opening can still pay in full.
TEST_F(LuckyFlowerTest, AClearedKindIsStampedAndPaidOnceAndAWindowClosedMidStampPaysNothing) {
    const int reward = Kind(kThreeDays)->LuckyFlowerReward();
    const int gold = Save()->GetGold();
    Store(kThreeDays, State::Cleared);
    LuckyFlower* lucky = MakeButton();
    ASSERT_NE(lucky, nullptr);

    // Closed by a tap on the panel while the stamp is still falling.
    lucky->OpenDailyFlowerWindow();
    Frames(5);
    EXPECT_EQ(Message(), LuckyFlower::ClearedText);
    TapBeside();
    // Waits as long as a whole payment takes although the window is closed, so a payment still
    // running in the background would show up in the gold.
    Frames(kUntilPaid);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(Save()->GetGold(), gold);
    EXPECT_EQ(Save()->GetDailyFlowerState(), State::Cleared);
    EXPECT_TRUE(CheckMarkShown());

    // The next opening stamps and pays from the start.
    lucky->OpenDailyFlowerWindow();
    Frames(kUntilPaid);
    EXPECT_EQ(Save()->GetGold(), gold + reward);
    EXPECT_EQ(Save()->GetDailyFlowerState(), State::Recieved);
    EXPECT_FALSE(CheckMarkShown());
    EXPECT_FALSE(TextsWith(std::to_string(reward)).empty()) << "the reward dialog";
    auto* check = OneNamed("CheckButton")->GetComponent<engine::Button>();
    EXPECT_TRUE(check->interactable()) << "the button works again after the payment";
    // The first tap closes the reward dialog lying over the window. Only then can the check button
    // be reached to close the window itself.
    TapBeside();
    Frames(2);
    Tap(check->gameObject());
    Frames(2);
    EXPECT_EQ(Window(), nullptr);

    // Reopening the same day shows the stamp and pays nothing more.
    lucky->OpenDailyFlowerWindow();
    Frames(kUntilPaid);
    EXPECT_EQ(Save()->GetGold(), gold + reward);
    EXPECT_EQ(Message(), LuckyFlower::ReceivedText);
    // Counted under the window only, and exactly one: the stamp is shown again but not doubled.
    EXPECT_EQ(Named(LuckyFlower::StampName, Window()).size(), 1u);
}

// Any started second counts as whole, so 0.2 shows 1 second and 59.5 carries over into a full
// minute. Negative time shows as zero. Hours do not wrap into days: 90000 / 3600 gives 25.
TEST_F(LuckyFlowerTest, TheCountdownRoundsUpToWholeSecondsAndStopsAtZero) {
    struct Case {
        double seconds;
        const char* shown;
    };
    for (const Case c : {Case{-5, "00:00:00"}, Case{0, "00:00:00"}, Case{0.2, "00:00:01"}, Case{59.5, "00:01:00"},
                         Case{3661, "01:01:01"}, Case{90000, "25:00:00"}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(LuckyFlower::LimitText(TimeSpan::FromSeconds(c.seconds)), c.shown);
    }
}

}  // namespace
}  // namespace LocalApplication::rewards_test

// The money frames: the counts they show between two amounts, and the
// watcher that follows an amount frame by frame, continues a count from the
// number on screen and rewrites the digit grouping when the language changes.
#include "game/menu/MoneyFrames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/device/CultureInfo.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/LanguageCodeExtension.h"
#include "game/core/Settings.h"
#include "game/garden/services/MenuServices.h"
#include "game/menu/MoneyFramesPrefab.h"
#include "game/ui/builders/UIBuilder.h"
#include "support/HeadlessWorld.h"
#include "dialogs/DialogScene.h"

namespace LocalApplication::menu_test {
namespace {

TEST(MoneyFramesCount, RunsFromStartToExactlyTheEnd) {
    // A change of up to 90 moves one a frame.
    std::vector<int> down;
    for (int v = 100; v >= 70; --v) down.push_back(v);
    EXPECT_EQ(MoneyFrames::StartChange(100, 70), down);
    EXPECT_EQ(MoneyFrames::StartChange(7, 8), (std::vector<int>{7, 8}));
    EXPECT_TRUE(MoneyFrames::StartChange(5, 5).empty());

    // A larger one: the old amount, 89 steps, then the new amount exactly.
    const std::vector<int> up = MoneyFrames::StartChange(2000, 3000);
    ASSERT_EQ(up.size(), 91u);
    EXPECT_EQ(up.front(), 2000);
    EXPECT_EQ(up[1], 2011);
    EXPECT_EQ(up[9], 2100);
    EXPECT_EQ(up[89], 2989);
    EXPECT_EQ(up.back(), 3000);
    for (std::size_t i = 1; i < up.size(); ++i) {
        EXPECT_GE(up[i] - up[i - 1], 10) << i;
        EXPECT_LE(up[i] - up[i - 1], 12) << i;
    }

    // Single precision, halves to even: 93 × 45 / 90 is 46.5 and shows 46,
    // 93 × 15 / 90 is 15.5 and shows 16.
    const std::vector<int> halves = MoneyFrames::StartChange(0, 93);
    EXPECT_EQ(halves[45], 46);
    EXPECT_EQ(halves[15], 16);
    EXPECT_EQ(MoneyFrames::StartChange(0, 91)[45], 46);
    // Downwards and across the whole range, without overflow.
    const std::vector<int> drop = MoneyFrames::StartChange(99999999, 0);
    EXPECT_EQ(drop.size(), 91u);
    EXPECT_EQ(drop.back(), 0);
}

class MoneyFramesTest : public testsupport::HeadlessWorld {
protected:
    void SetUp() override {
        HeadlessWorld::SetUp();
        previous = Settings::Language();
        Use(LanguageCode::en_us);
        text = engine::GameObject::Create<engine::RectTransform>("Amount")->AddComponent<engine::Text>();
        MoneyFrames::SetTask(text, [this] { return amount; }).Forget();
    }
    void TearDown() override {
        HeadlessWorld::TearDown();
        Use(previous);
    }
    static void Use(LanguageCode language) {
        Settings::SetLanguage(language);
        engine::CultureInfo::SetCurrentCulture(LanguageCodeExtension::ToCultureInfo(language));
    }
    // The numbers shown in the next frames.
    std::vector<std::string> Shown(int frames) {
        std::vector<std::string> shown;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            shown.push_back(text->text());
        }
        return shown;
    }

    int amount = 1000;
    engine::Text* text = nullptr;
    LanguageCode previous = LanguageCode::ja;
};

TEST_F(MoneyFramesTest, SpendingThirtyCountsDownOneAFrame) {
    EXPECT_EQ(text->text(), "1,000");
    Frames(2);
    amount = 970;
    const std::vector<std::string> shown = Shown(32);
    EXPECT_EQ(shown[0], "1,000");
    EXPECT_EQ(shown[1], "999");
    EXPECT_EQ(shown[29], "971");
    EXPECT_EQ(shown[30], "970");
    EXPECT_EQ(shown[31], "970");
}

TEST_F(MoneyFramesTest, EarningAThousandTakesNinetyFramesThenShowsTheAmount) {
    Frames(1);
    amount = 2000;
    const std::vector<std::string> shown = Shown(92);
    EXPECT_EQ(shown[0], "1,000");
    EXPECT_EQ(shown[1], "1,011");
    EXPECT_EQ(shown[89], "1,989");
    EXPECT_EQ(shown[90], "2,000");
    EXPECT_EQ(shown[91], "2,000");
}

TEST_F(MoneyFramesTest, AChangeDuringACountStartsFromTheNumberOnScreen) {
    Frames(1);
    amount = 2000;
    const std::vector<std::string> rising = Shown(10);
    ASSERT_EQ(rising.back(), "1,100");
    amount = 1050;
    const std::vector<std::string> shown = Shown(52);
    // Not from the old target 2,000: from 1,100, down by one a frame.
    EXPECT_EQ(shown[0], "1,100");
    EXPECT_EQ(shown[1], "1,099");
    EXPECT_EQ(shown[50], "1,050");
    EXPECT_EQ(shown[51], "1,050");
}

TEST_F(MoneyFramesTest, ALanguageChangeRewritesTheGrouping) {
    amount = 1234567;
    Shown(95);
    ASSERT_EQ(text->text(), "1,234,567");
    Use(LanguageCode::de);
    EXPECT_EQ(Shown(1).back(), "1.234.567");
}

class MoneyFramesTemplateTest : public dialog_test::DialogScene {
protected:
    void TearDown() override {
        MenuServices::Reset();
        DialogScene::TearDown();
    }
};

TEST_F(MoneyFramesTemplateTest, TheGardensFramesShowTheSavedCurrencies) {
    MoneyFramesPrefab::Install();
    Save()->SetSilver(1234, false);
    Save()->SetGold(56, false);
    engine::GameObject* made = MenuServices::createMoneyFrames(UIBuilder::defaultParent()->gameObject());
    ASSERT_NE(made, nullptr);
    auto* frames = made->GetComponent<MoneyFrames>();
    ASSERT_NE(frames, nullptr);
    Frames(2);
    EXPECT_EQ(frames->money1->text(), MoneyFrames::Format(1234));
    EXPECT_EQ(frames->money2->text(), "56");
    // Spending elsewhere shows without being told.
    Save()->SetGold(50, false);
    Frames(8);
    EXPECT_EQ(frames->money2->text(), "50");
}

}  // namespace
}  // namespace LocalApplication::menu_test

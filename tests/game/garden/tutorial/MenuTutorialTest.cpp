// The steps that point at the menu button, and the opening lesson's end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Object.h"
#include "game/core/GameConst.h"
#include "game/core/scenes/PauseLoader.h"
#include "game/data/master/FlowerKindOds.h"
#include "game/data/master/GoodsOds.h"
#include "game/data/master/SeedOds.h"
#include "game/menu/dialogs/AppUtilArrow.h"
#include "game/menu/install/MenuInstall.h"
#include "game/ui/windows/PanelBuilder.h"
#include "TutorialWorld.h"

namespace LocalApplication::tutorialtest {
namespace {

// These tests open the garden at the steps whose spotlight lies on the menu button, take the light
// away in different ways and check that it comes back with a single arrow. The save decides which
// step the garden starts with: a collected clover leads to the way to the shop, small seeds with
// both fields sown to the lesson's end, and a finished tutorial with the ExpandGarden flag to the
// room lesson. The helpers that write the save therefore have to run before OpenGarden.
class MenuTutorialTest : public TutorialWorld {
protected:
    void SetUp() override {
        TutorialWorld::SetUp();
        // Starting from on, an off state seen during a test has to come from the lesson itself.
        PauseLoader::Instance()->SetEnabled(true);
        // A pattern of zero or more counts as the own creature chosen, so the samples' step does
        // not come first.
        Save().ChangeMixPattern(0, true);
    }
    static void CollectClover() {
        Save().BlossomFlower(FlowerKindOds::ThreeLeafCloverId,
                             FlowerKindOds::GetData(FlowerKindOds::ThreeLeafCloverId)->First(), true);
    }
    static void BuySmallSeeds() { Save().AddItem(SeedOds::GetData(SeedOds::SmallSeedId)->ItemId(), 1, true); }
    static void SowBoth() {
        for (int plot : {0, 1}) {
            Save().AddField(plot, false);
            Save().AddSeed(plot, SeedOds::SmallSeedId, engine::TimeSpan::FromDays(1), true);
        }
    }
    static engine::GameObject* Spotlight() {
        auto* hole = engine::Object::FindObjectOfType<engine::Unmask>();
        // The builder's object is the hole's grandparent.
        engine::Transform* holes = hole ? hole->transform()->parent() : nullptr;
        // Null when there is no hole or the hole has no grandparent; MenuTakesTheLight stops on
        // that null before it destroys anything.
        return holes && holes->parent() ? holes->parent()->gameObject() : nullptr;
    }
    static int TaggedArrows() { return static_cast<int>(engine::GameObject::FindGameObjectsWithTag(AppUtil::kTutorialTag).size()); }
    // Existing() is asked before enabled(), so a missing loader reads as off.
    static bool PauseLoaderOn() { return PauseLoader::Existing() && PauseLoader::Existing()->enabled(); }
    // The spotlight as the menu takes it: gone at once.
    void MenuTakesTheLight() {
        engine::GameObject* light = Spotlight();
        ASSERT_NE(light, nullptr);
        engine::Object::Destroy(light);
        // The garden gets a frame to notice that the light is gone before the caller counts
        // anything.
        Frame();
    }
};

TEST_F(MenuTutorialTest, TheWayToTheShopLightsTheMenuButtonAgainWithOneArrow) {
    CollectClover();
    ASSERT_NE(OpenGarden(), nullptr);
    ASSERT_TRUE(WaitAndReadLessons());
    Frames(2);
    EXPECT_FALSE(PauseLoaderOn()) << "off through the lesson";
    ASSERT_EQ(Spotlights(), 1);
    EXPECT_EQ(TaggedArrows(), 1);
    engine::RectTransform* menu = Util::GetMain<GardenScene>()->menuButton();
    ASSERT_NE(menu, nullptr);
    const engine::Vector2 centre = TutorialGuide::ButtonCentre(menu);
    auto* hole = engine::Object::FindObjectOfType<engine::Unmask>()->rectTransform();
    EXPECT_NEAR(hole->anchoredPosition().x, centre.x, 0.5f);
    EXPECT_NEAR(hole->anchoredPosition().y, centre.y, 0.5f);

    // The second round shows that the light which came back is watched like the first, and that
    // arrows do not pile up from round to round.
    for (int round = 0; round < 2; ++round) {
        MenuTakesTheLight();
        Frames(2);
        EXPECT_EQ(Spotlights(), 1) << "round " << round;
        EXPECT_EQ(TaggedArrows(), 1) << "the old arrow gave way, round " << round;
    }
}

TEST_F(MenuTutorialTest, TheMenuTakesTheLightOntoTheShopAndClosingItBringsItBack) {
    // This is the only test here that taps the menu button, so it alone needs a real menu behind
    // it.
    MenuInstall::Install();
    CollectClover();
    ASSERT_NE(OpenGarden(), nullptr);
    ASSERT_TRUE(WaitAndReadLessons());
    Frames(2);
    engine::RectTransform* menu = Util::GetMain<GardenScene>()->menuButton();
    ASSERT_NE(menu, nullptr);
    // Kept as the reference for both later checks: more than 10 units away while the menu is open,
    // less than 1 away after it closes.
    const engine::Vector3 atButton = engine::Object::FindObjectOfType<engine::Unmask>()->transform()->position();

    Tap(menu->gameObject());
    Frames(20);
    ASSERT_EQ(Spotlights(), 1);
    const engine::Vector3 inMenu = engine::Object::FindObjectOfType<engine::Unmask>()->transform()->position();
    EXPECT_GT((inMenu - atButton).magnitude(), 10.0f) << "the hole moved onto the shop entry";
    EXPECT_EQ(TaggedArrows(), 1) << "the menu's own arrow in place of ours";

    Back();
    ASSERT_TRUE(FramesUntil([] { return PanelBuilder::NewestPanel() == nullptr; }, 60)) << "the menu closes";
    Frames(3);
    ASSERT_EQ(Spotlights(), 1);
    const engine::Vector3 again = engine::Object::FindObjectOfType<engine::Unmask>()->transform()->position();
    EXPECT_LT((again - atButton).magnitude(), 1.0f);
    EXPECT_EQ(TaggedArrows(), 1);
}

TEST_F(MenuTutorialTest, TheRoomLessonWaitsForTheMenusPanelToClose) {
    FinishTutorial();
    Save().SetProgressFlag(gardentest::ProgressId::ExpandGarden, true, true);
    ASSERT_NE(OpenGarden(), nullptr);
    ASSERT_TRUE(WaitAndReadLessons());
    Frames(2);
    ASSERT_EQ(Spotlights(), 1);

    // An empty object with the panel tag is enough to count as an open panel, so no real chooser
    // has to be built.
    engine::GameObject* panel = engine::GameObject::Create("RoomChooser");
    panel->SetTag(PanelBuilder::kPanelTag);
    // The panel must stand before the light goes, or the garden could light the button again in
    // the very frame this helper runs.
    MenuTakesTheLight();
    Frames(10);
    EXPECT_EQ(Spotlights(), 0) << "nothing while the chooser is open";
    engine::Object::Destroy(panel);
    Frames(3);
    EXPECT_EQ(Spotlights(), 1);
    EXPECT_EQ(TaggedArrows(), 1);
}

TEST_F(MenuTutorialTest, TheEndRewardsClampsSilverAndRestartsThroughLoading) {
    BuySmallSeeds();
    SowBoth();
    // The reward is 300 silver, as the next test measures, so 100 below the maximum would end 200
    // above it; the expected balance is the maximum itself.
    Save().SetSilver(GameConst::MaxSilver - 100, true);
    ASSERT_NE(OpenGarden(), nullptr);
    ASSERT_TRUE(WaitAndReadLessons()) << "the closing windows";
    Frames(2);
    EXPECT_EQ(Save().GetSilver(), GameConst::MaxSilver);
    EXPECT_TRUE(AppUtil::IsFinishedTutorial());
    EXPECT_TRUE(Save().IsHaveItem(GoodsOds::GetData(GoodsOds::GardenBasketId)->ItemId(), 1));
    EXPECT_TRUE(PauseLoaderOn()) << "back on as soon as the rewards are in";
    ASSERT_TRUE(WaitAndReadLessons()) << "the last words";
    EXPECT_TRUE(FramesUntil([this] { return std::count(switches.begin(), switches.end(), "Loading") > 0; }, 60));
}

TEST_F(MenuTutorialTest, TheLessonIsOverOnceTheRewardsAreInWhateverTheSceneDoes) {
    BuySmallSeeds();
    SowBoth();
    // Read before the garden opens, so the closing check measures the reward alone, well away from
    // the clamp.
    const int silver = Save().GetSilver();
    ASSERT_NE(OpenGarden(), nullptr);
    ASSERT_TRUE(WaitAndReadLessons());
    EXPECT_TRUE(PauseLoaderOn());
    // The scene goes during the pause after the rewards.
    SceneLoader::LoadScene(StagioScene::Garden, 0.0f);
    // Enough frames for the scene change to cut into the lesson; the finished state and the silver
    // must already be in the save by then.
    Frames(5);
    EXPECT_TRUE(AppUtil::IsFinishedTutorial());
    // Exactly 300 more: the interrupted ending neither loses the reward nor pays it twice.
    EXPECT_EQ(Save().GetSilver(), silver + 300);
}

}  // namespace
}  // namespace LocalApplication::tutorialtest

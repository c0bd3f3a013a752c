// The shop's first-visit lesson on the real scene: where it starts for the
// silver and seeds held, the drag lesson giving way to the tap lesson, the
// tap lesson's end, and the buying lesson's spotlight coming back until
// both seeds are bought.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShopWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Unmask.h"
#include "game/care/book/IllustrationScene.h"
#include "game/data/master/FlowerKindOds.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/menu/dialogs/AppUtilArrow.h"
#include "game/menu/dialogs/AppUtilBuy.h"
#include "game/menu/dialogs/AppUtilTutorial.h"
#include "game/menu/shop/SellContent.h"
#include "game/menu/shop/SellContentPrefab.h"
#include "game/menu/shop/ShopContent.h"
#include "game/ui/builders/PressButton.h"
#include "game/ui/windows/PanelBuilder.h"

namespace LocalApplication::shop_test {
namespace {

using engine::Vector2;

// Plays the first-visit lesson through the real shop, with each test choosing a starting point by
// the silver, clovers and seeds in the save. Enter writes the save before building the shop,
// because the lesson picks its first step from it. From there the tests tap or drag, read the
// tutorial windows away with ReadWindows, and judge the current step by what is on screen: the
// spotlight holes and the arrows. Several tests change the save while a dialog is open and then
// close it, which makes the lesson decide its next step from the new amounts.
constexpr int kCloverKind = 1104;

class ShopTutorialTest : public ShopWorld {
protected:
    void SetUp() override {
        ShopWorld::SetUp();
        // Registered before any shop is built, so that the sell tab has its cell template when the
        // lesson opens it.
        SellContentPrefab::Register();
        // The builder scene's own main object gives way to the shop's.
        for (engine::GameObject* main : engine::GameObject::FindGameObjectsWithTag(Util::kMainTag)) {
            main->SetTag("Untagged");
        }
        engine::SceneManager::Register("Garden", {});
        IllustrationScene::DetailData(nullptr);
        const FlowerKindOds* kind = FlowerKindOds::GetData(kCloverKind);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use clover
        // without checking it for null.
        ASSERT_NE(kind, nullptr);
        clover = FlowerVariationOds::GetData(kCloverKind, kind->First());
        ASSERT_NE(clover, nullptr);
    }
    void TearDown() override {
        IllustrationScene::DetailData(nullptr);
        ShopWorld::TearDown();
    }

    // The amount reached by starting with 40 silver and selling ten clovers. At a price of 2, for
    // example, it would be 10 * 2 + 40 = 60.
    int Target() const { return clover->SellingPrice() * 10 + 40; }
    static int SeedItem() { return SeedOds::GetData(SeedOds::SmallSeedId)->ItemId(); }

    // Enters the shop holding this much silver and that many clovers.
    ShopScene* Enter(int silver, int clovers) {
        Save()->SetSilver(silver, false);
        // With zero clovers the save is left untouched instead of receiving an entry with a count
        // of 0.
        if (clovers > 0) Hold(clover->ItemId(), clovers);
        ShopScene* shop = BuildShop();
        Frames(3);
        return shop;
    }

    // Pages through every tutorial window that is open or opens soon.
    void ReadWindows() {
        for (int i = 0; i < 20; ++i) {
            // Each round waits first, so a window that opens shortly after the last one closed is
            // still caught. The helper returns at the first round with no window showing, and a
            // round without a check button is just another wait.
            Frames(2);
            if (!AppUtil::IsShowingTutorialDialog()) return;
            if (engine::GameObject* check = CheckButton()) Tap(check);
        }
        ADD_FAILURE() << "a tutorial window stayed open";
    }
    // The open tutorial window's "check" button, or null.
    static engine::GameObject* CheckButton() {
        // The search covers every PressButton in the scene, not just those of a tutorial window,
        // which is why it also finds the receipt's button in the buying test.
        for (PressButton* b : engine::Object::FindObjectsOfType<PressButton>()) {
            if (b->image() && b->image()->sprite() && b->image()->sprite()->name() == "check") return b->gameObject();
        }
        return nullptr;
    }

    // The screen rectangles of the spotlight holes showing.
    static std::vector<engine::Rect> Holes() {
        // The holes keep the order of the canvas hierarchy, and the drag lesson's test depends on
        // it: the keeper's hole comes first and the clover's second.
        std::vector<engine::Rect> holes;
        engine::GameObject* canvas = Util::GetMainCanvasObject(false);
        if (!canvas) return holes;
        for (engine::Unmask* hole : canvas->GetComponentsInChildren<engine::Unmask>(false))
            holes.push_back(ScreenRect(hole->gameObject()));
        return holes;
    }
    // One hole shows, over the object.
    static testing::AssertionResult SpotlightOn(const engine::GameObject* go) {
        // A cell that was not found arrives here as null and is reported as a failed check rather
        // than a crash.
        if (!go) return testing::AssertionFailure() << "no target";
        const std::vector<engine::Rect> holes = Holes();
        // Exactly one hole is demanded, so the drag lesson's two holes fail here even when one of
        // them lies over the object.
        if (holes.size() != 1) return testing::AssertionFailure() << holes.size() << " holes";
        if (!holes[0].Contains(ScreenCenter(go))) return testing::AssertionFailure() << "the hole is elsewhere";
        return testing::AssertionSuccess();
    }
    static engine::GameObject* Toggle(ShopScene* shop, int tab) {
        return shop->toggles[static_cast<std::size_t>(tab)]->gameObject();
    }
    engine::GameObject* CloverCell() const {
        engine::GameObject* canvas = Util::GetMainCanvasObject(false);
        for (SellContent* cell : canvas->GetComponentsInChildren<SellContent>(false))
            if (cell->flower() == clover) return cell->gameObject();
        return nullptr;
    }
    static engine::GameObject* SeedCell() {
        engine::GameObject* canvas = Util::GetMainCanvasObject(false);
        for (ShopContent* cell : canvas->GetComponentsInChildren<ShopContent>(false)) {
            // The cast is needed because seeds and items are numbered separately: seed 3 and item
            // 3 both exist, so the id alone could match a tool.
            const auto* seed = dynamic_cast<const SeedOds*>(cell->key);
            if (seed && seed->Id() == SeedOds::SmallSeedId) return cell->gameObject();
        }
        return nullptr;
    }
    // The arrows showing, whoever made them.
    static std::size_t Arrows() {
        std::size_t shown = 0;
        engine::GameObject* canvas = Util::GetMainCanvasObject(false);
        // Arrows are counted by sprite over the whole canvas, so one left behind by a closed
        // dialog shows up as an extra.
        for (engine::Image* image : canvas->GetComponentsInChildren<engine::Image>(false))
            if (image->sprite() && image->sprite()->name() == AppUtil::kArrowSprite) ++shown;
        return shown;
    }
    void OpenSellTab(ShopScene* shop) {
        // A failed ASSERT in this helper ends only the helper, and the calling test goes on.
        ASSERT_TRUE(SpotlightOn(Toggle(shop, ShopScene::TabSell)));
        Tap(Toggle(shop, ShopScene::TabSell));
        ReadWindows();
    }
    void BackKey() {
        pointers->Type("", true);
        Frames(3);
    }

    const FlowerVariationOds* clover = nullptr;
};

TEST_F(ShopTutorialTest, FortySilverStartAtTheSellTabThenTheKeeperAndTheCloverShow) {
    // The drag lesson: two holes, the keeper's and the clover's.
    ShopScene* shop = Enter(40, 10);
    ASSERT_NE(shop, nullptr);
    OpenSellTab(shop);
    std::vector<engine::Rect> holes = Holes();
    ASSERT_EQ(holes.size(), 2u);
    EXPECT_TRUE(holes[0].Contains(SellContent::staffRect.center()));
    EXPECT_TRUE(holes[1].Contains(ScreenCenter(CloverCell())));
    // In this step the clover may be dragged but not yet tapped, which is what sets it apart from
    // the tap lesson that follows.
    EXPECT_TRUE(SellContent::IsTutorialDragOnly());
    EXPECT_EQ(Arrows(), 1u);
}

TEST_F(ShopTutorialTest, FortyFiveSilverSkipTheDragLesson) {
    ShopScene* shop = Enter(45, 10);
    ASSERT_NE(shop, nullptr);
    OpenSellTab(shop);
    // A single hole over the clover also proves that the drag lesson did not start, since that one
    // shows two.
    EXPECT_TRUE(SpotlightOn(CloverCell()));
    EXPECT_EQ(Arrows(), 1u);
}

TEST_F(ShopTutorialTest, SixtySilverGoStraightToTheSmallSeedOnTheItemTab) {
    ShopScene* shop = Enter(60, 0);
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(Toggle(shop, ShopScene::TabItemBuy)->GetComponent<engine::Toggle>()->isOn());
    EXPECT_TRUE(SpotlightOn(SeedCell()));
}

TEST_F(ShopTutorialTest, TwoSeedsHeldLeaveOnlyTheBackButtonsHint) {
    // The seeds outrank everything else: with two held, neither the 10 silver nor the ten clovers
    // brings up a selling step.
    Hold(SeedItem(), 2);
    ASSERT_NE(Enter(10, 10), nullptr);
    EXPECT_TRUE(SpotlightOn(engine::GameObject::Find("BackButton")));
}

TEST_F(ShopTutorialTest, OneCloverDraggedOntoTheKeeperMovesOnToTheTapLesson) {
    ShopScene* shop = Enter(40, 10);
    ASSERT_NE(shop, nullptr);
    OpenSellTab(shop);
    const Vector2 start = ScreenCenter(CloverCell());
    const Vector2 keeper = SellContent::staffRect.center();
    pointers->Down(start);
    // The pointer first moves a short way from the cell and then to the keeper, so the gesture is
    // a drag with movement before the release and not a tap.
    pointers->Move(start + Vector2{0.0f, 60.0f});
    pointers->Move(keeper);
    pointers->Up(keeper);
    Frames(3);
    // Exactly one clover's price was added. Checking the sale first separates a drag that failed
    // from a lesson that did not move on.
    ASSERT_EQ(Save()->GetSilver(), 40 + clover->SellingPrice());
    ReadWindows();
    EXPECT_TRUE(SpotlightOn(CloverCell()));
    EXPECT_EQ(Arrows(), 1u);
}

// What the player holds when the clover's detail closes.
struct TapCase {
    const char* name;
    int silverShort;  // below the sell target
    int clovers;
    bool backOnClover;
};

class ShopTapLessonTest : public ShopTutorialTest, public testing::WithParamInterface<TapCase> {};

TEST_P(ShopTapLessonTest, TheTapLessonEndsAtTheTargetOrWithTheLastClover) {
    const TapCase& c = GetParam();
    ShopScene* shop = Enter(45, 10);
    ASSERT_NE(shop, nullptr);
    OpenSellTab(shop);
    Tap(CloverCell());
    Frames(5);
    ASSERT_NE(engine::GameObject::FindWithTag("UiPanel"), nullptr) << "the clover's detail did not open";
    // The save is changed behind the open detail, in place of real sales. Closing the detail with
    // the back key is what makes the lesson compare silver and clovers again.
    Save()->SetSilver(Target() - c.silverShort, false);
    Save()->SetItem(clover->ItemId(), c.clovers, false);
    BackKey();
    ReadWindows();
    if (c.backOnClover) {
        EXPECT_TRUE(SpotlightOn(CloverCell()));
    } else {
        // The lesson now points at the item tab, and after the tap at the small seed, so both
        // steps of the handover are checked.
        EXPECT_TRUE(SpotlightOn(Toggle(shop, ShopScene::TabItemBuy)));
        Tap(Toggle(shop, ShopScene::TabItemBuy));
        Frames(5);
        EXPECT_TRUE(SpotlightOn(SeedCell()));
    }
    EXPECT_EQ(Arrows(), 1u);
}

// One silver short with five clovers left keeps the lesson going. Reaching the target ends it
// although clovers remain, and so does running out of clovers while still 10 short, since nothing
// is left to sell.
INSTANTIATE_TEST_SUITE_P(
    Ends, ShopTapLessonTest,
    testing::Values(TapCase{"short_of_the_target", 1, 5, true}, TapCase{"at_the_target", 0, 5, false},
                    TapCase{"no_clover_left", 10, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShopTutorialTest, TheSeedsSpotlightComesBackUntilBothSeedsAreBought) {
    ASSERT_NE(Enter(60, 0), nullptr);
    ASSERT_TRUE(SpotlightOn(SeedCell()));

    Tap(SeedCell());
    Frames(5);
    ASSERT_NE(engine::GameObject::FindWithTag("UiPanel"), nullptr) << "the buy dialog did not open";
    // One seed is granted without paying, which is not enough: the lesson wants two, so closing
    // the dialog must bring the spotlight back.
    Hold(SeedItem(), 1);
    BackKey();
    ASSERT_EQ(engine::GameObject::FindWithTag("UiPanel"), nullptr) << "the back key left the dialog open";
    EXPECT_TRUE(SpotlightOn(SeedCell()));
    EXPECT_EQ(Arrows(), 1u);

    // The second time through the dialog's own spotlight: one more, then
    // pay in silver and close the receipt.
    Tap(SeedCell());
    Frames(10);
    // The order matters: the plus button raises the amount first, and the silver button then pays
    // for it. Each button is looked up only when its turn comes, after the frames of the previous
    // step.
    for (const char* name : {AppUtil::kPlusButtonName, AppUtil::kSilverButtonName}) {
        engine::GameObject* button = engine::GameObject::Find(name);
        ASSERT_NE(button, nullptr) << name;
        Tap(button);
        Frames(10);
    }
    ASSERT_GE(Save()->GetItemCount(SeedItem()), 2);
    // Paying replaces the buy dialog with a receipt, and the lesson's last hint is expected only
    // after that is closed.
    ASSERT_NE(CheckButton(), nullptr) << "no receipt";
    Tap(CheckButton());
    Frames(3);
    ReadWindows();
    EXPECT_TRUE(SpotlightOn(engine::GameObject::Find("BackButton")));
    EXPECT_EQ(Arrows(), 1u) << "the dialog's arrows go with it";
}

TEST_F(ShopTutorialTest, LeavingTheShopMidLessonEndsItQuietly) {
    ShopScene* shop = Enter(45, 10);
    ASSERT_NE(shop, nullptr);
    OpenSellTab(shop);
    Tap(CloverCell());
    Frames(5);
    ASSERT_NE(engine::GameObject::FindWithTag("UiPanel"), nullptr);
    // The scene is loaded directly because the back key would merely close the open detail. That
    // way the shop goes while the lesson is still waiting on that detail.
    ASSERT_TRUE(engine::SceneManager::LoadScene("Garden"));
    Frames(5);
    // The clovers sold meanwhile would have woken the lesson's next step.
    Save()->SetSilver(Target(), false);
    Frames(5);
    // With the shop gone, a lesson step that still ran would show itself through a hole or a
    // tutorial window, so both are checked after the silver reached the target.
    EXPECT_EQ(Util::GetMain<ShopScene>(), nullptr);
    EXPECT_TRUE(Holes().empty());
    EXPECT_FALSE(AppUtil::IsShowingTutorialDialog());
}

}  // namespace
}  // namespace LocalApplication::shop_test

/*
 * Drives the main menu as a player would: open it, find buttons by sprite name, tap them, and read
 * positions and badges. The outcome depends on progress flags and on what the save marks as new,
 * so tests set these before Open(). A test that needs another state destroys the newest panel,
 * runs a frame and opens the menu again. Popups are detected by comparing
 * PanelBuilder::NewestPanel() before and after a tap.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "game/core/Settings.h"
#include "game/data/master/GoodsLists.h"
#include "game/data/master/IGoodsOds.h"
#include "game/data/master/SeedOds.h"
#include "game/menu/dialogs/AppUtilArrow.h"
#include "engine/ui/Unmask.h"
#include "game/ui/builders/UIBuilder.h"
#include "game/ui/windows/UIUtilObject.h"
#include "MenuWorld.h"

namespace LocalApplication::menu_test {
namespace {

class MenuButtonTest : public MenuWorld {};

// The row is centred on x = 0. Two buttons stand 200 apart at -100 and 100; with the room button
// there are three, 135 apart at -135, 0 and 135. The height of 215 is the same in both cases.
TEST_F(MenuButtonTest, FirstRowHasTwoButtonsUntilTheGardenIsExpanded) {
    const struct {
        bool expanded;
        std::vector<std::pair<const char*, float>> buttons;
    } cases[] = {
        {false, {{"menu_garden", -100.0f}, {"menu_shop", 100.0f}}},
        {true, {{"menu_garden", -135.0f}, {"menu_room", 0.0f}, {"menu_shop", 135.0f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expanded);
        // The second argument writes the flag's value, so the first case clears ExpandGarden and
        // the second sets it.
        SetFlags({Progress::ExpandGarden}, c.expanded);
        ASSERT_NE(Open(), nullptr);
        EXPECT_EQ(ButtonOf("menu_room") != nullptr, c.expanded);
        for (const auto& [sprite, x] : c.buttons) {
            engine::GameObject* button = ButtonOf(sprite);
            ASSERT_NE(button, nullptr) << sprite;
            EXPECT_VEC2_EQ(Rect(button)->anchoredPosition(), Vector2(x, 215.0f));
        }
        // The old menu is removed and a frame run, so that the next case opens a fresh one under
        // the other flag.
        engine::Object::Destroy(PanelBuilder::NewestPanel());
        Frame();
    }
}

// Covers the resting state after the slide in, the button layout at that moment, and the full
// removal after the slide out.
TEST_F(MenuButtonTest, TheMenuSlidesUpFromBelowAndBackWhenClosed) {
    ASSERT_NE(Open(), nullptr);
    engine::RectTransform* frame = menu->frame();
    // Anchor and pivot at (0.5, 0.5) are the resting place. The button rectangles below are only
    // meaningful once the slide has ended there.
    EXPECT_VEC2_EQ(frame->anchorMin(), Vector2(0.5f, 0.5f));
    EXPECT_VEC2_EQ(frame->pivot(), Vector2(0.5f, 0.5f));
    EXPECT_FALSE(menu->isSliding());
    const engine::Rect screen(0.0f, 0.0f, 375.0f, 667.0f);

    // Every button lies inside the screen, and no two overlap.
    const char* sprites[] = {"menu_garden", "menu_shop",   "menu_item", "menu_lauout",        "menu_illust",
                             "menu_album",  "menu_post",   "menu_option", "menu_help", "menu_privacypolicy",
                             "menu_homepage", "close"};
    // Each button is compared only with those before it, so the 12 sprites give 66 pairs and none
    // is checked twice or against itself.
    for (std::size_t i = 0; i < std::size(sprites); ++i) {
        ASSERT_NE(ButtonOf(sprites[i]), nullptr) << sprites[i];
        const engine::Rect r = ScreenRect(ButtonOf(sprites[i]));
        EXPECT_TRUE(screen.Contains({r.xMin(), r.yMin()}) && screen.Contains({r.xMax(), r.yMax()})) << sprites[i];
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(r.Overlaps(ScreenRect(ButtonOf(sprites[j])))) << sprites[i] << " over " << sprites[j];
        }
    }

    menu->CloseMenu();
    // Closing is animated as well: the frame and its panel are expected to be gone only after
    // these frames.
    Frames(10);
    EXPECT_EQ(menu->frame(), nullptr);
    EXPECT_EQ(PanelBuilder::NewestPanel(), nullptr);
}

// A close request is dropped while the menu moves, not queued: the menu must still arrive at the
// centre, and only a later tap on its close button removes it.
TEST_F(MenuButtonTest, CloseWhileSlidingInDoesNothing) {
    menu->OpenMenu();
    // One frame starts the slide without finishing it, which the assertion on isSliding() confirms
    // before the close is tried.
    Frame();
    ASSERT_TRUE(menu->isSliding());
    menu->CloseMenu();
    Frames(10);
    ASSERT_NE(menu->frame(), nullptr) << "the close during the slide was ignored";
    EXPECT_VEC2_EQ(menu->frame()->anchorMin(), Vector2(0.5f, 0.5f));
    Tap(ButtonOf("close"));
    Frames(10);
    EXPECT_EQ(menu->frame(), nullptr);
}

// Buttons without an action are still drawn, so the test taps them and checks that the newest
// panel stays the same and that they carry no badge.
TEST_F(MenuButtonTest, BeforeTheTutorialOnlyTheAlwaysButtonsReact) {
    ASSERT_NE(Open(), nullptr);
    // Without an action these do nothing: no popup or window opens.
    for (const char* sprite : {"menu_item", "menu_lauout", "menu_illust", "menu_post", "menu_help"}) {
        SCOPED_TRACE(sprite);
        engine::GameObject* menuPanel = PanelBuilder::NewestPanel();
        Tap(ButtonOf(sprite));
        Frames(10);
        EXPECT_EQ(PanelBuilder::NewestPanel(), menuPanel);
        EXPECT_EQ(Badge(ButtonOf(sprite)), "");
    }
    // The links popup works from the start.
    engine::GameObject* menuPanel = PanelBuilder::NewestPanel();
    Tap(ButtonOf("menu_homepage"));
    Frames(2);
    EXPECT_NE(PanelBuilder::NewestPanel(), menuPanel);
}

// With the tutorial finished, a button whose explanation has not been read carries the help badge.
// The options button has none in the same state, so the badge is tied to single buttons.
TEST_F(MenuButtonTest, ExplanationsStillDueShowTheHelpBadge) {
    FinishTutorial();
    ASSERT_NE(Open(), nullptr);
    for (const char* sprite : {"menu_item", "menu_lauout", "menu_post"}) {
        EXPECT_EQ(Badge(ButtonOf(sprite)), MenuButton::kHelpBadge) << sprite;
    }
    EXPECT_EQ(Badge(ButtonOf("menu_option")), "");
    engine::Object::Destroy(PanelBuilder::NewestPanel());
    Frame();

    // Read explanations take their badge away (nothing new either).
    SetFlags({Progress::ItemSceneTutorial, Progress::SendCharaTutorial, Progress::BackgroundTutorial,
              Progress::GoodsTutorial});
    ASSERT_NE(Open(), nullptr);
    // Only the help badge is ruled out here, because the button may still carry the new badge for
    // an unseen item.
    EXPECT_NE(Badge(ButtonOf("menu_item")), MenuButton::kHelpBadge);
    EXPECT_EQ(Badge(ButtonOf("menu_post")), "") << "no wrapping is offered";
    EXPECT_NE(Badge(ButtonOf("menu_lauout")), MenuButton::kHelpBadge);
}

// Walks one save through three states: new rows before the tutorial ends, the same rows after it,
// and then all shop rows seen with one new seed held. The menu is reopened for each state.
TEST_F(MenuButtonTest, NewShopRowsAndNewHeldThingsShowTheNewBadgeOnceTheLessonIsOver) {
    // An unread item explanation would put the help badge on menu_item, where this test needs to
    // see the new badge or none.
    SetFlags({Progress::ItemSceneTutorial});
    // Before the tutorial's end no badge, whatever is new.
    ASSERT_TRUE(MenuButton::IsNewShop()) << "a new game has every priced row new";
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Badge(ButtonOf("menu_shop")), "");
    engine::Object::Destroy(PanelBuilder::NewestPanel());
    Frame();

    FinishTutorial();
    // Whatever a new game holds has been looked at.
    for (const ItemOds* row : ItemOds::GetDataList()) Save()->DeleteNewItem(row->ItemId(), false);
    for (const SeedOds* row : SeedOds::GetDataList()) {
        // Seeds are cleared only when at least one is held, while the loop above clears every item
        // row.
        if (Save()->IsHaveItem(row->ItemId(), 1)) Save()->DeleteNewItem(row->ItemId(), false);
    }
    ASSERT_FALSE(MenuButton::IsNewItem());
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Badge(ButtonOf("menu_shop")), MenuButton::kNewBadge);
    EXPECT_EQ(Badge(ButtonOf("menu_item")), "");
    engine::Object::Destroy(PanelBuilder::NewestPanel());
    Frame();

    // Every shop row seen: no shop badge; a new seed held: the item badge.
    for (const SeedOds* row : SeedOds::GetDataList()) Save()->DeleteNewShop(row, false);
    for (const ItemOds* row : ItemOds::GetDataList()) Save()->DeleteNewShop(row, false);
    for (const IGoodsOds* row : GoodsLists::GetGoodsDataList(false)) Save()->DeleteNewShop(row, false);
    EXPECT_FALSE(MenuButton::IsNewShop());
    // The seed must be one the save does not hold yet, so that adding it makes it new. The lambda
    // captures nothing and therefore goes through the singleton.
    const SeedOds* seed = SeedOds::GetData([](const SeedOds& row) {
        return !SaveDataManager::Instance()->IsHaveItem(row.ItemId(), 1);
    });
    ASSERT_NE(seed, nullptr);
    Save()->AddItem(seed, 1, false);
    ASSERT_TRUE(Save()->IsNewItem(seed));
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Badge(ButtonOf("menu_shop")), "");
    EXPECT_EQ(Badge(ButtonOf("menu_item")), MenuButton::kNewBadge);
}

// A lesson may be running when the menu opens. Its spotlight then has to point at the shop button
// inside the menu, and its arrow has to be made anew there.
TEST_F(MenuButtonTest, AnOpenSpotlightMovesOntoTheShopButton) {
    // A lesson's spotlight: root, holder, hole, as the garden's lessons make it.
    engine::GameObject* root = UIUtil::CreateEmpty("Lesson", UIBuilder::defaultParent());
    engine::GameObject* holder = UIUtil::CreateEmpty("Holder", root->transform());
    engine::GameObject* spot = UIUtil::CreateEmpty("Spot", holder->transform());
    spot->AddComponent<engine::Image>();
    spot->AddComponent<engine::Unmask>();
    engine::GameObject* arrow = AppUtil::CreateTutorialArrow({0.0f, 0.0f}, root->transform());
    // The tag is how the arrow is found again below, so the old arrow needs it just as the new one
    // does.
    arrow->SetTag(AppUtil::kTutorialTag);

    ASSERT_NE(Open(), nullptr);
    // The whole lesson root is moved under the menu's frame, not just the hole.
    EXPECT_EQ(root->transform()->parent(), menu->frame());
    const Vector2 shop = ScreenCenter(ButtonOf("menu_shop"));
    const Vector2 hole = ScreenCenter(spot);
    // Centres are compared in screen space because hole and button have different parents. Half a
    // unit of rounding is allowed.
    EXPECT_NEAR(hole.x, shop.x, 0.5f);
    EXPECT_NEAR(hole.y, shop.y, 0.5f);
    engine::GameObject* newArrow = engine::GameObject::FindWithTag(AppUtil::kTutorialTag);
    ASSERT_NE(newArrow, nullptr);
    // A different object proves that the arrow was replaced and not just moved.
    EXPECT_NE(newArrow, arrow);
    EXPECT_EQ(newArrow->transform()->parent(), menu->frame());
}

TEST_F(MenuButtonTest, TheCameraButtonFollowsTheCameraOption) {
    engine::GameObject* camera = engine::GameObject::Create("Camera");
    menu->cameraButton = camera;
    // Going from false to true checks both directions, as the object created above starts out
    // active.
    for (bool shown : {false, true}) {
        Settings::Flags().Set(Settings::showCameraButton, shown);
        menu->SetCameraButton();
        EXPECT_EQ(camera->activeSelf(), shown);
    }
    menu->cameraButton = nullptr;
    menu->SetCameraButton();  // a scene without one is skipped
}

}  // namespace
}  // namespace LocalApplication::menu_test

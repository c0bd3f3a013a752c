/*
 * Checks three popups that offer a choice: layout mode, garden or room, and picture book. Each is
 * opened through a static MenuButton method that returns its window, whose buttons are looked up
 * by name and tapped. The result is read from the callbacks or, for the picture book, from the
 * selected tab and the recorded scene switch.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/care/book/IllustrationScene.h"
#include "game/core/scenes/SceneLoader.h"
#include "MenuWorld.h"

namespace LocalApplication::menu_test {
namespace {

class MenuPopupsTest : public MenuWorld {
protected:
    // A missing window or child gives null instead of a crash, so the caller's assertion can
    // report it.
    static engine::GameObject* In(engine::RectTransform* window, const char* name) {
        engine::Transform* child = window ? window->Find(name) : nullptr;
        return child ? child->gameObject() : nullptr;
    }
};

// The popup accepts one choice in its lifetime. The willDestroy argument decides only whether it
// closes itself afterwards.
TEST_F(MenuPopupsTest, ALayoutChoiceIsTakenOnceAndClosesThePopupWhenAsked) {
    for (bool willDestroy : {false, true}) {
        SCOPED_TRACE(willDestroy);
        std::vector<GardenLayoutMode> chosen;
        engine::RectTransform* window =
            MenuButton::SelectLayoutMode([&chosen](GardenLayoutMode mode) { chosen.push_back(mode); }, willDestroy);
        ASSERT_NE(window, nullptr);
        Frame();
        EXPECT_VEC2_EQ(window->sizeDelta(), Vector2(350.0f, 300.0f));
        engine::GameObject* background = In(window, "layout_icon_niwa");
        engine::GameObject* goods = In(window, "layout_icon_goods");
        ASSERT_TRUE(background && goods);
        EXPECT_VEC2_EQ(Rect(background)->anchoredPosition(), Vector2(-80.0f, 0.0f));
        EXPECT_VEC2_EQ(Rect(goods)->anchoredPosition(), Vector2(80.0f, 0.0f));
        // A new player has read neither explanation.
        EXPECT_EQ(Badge(background), MenuButton::kHelpBadge);
        EXPECT_EQ(Badge(goods), MenuButton::kHelpBadge);

        Tap(goods);
        Frames(2);
        EXPECT_EQ(PanelBuilder::NewestPanel() == nullptr, willDestroy);
        // The popup is still open here, so a second button can be tapped. The list must still hold
        // only Goods; a Background entry would mean that the choice was taken twice.
        if (!willDestroy) {
            Tap(background);
            Frames(2);
            engine::Object::Destroy(PanelBuilder::NewestPanel());
            Frame();
        }
        EXPECT_EQ(chosen, std::vector<GardenLayoutMode>{GardenLayoutMode::Goods});
    }
}

// Unlike the layout popup, this one takes both taps in turn. Each callback must run once, so
// swapped or shared callbacks would show in the counters.
TEST_F(MenuPopupsTest, GardenOrRoomPutsItsPairIntoTheWindow) {
    int garden = 0, room = 0;
    engine::RectTransform* window = MenuButton::SelectHedgehogScene([&garden] { ++garden; }, [&room] { ++room; });
    ASSERT_NE(window, nullptr);
    Frame();
    engine::GameObject* gardenButton = In(window, "menu_garden");
    engine::GameObject* roomButton = In(window, "menu_room");
    ASSERT_TRUE(gardenButton && roomButton);
    // The anchors are fractions of the window, so the pair sits at 30 and 70 percent of its width
    // whatever its size.
    EXPECT_VEC2_EQ(Rect(gardenButton)->anchorMin(), Vector2(0.3f, 0.5f));
    EXPECT_VEC2_EQ(Rect(roomButton)->anchorMin(), Vector2(0.7f, 0.5f));
    Tap(roomButton);
    Frame();
    Tap(gardenButton);
    Frame();
    EXPECT_EQ(garden, 1);
    EXPECT_EQ(room, 1);
}

TEST_F(MenuPopupsTest, ThePictureBookPopupOpensTheFlowerTab) {
    // The scene is registered with an empty builder, so the switch has a target to load without
    // building the real screen.
    engine::SceneManager::Register("Illustration", {});
    // Starting from the other tab makes sure that the flower tab seen at the end was set by the
    // tap.
    IllustrationScene::Tab(IllustrationScene::TabHedgehog);
    engine::RectTransform* window = MenuButton::OpenIllustrationPopup();
    ASSERT_NE(window, nullptr);
    Frame();
    ASSERT_NE(In(window, "button_zukan_pomel"), nullptr);
    Tap(In(window, "button_zukan_flower"));
    // The scene change takes several frames, so the tab and the switch are read only after it has
    // had time to run.
    Frames(20);
    EXPECT_EQ(IllustrationScene::Tab(), IllustrationScene::TabFlower);
    EXPECT_EQ(switches, std::vector<std::string>{"Illustration"});
}

}  // namespace
}  // namespace LocalApplication::menu_test

#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Selectable.h"
#include "game/core/UtilScene.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/garden/room/RoomScene.h"
#include "MenuWorld.h"

namespace LocalApplication::menu_test {
namespace {

// The menu in the scene its buttons lead to: that button is disabled, and
// the layout button takes the scene's own way in.
class MenuScenesTest : public MenuWorld {
protected:
    void SetUp() override {
        MenuWorld::SetUp();
        FinishTutorial();
        SetFlags({Progress::ExpandGarden});
        // Written, as the save outlives the scene loads only through its file.
        ASSERT_TRUE(Save()->Save());
        for (const char* name : {"Garden", "Room"}) {
            engine::SceneManager::Register(name, [] { Util::GetMainCanvasObject(true); });
        }
    }
    void TearDown() override {
        RoomScene::SetLayoutMode(false);
        MenuWorld::TearDown();
    }
    // Loads the scene and puts a menu in it.
    void Enter(const std::string& scene) {
        SceneLoader::LoadScene(scene, 0.0f, 0.0f);
        for (int i = 0; i < 60 && (SceneLoader::currentSceneName() != scene || SceneLoader::isLoading()); ++i) Frame();
        ASSERT_EQ(SceneLoader::currentSceneName(), scene);
        Frames(2);
        menu = engine::GameObject::Create("MenuHolder")->AddComponent<MenuButton>();
    }
    // The scene load took the scripted pointers' event system with it: the
    // button is pressed as a tap would.
    void Press(const char* sprite) const { ButtonOf(sprite)->GetComponent<engine::Button>()->onClick().Invoke(); }
    bool Enabled(const char* sprite) const {
        engine::GameObject* button = ButtonOf(sprite);
        EXPECT_NE(button, nullptr) << sprite;
        auto* selectable = button ? button->GetComponent<engine::Selectable>() : nullptr;
        return selectable && selectable->interactable();
    }
};

TEST_F(MenuScenesTest, InTheGardenTheLayoutButtonAsksForAMode) {
    Enter("Garden");
    ASSERT_NE(Open(), nullptr);
    EXPECT_FALSE(Enabled("menu_garden"));
    EXPECT_TRUE(Enabled("menu_room"));
    engine::GameObject* menuPanel = PanelBuilder::NewestPanel();
    ASSERT_NE(ButtonOf("menu_lauout"), nullptr);
    Press("menu_lauout");
    Frames(2);
    engine::GameObject* popup = PanelBuilder::NewestPanel();
    ASSERT_NE(popup, menuPanel);
    bool goods = false;
    for (auto* button : popup->GetComponentsInChildren<engine::Selectable>()) {
        goods = goods || button->gameObject()->name() == "layout_icon_goods";
    }
    EXPECT_TRUE(goods) << "the layout-mode popup";
}

TEST_F(MenuScenesTest, InARoomTheLayoutButtonStartsTheRoomLayoutAndClosesTheMenu) {
    Enter("Room");
    // The room on show, as the room scene sets it.
    HedgehogScene::roomNumber = 0;
    ASSERT_NE(Open(), nullptr);
    EXPECT_FALSE(Enabled("menu_room"));
    EXPECT_TRUE(Enabled("menu_garden"));
    ASSERT_NE(ButtonOf("menu_lauout"), nullptr);
    Press("menu_lauout");
    Frames(2);
    // This stand-in room has no stage for the screen: the request waits.
    EXPECT_TRUE(HedgehogScene::LayoutStateBase::hasLayoutRequest());
    EXPECT_EQ(PanelBuilder::NewestPanel(), nullptr);
    RoomScene::SetLayoutMode(false);
    HedgehogScene::roomNumber = -1;
}

}  // namespace
}  // namespace LocalApplication::menu_test

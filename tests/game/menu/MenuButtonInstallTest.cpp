/*
 * Checks that MenuButtonInstall::Install() connects the static hooks to the real menu and garden
 * code. Each test calls a hook and then looks at the far side: the MenuButton component, the
 * pending layout request, or a slot in MenuEnvironment. SetUp() installs on top of a ready
 * MenuWorld, and TearDown() clears the hooks before that world is taken down.
 */
#include <gtest/gtest.h>

#include "game/core/Settings.h"
#include "game/core/scenes/TitleSceneServices.h"
#include "game/garden/garden/GardenScene.h"
#include "game/garden/services/MenuServices.h"
#include "game/garden/services/ShareServices.h"
#include "game/menu/MenuButtonInstall.h"
#include "game/menu/MenuEnvironment.h"
#include "game/menu/dialogs/DialogHooks.h"
#include "MenuWorld.h"

namespace LocalApplication::menu_test {
namespace {

class MenuButtonInstallTest : public MenuWorld {
protected:
    void SetUp() override {
        MenuWorld::SetUp();
        MenuButtonInstall::Install();
    }
    // Hooks, slots and the layout mode are static, so whatever a test leaves in them would carry
    // over into the next one.
    void TearDown() override {
        MenuServices::Reset();
        DialogHooks::Reset();
        ShareServices::Reset();
        TitleSceneServices::Reset();
        MenuEnvironment::Reset();
        GardenScene::SetLayoutMode(GardenLayoutMode::None);
        MenuWorld::TearDown();
    }
};

TEST_F(MenuButtonInstallTest, TheScenesMenuButtonCarriesTheMenuAndOpensIt) {
    // The world's own menu goes first, leaving the one that attachMenu() adds as the menu under
    // test.
    engine::Object::Destroy(menu->gameObject());
    Frame();
    engine::GameObject* button = engine::GameObject::Create("MenuButton");
    engine::GameObject* camera = engine::GameObject::Create("CameraButton");
    // The option is switched off before attaching, so the inactive camera button shows that
    // attaching applies it.
    Settings::Flags().Set(Settings::showCameraButton, false);
    MenuServices::attachMenu(button, camera);
    auto* attached = button->GetComponent<MenuButton>();
    ASSERT_NE(attached, nullptr);
    EXPECT_EQ(attached->cameraButton.get(), camera);
    EXPECT_FALSE(camera->activeSelf()) << "the camera option is off";
    Settings::Flags().Set(Settings::showCameraButton, true);

    MenuServices::openMenu();
    Frames(10);
    EXPECT_NE(attached->frame(), nullptr);
}

TEST_F(MenuButtonInstallTest, TheSharedWindowsReachTheGardenAndTheSlots) {
    // No garden here: the request waits for one.
    DialogHooks::setGardenLayoutMode(GardenLayoutMode::Background);
    EXPECT_TRUE(HedgehogScene::LayoutStateBase::hasLayoutRequest());
    DialogHooks::setGardenLayoutMode(GardenLayoutMode::None);
    EXPECT_FALSE(HedgehogScene::LayoutStateBase::hasLayoutRequest());

    int transfers = 0;
    DialogHooks::openTransferWindow();  // an empty slot opens nothing
    EXPECT_FALSE(DialogHooks::hasTransferWindow());
    // The slot is filled after Install(), so the installed hook has to look it up at call time.
    MenuEnvironment::openTransferWindow = [&transfers] { ++transfers; };
    EXPECT_TRUE(DialogHooks::hasTransferWindow());
    DialogHooks::openTransferWindow();
    EXPECT_EQ(transfers, 1);

    EXPECT_FALSE(ShareServices::isWebShowing());
    MenuEnvironment::isWebShowing = [] { return true; };
    EXPECT_TRUE(ShareServices::isWebShowing());
}

}  // namespace
}  // namespace LocalApplication::menu_test

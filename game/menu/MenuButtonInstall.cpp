#include "game/menu/MenuButtonInstall.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/garden/garden/GardenScene.h"
#include "game/core/scenes/TitleSceneServices.h"
#include "game/garden/services/MenuServices.h"
#include "game/garden/services/ShareServices.h"
#include "game/menu/MenuButton.h"
#include "game/menu/MenuEnvironment.h"
#include "game/menu/dialogs/DialogHooks.h"

namespace LocalApplication::MenuButtonInstall {
namespace {

// The scene's menu; a scene without a menu button gets a bare one.
MenuButton* SceneMenu() {
    if (auto* menu = engine::Object::FindObjectOfType<MenuButton>()) return menu;
    engine::GameObject* holder = engine::GameObject::Create("Menu");
    return holder ? holder->AddComponent<MenuButton>() : nullptr;
}

}  // namespace

void Install() {
    MenuServices::attachMenu = [](engine::GameObject* menuButton, engine::GameObject* cameraButton) {
        if (!menuButton) return;
        auto* menu = menuButton->GetComponent<MenuButton>();
        if (!menu) menu = menuButton->AddComponent<MenuButton>();
        menu->cameraButton = cameraButton;
        menu->SetCameraButton();
    };
    MenuServices::openMenu = [] {
        if (MenuButton* menu = SceneMenu()) menu->OpenMenu();
    };
    // One web view for every screen: the garden's rest and the title's terms
    // follow the environment's slot (the system's browser until it is filled).
    ShareServices::isWebShowing = [] { return MenuEnvironment::IsWebShowing(); };
    TitleSceneServices::showWeb = [](const std::string& url) { MenuEnvironment::ShowWeb(url); };
    DialogHooks::setGardenLayoutMode = [](GardenLayoutMode mode) { GardenScene::SetLayoutMode(mode); };
    DialogHooks::showPresentPreview = [](std::shared_ptr<Save::PresentData> present) {
        if (MenuEnvironment::showPresentPreview) MenuEnvironment::showPresentPreview(std::move(present));
    };
    DialogHooks::openTransferWindow = [] {
        if (MenuEnvironment::openTransferWindow) MenuEnvironment::openTransferWindow();
    };
    DialogHooks::hasTransferWindow = [] { return MenuEnvironment::HasTransferWindow(); };
}

}  // namespace LocalApplication::MenuButtonInstall

/*
 * Gives the menu and creature code its way into the share scene by registering the scene and then
 * storing lambdas in their hook variables.
 */
#include "game/share/send/ShareSceneInstall.h"

#include <string>
#include <utility>

#include "game/core/scenes/SceneLoader.h"
#include "game/core/scenes/StagioScene.h"
#include "game/creatures/hooks/MenuHooks.h"
#include "game/menu/MenuEnvironment.h"
#include "game/share/send/ShareScene.h"
#include "game/share/send/ShareSceneBuilder.h"

namespace ShareSceneInstall {

void Install() {
    using namespace LocalApplication;
    ShareSceneBuilder::Register();
    // The creature is stored before the load is requested, so it is already in place when the new
    // scene starts.
    MenuEnvironment::shareChara = [](std::shared_ptr<Save::CharaHash> chara) {
        ShareScene::ShareChara = std::move(chara);
        SceneLoader::LoadScene(std::string(StagioScene::Share), ShareScene::FadeTime);
    };
    MenuEnvironment::showShareHistory = [] { ShareScene::ShowShareHistory(); };
    // The flowers of a creature on the share scene stand still for its picture.
    MenuHooks::isShareScene = [] { return ShareScene::Instance() != nullptr; };
}

}  // namespace ShareSceneInstall

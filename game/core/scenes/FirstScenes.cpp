/*
 * Ties the names of the start-up scenes to the static Build functions that create their objects,
 * so that code asking for a scene by name needs no knowledge of its builder.
 */
#include "game/core/scenes/FirstScenes.h"

#include "engine/core/SceneManager.h"
#include "game/core/scenes/LoadingSceneBuilder.h"
#include "game/core/scenes/LogoSceneBuilder.h"
#include "game/core/scenes/StagioScene.h"
#include "game/core/scenes/TitleSceneBuilder.h"

namespace LocalApplication {

void FirstScenes::Register() {
    engine::SceneManager::Register(StagioScene::Logo, LogoSceneBuilder::Build);
    engine::SceneManager::Register(StagioScene::Title, TitleSceneBuilder::Build);
    engine::SceneManager::Register(StagioScene::Loading, LoadingSceneBuilder::Build);
}

}  // namespace LocalApplication

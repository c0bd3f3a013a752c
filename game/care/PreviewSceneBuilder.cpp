#include "game/care/PreviewSceneBuilder.h"

#include "engine/core/SceneManager.h"
#include "game/core/scenes/StagioScene.h"

namespace LocalApplication {

void PreviewSceneBuilder::Build() {}

void PreviewSceneBuilder::Register() { engine::SceneManager::Register(StagioScene::Preview, &PreviewSceneBuilder::Build); }

}  // namespace LocalApplication

#include "game/care/mix/MixSceneBuilder.h"

#include "engine/core/SceneManager.h"
#include "game/care/mix/MixScene.h"
#include "game/core/scenes/SceneObjects.h"
#include "game/core/scenes/StagioScene.h"

namespace LocalApplication {

void MixSceneBuilder::Build() { SceneObjects::CreateController<MixScene>("MixScene"); }

void MixSceneBuilder::Register() { engine::SceneManager::Register(StagioScene::Mix, &MixSceneBuilder::Build); }

}  // namespace LocalApplication

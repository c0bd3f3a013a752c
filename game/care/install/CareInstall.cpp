#include "game/care/install/CareInstall.h"

#include "game/care/CharaSurvey.h"
#include "game/care/book/FlowerDetailContentPrefab.h"
#include "game/care/book/HedgehogDetailContentPrefab.h"
#include "game/care/book/IllustrationScene.h"
#include "game/care/book/IllustrationSceneBuilder.h"
#include "game/care/mix/MixSamplePrefab.h"
#include "game/care/mix/MixSceneBuilder.h"
#include "game/core/scenes/LoadingSceneServices.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/scenes/StagioScene.h"
#include "game/creatures/hooks/CareHooks.h"
#include "game/garden/services/CareServices.h"

namespace LocalApplication {

void CareInstall::Install() {
    MixSceneBuilder::Register();
    MixSamplePrefab::Register();

    IllustrationSceneBuilder::Register();
    HedgehogDetailContentPrefab::Register();
    FlowerDetailContentPrefab::Register();
    CareHooks::openIllustrationEntry = [](const IIllustrationOds* entry) {
        IllustrationScene::DetailData(entry);
        SceneLoader::LoadScene(StagioScene::Illustration);
    };
    CareHooks::openIllustrationTab = [](int tab) {
        IllustrationScene::Tab(tab);
        SceneLoader::LoadScene(StagioScene::Illustration);
    };
    CareHooks::createDetail = [](engine::GameObject* chara) { CharaSurvey::Open(chara); };
    CareHooks::showRollbackDialog = [] { CharaSurvey::ShowRollbackDialog(); };
    CareServices::currentSurveyChara = [] { return CharaSurvey::currentChara(); };
    CareServices::unsetCurrentSurveyChara = [] { CharaSurvey::UnsetCurrentChara(); };

    LoadingSceneServices::clearIllustrationDetail = [] { IllustrationScene::DetailData(nullptr); };
}

}  // namespace LocalApplication

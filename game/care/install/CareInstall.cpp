/*
 * Connects the care scenes to the rest of the game at start-up. It registers scene builders and
 * templates, then assigns lambdas to the static hooks of CareHooks, CareServices,
 * MasterEnvironment and LoadingSceneServices, so that code calling a hook needs no include of the
 * care classes. The hooks that open a scene first store its argument in a static of the scene
 * class and then load the scene, which reads it from there.
 */
#include "game/care/install/CareInstall.h"

#include "game/care/CareFlowerPrefab.h"
#include "game/care/CareUiMode.h"
#include "game/care/CharaSurvey.h"
#include "game/care/PlantContentPrefab.h"
#include "game/care/PreviewScene.h"
#include "game/care/PreviewSceneBuilder.h"
#include "game/care/book/FlowerDetailContentPrefab.h"
#include "game/care/book/HedgehogDetailContentPrefab.h"
#include "game/care/book/IllustrationScene.h"
#include "game/care/book/IllustrationSceneBuilder.h"
#include "game/care/mix/MixSamplePrefab.h"
#include "game/care/mix/MixSceneBuilder.h"
#include "game/care/mix/MixTexture.h"
#include "game/core/scenes/LoadingSceneServices.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/scenes/StagioScene.h"
#include "game/core/scenes/TitleScene.h"
#include "game/creatures/hooks/CareHooks.h"
#include "game/data/master/MasterEnvironment.h"
#include "game/data/master/MixPartsOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/services/CareServices.h"

namespace LocalApplication {

void CareInstall::Install() {
    MixSceneBuilder::Register();
    MixSamplePrefab::Register();
    // The save data is read on each call rather than captured here, so a pattern changed later is
    // seen.
    MasterEnvironment::mixPattern = [] { return SaveDataManager::Instance()->GetMixPattern(); };
    CareHooks::mixTexture = [](int pattern) { return MixTexture::GetTexture(pattern); };
    CareServices::mixPatternIcons = [] {
        // Parts the table lacks show no icon rather than an empty one.
        std::vector<std::shared_ptr<engine::Sprite>> icons;
        // This skips null parts only. A part whose Icon() is null still adds a null entry, which
        // the picture-book cell removes before it draws.
        for (const MixPartsOds* part : MixPartsOds::GetPatterns()) {
            if (part) icons.push_back(part->Icon());
        }
        return icons;
    };

    IllustrationSceneBuilder::Register();
    HedgehogDetailContentPrefab::Register();
    FlowerDetailContentPrefab::Register();
    CareHooks::openIllustrationEntry = [](const IIllustrationOds* entry) {
        // The entry must be stored before the load, because it also picks the tab and switches the
        // book to single-entry mode. A null entry would open the book with its tabs.
        IllustrationScene::DetailData(entry);
        SceneLoader::LoadScene(StagioScene::Illustration);
    };
    CareHooks::openIllustrationTab = [](int tab) {
        // Writing the tab also clears a stored entry, so the book opens with its tabs even if a
        // single card was shown last.
        IllustrationScene::Tab(tab);
        SceneLoader::LoadScene(StagioScene::Illustration);
    };
    CareHooks::createDetail = [](engine::GameObject* chara) { CharaSurvey::Open(chara); };
    CareHooks::showRollbackDialog = [] { CharaSurvey::ShowRollbackDialog(); };
    CareServices::currentSurveyChara = [] { return CharaSurvey::currentChara(); };
    CareServices::unsetCurrentSurveyChara = [] { CharaSurvey::UnsetCurrentChara(); };

    // The care screen's hole buttons; the display toggles start over with a new game.
    CareFlowerPrefab::Register();
    TitleScene::AddCacheReset(&CareUiMode::Reset);

    PreviewSceneBuilder::Register();
    PlantContentPrefab::Register();
    CareHooks::openCare = [](std::shared_ptr<Save::CharaHash> key) {
        // The key is set before loading so that the new scene finds it; it was taken by value and
        // can be moved on.
        PreviewScene::SetCharaHash(std::move(key));
        SceneLoader::LoadScene(StagioScene::Preview, PreviewScene::FadeTime);
    };

    // Writing null also ends single-entry mode, so an entry opened earlier does not decide what
    // the book shows next.
    LoadingSceneServices::clearIllustrationDetail = [] { IllustrationScene::DetailData(nullptr); };
}

}  // namespace LocalApplication

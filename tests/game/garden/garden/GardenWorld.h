#pragma once
// The game started headless up to its bundles, with the garden installed as
// the app installs it ("Garden" registered, the hooks filled), Japanese
// texts, and a finished opening lesson unless a test says otherwise. The
// creatures' template, when a test asks for it, makes a fake creature
// tagged "Character" with a walker.
#include <string>
#include <vector>

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/core/LanguageCode.h"
#include "game/core/PrefabId.h"
#include "game/core/Settings.h"
#include "game/core/SoundManager.h"
#include "game/core/UtilScene.h"
#include "game/core/scenes/FirstScenes.h"
#include "game/core/scenes/FirstScenesWorld.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/scenes/StagioScene.h"
#include "game/data/master/ItemOds.h"
#include "game/data/master/MasterEnvironment.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/garden/FakeGardenCreatures.h"
#include "game/garden/garden/GardenInstall.h"
#include "game/garden/garden/GardenScene.h"
#include "game/garden/garden/GarunoData.h"
#include "game/garden/garden/GuestData.h"
#include "game/garden/garden/MiviData.h"
#include "game/garden/services/CareServices.h"
#include "game/garden/services/MenuServices.h"
#include "game/garden/services/ShareServices.h"
#include "game/ui/builders/PressButton.h"
#include "game/ui/windows/PanelBuilder.h"

namespace LocalApplication::gardentest {

using ProgressId = SaveDataManager::ProgressId;

class GardenWorld : public scenetest::FirstScenesWorld {
protected:
    void SetUp() override {
        FirstScenesWorld::SetUp();
        GameInit::BeforeSceneLoad();
        ASSERT_TRUE(FramesUntilLoaded());
        FirstScenes::Register();
        GardenInstall::Install();
        TimeUtil::Load();
        SoundManager::Instance()->Init();
        Settings::SetLanguage(LanguageCode::ja);
        ResetServices();
        if (finishTutorial) FinishTutorial();
    }
    void TearDown() override {
        engine::TemplateRegistry::Register(PrefabId::NormalChara, {});
        ResetServices();
        LoadingSceneServices::Reset();
        SaveDataManager::freeChara = nullptr;
        GardenVisitor::freeChara.reset();
        GuestData::currentLayout = [] { return nullptr; };
        MiviData::Mivi.Remove();
        GarunoData::Garuno.Remove();
        GardenScene::ResetCameraMove();
        GardenScene::CharaSelecting = false;
        FirstScenesWorld::TearDown();
    }
    static void ResetServices() {
        CreatureServices::Reset();
        CareServices::Reset();
        MenuServices::Reset();
        ShareServices::Reset();
        MasterEnvironment::Reset();
    }

    // Set by a test's constructor for a game whose opening lesson runs.
    bool finishTutorial = true;

    static SaveDataManager& Save() { return *SaveDataManager::Instance(); }
    // The opening lesson's ticket, held: the lesson is over.
    static void FinishTutorial() {
        const ItemOds* ticket = ItemOds::GetData([](const ItemOds& row) { return row.ItemType() == 3; });
        ASSERT_NE(ticket, nullptr);
        Save().AddItem(ticket, 1, true);
    }

    // The garden, started; null when it did not come.
    GardenScene* OpenGarden() {
        SceneLoader::LoadScene(StagioScene::Garden);
        if (!FramesUntil([] { return Active() == StagioScene::Garden && !SceneLoader::isLoading(); })) return nullptr;
        return Util::GetMain<GardenScene>();
    }
    // The creatures' template makes a fake creature.
    static void UseFakeCreatures() {
        engine::TemplateRegistry::Register(PrefabId::NormalChara, [](engine::Transform* parent) {
            engine::GameObject* go = engine::GameObject::Create(PrefabId::NormalChara, parent);
            go->SetTag("Character");
            go->AddComponent<FakeChara>();
            go->AddComponent<FakeMover>();
            return go;
        });
    }
    static std::string Bgm() {
        const auto clip = SoundManager::Instance()->currentBgm();
        return clip ? clip->name() : std::string();
    }

    // The newest dialog's text and its buttons (OK, or YES then NO).
    static std::string NewestText() {
        engine::GameObject* panel = PanelBuilder::NewestPanel();
        auto* text = panel ? panel->GetComponentInChildren<engine::Text>() : nullptr;
        return text ? text->text() : std::string();
    }
    static std::vector<PressButton*> NewestButtons() {
        engine::GameObject* panel = PanelBuilder::NewestPanel();
        return panel ? panel->GetComponentsInChildren<PressButton>() : std::vector<PressButton*>{};
    }
    // Presses the newest dialog's first button and lets it close.
    void PressOk() {
        const auto buttons = NewestButtons();
        ASSERT_FALSE(buttons.empty()) << "no dialog with a button";
        Tap(buttons.front()->gameObject());
        Frames(2);
    }
};

}  // namespace LocalApplication::gardentest

#pragma once
// The game started headless up to its bundles and tables, with the scene
// "Preview" and its templates registered and one own creature on the
// favourite space: a bloom in hole 0, a growing plant in hole 1, the rest
// free. The save is on disk before care opens, so each test can tell what
// reached the file from what stayed in memory.
#include <memory>
#include <vector>

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/care/CareFlowerPrefab.h"
#include "game/care/CarePreview.h"
#include "game/care/CharacterCare.h"
#include "game/care/PlantCare.h"
#include "game/care/PlantContentPrefab.h"
#include "game/care/PreviewScene.h"
#include "game/care/PreviewSceneBuilder.h"
#include "game/core/PrefabId.h"
#include "game/core/SoundManager.h"
#include "game/core/TimeUtil.h"
#include "game/core/UtilScene.h"
#include "game/core/scenes/FirstScenesWorld.h"
#include "game/core/startup/GameInit.h"
#include "game/creatures/NormalCharaPrefab.h"
#include "game/creatures/body/CharaBodyPrefab.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/save/FlowerData.h"
#include "game/data/save/FlowerDataCore.h"
#include "game/data/save/GrowthDataCore.h"
#include "game/ui/windows/DialogBuilder.h"
#include "game/data/save/GrowthData.h"
#include "game/data/save/HedgehogId.h"
#include "game/data/save/SaveDataManager.h"
#include "game/ui/windows/PanelBuilder.h"

namespace LocalApplication::caretest {

class PreviewSceneWorld : public scenetest::FirstScenesWorld {
protected:
    static constexpr int kBloomHole = 0;
    static constexpr int kGrowingHole = 1;

    void SetUp() override {
        FirstScenesWorld::SetUp();
        ASSERT_TRUE(StartGameServices());
        CharaBodyPrefab::Register();
        CareFlowerPrefab::Register();
        PlantContentPrefab::Register();
        PreviewSceneBuilder::Register();

        variation = FlowerVariationOds::GetData([](const FlowerVariationOds& row) { return row.Size() == 1; });
        ASSERT_NE(variation, nullptr);
        key = Save().EntryChara(1, 30, true);
        ASSERT_NE(key, nullptr);
        Save().SetChara(SaveDataManager::FavoriteFieldId, key, true);
        const int today = FlowerBase::GameDay(TimeUtil::GetCheckedCurrentTime(true));
        Save().SetCharaFlower(key, kBloomHole, Save::FlowerData::CreateData(*variation, Save::GrowthType::FromSeed, today, today), true);
        Save().SetCharaFlower(key, kGrowingHole, Save::GrowthData::Create(*variation, variation->ItemId(), TimeUtil::GetCheckedCurrentTime(false)), true);
        ASSERT_TRUE(Save().Save());
    }
    void TearDown() override {
        CarePreview::previewChara = nullptr;
        engine::TemplateRegistry::Register(NormalCharaPrefab::kBodyTemplate, {});
        engine::TemplateRegistry::Register(PrefabId::PlantContent, {});
        engine::TemplateRegistry::Register(CareFlowerPrefab::kName, {});
        FirstScenesWorld::TearDown();
    }

    static SaveDataManager& Save() { return *SaveDataManager::Instance(); }

    // Opens care for the creature and lets its objects start.
    PreviewScene* OpenCare() {
        PreviewScene::SetCharaHash(key);
        engine::SceneManager::LoadScene("Preview");
        Frames(4);
        return Util::GetMain<PreviewScene>();
    }

    // What the file holds now, read the way the next scene's store reads it.
    std::shared_ptr<Save::SaveData> File() const {
        const auto bytes = SaveDataManager::LoadBytes((data / SaveDataManager::FileName).string());
        return bytes ? SaveDataManager::Deserialise(*bytes) : nullptr;
    }
    bool FileHasHole(int hole) const {
        const auto file = File();
        if (!file) return false;
        const auto* record = file->CharaData.Find(key);
        const auto chara = record ? HedgehogId::Of(*record) : std::nullopt;
        return chara && chara->Flowers() && chara->Flowers()->Find(hole) != nullptr;
    }
    bool FileFlag(int flag) const {
        const auto file = File();
        if (!file) return false;
        int id = flag;
        const int word = SaveDataManager::GetFlagProgressId(id);
        const int* bits = file->Progress.Find(word);
        return bits && ((*bits >> id) & 1);
    }

    // A care step on the hole: its record removed through the controller
    // and pushed, as a cut does.
    static void CutThroughController(int hole) {
        CharacterCare* care = CharacterCare::instance;
        ASSERT_NE(care, nullptr);
        auto record = std::make_shared<PlantCare>(nullptr, nullptr);
        care->CheckFlower(hole, nullptr, record.get());
        care->AddCare(record);
    }

    // Presses button index (Yes 0, No 1) of the newest dialog.
    void Answer(int index) {
        engine::GameObject* panel = PanelBuilder::NewestPanel();
        ASSERT_NE(panel, nullptr);
        // The dim panel is a button of its own: the window's come after it.
        std::vector<engine::Button*> buttons;
        for (engine::Button* b : panel->GetComponentsInChildren<engine::Button>())
            if (b->gameObject() != panel) buttons.push_back(b);
        ASSERT_GT(buttons.size(), static_cast<std::size_t>(index));
        Tap(buttons[static_cast<std::size_t>(index)]->gameObject());
    }
    // Steps past the 0.2 s fades into the next scene.
    void LeaveCare() { Frames(20); }

    const FlowerVariationOds* variation = nullptr;
    std::shared_ptr<Save::CharaHash> key;
};

}  // namespace LocalApplication::caretest

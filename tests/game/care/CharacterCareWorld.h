#pragma once
// The care controller in a host of the test's own (as the arrangement mode
// hosts it): a canvas with the hole panel, undo, end and cut-all buttons and
// the large creature, tending the fixture creature (layout 30: ten single
// holes, two-hole slots 10..13) with every tutorial already seen, so no
// lesson window gets between the taps. Blooms of a chosen variation can be
// put in more holes before care opens; holes are tapped on screen.
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/care/CarePreview.h"
#include "game/core/scenes/SceneObjects.h"
#include "game/prefabs/UiPrefabParts.h"
#include "game/ui/builders/UIBuilder.h"
#include "game/care/CareFlower.h"
#include "game/care/CharacterCare.h"
#include "game/care/CutCare.h"
#include "game/care/PreviewSceneWorld.h"
#include "game/data/master/FlowerKindOds.h"
#include "game/data/save/FlowerData.h"

namespace LocalApplication::caretest {

class CharacterCareWorld : public PreviewSceneWorld {
protected:
    static constexpr const char* kHostScene = "CareTestHost";

    void SetUp() override {
        PreviewSceneWorld::SetUp();
        engine::SceneManager::Register(kHostScene, &BuildHost);
        for (int flag = SaveDataManager::ProgressId::PinchTutorial; flag <= SaveDataManager::ProgressId::PlantTutorial;
             ++flag)
            Save().SetProgressFlag(flag, true, true);
        longBloom = FlowerVariationOds::GetData(
            [](const FlowerVariationOds& row) { return row.Size() == 1 && row.Kind()->MaxStemLength() == StemLength::Long; });
        ASSERT_NE(longBloom, nullptr);
        twoHoles = FlowerVariationOds::GetData([](const FlowerVariationOds& row) { return row.Size() == 2; });
        ASSERT_NE(twoHoles, nullptr);
        ASSERT_TRUE(Save().Save());
    }

    // A Long bloom in each hole, written to the file before care opens.
    void PutLongBlooms(std::initializer_list<int> holes) {
        const int today = FlowerBase::GameDay(TimeUtil::GetCheckedCurrentTime(true));
        for (int hole : holes)
            Save().SetCharaFlower(key, hole, Save::FlowerData::CreateData(*longBloom, Save::GrowthType::FromSeed, today, today),
                                  true);
        ASSERT_TRUE(Save().Save());
    }

    void TearDown() override {
        engine::SceneManager::Register(kHostScene, {});
        PreviewSceneWorld::TearDown();
    }

    static engine::Button* HostButton(const char* name, engine::Transform* parent, engine::Vector2 anchor) {
        engine::RectTransform* rect = UiPrefabParts::Placed(name, parent, anchor, {80.0f, 80.0f});
        auto* image = rect->gameObject()->AddComponent<engine::Image>();
        auto* button = rect->gameObject()->AddComponent<engine::Button>();
        button->SetTargetGraphic(image);
        // As the care scene has them: nothing to take back or keep yet.
        button->SetInteractable(false);
        return button;
    }

    static void BuildHost() {
        Util::GetMainCanvasObject(true);
        auto* care = SceneObjects::CreateController<CharacterCare>("CareHost");
        SceneObjects::CreateEventSystem();
        care->preview = CarePreview::Create(engine::GameObject::Create("Chara")->transform());
        engine::Transform* ui = UIBuilder::defaultParent();
        care->flowerParent = UiPrefabParts::Placed("Holes", ui, {0.45f, 0.45f}, {0.0f, 0.0f});
        care->flowerTemplate = &CareFlowerPrefab::Create;
        care->undoButton = HostButton("Undo", ui, {0.2f, 0.05f});
        care->endButton = HostButton("End", ui, {0.8f, 0.05f});
        care->allButton = HostButton("All", ui, {0.5f, 0.05f})->gameObject();
    }

    CharacterCare* OpenController() {
        CarePreview::previewChara = key;
        engine::SceneManager::LoadScene(kHostScene);
        Frames(2);
        CharacterCare* care = CharacterCare::instance;
        if (!care) return nullptr;
        care->StartCare();
        Frames(4);
        return care;
    }

    static CareFlower* Hole(int hole) { return CharacterCare::instance ? CharacterCare::instance->GetHole(hole) : nullptr; }

    void TapHole(int hole) {
        CareFlower* flower = Hole(hole);
        ASSERT_NE(flower, nullptr) << "no button for hole " << hole;
        Tap(flower->gameObject());
        Frames(1);
    }

    // The stem length the save holds for the hole; 0 for no bloom there.
    int SavedLength(int hole) {
        const auto* record = Save().GetCharaFlowers(key).Find(hole);
        std::shared_ptr<Save::FlowerData> bloom;
        if (!record || !Save::FlowerData::IsFlowerData(*record, bloom)) return 0;
        return static_cast<int>(bloom->Length);
    }

    int Held(const FlowerVariationOds* flower) { return Save().GetItemCount(flower->ItemId()); }

    const FlowerVariationOds* longBloom = nullptr;
    const FlowerVariationOds* twoHoles = nullptr;
};

}  // namespace LocalApplication::caretest

#pragma once
// The game started headless up to its bundles and tables, past the opening
// lesson, with a saved pattern for the player's own creature and one mix
// ticket, and the scene "Mix" registered with its templates.
#include <string>
#include <vector>

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/care/mix/MixSample.h"
#include "game/care/mix/MixSamplePrefab.h"
#include "game/care/mix/MixScene.h"
#include "game/care/mix/MixSceneBuilder.h"
#include "game/core/PrefabId.h"
#include "game/core/SoundManager.h"
#include "game/core/TimeUtil.h"
#include "game/core/UtilScene.h"
#include "game/core/scenes/FirstScenesWorld.h"
#include "game/core/startup/GameInit.h"
#include "game/creatures/NormalCharaPrefab.h"
#include "game/creatures/body/CharaBodyPrefab.h"
#include "game/data/master/ItemOds.h"
#include "game/data/master/MixPartsOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/ui/windows/PanelBuilder.h"

namespace LocalApplication::mixtest {

class MixSceneWorld : public scenetest::FirstScenesWorld {
protected:
    void SetUp() override {
        FirstScenesWorld::SetUp();
        ASSERT_TRUE(StartGameServices());
        CharaBodyPrefab::Register();
        MixSamplePrefab::Register();
        MixSceneBuilder::Register();
        ticket = ItemOds::GetData([](const ItemOds& row) { return row.ItemType() == ItemOds::TypeMixTicket; });
        ASSERT_NE(ticket, nullptr);
        Save().AddItem(ticket, 1, true);
        MixPartsOds::Patterns parts;
        savedPattern = MixPartsOds::GenerateMix(parts);
        Save().ChangeMixPattern(savedPattern, true);
        // Each scene reads the file afresh: let the store write it first.
        Frame();
    }
    void TearDown() override {
        engine::TemplateRegistry::Register(NormalCharaPrefab::kBodyTemplate, {});
        engine::TemplateRegistry::Register(PrefabId::MixSample, {});
        FirstScenesWorld::TearDown();
    }

    static SaveDataManager& Save() { return *SaveDataManager::Instance(); }
    int Tickets() const { return Save().GetItemCount(ticket->ItemId()); }

    // Loads "Mix", lets its objects start and reads the opening messages.
    MixScene* OpenMix() {
        engine::SceneManager::LoadScene("Mix");
        Frames(kOpening);
        engine::GameObject* opening = PanelBuilder::NewestPanel();
        EXPECT_NE(opening, nullptr);
        for (int i = 0; i < 2 && opening; ++i) {
            engine::GameObject* ok = DialogButton(opening, kYes);
            if (!ok) {
                ADD_FAILURE() << "the opening message has no button";
                break;
            }
            Tap(ok);
            Frames(kOpening);
        }
        EXPECT_EQ(PanelBuilder::NewestPanel(), nullptr) << "the opening messages are still up";
        return Util::GetMain<MixScene>();
    }

    // A dialog's button by its picture: "check" is OK and Yes, "close_00" No.
    static constexpr const char* kYes = "check";
    static constexpr const char* kNo = "close_00";
    static engine::GameObject* DialogButton(engine::GameObject* panel, const std::string& sprite) {
        if (!panel) return nullptr;
        for (engine::Button* button : panel->GetComponentsInChildren<engine::Button>()) {
            auto* image = button->gameObject()->GetComponent<engine::Image>();
            if (image && image->sprite() && image->sprite()->name() == sprite) return button->gameObject();
        }
        return nullptr;
    }

    // Long enough for a dialog to open.
    static constexpr int kOpening = 15;

    const ItemOds* ticket = nullptr;
    int savedPattern = -1;
};

}  // namespace LocalApplication::mixtest

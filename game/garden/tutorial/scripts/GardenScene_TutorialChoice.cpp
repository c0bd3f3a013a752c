// Which step of the opening lesson the saved game is at, and starting it.
#include "game/creatures/Field.h"
#include "game/creatures/NormalChara.h"
#include "game/data/master/FlowerKindOds.h"
#include "game/data/master/SeedOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/garden/GardenScene.h"
#include "game/garden/tutorial/TutorialGuide.h"

namespace LocalApplication {

// Works out the lesson's step from the save and the fields alone, then maps it to the coroutine
// that plays it, so an interrupted lesson resumes without a stored step number. The tests run from
// special to general and their order matters: a collected small seed outranks creatures on the
// fields, and these outrank a collected clover.
GardenScene::TutorialStep GardenScene::ChooseTutorialStep(const std::vector<Field*>& fields) {
    SaveDataManager& save = *SaveDataManager::Instance();
    // A new game chooses its pattern first, whatever the fields hold.
    if (save.GetMixPattern() < 0) return TutorialStep::Mix;
    const SeedOds* smallSeed = SeedOds::GetData(SeedOds::SmallSeedId);
    if (smallSeed && save.IsCollectionItem(smallSeed->ItemId())) {
        return TutorialGuide::AnyEmpty(fields) ? TutorialStep::Sow2 : TutorialStep::End;
    }
    bool anyChara = false;
    bool anyFlower = false;
    for (const Field* field : fields) {
        const NormalChara* chara = field->chara.get();
        if (!chara) continue;
        anyChara = true;
        // One creature with a flower is enough for the cutting step; weeding is chosen only when
        // none has any.
        anyFlower = anyFlower || chara->AnyFlower();
    }
    if (anyChara) return anyFlower ? TutorialStep::Cut : TutorialStep::Weed;
    if (save.IsCollectionFlower(FlowerKindOds::ThreeLeafCloverId)) return TutorialStep::MoveShop;
    // Reached with no creature and no clover: an empty field means sowing is unfinished, while
    // fully sown fields wait for the creature.
    return TutorialGuide::AnyEmpty(fields) ? TutorialStep::Sow1 : TutorialStep::Entry;
}

engine::Task<void> GardenScene::StartTutorialStep(TutorialStep step) {
    switch (step) {
        case TutorialStep::Mix: return MixTutorial();
        case TutorialStep::Sow1: return SowTutorial1();
        case TutorialStep::Entry: return EntryTutorial();
        case TutorialStep::Weed: return WeedTutorial();
        case TutorialStep::Cut: return CutTutorial();
        case TutorialStep::MoveShop: return MoveShopTutorial();
        case TutorialStep::Sow2: return SowTutorial2();
        case TutorialStep::End: return EndTutorial();
    }
    // Reached only by a value outside the listed steps, which then starts nothing.
    return {};
}

engine::Rect GardenScene::GetFieldRect(const std::vector<Field*>& fields) { return TutorialGuide::GetFieldRect(fields); }

}  // namespace LocalApplication

/*
 * Decides whether a cell's flower fits the creature being tended, and turns taps and drags into
 * planting. IsInteractable gathers the layout and empty holes from the save store and leaves the
 * decision to Fits. A drag hides the window and marks the plantable holes through CharacterCare
 * until EndDrag reverses both, while SetFeed plants a one-hole flower directly.
 */
#include "game/care/PlantContent.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/care/CareFlower.h"
#include "game/care/CarePreview.h"
#include "game/care/CharacterCare.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/save/HolePositions.h"
#include "game/data/save/SaveDataManager.h"
#include "game/ui/windows/DialogBuilder.h"
#include "game/ui/windows/PanelBuilder.h"

namespace LocalApplication {
namespace {

bool Contains(const std::vector<int>& holes, int hole) {
    return std::find(holes.begin(), holes.end(), hole) != holes.end();
}

}  // namespace

const FlowerVariationOds* PlantContent::flower() const { return dynamic_cast<const FlowerVariationOds*>(key); }

engine::GameObject* PlantContent::panel() const {
    for (engine::Transform* t = transform(); t; t = t->parent()) {
        if (t->gameObject()->CompareTag(PanelBuilder::kPanelTag)) return t->gameObject();
    }
    return nullptr;
}

bool PlantContent::Fits(int size, const HolePositions& layout, const std::vector<int>& emptyHoles) {
    // A whole-back flower needs a large enough layout with no hole taken; comparing the two counts
    // is enough as long as emptyHoles lists holes of this same layout.
    if (size > WholeBackSize) {
        return layout.Count() >= HolePositions::WholeBackSize &&
               layout.Count() == static_cast<int>(emptyHoles.size());
    }
    for (int slot : layout.GetIndices(size)) {
        const std::vector<int> holes = layout.GetHoles(slot);
        // all_of is true for an empty list, so without this a slot that has no holes would pass as
        // a fit.
        if (holes.empty()) continue;
        // One slot with all its holes free is enough. With holes 2 and 3 empty, a slot over 1 and
        // 2 fails, but one over 2 and 3 fits.
        if (std::all_of(holes.begin(), holes.end(), [&](int h) { return Contains(emptyHoles, h); })) return true;
    }
    return false;
}

bool PlantContent::IsInteractable() {
    const FlowerVariationOds* variation = flower();
    SaveDataManager* store = SaveDataManager::Instance();
    const auto chara = CarePreview::previewChara;
    if (!variation || !store || !chara) return false;
    const HolePositions* layout = store->GetHolePositions(chara);
    if (!layout) return false;
    return Fits(variation->Size(), *layout, store->GetEmptyHoles(chara));
}

void PlantContent::ShowFailedDialog() {
    const FlowerVariationOds* variation = flower();
    // One-hole flowers are left out because the message is about the shape of several holes.
    if (!variation || variation->Size() < 2 || IsInteractable()) return;
    auto dialog = std::make_shared<DialogBuilder>(DialogType::Ok);
    dialog->SetText(ShapeText, true);
    dialog->Show();
}

bool PlantContent::CheckDrag() {
    const FlowerVariationOds* variation = flower();
    if (!variation || !gameObject()->activeInHierarchy()) return false;
    // Hiding the panel deactivates this cell too, so the activity test comes first. panel() walks
    // the parents whatever their active state, which lets EndDrag find the window again.
    if (engine::GameObject* window = panel()) window->SetActive(false);
    if (CharacterCare* care = CharacterCare::instance) care->ActivePlantableHoles(variation->Size());
    return true;
}

void PlantContent::EndDrag() {
    if (CharacterCare* care = CharacterCare::instance) care->InactiveMultiHoles();
    if (engine::GameObject* window = panel()) window->SetActive(true);
}

void PlantContent::SetFeed() {
    const FlowerVariationOds* variation = flower();
    if (!variation || variation->Size() != 1) return;
    CareFlower* hole = CareFlower::currentHole;
    SaveDataManager* store = SaveDataManager::Instance();
    // The hole is checked against the store at the moment of the tap, so an occupied one is not
    // planted over.
    if (hole && store && Contains(store->GetEmptyHoles(CarePreview::previewChara), hole->holeId)) {
        hole->PlantFlower(variation);
    }
    // The window closes even if no hole was selected or the hole was taken.
    if (engine::GameObject* window = panel()) engine::Object::Destroy(window);
}

}  // namespace LocalApplication

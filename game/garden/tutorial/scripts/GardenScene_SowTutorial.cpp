// The two sowing steps of the opening lesson: the first sowing of any seed,
// and the second one, of the small seed bought in the shop.
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/async/DestroyCancellation.h"
#include "engine/async/FrameWaits.h"
#include "engine/async/ObjectWaits.h"
#include "engine/core/Ref.h"
#include "game/core/UtilScene.h"
#include "game/core/input/GameInput.h"
#include "game/creatures/Field.h"
#include "game/creatures/SeedContent.h"
#include "game/data/master/SeedOds.h"
#include "game/garden/garden/GardenScene.h"
#include "game/garden/services/CreatureServices.h"
#include "game/garden/tutorial/TutorialGuide.h"
#include "game/menu/dialogs/AppUtilTutorial.h"
#include "game/menu/dialogs/TutorialIds.h"
#include "game/ui/builders/UnmaskBuilder.h"
#include "game/ui/lists/ScrollController.h"

namespace LocalApplication {
namespace {

// The cell the arrow points at once the sowing list is open: the first cell,
// or only the small seed's (the others stop reacting). Null while none.
SeedContent* FindSeedCell(bool smallSeed) {
    engine::GameObject* canvas = Util::GetMainCanvasObject(false);
    if (!canvas) return nullptr;
    SeedContent* target = nullptr;
    for (SeedContent* cell : canvas->GetComponentsInChildren<SeedContent>()) {
        // The first sowing takes any seed, so the first cell found will do and the other cells are
        // left as they are.
        if (!smallSeed) return cell;
        if (cell->SeedId() == SeedOds::SmallSeedId) {
            // Keeps the first match but does not return yet: the loop must run on to switch off
            // the cells after it.
            if (!target) target = cell;
        } else {
            cell->SetEnabled(false);
        }
    }
    return target;
}

// Lets only the small seed's cell react for as long as it lives.
class SmallSeedOnly {
public:
    explicit SmallSeedOnly(bool on) : on_(on) {
        // The seed id is shared state outside this object; with false neither the constructor nor
        // the destructor touches it.
        if (on_) CreatureServices::setTutorialSeedId(SeedOds::SmallSeedId);
    }
    ~SmallSeedOnly() {
        if (on_) CreatureServices::setTutorialSeedId(-1);
    }
    // A copy would clear the shared seed id when it died, while the original still counted on it.
    SmallSeedOnly(const SmallSeedOnly&) = delete;
    SmallSeedOnly& operator=(const SmallSeedOnly&) = delete;

private:
    bool on_;
};

// Builds one group with an arrow over each empty field. With placeholders a sown field gets a
// child too, so child i belongs to field i: for empty, sown, empty the group has three children,
// and without placeholders only two.
engine::GameObject* FieldArrows(const std::vector<Field*>& fields, bool placeholders) {
    engine::GameObject* group = TutorialGuide::CreateArrowGroup();
    for (Field* field : fields) {
        if (TutorialGuide::IsEmpty(field)) {
            TutorialGuide::AddArrow(group, field->transform()->position(), TutorialGuide::kFieldArrowLift);
        } else if (placeholders) {
            TutorialGuide::AddPlaceholder(group);
        }
    }
    return group;
}

}  // namespace

engine::Task<void> GardenScene::SowTutorial1() { return TutorialGuide::Guard(SowTutorialSteps(false)); }

engine::Task<void> GardenScene::SowTutorial2() { return TutorialGuide::Guard(SowTutorialSteps(true)); }

engine::Task<void> GardenScene::SowTutorialSteps(bool smallSeed) {
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(this);
    const engine::Ref<GardenScene> self(this);
    co_await engine::Yield(engine::FramePhase::Update, token);
    if (!self) co_return;
    const std::vector<Field*> fields = TutorialGuide::TutorialFields();
    // The Refs outlast the waits below; a raw pointer would not tell that its field had been
    // destroyed.
    std::vector<engine::Ref<Field>> fieldRefs(fields.begin(), fields.end());
    const auto liveFields = [&fieldRefs] {
        std::vector<Field*> live;
        for (const auto& f : fieldRefs) {
            if (f) live.push_back(f.get());
        }
        return live;
    };
    // True only when nothing is sown yet, so a lesson resumed with some fields sown skips the
    // introduction.
    bool firstVisit = TutorialGuide::AllEmpty(fields);
    if (firstVisit) {
        if (smallSeed) {
            co_await AppUtil::ShowTutorialDialogAsync(TutorialIds::SowSmallSeedMessage(), -1);
        } else {
            co_await AppUtil::ShowTutorialDialogAsync(TutorialIds::FirstSowMessage(), -1);
        }
        if (!self) co_return;
    }
    // Only the small seed sows while this step runs, however it ends.
    const SmallSeedOnly seedLock(smallSeed);
    // The basket explanation further down belongs to the first sowing only.
    if (smallSeed) firstVisit = false;

    const auto spotlightBuilder = TutorialGuide::FieldSpotlight(fields);
    engine::Ref<engine::GameObject> spotlight(spotlightBuilder->Show());
    engine::Ref<engine::GameObject> group;
    // One round for each opening of the seed list: arrows on the fields, then an arrow on the
    // cell, then the sowing, until no field is left empty.
    while (true) {
        // A group left from the last drag is reused with its sown fields' arrows already hidden;
        // otherwise a new one is built for the fields still empty.
        if (!group) group = engine::Ref<engine::GameObject>(FieldArrows(liveFields(), false));

        engine::Ref<SeedContent> cell;
        // Looks once a frame until the player has opened the list; a list that is already open is
        // taken without waiting.
        while (!cell) {
            cell = engine::Ref<SeedContent>(FindSeedCell(smallSeed));
            if (cell) break;
            co_await engine::Yield(engine::FramePhase::Update, token);
            if (!self) co_return;
        }
        // With scrolling off, the cell stays under the arrow that is about to point at it.
        if (auto* scroll = cell->GetComponentInParent<ScrollController>()) scroll->SetEnabled(false);
        TutorialGuide::Destroy(group.get());
        group = {};

        if (firstVisit) {
            co_await AppUtil::ShowTutorialDialogsAsync(TutorialIds::FirstSeedBasketMessage(), -1);
            if (!self) co_return;
            firstVisit = false;
        }

        // The cell can vanish during the dialog, hence the new check. The arrow is placed from the
        // cell's position only once, so the cell must have come to rest first.
        if (cell) co_await TutorialGuide::WaitUntilStill(cell->transform(), token);
        if (!self) co_return;
        if (cell) {
            engine::Ref<engine::GameObject> arrow(TutorialGuide::ArrowAt(
                TutorialGuide::SafeAreaPointOf(cell->transform()->position()), TutorialGuide::kCellArrowLift));
            // The cell's destruction is the sign that the list has closed, either for a drag or
            // without one; the button test below tells which.
            co_await engine::WaitUntilDestroy(cell->gameObject(), token);
            co_await engine::Yield(engine::FramePhase::Update, token);
            if (!self) co_return;
            TutorialGuide::Destroy(arrow.get());
        }

        // A seed carried out of its cell sows every empty field the finger
        // passes; each field's arrow goes as it is sown.
        if (GameInput::IsButton(false)) {
            // Group and Refs come from the same list, which keeps child i and field i together
            // during the drag.
            const std::vector<Field*> targets = liveFields();
            const std::vector<engine::Ref<Field>> live(targets.begin(), targets.end());
            group = engine::Ref<engine::GameObject>(FieldArrows(targets, true));
            while (GameInput::IsButton(false)) {
                engine::Transform* arrows = group ? group->transform() : nullptr;
                // Zero when the group is gone, otherwise the smaller of both sizes, so neither
                // index runs out of range.
                const int count = arrows ? std::min(arrows->childCount(), static_cast<int>(live.size())) : 0;
                for (int i = 0; i < count; ++i) {
                    // Hidden, not destroyed: removing a child would shift the later ones onto the
                    // wrong fields.
                    if (live[i] && !TutorialGuide::IsEmpty(live[i].get())) arrows->GetChild(i)->gameObject()->SetActive(false);
                }
                co_await engine::Yield(engine::FramePhase::Update, token);
                if (!self) co_return;
            }
        }
        // Letting go with fields still empty leads into another round.
        if (!TutorialGuide::AnyEmpty(liveFields())) break;
    }
    TutorialGuide::Destroy(group.get());
    TutorialGuide::Destroy(spotlight.get());
    // The first sowing leads on to the creature's entry, the second to the end of the lesson. The
    // seed lock is released after that start, when this coroutine's locals are destroyed.
    if (smallSeed) {
        EndTutorial().Forget();
    } else {
        EntryTutorial().Forget();
    }
}

}  // namespace LocalApplication

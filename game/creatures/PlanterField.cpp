/*
 * Makes a garden field work as a slot of a planter. Plot id, creature holder and the right to sow
 * are all asked of the owning planter at the time of the call, so nothing here has to be updated
 * when the planter changes place. Creatures start out hidden and are seated once the planter's
 * layout step calls SetFieldPosition. Creature entry is put off while the planter is being
 * dragged.
 */
#include "game/creatures/PlanterField.h"

#include "engine/async/DestroyCancellation.h"
#include "engine/async/WaitUntil.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ResourceManager.h"
#include "game/creatures/NormalChara.h"
#include "game/creatures/Planter.h"
#include "game/data/master/SeedOds.h"
#include "game/data/save/SaveDataManager.h"

namespace LocalApplication {

namespace {

// Out of sight until the planter's layout step seats the creature.
constexpr engine::Vector3 kHiddenPosition{0.0f, 0.0f, -30.0f};
constexpr engine::Vector3 kMarkPosition{0.3f, 0.5f, 0.0f};
constexpr float kMarkScale = 2.4f;

}  // namespace

// Field 1 on place 3 is plot 3 × 100 + 100 + 1 = 401. Without a planter the place counts as -1,
// which leaves the bare localId.
int PlanterField::fieldId() const {
    const Planter* owner = planter.get();
    return FieldIdOf(owner ? owner->placeId() : -1, localId);
}

engine::Transform* PlanterField::CharaParent() const {
    const Planter* owner = planter.get();
    return owner ? owner->CharaParent() : nullptr;
}

bool PlanterField::canSowing() const {
    const Planter* owner = planter.get();
    return owner && owner->canSowing();
}

// The creature, if there is one, is moved away after the base set-up and stays there until
// SetFieldPosition finds it.
void PlanterField::Init() {
    Field::Init();
    if (NormalChara* standing = chara.get()) standing->transform()->SetPosition(kHiddenPosition);
}

engine::GameObject* PlanterField::GetEmptyMark() {
    if (!canSowing()) return nullptr;
    engine::GameObject* mark = engine::GameObject::Create("EmptyMark", transform());
    const engine::Vector3 world = transform()->lossyScale();
    auto inverse = [](float size, float scale) { return scale != 0.0f ? size / scale : size; };
    mark->transform()->SetLocalPosition(kMarkPosition);
    // The field's world scale is divided out, so the mark keeps its size whatever the planter's
    // scale: on a field of world scale 2 the local scale is 2.4 / 2 = 1.2.
    mark->transform()->SetLocalScale(
        {inverse(kMarkScale, world.x), inverse(kMarkScale, world.y), inverse(1.0f, world.z)});
    auto* sprite = mark->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(ResourceManager::GetSprite(MarkSprite));
    sprite->SetSortingOrder(MarkSortingOrder);
    return mark;
}

void PlanterField::EntryChara() {
    const Planter* owner = planter.get();
    if (owner && owner->moving) {
        // The zero time is a filler; EntryAfterDrag ignores elapsed when grown is false.
        EntryAfterDrag(false, engine::TimeSpan::Zero()).Forget();
        return;
    }
    Field::EntryChara();
}

void PlanterField::EntryChara(engine::TimeSpan elapsed) {
    const Planter* owner = planter.get();
    if (owner && owner->moving) {
        EntryAfterDrag(true, elapsed).Forget();
        return;
    }
    Field::EntryChara(elapsed);
}

// Holds the entry back until the drag ends or the planter is gone, then calls the base version
// that matches the overload used. The elapsed time is passed on as it was given, without the time
// spent waiting. The token ends the wait when the field is destroyed.
engine::Task<void> PlanterField::EntryAfterDrag(bool grown, engine::TimeSpan elapsed) {
    engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(this);
    auto dragged = [this] {
        const Planter* owner = planter.get();
        return owner && owner->moving;
    };
    co_await engine::WaitWhile(dragged, engine::FramePhase::Update, token);
    if (grown) {
        Field::EntryChara(elapsed);
    } else {
        Field::EntryChara();
    }
}

void PlanterField::SetFieldPosition(engine::Vector3 localPosition) {
    transform()->SetLocalPosition(localPosition);
    engine::Transform* holder = CharaParent();
    if (!holder) return;
    for (NormalChara* standing : holder->gameObject()->GetComponentsInChildren<NormalChara>(true)) {
        // The holder belongs to the planter and is shared by its fields, so the creature is picked
        // by the field it stands on. Inactive creatures are searched too.
        if (standing->fieldBase() != this) continue;
        standing->transform()->SetPosition(fieldPosition());
        return;
    }
}

void PlanterField::Remove() {
    SaveDataManager& save = *SaveDataManager::Instance();
    // The seed has to be read before RemovePlanter drops the plot. A negative id means there is no
    // seed to give back.
    const int itemId = save.GetSeed(fieldId());
    if (itemId >= 0) {
        const SeedOds* seed = SeedOds::GetData([itemId](const SeedOds& row) { return row.ItemId() == itemId; });
        if (seed && !seed->IsDefault()) save.AddItem(itemId, 1, true);
    }
    save.RemovePlanter(fieldId(), true);
}

bool PlanterField::canMove() const { return SaveDataManager::Instance()->GetFieldChara(fieldId()) == nullptr; }

}  // namespace LocalApplication

/*
 * Supplies the lesson steps with their fields, input locks, spotlights, arrows and error guard.
 * The functions are static and hold no state, so a step keeps the objects it gets and destroys
 * them itself. Field spotlights work in units from the canvas centre, while button spotlights and
 * their arrows work from the safe area's lower left; points of the two kinds must not be mixed.
 * Guard wraps a whole step and undoes the locks if it fails.
 */
#include "game/garden/tutorial/TutorialGuide.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/async/FrameWaits.h"
#include "engine/async/TaskErrorLog.h"
#include "engine/core/Ref.h"
#include "engine/core/Object.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/core/UtilScene.h"
#include "game/core/scenes/PauseLoader.h"
#include "game/creatures/Field.h"
#include "game/data/save/SaveDataManager.h"
#include "game/menu/dialogs/AppUtilArrow.h"
#include "game/ui/SafeAreaResize.h"
#include "game/ui/UtilSafeArea.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/UnmaskBuilder.h"
#include "game/ui/windows/UIUtilCoordinate.h"
#include "game/ui/windows/UIUtilObject.h"

namespace LocalApplication {

std::vector<Field*> TutorialGuide::TutorialFields() {
    std::vector<Field*> fields;
    for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag(Field::kTag)) {
        auto* field = object->GetComponent<Field>();
        if (field && field->isActiveAndEnabled()) fields.push_back(field);
    }
    // The creature steps seat the own creature on id 0 and its companion on
    // id 1, whatever order the fields were made in.
    std::stable_sort(fields.begin(), fields.end(),
                     [](const Field* a, const Field* b) { return a->fieldId() < b->fieldId(); });
    return fields;
}

// A null field counts as not empty, so one null in a list makes AllEmpty false.
bool TutorialGuide::IsEmpty(const Field* field) {
    return field && SaveDataManager::Instance()->IsEmptyField(field->fieldId());
}

bool TutorialGuide::AnyEmpty(const std::vector<Field*>& fields) {
    return std::any_of(fields.begin(), fields.end(), [](const Field* f) { return IsEmpty(f); });
}

// An empty list gives true here but false in AnyEmpty; check the list first where that matters.
bool TutorialGuide::AllEmpty(const std::vector<Field*>& fields) {
    return std::all_of(fields.begin(), fields.end(), [](const Field* f) { return IsEmpty(f); });
}

// Works through the canvas's raycaster, so colliders in the scene are not switched by it. Without
// a canvas or raycaster the call does nothing.
void TutorialGuide::SetInputLocked(bool locked) {
    engine::GameObject* canvas = Util::GetMainCanvasObject(false);
    auto* raycaster = canvas ? canvas->GetComponent<engine::GraphicRaycaster>() : nullptr;
    if (raycaster) raycaster->SetEnabled(!locked);
}

void TutorialGuide::SetPauseLoaderEnabled(bool enabled) {
    if (PauseLoader* loader = PauseLoader::Existing()) loader->SetEnabled(enabled);
}

engine::Rect TutorialGuide::GetFieldRect(const std::vector<Field*>& fields) {
    // With no fields the result is a 300 by 300 square round the canvas centre, so the spotlight
    // still has a size.
    if (fields.empty()) return engine::Rect(-kFieldMargin * 0.5f, -kFieldMargin * 0.5f, kFieldMargin, kFieldMargin);
    const engine::Vector2 first = UIUtil::WorldPos2ScreenPos(fields.front()->transform()->position());
    // Both corners start at the first field, not at zero, which would stretch the rectangle to the
    // canvas centre.
    engine::Vector2 lo = first;
    engine::Vector2 hi = first;
    for (std::size_t i = 1; i < fields.size(); ++i) {
        const engine::Vector2 p = UIUtil::WorldPos2ScreenPos(fields[i]->transform()->position());
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Half the margin goes on each side: centres at x = -100 and x = 100 give -250 to 250, a width
    // of 500.
    return engine::Rect::MinMaxRect(lo.x - kFieldMargin * 0.5f, lo.y - kFieldMargin * 0.5f,
                                    hi.x + kFieldMargin * 0.5f, hi.y + kFieldMargin * 0.5f);
}

std::shared_ptr<UnmaskBuilder> TutorialGuide::FieldSpotlight(const std::vector<Field*>& fields) {
    const engine::Rect rect = GetFieldRect(fields);
    auto hole = std::make_shared<ImageBuilder>(AppUtil::kSpotlightSprite, false);
    hole->SetSize(rect.size());
    hole->SetPosition(rect.center());
    return std::make_shared<UnmaskBuilder>(hole);
}

engine::Vector2 TutorialGuide::ButtonCentre(engine::RectTransform* button) {
    if (!button) return engine::Vector2::zero();
    const engine::Vector3 scale = button->lossyScale();
    const engine::Vector3 world = button->position();
    const engine::Vector2 size = button->rect().size();
    const engine::Vector2 pivot = button->pivot();
    // Dividing by the overall scale turns the world position into canvas units; a zero scale
    // leaves the value undivided.
    engine::Vector2 centre(scale.x != 0.0f ? world.x / scale.x : world.x, scale.y != 0.0f ? world.y / scale.y : world.y);
    // The position is that of the pivot, so step from there to the middle: a button 100 wide with
    // pivot x = 1 has its centre 50 units to the left.
    centre.x += size.x * (0.5f - pivot.x);
    centre.y += size.y * (0.5f - pivot.y);
    if (SafeAreaResize* safeArea = Util::GetSafeArea()) {
        const engine::Rect area = safeArea->scaledSafeArea();
        centre -= engine::Vector2(area.x, area.y);
    }
    return centre;
}

std::shared_ptr<UnmaskBuilder> TutorialGuide::ButtonSpotlight(engine::RectTransform* button) {
    auto hole = std::make_shared<ImageBuilder>(AppUtil::kSpotlightSprite, false);
    // ButtonCentre measures from the safe area's lower left, so the hole has to be anchored at
    // that corner.
    hole->SetAnchor(0.0f, 0.0f);
    hole->SetPosition(ButtonCentre(button));
    // A null button still gives a hole, 20 by 20 at the safe area's origin.
    const engine::Vector2 size = button ? button->rect().size() : engine::Vector2::zero();
    hole->SetSize(size + engine::Vector2(kButtonMargin, kButtonMargin));
    return std::make_shared<UnmaskBuilder>(hole);
}

engine::GameObject* TutorialGuide::CreateArrowGroup() {
    engine::GameObject* group = UIUtil::CreateEmpty(nullptr);
    if (group) group->SetTag(AppUtil::kTutorialTag);
    return group;
}

engine::GameObject* TutorialGuide::AddArrow(engine::GameObject* group, engine::Vector3 world, float lift) {
    if (!group) return nullptr;
    const engine::Vector2 at = UIUtil::WorldPos2ScreenPos(world) + engine::Vector2(0.0f, lift);
    return AppUtil::CreateTutorialArrow(at, group->transform());
}

engine::GameObject* TutorialGuide::AddPlaceholder(engine::GameObject* group) {
    if (!group) return nullptr;
    engine::GameObject* empty = UIUtil::CreateEmpty(group->transform());
    // Inactive, so it shows nothing, yet it still takes a child index in the group.
    if (empty) empty->SetActive(false);
    return empty;
}

engine::GameObject* TutorialGuide::ArrowAt(engine::Vector2 safeAreaPoint, float lift, float rotation) {
    // The lift goes straight up whatever the rotation is.
    return AppUtil::CreateTutorialArrow(safeAreaPoint + engine::Vector2(0.0f, lift), rotation, engine::Vector2::zero(),
                                        nullptr);
}

engine::Vector2 TutorialGuide::SafeAreaPointOf(engine::Vector3 world) {
    engine::GameObject* canvas = Util::GetMainCanvasObject(false);
    // Only the canvas's own scale is divided out here, where ButtonCentre uses the button's
    // overall scale and also corrects for the pivot.
    const engine::Vector3 scale = canvas ? canvas->transform()->localScale() : engine::Vector3::one();
    engine::Vector2 point(scale.x != 0.0f ? world.x / scale.x : world.x, scale.y != 0.0f ? world.y / scale.y : world.y);
    if (SafeAreaResize* safeArea = Util::GetSafeArea()) {
        const engine::Rect area = safeArea->scaledSafeArea();
        point -= engine::Vector2(area.x, area.y);
    }
    return point;
}

void TutorialGuide::Destroy(engine::GameObject* object) {
    if (object) engine::Object::Destroy(object);
}

engine::Task<void> TutorialGuide::WaitUntilStill(engine::Transform* target, engine::CancellationToken token) {
    // Held as a Ref because the object may be destroyed during a wait; a raw pointer would then
    // dangle.
    const engine::Ref<engine::Transform> watched(target);
    if (!watched) co_return;
    engine::Vector3 last = watched->position();
    while (true) {
        co_await engine::Yield(engine::FramePhase::Update, token);
        if (!watched) co_return;
        const engine::Vector3 now = watched->position();
        // Exact equality is meant: any movement at all, however small, costs another frame. An
        // object that has not begun to move by the first check counts as still.
        if (now == last) co_return;
        last = now;
    }
}

engine::Task<void> TutorialGuide::Guard(engine::Task<void> step) {
    std::exception_ptr error;
    try {
        co_await step;
    } catch (...) {
        error = std::current_exception();
    }
    // A cancelled step leaves the locks as they are; only a real failure goes on to release them.
    if (!error || engine::TaskErrorLog::IsCancellation(error)) co_return;
    SetInputLocked(false);
    SetPauseLoaderEnabled(true);
    engine::TaskErrorLog::Report(error);
}

}  // namespace LocalApplication

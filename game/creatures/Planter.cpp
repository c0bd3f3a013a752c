/*
 * Splits one goods object into creature plots laid out side by side and keeps them in step with
 * the place it stands on. Init creates the fields from the goods row, and a layout step one frame
 * later seats them on the animation root's children. Touches are projected onto the front face and
 * turned into a field index, and the field found there handles them. Plot ids derive from the
 * planter's place, so a change of place has to move the saved plots too, and removal drops the
 * plots before the base class takes over.
 */
#include "game/creatures/Planter.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimPlayer.h"
#include "engine/async/DestroyCancellation.h"
#include "engine/async/FrameWaits.h"
#include "engine/render/Plane.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/UtilScreen.h"
#include "game/creatures/PlanterField.h"
#include "game/data/master/GoodsType.h"
#include "game/data/save/SaveDataManager.h"

namespace LocalApplication {

namespace {

// A planter field's world scale.
constexpr engine::Vector3 kFieldScale{2.0f, 2.0f, 1.0f};
// The right edge of the front face still reaches the last field.
constexpr float kLastRatio = 0.99f;

}  // namespace

bool Planter::canSowing() const {
    const IGoodsOds* data = goodsData();
    return data && data->Type() == GoodsType::SowingPlanter;
}

// A missing goods row or a negative creature count gives no fields.
void Planter::Init() {
    const IGoodsOds* data = goodsData();
    const int count = data ? std::max(0, data->CharaNum()) : 0;
    fields.clear();
    const engine::Vector3 world = transform()->lossyScale();
    auto inverse = [](float size, float scale) { return scale != 0.0f ? size / scale : size; };
    SaveDataManager& save = *SaveDataManager::Instance();
    for (int i = 0; i < count; ++i) {
        engine::GameObject* go = engine::GameObject::Create("PlanterField" + std::to_string(i), transform());
        // Dividing by the planter's world scale cancels it out: under a planter scaled 4, the
        // local scale is 2 / 4 = 0.5 and the field still measures 2 in the world. A zero axis is
        // passed through undivided.
        go->transform()->SetLocalScale({inverse(kFieldScale.x, world.x), inverse(kFieldScale.y, world.y),
                                        inverse(kFieldScale.z, world.z)});
        go->AddComponent<engine::SpriteRenderer>();
        auto* field = go->AddComponent<PlanterField>();
        // Planter and index must both be set before AddField below, because fieldId() is computed
        // from them.
        field->planter = this;
        field->localId = i;
        fields.emplace_back(field);
        save.AddField(field->fieldId(), true);
    }
    CheckPositionAsync().Forget();
}

// Waits until the end of the next frame, then gives field i - 1 the local position of child i. A
// missing root or child places that field at zero. The token ends the wait if the planter is
// destroyed first.
engine::Task<void> Planter::CheckPositionAsync() {
    engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(this);
    co_await engine::NextFrame(engine::FramePhase::PostLateUpdate, token);
    // Child 0 of the animation root is the figure itself; 1.. mark the fields.
    engine::AnimPlayer* root = gameObject()->GetComponentInChildren<engine::AnimPlayer>(true);
    for (std::size_t i = 1; i <= fields.size(); ++i) {
        engine::Vector3 p = engine::Vector3::zero();
        if (root && root->transform()->childCount() > static_cast<int>(i)) {
            p = root->transform()->GetChild(static_cast<int>(i))->localPosition();
        }
        if (PlanterField* field = fields[i - 1].get()) field->SetFieldPosition(p);
    }
}

int Planter::FieldIndexAt(float ratio, int fieldCount) {
    if (fieldCount <= 0) return -1;
    if (!std::isfinite(ratio)) ratio = 0.0f;
    // With 3 fields, a ratio of 0.5 gives 1.5 and so index 1; a ratio of 1 is cut to 0.99, giving
    // 2.97 and index 2 instead of 3, which would lie past the end.
    return static_cast<int>(std::floor(std::clamp(ratio, 0.0f, kLastRatio) * static_cast<float>(fieldCount)));
}

PlanterField* Planter::GetHitField() {
    if (fields.empty()) return nullptr;
    // A single field takes the touch wherever it lands, so the projection is skipped.
    if (fields.size() == 1) return fields.front().get();
    const engine::Vector3 p = transform()->position();
    const engine::Bounds bounds = this->bounds();
    const float left = p.x + bounds.min().x;
    const float right = p.x + bounds.max().x;
    const float bottom = p.y + bounds.min().y;
    const float top = p.y + bounds.max().y;
    const float front = p.z + bounds.min().z;
    const engine::Vector3 a{left, bottom, front};
    const engine::Vector3 up{left, top, front};
    const engine::Vector3 side{right, top, front};
    // Three corners of the front face span the plane; this order of the cross product makes its
    // normal point towards negative z.
    const engine::Plane face(engine::Vector3::Cross(up - a, side - a), a);
    engine::Vector3 hit;
    // The width check also keeps the division below from dividing by zero.
    if (!Util::TryHitScreenPoint(face, hit, false) || right <= left) return nullptr;
    const int index = FieldIndexAt((hit.x - left) / (right - left), static_cast<int>(fields.size()));
    return fields[static_cast<std::size_t>(index)].get();
}

void Planter::OnStartTouch() {
    if (PlanterField* field = GetHitField()) field->OnStartTouch();
}

void Planter::OnShortTouch() {
    if (PlanterField* field = GetHitField()) field->OnShortTouch();
}

bool Planter::canMove() const {
    // all_of is true for an empty list, so a planter without fields has to be refused here.
    if (fields.empty()) return false;
    return std::all_of(fields.begin(), fields.end(), [](const engine::Ref<PlanterField>& field) {
        return field.get() && field->canMove();
    });
}

// The old ids must be collected before the base call, since fieldId() follows the current place.
// Moving from place 2 to place 5 takes field 1 from plot 301 to plot 601. A null field still adds
// -1, which keeps both lists aligned by index.
void Planter::ChangePlace(IGoodsPlace* place, PlaceType placeType) {
    std::vector<int> oldIds;
    for (const auto& field : fields) oldIds.push_back(field ? field->fieldId() : -1);
    Goods::ChangePlace(place, placeType);
    SaveDataManager& save = *SaveDataManager::Instance();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const PlanterField* field = fields[i].get();
        if (!field || oldIds[i] == field->fieldId()) continue;
        save.MovePlanter(oldIds[i], field->fieldId(), true);
    }
    CheckPositionAsync().Forget();
}

// The fields go first because their removal looks up saved plots by ids built from the planter's
// place.
void Planter::Remove() {
    RemovePlanter();
    Goods::Remove();
}

void Planter::RemovePlanter() {
    for (const auto& field : fields) {
        if (PlanterField* planterField = field.get()) planterField->Remove();
    }
}

}  // namespace LocalApplication

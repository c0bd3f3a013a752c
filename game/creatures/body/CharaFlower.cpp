/*
 * Drives one flower object from its hole id, its variation and the creature above it. Awake works
 * out the full size from the creature's scale, and OnEnable and OnDisable tween to that size or to
 * zero. Init places and tilts the object, and Change picks the sprite for a stage. CheckFlowerData
 * works on the save instead of the object: it stores a due bloom and then updates the records that
 * depend on it.
 */
#include "game/creatures/body/CharaFlower.h"

#include <cmath>

#include "engine/core/Quaternion.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "game/core/ResourceManager.h"
#include "game/core/SoundManager.h"
#include "game/core/TimeUtil.h"
#include "game/core/UtilRandom.h"
#include "game/creatures/body/CharacterBase.h"
#include "game/creatures/hooks/MenuHooks.h"
#include "game/data/master/FlowerKindOds.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/master/HedgehogOds.h"
#include "game/data/save/FlowerData.h"
#include "game/data/save/FlowerDataCore.h"
#include "game/data/save/GrowthData.h"
#include "game/data/save/HolePositions.h"
#include "game/data/save/SaveDataManager.h"

namespace LocalApplication {

namespace {

constexpr float kTargetWidth = 3.0f;
constexpr float kTargetHeight = 3.5f;
constexpr float kTiltRange = 5.0f;

// What the target scale divides by: a zero scale counts as 1, so a flower
// never gets an infinite size.
float Divisor(float s) { return s == 0.0f ? 1.0f : s; }

const char* GrowingSpriteName(FlowerState state) {
    switch (state) {
        case FlowerState::Sprout: return "sprout";
        case FlowerState::Bud: return "bud";
        case FlowerState::Wither: return "wither";
        default: return nullptr;
    }
}

}  // namespace

engine::SpriteRenderer* CharaFlower::spriteRenderer() const {
    if (!renderer) renderer = GetComponent<engine::SpriteRenderer>();
    return renderer;
}

// The result is kept once found, but a null is not remembered, so a flower attached to a creature
// later still finds it on the next call.
CharacterBase* CharaFlower::chara() const {
    if (!character) character = GetComponentInParent<CharacterBase>(true);
    return character;
}

engine::Vector2 CharaFlower::localPos() const {
    CharacterBase* owner = chara();
    if (!owner || !owner->positions) return {};
    return (*owner->positions)[holeId];
}

FlowerBase::CharaHashPtr CharaFlower::charaHash() const {
    CharacterBase* owner = chara();
    return owner ? owner->charaHash() : nullptr;
}

engine::Tween::Ptr CharaFlower::StartScaleTween(engine::Vector3 s, float time) {
    // Without this, a hide right after a show would leave two tweens writing the same scale.
    engine::Tweens::Kill(transform());
    return engine::Tweens::Scale(transform(), s, time);
}

int CharaFlower::SortingOrderFor(engine::Vector2 pos, bool isWholeBack, bool isRight) {
    if (isWholeBack) return 0;
    // Sideways distance weighs ten times as much as y. A hole at (0.25, 0.5) gives 25 + 5 = 30, or
    // -30 facing right. Floor rounds down on both sides of zero, so -22.5 becomes -23.
    const int order = static_cast<int>(std::floor(100.0f * pos.x + 10.0f * pos.y));
    return isRight ? -order : order;
}

void CharaFlower::SetOrder(bool isRight) {
    engine::SpriteRenderer* r = spriteRenderer();
    if (!r) return;
    r->SetSortingOrder(SortingOrderFor(localPos(), holeId == HolePositions::WholeBack, isRight));
}

void CharaFlower::Init() {
    // A running tween keeps control of the scale, since setting it here would make the flower
    // jump. Otherwise it goes straight to full size, which a template made at scale zero needs.
    if (!engine::Tweens::IsTweening(transform())) transform()->SetLocalScale(scale);
    engine::SpriteRenderer* r = spriteRenderer();
    // An object without a variation shows nothing until data arrives.
    if (!variationData) {
        if (r) r->SetEnabled(false);
        return;
    }
    if (r) r->SetEnabled(true);
    if (variationData->Size() < HolePositions::WholeBackSize) {
        const engine::Vector2 pos = localPos();
        // The layout's y becomes the sideways offset, and distance from the middle on either axis
        // lowers the flower along the curve of the back. A hole at (0.5, 0.5) lands at x 9 and y
        // -5 - 2.5 - 5 = -12.5.
        transform()->SetLocalPosition(
            {18.0f * pos.y, -10.0f * std::abs(pos.y) - 5.0f * std::abs(pos.x) - 5.0f, 0.0f});
        // Flowers lean outwards, with a random part drawn again on each Init: at y 0.5 the tilt is
        // between 5 and 15 degrees.
        const float tilt = 20.0f * pos.y + Util::RandomFloat(-kTiltRange, kTiltRange);
        transform()->SetLocalRotation(engine::Quaternion::AngleAxis(tilt, {0.0f, 0.0f, -1.0f}));
    } else {
        transform()->SetLocalPosition({0.0f, TreeY, TreeZ});
    }
    CharacterBase* owner = chara();
    SetOrder(owner != nullptr && owner->isRight);
}

engine::Task<void> CharaFlower::CheckFlowerData() {
    const CharaHashPtr key = charaHash();
    if (!key) co_return;
    SaveDataManager* save = SaveDataManager::Instance();
    std::shared_ptr<IFlowerData> record;
    {
        const SaveDataManager::FlowerMap& records = save->GetCharaFlowers(key);
        const auto* found = records.Find(holeId);
        // The shared pointer is copied out, so nothing below depends on the map reference once the
        // save is written.
        if (found) record = *found;
    }
    std::shared_ptr<Save::GrowthData> growing;
    if (!Save::GrowthData::IsGrowthData(record, growing)) co_return;
    const int today = GameDay(TimeUtil::GetCheckedCurrentTime(true));
    const auto bloomed = Save::FlowerData::ConvertData(*growing, true, today);
    if (!bloomed) co_return;
    SoundManager::Instance()->PlaySe(BloomSound);
    // The bloom is stored before the kind is looked up, so an unknown kind skips the tallies below
    // but keeps the bloom.
    save->SetCharaFlower(key, holeId, bloomed, true);
    const FlowerKindOds* kind = kindData();
    if (!kind) co_return;
    if (IsMyHedgehog()) {
        CharacterBase* owner = chara();
        // A creature without master data is counted under the mixed kind's id.
        const int charaKind = owner && owner->odsData ? owner->odsData->Id() : HedgehogOds::MixCharaId;
        save->AddCharaFlower(charaKind, kind->Id(), true);
        if (bloomed->GrowthedType == Save::GrowthType::FromSeed && MenuHooks::checkDailyFlower) {
            MenuHooks::checkDailyFlower(*kind);
        }
    }
    save->BlossomFlower(kind->Id(), color(), true);
}

void CharaFlower::Change(FlowerState state) {
    engine::SpriteRenderer* r = spriteRenderer();
    if (!r) return;
    if (const char* growing = GrowingSpriteName(state)) {
        r->SetSprite(ResourceManager::GetSprite(FlowerKindOds::GrowingAtlas(), growing));
        return;
    }
    // A flower without variation data, or a variation without a sprite for this stem length, keeps
    // the sprite it already has.
    if (state != FlowerState::Flower || !variationData) return;
    const std::optional<SpriteName> bloom = variationData->GetFlowerSprite(static_cast<int>(stemLength));
    if (!bloom) return;
    r->SetSprite(bloom->atlas.empty() ? ResourceManager::GetSprite(bloom->name)
                                      : ResourceManager::GetSprite(bloom->atlas, bloom->name));
}

void CharaFlower::Awake() {
    spriteRenderer();
    CharacterBase* owner = chara();
    const engine::Vector3 s = owner ? owner->transform()->localScale() : engine::Vector3::one();
    // Divides out the creature's scale so that flowers end up equally large on any body: at a
    // creature scale of 0.5 this gives 6 by 7, which multiplies back to 3 by 3.5. The absolute
    // value keeps the width positive under a mirrored creature.
    scale = {kTargetWidth / std::abs(Divisor(s.x)), kTargetHeight / Divisor(s.y), 1.0f};
}

void CharaFlower::OnEnable() {
    SoundManager::Instance()->PlaySe(flowerState() == FlowerState::Flower ? BloomSound : SeedSound);
    StartScaleTween(scale, ShowTime)->SetEase(engine::Ease::OutBack);
}

void CharaFlower::OnDisable() {
    // Destruction disables the object too, and a tween started then would run on a transform that
    // is going away.
    if (gameObject()->IsBeingDestroyed()) return;
    StartScaleTween(engine::Vector3::zero(), HideTime)->SetEase(engine::Ease::InBack);
}

}  // namespace LocalApplication

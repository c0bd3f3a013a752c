#pragma once
// The flower of one hole on a creature's back in the garden and the rooms:
// turns a due growing record into a bloom in the save, shows each stage's
// sprite, stands at its hole on the back, sorts itself for the creature's
// facing, and grows in or shrinks away when it is shown or hidden.
#include <memory>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/creatures/flowers/FlowerBase.h"

namespace LocalApplication {

class CharacterBase;

class CharaFlower : public FlowerBase {
public:
    static constexpr const char* BloomSound = "se12_kaika";
    static constexpr const char* SeedSound = "se09_tane";
    static constexpr float ShowTime = 0.3f;
    static constexpr float HideTime = 0.1f;
    // A big tree stands here on the whole back.
    static constexpr float TreeY = -20.5f;
    static constexpr float TreeZ = 0.2f;

    // The target local scale, fixed when the object is made.
    engine::Vector3 scale = engine::Vector3::one();

    engine::SpriteRenderer* spriteRenderer() const;
    CharacterBase* chara() const;
    // Where the hole stands in the creature's layout; zero without one.
    engine::Vector2 localPos() const;
    CharaHashPtr charaHash() const override;

    // Cancels any scale tween of the object and tweens to s over time seconds.
    engine::Tween::Ptr StartScaleTween(engine::Vector3 s, float time);
    // Order from the hole's place, negated for a right-facing creature; 0 on
    // the whole back.
    void SetOrder(bool isRight);
    // The order a hole at pos gets.
    static int SortingOrderFor(engine::Vector2 pos, bool isWholeBack, bool isRight);

    void Init() override;
    engine::Task<void> CheckFlowerData() override;
    void Change(FlowerState state) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Looked up on first use.
    mutable engine::SpriteRenderer* renderer = nullptr;
    mutable CharacterBase* character = nullptr;
};

}  // namespace LocalApplication

#pragma once
// The watering mode: a can follows the finger instead of an icon, the whole
// stage's touch point moves to its spout, and a touched creature takes a bath
// while its flowers are watered with the player's watering tool.
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "game/creatures/CharaOperate.h"

namespace LocalApplication {

class AnimeController;
class ItemOds;

class Watering : public CharaOperate {
public:
    static constexpr int TutorialFlag = 4;
    // Watering's guidance: only the first watering of a day counts.
    static constexpr int GuidanceFlag = 1;
    static constexpr const char* kGuidanceText = "水やりは何度でもできますが\n効果があるのは1日1回最初のみです";
    // The can hangs this far above the creature before the first touch.
    static constexpr float CanRise = 7.5f;
    // The can's scale is the camera's orthographic size over this.
    static constexpr float CanScaleBase = 30.0f;

    static Watering* Create(NormalChara* target, Action callback);

    std::shared_ptr<engine::Sprite> operateIcon() const override { return nullptr; }
    void SetIconEnabled(bool enabled) override;
    void CheckIconPosition() override;
    void Finish() override;

    // The watering tool the player owns: among the rows of item type 4, in
    // table order, the one at the owned count of the first row's item id
    // (clamped to the last row). Null without such rows. Cached.
    static const ItemOds* Sprinkler();
    static void ResetSprinklerCache() { sprinkler_ = nullptr; }
    // The can's animation for a tool grade.
    static const char* CanAnimation(int grade);
    // Screen pixels from the finger to the spout for a can scale.
    static engine::Vector2 TouchOffset(float scale, engine::Vector2 screen);

    AnimeController* anime() const { return anime_.get(); }
    float scale() const { return scale_; }

protected:
    Watering(NormalChara* target, Action callback);

private:
    void Setup(NormalChara* target);

    static inline const ItemOds* sprinkler_ = nullptr;
    engine::Ref<AnimeController> anime_;
    float scale_ = 1.0f;
};

}  // namespace LocalApplication

#pragma once
// The lucky-flower button of the garden's scene UI. Each drawn kind is a
// small challenge: make a flower of it bloom from a seed on an own creature,
// then open the window to have it stamped and take the kind's gold. The
// check mark shows while there is something new to look at (a fresh kind or
// a reward waiting).
//
// A cleared kind stays past its limit until its reward has been taken.
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/device/DateTime.h"
#include "engine/device/TimeSpan.h"

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine

namespace LocalApplication {

class FlowerKindOds;

class LuckyFlower : public engine::Behaviour {
public:
    static constexpr const char* WindowSprite = "window_pomeflower";
    static constexpr const char* StampSprite = "soldout";
    static constexpr const char* StampName = "Stamp";
    static constexpr const char* TitleText = "今日の\nラッキーフラワー!";
    static constexpr const char* ChallengeText = "ラッキーフラワーを咲かせてみよう!\n何かいいことがあるかも!?";
    static constexpr const char* ClearedText = "ラッキーフラワーが\n咲きました!";
    static constexpr const char* ReceivedText = "既に受け取り済みです";
    static constexpr const char* RewardText = "金の花びら{0}枚を\nゲットしました";

    // The mark on the button; set by the scene, hidden by default.
    engine::Ref<engine::GameObject> dailyButtonCheckMark;

    // The creation check, once the scene has set the check mark: clears a
    // running challenge whose kind bloomed from a seed today while the
    // button was away.
    void Start() override;

    // A flower of the kind has just bloomed from a seed on an own creature.
    void CheckDailyFlower(const FlowerKindOds& flower);
    // The button's action: today's kind, its picture and its state.
    void OpenDailyFlowerWindow();
    // Stamps the window and pays the kind's gold; stops quietly, paying
    // nothing, when the window goes first.
    engine::Task<void> PushStampAsync(const FlowerKindOds& luckyFlower, engine::Ref<engine::Button> button,
                                      engine::Ref<engine::Transform> parent);
    // The stamp image under parent at scale.
    static engine::GameObject* ShowStamp(float scale, engine::Transform* parent);
    // Counts down to limit in text, in hours:minutes:seconds, until it is
    // reached or the text goes.
    static engine::Task<void> ShowLimitAsync(engine::Ref<engine::Text> text, engine::DateTime limit);
    // What the countdown shows for that much time left: rounded up to whole
    // seconds, zero once nothing is left.
    static std::string LimitText(engine::TimeSpan remaining);

    // Today's kind: the stored one until its limit (a cleared one until its
    // reward is taken), otherwise a fresh draw, stored as unconfirmed.
    static const FlowerKindOds* TodayKind();
    // Seed-grown bloomed flowers of the kind made today on own creatures on
    // the garden's fields and on the creature in the favourite space.
    static int CountTodaysBlooms(int flowerId);

private:
    void SetCheckMark(bool visible);
};

}  // namespace LocalApplication

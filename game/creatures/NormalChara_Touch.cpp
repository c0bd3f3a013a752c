// The creature's answers to the finger: in each operation mode a touch
// carries, waters, strokes or cuts it; without a mode a tap opens its menu.
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Delay.h"
#include "engine/async/DestroyCancellation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/core/SoundId.h"
#include "game/core/SoundManager.h"
#include "game/core/UtilRandom.h"
#include "game/core/UtilScene.h"
#include "game/core/input/GameInput.h"
#include "game/creatures/CharaOperate.h"
#include "game/creatures/Cutting.h"
#include "game/creatures/FavoriteSpace.h"
#include "game/creatures/Field.h"
#include "game/creatures/Holding.h"
#include "game/creatures/NormalChara.h"
#include "game/creatures/PlanterField.h"
#include "game/creatures/Skinship.h"
#include "game/creatures/Watering.h"
#include "game/creatures/anim/AnimeController.h"
#include "game/creatures/hooks/MenuHooks.h"
#include "game/creatures/walk/CharaMover.h"
#include "game/data/master/HedgehogOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/stage/HedgehogScene.h"
#include "game/garden/stage/TouchTrigger.h"

namespace LocalApplication {
namespace {

constexpr const char* kPanelTag = "UiPanel";
constexpr const char* kEffectTemplate = "Effect";
constexpr const char* kSparkle = "キラキラ";
constexpr const char* kWitheredGuidance = "枯れた植物はカットできません";
// The hint is offered as long as this progress flag is unset, and the flag is handed on to the
// popup together with the text.
constexpr int kWitheredGuidanceFlag = 25;
// A finger must be down longer than this before it strokes or cuts per frame.
constexpr float kHoldSeconds = 0.15f;
// Squared pixels of finger movement in a frame that make a stroke.
constexpr float kStrokeMove = 24.0f;
constexpr engine::Vector3 kSparkleOffset{0.0f, 3.0f, 0.0f};
// How far a cut bloom rises while it fades, in its local units.
constexpr float kCutRise = 30.0f;
constexpr float kCutFadeSeconds = 1.0f;
// How far from the ground point a place to surface may be looked for, see LeaveAfterCut.
constexpr float kLeaveSampleRadius = 10.0f;

void PlaySe(std::string_view name) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(name);
}

// The word may stand anywhere in the name, so variants of the sleeping animation count as well.
bool IsSleeping(const std::string& animName) { return animName.find("寝る") != std::string::npos; }

template <typename Mode>
Mode* RunningMode() {
    // The result is null both when no mode runs and when another one does, since a dynamic_cast of
    // null gives null.
    return dynamic_cast<Mode*>(CharaOperate::operating());
}

// Follows the back locator: the effect shows only while the body shows its back.
engine::Task<void> FollowBackPart(engine::Ref<engine::GameObject> effect, engine::Ref<engine::Transform> part) {
    while (effect && part) {
        // A local position of exactly zero is read as the back not being shown. The active state
        // is touched only when it changes.
        const bool shown = part->localPosition() != engine::Vector3::zero();
        if (effect->activeSelf() != shown) effect->SetActive(shown);
        co_await engine::NextFrame(engine::FramePhase::LateUpdate);
    }
}

// Plays name count times, then runs then, exactly once. When nothing can
// play, then runs at once; the wrapper may still call back at the end of
// the frame, which the guard swallows, so no reaction stays busy or runs twice.
void PlayThen(AnimeController* player, const std::string& name, int count, std::function<void()> then) {
    // The flag is shared because copying a std::function copies its captures: the copy given to
    // the player and the one called below must see the same value.
    auto ran = std::make_shared<bool>(false);
    AnimeController::CallBack once = [ran, then = std::move(then)] {
        if (*ran) return;
        *ran = true;
        if (then) then();
    };
    // The player gets a copy of the callback, so the local one can still be run here when there is
    // no player or the change is refused.
    if (!player || !player->ChangeAnim(name, count, once)) once();
}

}  // namespace

// The creature returns to waiting before the extra step runs, and neither happens if it was
// destroyed in the meantime.
void NormalChara::PlayReaction(const std::string& name, int count, std::function<void()> after) {
    const engine::Ref<NormalChara> self(this);
    PlayThen(anim(), FacingAnimation(name), count, [self, after = std::move(after)] {
        if (!self) return;
        self->ChangeWait();
        if (after) after();
    });
}

// Cutting, carrying and watering answer as soon as the finger lands. Stroking is missing here
// because it needs either a completed tap or a moving finger.
void NormalChara::OnStartTouch() {
    if (HedgehogScene::isLayoutMode()) return;
    if ((mover && mover->IsMove()) || isReaction) return;
    if (SaveDataManager::Instance()->IsPlaying(charaHash())) return;
    CharaOperate* mode = CharaOperate::operating();
    if (!mode) return;
    if (dynamic_cast<Cutting*>(mode)) {
        CutFlowers();
    } else if (auto* holding = dynamic_cast<Holding*>(mode)) {
        // Nothing happens while the mode already holds a creature, so a second one cannot be
        // picked up.
        if (!holding->holdingChara()) HoldingAsync(holding).Forget();
    } else if (dynamic_cast<Watering*>(mode)) {
        // The flag must be set before the animation is asked for: PlayThen may run its ending at
        // once, and setting the flag afterwards would leave the creature busy with nothing left to
        // end it.
        isReaction = true;
        PlayReaction("水浴び", 1, nullptr);
        PlaySe(SoundId::se10_water);
        const ItemOds* tool = Watering::Sprinkler();
        for (const auto& flower : flowers) {
            if (flower) flower->Watering(tool);
        }
        // One effect at a time: a creature that already sparkles keeps its effect until CutFlowers
        // removes it.
        if (!effect) CreateEffect(kSparkle, kSparkleOffset);
    }
}

void NormalChara::OnShortTouch() {
    if (HedgehogScene::isLayoutMode() || isReaction || !colliderEnabled()) return;
    // A walking creature acknowledges the tap with a sound and does nothing else; no menu opens.
    if (mover && mover->IsMove()) {
        PlaySe(SoundId::se06_popup);
        return;
    }
    if (SaveDataManager::Instance()->IsPlaying(charaHash())) {
        PlaySe(SoundId::se06_popup);
        ReturnToField();
        return;
    }
    CharaOperate* mode = CharaOperate::operating();
    if (!mode) {
        PlaySe(SoundId::se06_popup);
        OpenMenu();
        return;
    }
    if (dynamic_cast<Skinship*>(mode)) {
        // A new reaction starts just from the waiting animation.
        if (!IsWaitAnimation()) return;
        isReaction = true;
        PlaySe(SoundId::se08_naderu);
        mode->SetCaressingChara(this);
        static const char* const kTapReactions[] = {"ぷるぷる", "イヤイヤ", "ぱちぱち"};
        const engine::Ref<NormalChara> self(this);
        PlayReaction(kTapReactions[Util::RandomInt(0, 2)], 1, [self] {
            // The mode is looked up again when the animation ends, because the one that was
            // running at the tap may have closed by then.
            if (CharaOperate* running = CharaOperate::operating(); running && self) running->UnsetCaressingChara(self.get());
        });
        return;
    }
    if (dynamic_cast<Cutting*>(mode)) CutFlowers();
}

void NormalChara::OnUpdateTouch() {
    if (isReaction || !colliderEnabled()) return;
    if (SaveDataManager::Instance()->IsPlaying(charaHash())) {
        PlaySe(SoundId::se06_popup);
        ReturnToField();
        return;
    }
    // A touch of exactly 0.15 seconds does not count yet. Shorter ones are left to the tap and
    // release handlers.
    if (!touch || touch->touchTimer() <= kHoldSeconds) return;
    if (RunningMode<Skinship>()) Caressing();
    else if (RunningMode<Cutting>()) CutFlowers();
}

// Lifting the finger gives one last chance to act. Cutting has no minimum time here, while
// Caressing checks the time by itself.
void NormalChara::OnEndTouch() {
    if (isReaction || !colliderEnabled()) return;
    if (SaveDataManager::Instance()->IsPlaying(charaHash())) return;
    if (RunningMode<Skinship>()) Caressing();
    else if (RunningMode<Cutting>()) CutFlowers();
}

void NormalChara::Caressing() {
    if (!touch || touch->touchTimer() <= kHoldSeconds || !IsWaitAnimation()) return;
    const engine::Vector2 move = GameInput::GetDis(true);
    // The squared length is compared, which saves a root: the limit is about 4.9 pixels. A move of
    // (4, 3) gives 25 and counts, (4, 2) gives 20 and does not.
    if (move.x * move.x + move.y * move.y <= kStrokeMove) return;
    isReaction = true;
    PlaySe(SoundId::se08_naderu);

    // This is the answer of a sleeping creature; one that is awake draws from the offers below
    // instead.
    std::pair<const char*, int> reaction{"びっくり", 1};
    if (!IsSleeping(anim() ? anim()->currentAnimName() : std::string())) {
        std::vector<std::pair<const char*, int>> offers{{"るんるん", 3}, {"ふるふる", 1}};
        // Showing the belly needs the open ground of a garden field.
        FieldBase* place = fieldBase();
        // Being a Field is not enough, a planter is ruled out by its own test.
        if (dynamic_cast<Field*>(place) && !dynamic_cast<PlanterField*>(place)) offers.emplace_back("腹みせ", 1);
        // The upper bound is inclusive and follows the list: 0 to 1 with two offers, 0 to 2 with
        // three.
        reaction = offers[static_cast<std::size_t>(Util::RandomInt(0, static_cast<int>(offers.size()) - 1))];
    }
    if (CharaOperate* mode = CharaOperate::operating()) mode->SetCaressingChara(this);
    const engine::Ref<NormalChara> self(this);
    PlayReaction(reaction.first, reaction.second, [self] {
        if (CharaOperate* running = CharaOperate::operating(); running && self) running->UnsetCaressingChara(self.get());
    });
    // Gifts keep no stroke count.
    if (isMyHedgehog() && odsData) SaveDataManager::Instance()->AddSkinshipCount(odsData->Id(), true);
}

void NormalChara::CutFlowers() {
    if ((isMyHedgehog() && !AnyFlower()) || isReaction) return;
    SaveDataManager& save = *SaveDataManager::Instance();
    bool anyCuttable = false;
    for (const auto& flower : flowers) {
        // One flower that has a growth state and is not withered is enough to go on.
        if (flower && flower->growthState() != FlowerState::None && !flower->IsWithered()) anyCuttable = true;
    }
    if (!anyCuttable) {
        // A held finger calls this method again and again, so the test for an open panel keeps the
        // popups from piling up.
        if (!save.IsProgressFlag(kWitheredGuidanceFlag) && !engine::GameObject::FindWithTag(kPanelTag)) {
            MenuHooks::openGuidancePopup(kWitheredGuidance, kWitheredGuidanceFlag);
        }
        return;
    }

    // This has to start before the loop below. Up to its first wait the task counts the flowers
    // and notes the blooms, and the loop then takes them out of the list.
    CutFlowersAsync().Forget();
    // Walking from the back keeps the indices still to be visited valid: erasing index 2 leaves 0
    // and 1 where they were.
    for (std::size_t i = flowers.size(); i-- > 0;) {
        const auto& flower = flowers[i];
        // A flower whose Cut answers false stays on the creature, so the list need not be empty
        // afterwards.
        if (flower && flower->Cut()) flowers.erase(flowers.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (effect) {
        engine::Object::Destroy(effect);
        // The null is what allows the next watering to create a new effect.
        effect = nullptr;
    }
    isReaction = true;

    FieldBase* place = fieldBase();
    // The creature leaves when nothing is left on it and it sits on a field or is recorded as
    // lost. The answer is settled here and captured by value, because SetEmptyField changes the
    // field before the animation ends.
    const bool leaving = flowers.empty() && (dynamic_cast<Field*>(place) || save.IsLostChara(charaHash()));
    if (leaving) {
        SetEmptyField();
        if (mover) mover->Stop(true);
    }
    static const char* const kCutReactions[] = {"汗汗", "びっくり_short"};
    const std::string name = FacingAnimation(kCutReactions[Util::RandomInt(0, 1)]);
    const engine::Ref<NormalChara> self(this);
    PlayThen(anim(), name, 1, [self, leaving] {
        if (!self) return;
        if (leaving) self->LeaveAfterCut();
        else self->ChangeWait();
    });
}

engine::Task<void> NormalChara::CutFlowersAsync() {
    // The count covers all flowers, not just the blooms, and sets the pace: with four flowers, two
    // of them in bloom, the second follows 1 / 4 second after the first.
    const std::size_t count = flowers.size();
    if (count == 0) co_return;
    // These are checked references, since the flowers leave the creature's list, and may be
    // destroyed, while this task is still waiting.
    std::vector<engine::Ref<engine::GameObject>> blooms;
    for (const auto& flower : flowers) {
        if (flower && flower->growthState() == FlowerState::Flower && !flower->IsWithered()) {
            blooms.emplace_back(flower->gameObject());
        }
    }
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(this);
    for (const auto& bloom : blooms) {
        if (bloom) {
            for (engine::SpriteRenderer* renderer : bloom->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
                engine::Tweens::Fade(renderer, 0.0f, kCutFadeSeconds);
            }
            engine::Transform* t = bloom->transform();
            const engine::Ref<engine::GameObject> target = bloom;
            // The rise and the fade take the same second, so the bloom is already invisible when
            // it is destroyed.
            engine::Tweens::LocalMoveY(t, t->localPosition().y + kCutRise, kCutFadeSeconds)->OnComplete([target] {
                if (target) engine::Object::Destroy(target.get());
            });
            PlaySe(SoundId::se13_cut);
        }
        co_await engine::Delay(1.0 / static_cast<double>(count), engine::DelayType::Scaled,
                               engine::FramePhase::Update, token);
    }
}

// The creature dives where it sits, comes up on the ground nearby and then goes back. Each step
// starts from the end of the animation before it, and each checks that the creature still exists.
void NormalChara::LeaveAfterCut() {
    // A creature not seated on a field walks off from where it stands.
    if (!transform()->parent()) {
        ReturnBack();
        return;
    }
    PlaySe(SoundId::se18_moguru);
    const engine::Ref<NormalChara> self(this);
    PlayThen(anim(), FacingAnimation("潜る"), 1, [self] {
        if (!self) return;
        engine::Transform* t = self->transform();
        // The world position is kept while the parent is removed, so the position read next is
        // still the place where it sat.
        t->SetParent(nullptr, true);
        const engine::Vector3 at = t->position();
        const engine::Vector3 ground(at.x, 0.0f, at.z);
        std::optional<engine::Vector3> sampled;
        if (CreatureServices::samplePosition) sampled = CreatureServices::samplePosition(ground, kLeaveSampleRadius, AllAreas);
        // Without the sampling hook, or when it finds nothing in the radius, the creature surfaces
        // straight below at height zero.
        t->SetPosition(sampled ? *sampled : ground);
        PlaySe(SoundId::se19_tobidasu);
        PlayThen(self->anim(), self->FacingAnimation("戻る"), 1, [self] {
            if (self) self->ReturnBack();
        });
    });
}

void NormalChara::CreateEffect(const std::string& animeName, engine::Vector3 position) {
    engine::GameObject* made =
        Util::Instantiate(kEffectTemplate, transform()->position() + position, engine::Quaternion::identity(), transform());
    if (!made) return;
    // The member keeps the effect so that watering does not create a second one and cutting can
    // remove it.
    effect = made;
    if (auto* player = made->GetComponent<AnimeController>()) player->ChangeAnim(animeName);

    // Keep the effect's own size and facing whatever the creature's scale.
    const engine::Vector3 own = made->transform()->localScale();
    const engine::Vector3 chara = transform()->localScale();
    // A zero scale on the creature leaves the value as it is, which avoids a division by zero.
    auto divide = [](float value, float by) { return by == 0.0f ? value : value / by; };
    // The effect is a child, so the creature's scale multiplies its own. An own height of 1 on a
    // creature scaled to 2 is stored as 0.5 and shows as 1.
    made->transform()->SetLocalScale(
        {-divide(own.x, std::fabs(chara.x)), divide(own.y, chara.y), divide(own.z, chara.z)});

    engine::GameObject* bodyObject = body();
    // The child count is tested first because BackPart is used as an index; a body without that
    // part gets an effect that is simply not switched on and off.
    if (bodyObject && bodyObject->transform()->childCount() > BackPart) {
        FollowBackPart(engine::Ref<engine::GameObject>(made),
                       engine::Ref<engine::Transform>(bodyObject->transform()->GetChild(BackPart)))
            .Forget();
    }
}

}  // namespace LocalApplication

#pragma once
// The ordinary creature of the garden and the rooms: how it comes onto a
// field or wanders without one, walks, dives and jumps onto its field, comes
// back from goods, is re-seated after a style change, gives its place up,
// and what grows on its back when it eats. Its touch reactions, menu and
// carrying live in their own sources (see the marked block).
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/device/TimeSpan.h"
#include "game/data/master/FlowerColor.h"
#include "game/creatures/body/Character.h"
#include "game/data/save/CharaHash.h"
#include "game/garden/services/CreatureServices.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace LocalApplication {

class FieldBase;
class FlowerLottery;
class Field;
class TouchTrigger;
class SeedOds;
class FlowerKindOds;
class FlowerVariationOds;
class IFeedOds;

class NormalChara : public Character, public INormalChara {
public:
    using Action = std::function<void()>;

    // A wanderer's first walk chance, in percent.
    static constexpr int FirstWalkPercent = 20;
    // Radius of the mesh look-ups around the creature or its field.
    static constexpr float SampleRadius = 10.f;
    // A creature lower than this counts as standing on the ground.
    static constexpr float GroundHeight = 0.6f;
    // Draws of a wandering point before the creature gives up and idles.
    static constexpr int WanderingPosTries = 30;
    static constexpr int AllAreas = -1;
    static constexpr int WanderingAreaMask = 8;
    static constexpr int StartDelayFrames = 2;
    static constexpr double MoguSoundDelay = 0.67;
    static constexpr double TutorialEatMaxWait = 1.2;
    static constexpr int TutorialClovers = 4;
    static constexpr int MixTutorialClovers = 6;

    // The touch receiver set by the template; its events call the touch
    // handlers below.
    TouchTrigger* touch = nullptr;
    // The sparkle shown on the creature, if any.
    engine::GameObject* effect = nullptr;

    // ---- Creation: once, right after the object is made from its template.
    // A creature of the field; an own one with isEntry walks in from the
    // garden's entry point.
    void Init(CharaHashPtr charaHash, FieldBase* field, bool isEntry);
    // A creature that arrived time ago while the garden was closed.
    void Init(CharaHashPtr charaHash, FieldBase* field, engine::TimeSpan time);
    // A creature without a place, at pos, or at a random wandering point for
    // the zero vector.
    void InitWandering(CharaHashPtr charaHash) { InitWandering(std::move(charaHash), engine::Vector3{}); }
    void InitWandering(std::shared_ptr<Save::CharaHash> charaHash, engine::Vector3 pos) override;

    // ---- Movement and places.
    void StartWandering();
    void WanderingMove(int percent);
    // The walk chance after an idle spell without a walk: × 1.5 to the
    // nearest integer, halves to the even one.
    static int NextWalkPercent(int percent);
    // A random point of the garden's wandering area; false and the zero
    // vector without a garden background on a valid mesh, or when no draw
    // lands on the mesh.
    bool GetWanderingPos(engine::Vector3& pos);
    void CheckWanderingPos() override;
    // A creature without a place takes the field and walks there.
    void MoveToField(Field* field);
    // Walks (or runs) back to its own field, jumping onto the mesh first when
    // it stands off it.
    void MoveToField(bool run, Action callback);
    void MoveToFieldCore(bool run, Action callback);
    engine::Task<void> JumpAsync(engine::Vector3 position, bool run, Action callback);
    engine::Task<void> SearchEmptyFieldAsync();
    bool SearchEmptyField();
    Field* GetEmptyField();
    void OrganizePosition(bool isExpandGarden) override;
    void ReturnToField() override;
    // Gives the creature's place up in the save; the field forgets it. A
    // favourite space's dishes go back to the player first.
    void SetEmptyField();

    int fieldId() const override;
    bool NoPlant() const override;
    IField* field() const override;
    FieldBase* fieldBase() const { return field_.get(); }
    // Set when the creature takes a place (also by replanting on a drop).
    void SetField(FieldBase* field);

    // ---- Eating and flowers.
    void PlayMogumoguAnime(Action action);
    // The field's seed becomes growing flowers; time is how long ago the
    // creature arrived.
    void SetFeed() { SetFeed(engine::TimeSpan::Zero()); }
    void SetFeed(engine::TimeSpan time);
    // One dish at the feed box, with a second flower dish or null.
    void SetFeed(const IFeedOds* feed, const FlowerVariationOds* second);
    // One lottery draw among kinds of the given sizes; null when nothing can grow.
    const FlowerVariationOds* LotteryFlower(const SeedOds* seed, bool isDish, std::span<const int> holeCounts) const;
    FlowerColor ChoiceColor(const FlowerKindOds* kind, bool isFlower, bool checkRareColor,
                            std::span<const FlowerColor> ignoreColors) const;
    FlowerColor ChoiceColor(const FlowerVariationOds* first, const FlowerVariationOds* second,
                            std::span<const FlowerColor> ignoreColors) const;
    static bool IsBigTree(const FlowerVariationOds* flower, const FlowerKindOds*& kind);
    engine::Task<void> SetTutorialFlowerAsync();

    // ---- INormalChara (the key and bounds come from Character)
    CharaHashPtr charaHash() const override { return Character::charaHash(); }
    engine::Bounds rendererBounds() const override { return Character::rendererBounds(); }
    void CreateDetail() override;

    // Touch reactions, the action menu and carrying (NormalChara_Touch.cpp, NormalChara_Menu.cpp, NormalChara_Carry.cpp).
    // ---- begin touch block
    // Touch handlers, wired to the touch receiver by the template.
    void OnStartTouch();
    void OnUpdateTouch();
    void OnEndTouch();
    void OnShortTouch();
    // The stroking rule: a held finger moving over an idle creature.
    void Caressing();
    // Cuts the creature's blooms; the last one cut from a field sends it away.
    void CutFlowers();
    // Fades and lifts the cut blooms one after another, then destroys them.
    engine::Task<void> CutFlowersAsync();
    // Shows the "Effect" template playing animeName on the creature, at its
    // position plus position.
    void CreateEffect(const std::string& animeName, engine::Vector3 position);
    // The action menu above the creature; nothing when it is out of view.
    void OpenMenu();
    // The open menu's panel; null while closed.
    engine::GameObject* menuPanel() const { return menuPanel_.get(); }
    // One pick-up of the carrying mode: follows the finger until it lifts.
    engine::Task<void> HoldingAsync(class Holding* holding);
    // The place under the creature; false when there is none.
    bool GetHitField(FieldBase*& hitField);
    // Moves the creature onto another place; false when it may not.
    bool Replanting(FieldBase* newField);

private:
    // Closes the menu when the finger goes down elsewhere, a panel or photo
    // mode opens, the camera zooms or the creature leaves the view.
    engine::Task<void> WatchMenuAsync(engine::Ref<engine::GameObject> panel);
    // Lays the menu's buttons out under its panel.
    void BuildMenuButtons(engine::GameObject* panel, bool flipped);
    // Restarts the idle cycle, switches the touch box on and stops the walk
    // before a mode starts.
    void PrepareForOperation(bool stopWalker);
    // Plays a reaction once (or count times), then restarts the idle cycle.
    void PlayReaction(const std::string& name, int count, std::function<void()> after);
    // What a creature without flowers left does after its cut reaction.
    void LeaveAfterCut();
    engine::Task<void> DiveAndLeaveAsync();
    // Puts the creature down where it lands after a drop and sends it on.
    void FinishDrop(engine::Vector3 target);
    engine::Vector3 LandingTarget() const;

    engine::Ref<engine::GameObject> menuPanel_;

public:
    // ---- end touch block

protected:
    void OnDestroy() override;

private:
    // Seats the creature on its field's anchor.
    void SeatOnField();
    // A creature put on its field with no flower of a variation eats the
    // field's seed (never the favourite space's) and shows what grew.
    void FeedIfBare(engine::TimeSpan time);
    // The arrival callback of a creature that ate its new field's seed:
    // the eating reaction, then the idle cycle and its flowers.
    Action EatOnArrival();
    // The arrival at the end of MoveToFieldCore's walk.
    void ArriveAtField(engine::Vector3 target, engine::Vector3 sampled, Action callback);
    // One idle spell of a wanderer; percent is the chance of the next step.
    void WanderingIdle(int percent);
    void SetWalkAnimation(bool run);
    bool isWalking() const;
    static engine::Task<void> WanderingLoop(engine::Ref<NormalChara> self);
    static engine::Task<void> StartAfterFrames(engine::Ref<NormalChara> self, Action action);
    static engine::Task<void> MoguSound(engine::Ref<NormalChara> self);
    // The lottery as this creature eats: its holes, liked colours, the scene's seasons.
    FlowerLottery Lottery() const;

    engine::Ref<FieldBase> field_;
    // ReturnBack has been asked once; it must not run twice.
    bool isLeaving_ = false;
};

}  // namespace LocalApplication

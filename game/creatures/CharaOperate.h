#pragma once
// The base of the four operation modes a creature's menu starts (carrying,
// watering, stroking, cutting). While a mode runs the camera is locked, the
// scene's menu and money frames hide, a back button sits in the lower left,
// the tool's icon follows the finger and a finger near a screen edge pans
// the camera. Only one mode runs at a time: `operating()` is what creatures,
// fields and the feed box consult before they answer a touch.
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ObjectDestruction.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace LocalApplication {

class CameraController;
class HedgehogScene;
class NormalChara;

class CharaOperate {
public:
    using Action = std::function<void()>;

    // Icon placement above the creature before the first touch, in canvas units.
    static constexpr float IconRise = 150.0f;
    // The icon's scale is this over the camera's orthographic size.
    static constexpr float IconScaleBase = 15.0f;
    // Edge scroll: the bands near the screen's sides and the pan step per frame.
    static constexpr float ScrollSideBand = 0.1f;
    static constexpr float ScrollTopBand = 0.95f;
    static constexpr float ScrollBottomBand = 0.08f;
    static constexpr float ScrollStepX = 0.3f;
    static constexpr float ScrollStepY = 0.25f;
    // The player's setting that shows the scroll guides at the sides.
    static constexpr int ScrollGuideSetting = 3;

    virtual ~CharaOperate();
    CharaOperate(const CharaOperate&) = delete;
    CharaOperate& operator=(const CharaOperate&) = delete;

    // The running mode, or null.
    static CharaOperate* operating() { return operating_.get(); }
    // The running mode's owner, for flows that must outlive its ending.
    static std::shared_ptr<CharaOperate> operatingShared() { return operating_; }
    // Ends the running mode; nothing when none runs.
    static void FinishOperate();
    // Connects the garden's operation hooks (running, carrying, ending) to
    // the modes.
    static void InstallGardenHooks();
    // Drops the running mode without its ending steps (a world reset in tests).
    static void ResetForTests();

    // The tool's sprite, or null when the kind shows none.
    virtual std::shared_ptr<engine::Sprite> operateIcon() const = 0;
    virtual engine::Vector2 iconPosition() const;
    virtual void SetIconPosition(engine::Vector2 position);
    virtual void SetIconEnabled(bool enabled);
    virtual void CheckIconPosition();
    virtual void Finish();

    // Creatures busy with a stroking reaction.
    void SetCaressingChara(NormalChara* chara);
    void UnsetCaressingChara(NormalChara* chara);
    bool hasCaressingCharas() const { return !caressingCharas_.empty(); }

    HedgehogScene* scene() const { return scene_.get(); }
    void SetScene(HedgehogScene* value);
    engine::GameObject* backButton() const { return backButton_.get(); }
    void SetBackButton(engine::GameObject* value) { backButton_ = value; }
    ObjectDestruction* releasePool() const { return releasePool_.get(); }
    engine::RectTransform* icon() const { return icon_.get(); }
    CameraController* cc() const { return cc_.get(); }
    bool isTutorial() const { return isTutorial_; }
    // The mode's ending ran (or began: a carrying mode may wait for a panel).
    bool finished() const { return finished_; }

    // The pan step of the edge scroll for a finger at point on a screen of
    // that size; zero away from the edges.
    static engine::Vector2 ScrollStep(engine::Vector2 point, engine::Vector2 screen);
    // The icon's anchored position (from the lower left of the safe area)
    // for a finger at point; lowerLimit is the lowest fraction of the screen
    // the icon may reach.
    static engine::Vector2 IconPositionFor(engine::Vector2 point, float lowerLimit);

protected:
    // Starts the mode for the target creature (see the class comment). The
    // object is owned by `operating` until it ends.
    CharaOperate(NormalChara* target, Action callback);
    // Makes the new mode the running one and sets up its screen objects; the
    // kinds call it from Create, then add their own part.
    static CharaOperate* Start(std::shared_ptr<CharaOperate> mode, NormalChara* target);
    void Begin(NormalChara* target);
    // Shows the tutorial dialogs of a mode until their flag is set.
    void CheckTutorial(int flagId, std::vector<int> tutorialIds);
    // The edge scroll for the finger's screen point.
    void CheckScroll(engine::Vector2 point);
    // The base ending steps, without the kind's own.
    void FinishBase();

    engine::Ref<engine::RectTransform> icon_;
    std::unique_ptr<ObjectDestruction> releasePool_;

    // Keeps the running mode alive through its own ending and its flows.
    static std::shared_ptr<CharaOperate> self() { return operating_; }

private:
    static engine::Task<void> FrameLoop(std::shared_ptr<CharaOperate> self, engine::CancellationToken token);
    static engine::Task<void> TutorialFlow(std::shared_ptr<CharaOperate> self, int flagId, std::vector<int> ids);
    static engine::Task<void> FinishWhenSceneGoes(engine::Ref<HedgehogScene> scene, engine::CancellationToken token);
    // One pass of the loop's late-frame step.
    void LateStep();

    static inline std::shared_ptr<CharaOperate> operating_;

    engine::Ref<HedgehogScene> scene_;
    Action callback_;
    std::optional<engine::CancellationTokenSource> cancelSource_;
    bool isTutorial_ = false;
    bool finished_ = false;
    engine::Ref<engine::GameObject> backButton_;
    engine::Ref<CameraController> cc_;
    std::set<NormalChara*> caressingCharas_;
};

}  // namespace LocalApplication

#pragma once
// The pieces every step of the garden's opening lesson is made of: the
// lesson's fields, the lock on the UI input, the spotlight over the fields or
// over a button, the arrows and their groups, and the guard a step runs in.
// The menus and windows find a lesson's spotlight as the reverse mask under
// the safe area and take it over, so the spotlights are built only here.
#include <memory>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace LocalApplication {

class Field;
class UnmaskBuilder;

class TutorialGuide {
public:
    // The field spotlight reaches this far past the fields' centres.
    static constexpr float kFieldMargin = 300.0f;
    // A button spotlight is this much larger than its button.
    static constexpr float kButtonMargin = 20.0f;
    // How far above its target an arrow's tip stands.
    static constexpr float kFieldArrowLift = 50.0f;
    static constexpr float kCharaArrowLift = 120.0f;
    static constexpr float kCellArrowLift = 30.0f;
    static constexpr float kButtonArrowLift = 45.0f;

    // The garden's fields that are there, active and enabled, in the order
    // of their holder (field ids 0, 1, ...).
    static std::vector<Field*> TutorialFields();
    // Whether the plot of the field holds neither a seed nor a creature.
    static bool IsEmpty(const Field* field);
    static bool AnyEmpty(const std::vector<Field*>& fields);
    static bool AllEmpty(const std::vector<Field*>& fields);

    // Off stops every UI touch on the main canvas.
    static void SetInputLocked(bool locked);
    // Off keeps a return from the background from restarting the game in
    // the middle of a step.
    static void SetPauseLoaderEnabled(bool enabled);

    // The rectangle round the fields' centres on the main canvas (units from
    // its centre), grown by kFieldMargin each way.
    static engine::Rect GetFieldRect(const std::vector<Field*>& fields);

    // A spotlight over the fields; shown again after the player's tap took it.
    static std::shared_ptr<UnmaskBuilder> FieldSpotlight(const std::vector<Field*>& fields);
    // A button's centre in safe-area units (origin at its lower left).
    static engine::Vector2 ButtonCentre(engine::RectTransform* button);
    // A spotlight over a screen button, anchored at the safe area's lower left.
    static std::shared_ptr<UnmaskBuilder> ButtonSpotlight(engine::RectTransform* button);

    // An empty UI object tagged "Tutorial" for one arrow per target.
    static engine::GameObject* CreateArrowGroup();
    // An arrow into the group, lift above where the world point shows.
    static engine::GameObject* AddArrow(engine::GameObject* group, engine::Vector3 world, float lift);
    // An inactive child standing in for a target that needs no arrow, so a
    // target's child index stays its index.
    static engine::GameObject* AddPlaceholder(engine::GameObject* group);
    // An arrow lift above a point of the safe area (lower-left origin).
    static engine::GameObject* ArrowAt(engine::Vector2 safeAreaPoint, float lift, float rotation = 0.0f);
    // The safe-area point of a UI object's world position.
    static engine::Vector2 SafeAreaPointOf(engine::Vector3 world);
    static void Destroy(engine::GameObject* object);
    // Waits until the object stands still from one frame to the next (a
    // window that opens grows from its centre), or until it is gone.
    static engine::Task<void> WaitUntilStill(engine::Transform* target, engine::CancellationToken token);

    // Runs a step: a scene change ends it silently; any other error ends it
    // too, but first the UI input and the pause loader come back and the
    // error is logged, so the garden is never left untouchable.
    static engine::Task<void> Guard(engine::Task<void> step);
};

}  // namespace LocalApplication

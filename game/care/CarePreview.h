#pragma once
// The large creature of the care scene: the body of the tended creature with
// one PreviewFlower per hole record, mirroring every care step on its back.
// It waits for the key to be set (the arrangement mode chooses its creature
// after the scene starts) and builds once.
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Vector2.h"
#include "game/creatures/body/CharacterBase.h"
#include "game/data/save/IFlowerData.h"

namespace LocalApplication {

class ICareMenu;

class CarePreview : public CharacterBase {
public:
    static constexpr const char* ReverseSound = "se02_page";
    static constexpr const char* MotionSound = "se06_popup";
    static constexpr const char* MotionAnimation = "るんるん";
    static constexpr float RemoveTime = 0.5f;
    static constexpr float RemoveRise = 30.0f;
    // A drag across the creature turns it when it moves at least this many
    // screen points sideways, more than it moves up or down.
    static constexpr float ReverseDragDistance = 40.0f;

    // The creature tended in the care scene; null when none.
    static CharaHashPtr previewChara;

    CharaHashPtr charaHash() const override { return previewChara; }

    // A large creature object under parent: the flower holder, the animation
    // wrapper and this component, with the ordinary body template. The scene
    // scales and places it.
    static CarePreview* Create(engine::Transform* parent);

    // Mirrors one hole from its record alone: a new flower for a record, a
    // fade-out for a removed one.
    void CheckFlower(int holeId, const std::shared_ptr<IFlowerData>& data);
    // Mirrors one hole with the step that changed it.
    void CheckFlower(int holeId, const std::shared_ptr<IFlowerData>& data, const ICareMenu* care);

    // Faces the other way (the scene binds it to a sideways drag).
    void Reverse();
    // The joy motion (the scene binds it to a tap).
    void ChangeMotion();

    // Whether a drag from start to end (screen points) is the sideways one
    // that calls Reverse.
    static bool IsReverseDrag(engine::Vector2 start, engine::Vector2 end);

protected:
    void Start() override;

private:
    engine::Task<void> StartAsync();
    CharaFlower* FindFlower(int holeId) const;
};

}  // namespace LocalApplication

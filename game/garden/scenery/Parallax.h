#pragma once
// One parallax layer of the garden: it rests at its default position and
// follows the camera's pan by its speed per axis ((0, 0) stays in the
// world, (1, 1) stays on the screen). The enabled layers share one follow
// loop, which moves them all after the late per-frame work of a frame in
// which the pan changed; it ends once no layer is enabled.
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace LocalApplication {

class Parallax : public engine::Behaviour {
public:
    engine::Vector2 speed;
    engine::Vector2 defaultPosition;

    engine::Vector2 Speed() const { return speed; }
    // Stores the default position and moves the layer at once.
    void SetPosition(engine::Vector2 position);
    // Places the layer for the camera's pan now, or for the given pan.
    void Move();
    void Move(engine::Vector2 movePos);

    // The enabled layers; null while none is.
    static const std::vector<engine::Ref<Parallax>>* parallaxes() { return parallaxes_.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static engine::Task<void> FollowLoop();

    static inline std::unique_ptr<std::vector<engine::Ref<Parallax>>> parallaxes_;
    static inline bool following_ = false;
};

}  // namespace LocalApplication

#pragma once
// One petal falling over the title: it drifts a little sideways, falls 1 to
// 1.5 canvas units and turns 1 to 1.5 degrees a frame, and ends (its object
// switched off, ready to be restarted) once it is 0.6 of its height below
// the end line. Movement is counted per frame, at the fixed 30 frames a
// second.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace LocalApplication {

class FlowerFaller {
public:
    explicit FlowerFaller(engine::Image* target);

    // The height below which petals end; the title sets it.
    static float endLine() { return endLine_; }
    static void SetEndLine(float value) { endLine_ = value; }

    engine::RectTransform* rt() const;
    // The petal's object is off (or gone).
    bool IsFinished() const;

    // A new fall speed (1 to 1.5) without drift, and a turn of 1 to 1.5
    // degrees either way.
    void SetSpeed();
    // Back on at (x, y) with another sprite and a new speed; it keeps its
    // size and turn.
    void Restart(std::shared_ptr<engine::Sprite> sprite, float x, float y);
    // One frame of the fall.
    void Fall();

    engine::Ref<engine::Image> target;
    // x: sideways drift, y: fall; z stays 0.
    engine::Vector3 speed;
    float rotate = 0.0f;

private:
    static inline float endLine_ = 0.0f;
};

}  // namespace LocalApplication

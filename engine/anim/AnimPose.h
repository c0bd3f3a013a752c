#pragma once
// Where each part of a figure stands at a frame: its rest pose with the
// channels of the playing animations laid over it, lowest track first.
#include <vector>

#include "engine/anim/AnimClip.h"
#include "engine/anim/AnimData.h"
#include "engine/core/Vector2.h"

namespace engine {

struct AnimPartPose {
    Vector2 position;
    float rotation = 0.0f;
    Vector2 scale{1.0f, 1.0f};
    int cellMap = 0;
    int cell = -1;
    float alpha = 1.0f;
};

class AnimPose {
public:
    // One pose per part of data, at rest (poses keeps its storage, as it
    // is refilled every frame).
    static void Rest(const AnimData& data, std::vector<AnimPartPose>& poses);
    // Lays the channels clip keys over poses at frame (a whole frame of the
    // clip's range; fractions are dropped).
    static void Apply(const AnimClip& clip, float frame, std::vector<AnimPartPose>& poses);
};

}  // namespace engine

#pragma once
// Progress t (0 to 1) through an ease; back and elastic eases overshoot.
#include "engine/tween/Ease.h"

namespace engine {

class EaseFunctions {
public:
    static float Evaluate(Ease ease, float t);
};

}  // namespace engine

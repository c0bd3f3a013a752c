/*
 * Implements out of line the one Mathf overload that needs Time, so Mathf.h need not include it.
 */
#include "engine/core/Mathf.h"

#include "engine/core/Time.h"

namespace engine {

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, Time::deltaTime());
}

}  // namespace engine

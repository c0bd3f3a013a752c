/*
 * Picks the engine clock on which a deadline is both set and tested.
 */
#include "engine/async/DelayClock.h"

#include "engine/core/Time.h"

namespace engine {

double DelayClock::Now(DelayType type) {
    switch (type) {
        case DelayType::Scaled: return Time::time();
        case DelayType::Unscaled: return Time::unscaledTime();
        case DelayType::Realtime: return Time::realtimeSinceStartup();
    }
    // A value outside the enum counts as Scaled.
    return Time::time();
}

}  // namespace engine
